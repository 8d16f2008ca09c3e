#include "platform/win32/gdi_glyph_source.h"

#include <windows.h>

#include <algorithm>
#include <optional>

#include "engine/outline/font_error.h"
#include "engine/outline/rounded_quotient.h"
#include "engine/fields/utf16.h"
#include "platform/win32/drawing_font.h"
#include "platform/win32/private_font_file.h"
#include "platform/win32/sfnt_tables.h"
#include "platform/win32/win32_handles.h"
#include "platform/win32/win32_text.h"

namespace {

// Unhinted: the grid-fitting of plain GGO_NATIVE moves points by up to two
// units of the cell, which is right for pixels and wrong for cut geometry.
constexpr UINT kOutlineFormat = GGO_NATIVE | GGO_UNHINTED;

// The identity transform; a FIXED is {fract, value}.
constexpr MAT2 kIdentity{{0, 1}, {0, 0}, {0, 0}, {0, 1}};

// A weight from this class up counts as bold, as the font engine reads it.
constexpr int kSemiBoldWeight = 600;

// GetFontData takes the tag's four characters in file order as a
// little-endian number.
DWORD FontDataTag(const sfnt::Tag& tag) {
  return static_cast<DWORD>(static_cast<unsigned char>(tag[0])) |
         static_cast<DWORD>(static_cast<unsigned char>(tag[1])) << 8 |
         static_cast<DWORD>(static_cast<unsigned char>(tag[2])) << 16 |
         static_cast<DWORD>(static_cast<unsigned char>(tag[3])) << 24;
}

std::vector<std::uint8_t> FontTable(HDC dc, const sfnt::Tag& tag) {
  const DWORD size = GetFontData(dc, FontDataTag(tag), 0, nullptr, 0);
  if (size == GDI_ERROR || size == 0) return {};
  std::vector<std::uint8_t> bytes(size);
  if (GetFontData(dc, FontDataTag(tag), 0, bytes.data(), size) != size) return {};
  return bytes;
}

// The em in cell units (the ppem every outline is drawn at) and in font units.
struct EmSize {
  int pixels = 0;
  int fontUnits = 0;
};

// The em of the selected face at the cell height, from its own tables as the
// font mapper scales a positive height: the cell spans kDrawingFontHeight
// units, the em ppem = round(kDrawingFontHeight × unitsPerEm / cell) of them;
// a face without a cell height is scaled as if its cell were its em.
// tmHeight − tmInternalLeading is no substitute: it is rounded from the
// scaled ascent and descent separately and can be one more than the ppem
// (DejaVu Sans: 160 + 41 − 28 = 173 against 2048 × 200 / 2384 = 171.8, drawn
// at 172). nullopt for a font without outline tables.
std::optional<EmSize> EmSizeOf(HDC dc) {
  const auto unitsPerEm = sfnt::UnitsPerEm(FontTable(dc, "head"));
  if (!unitsPerEm) return std::nullopt;
  const auto cell = sfnt::CellHeight(FontTable(dc, "OS/2"), FontTable(dc, "hhea"));
  const long long pixels = cell ? RoundedQuotient(static_cast<long long>(kDrawingFontHeight) * *unitsPerEm, *cell)
                                : kDrawingFontHeight;
  return EmSize{static_cast<int>(pixels), *unitsPerEm};
}

bool IsBmp(char32_t code) { return code <= 0xFFFF; }

BOOL CALLBACK NoteFamily(const LOGFONTW*, const TEXTMETRICW*, DWORD, LPARAM found) {
  *reinterpret_cast<bool*>(found) = true;
  return FALSE;  // one is enough
}

// The native outline of a character code, or of a glyph index with
// GGO_GLYPH_INDEX; empty for a glyph without contours or a failed read.
std::vector<std::uint8_t> NativeOutlineOf(HDC dc, UINT character, UINT format) {
  GLYPHMETRICS metrics;
  const DWORD size = GetGlyphOutlineW(dc, character, format, &metrics, 0, nullptr, &kIdentity);
  if (size == GDI_ERROR || size == 0) return {};
  std::vector<std::uint8_t> buffer(size);
  if (GetGlyphOutlineW(dc, character, format, &metrics, size, buffer.data(), &kIdentity) == GDI_ERROR) {
    return {};
  }
  return buffer;
}

}  // namespace

// The device context with the drawing font selected, and what the advances
// need of the font's tables.
class GdiGlyphSource::DrawingFont {
 public:
  DrawingFont() : dc_(CreateCompatibleDC(nullptr)) {
    if (!dc_) throw FontError("GDI gives no device context for the drawing font");
  }
  ~DrawingFont() { SelectObject(dc_.get(), GetStockObject(SYSTEM_FONT)); }

  void Select(LOGFONTW description, bool wantsBold);
  // The font file of the selected face; null for an installed face.
  void KeepFontFile(std::unique_ptr<PrivateFontFile> file) { fontFile_ = std::move(file); }
  std::vector<std::uint8_t> Outline(char32_t code) const;
  std::vector<std::uint8_t> GlyphIndexOutline(std::uint32_t glyph) const;
  std::vector<std::uint8_t> Table(std::uint32_t tag) const;
  int PixelsPerEm() const { return em_ ? em_->pixels : 0; }
  int Advance(char32_t code) const;
  // 0, .notdef, for a character the face lacks.
  std::uint16_t GlyphIndex(char32_t code) const;
  std::u16string FaceName() const;
  bool Emboldened() const { return emboldened_; }
  bool HasFamily(const std::u16string& family) const;

 private:
  void SelectFont(const LOGFONTW& description);
  bool EmboldensFace(bool wantsBold) const;

  OwnedDc dc_;
  OwnedFont font_;
  std::unique_ptr<PrivateFontFile> fontFile_;
  std::optional<EmSize> em_;
  std::vector<std::uint8_t> cmap_, hhea_, hmtx_;
  bool emboldened_ = false;
};

// The font mapper chooses the face at the cell height; the face is then
// selected again by its em, a negative height, so that GDI draws the outlines
// at exactly the ppem the advances are scaled with, however a system rounds
// the cell to the em.
void GdiGlyphSource::DrawingFont::Select(LOGFONTW description, bool wantsBold) {
  SelectFont(description);
  em_ = EmSizeOf(dc_.get());
  if (em_) {
    description.lfHeight = -em_->pixels;
    SelectFont(description);
  }
  cmap_ = FontTable(dc_.get(), "cmap");
  hhea_ = FontTable(dc_.get(), "hhea");
  hmtx_ = FontTable(dc_.get(), "hmtx");
  emboldened_ = EmboldensFace(wantsBold);
}

// The previous font is deleted only once the new one is selected in its place.
void GdiGlyphSource::DrawingFont::SelectFont(const LOGFONTW& description) {
  OwnedFont font(CreateFontIndirectW(&description));
  if (!font) throw FontError("GDI cannot create the drawing font");
  SelectObject(dc_.get(), font.get());
  font_ = std::move(font);
}

// GDI synthesises bold when it is asked for and the selected face is not bold
// itself.
bool GdiGlyphSource::DrawingFont::EmboldensFace(bool wantsBold) const {
  if (!wantsBold) return false;
  const auto weight = sfnt::WeightOf(FontTable(dc_.get(), "OS/2"));
  return !weight || !(weight->bold || weight->weightClass >= kSemiBoldWeight);
}

std::uint16_t GdiGlyphSource::DrawingFont::GlyphIndex(char32_t code) const {
  if (!IsBmp(code)) return sfnt::UcsGlyphIndex(cmap_, code);
  const wchar_t unit = static_cast<wchar_t>(code);
  WORD glyph = 0;
  if (GetGlyphIndicesW(dc_.get(), &unit, 1, &glyph, GGI_MARK_NONEXISTING_GLYPHS) == GDI_ERROR || glyph == 0xFFFF) {
    return 0;  // .notdef, which the outline of a missing character shows too
  }
  return glyph;
}

// GetGlyphOutlineW takes 16-bit character codes: a code beyond them is read
// by its glyph index.
std::vector<std::uint8_t> GdiGlyphSource::DrawingFont::Outline(char32_t code) const {
  if (!IsBmp(code)) return GlyphIndexOutline(GlyphIndex(code));
  return NativeOutlineOf(dc_.get(), code, kOutlineFormat);
}

std::vector<std::uint8_t> GdiGlyphSource::DrawingFont::GlyphIndexOutline(std::uint32_t glyph) const {
  return NativeOutlineOf(dc_.get(), glyph, kOutlineFormat | GGO_GLYPH_INDEX);
}

// GetFontData takes a tag as its four characters in file order read as a
// little-endian number: the big-endian tag byte-swapped.
std::vector<std::uint8_t> GdiGlyphSource::DrawingFont::Table(std::uint32_t tag) const {
  const sfnt::Tag name{static_cast<char>(tag >> 24), static_cast<char>(tag >> 16), static_cast<char>(tag >> 8),
                       static_cast<char>(tag), '\0'};
  return FontTable(dc_.get(), name);
}

// The design advance at GDI's ppem, rounded once. GetCharWidthW would give
// the hinted advance, rounded twice and, for some monospaced faces, widened:
// a drift of up to half a percent per character.
int GdiGlyphSource::DrawingFont::Advance(char32_t code) const {
  const auto design = sfnt::DesignAdvance(hhea_, hmtx_, GlyphIndex(code));
  if (!em_ || !design) return 0;
  const int width = static_cast<int>(RoundedQuotient(static_cast<long long>(*design) * em_->pixels, em_->fontUnits));
  // Synthesised bold widens a character by one unit.
  return emboldened_ && width > 0 ? width + 1 : width;
}

// A font file's face by the family its file gives, not the name it was added
// under.
std::u16string GdiGlyphSource::DrawingFont::FaceName() const {
  if (fontFile_) return fontFile_->Family();
  wchar_t name[LF_FACESIZE] = {};
  const int units = GetTextFaceW(dc_.get(), LF_FACESIZE, name);
  return units > 0 ? FromWide(name, static_cast<std::size_t>(units - 1)) : std::u16string();
}

bool GdiGlyphSource::DrawingFont::HasFamily(const std::u16string& family) const {
  LOGFONTW query = DrawingFontDescription(family, FW_DONTCARE, false);
  bool found = false;
  EnumFontFamiliesExW(dc_.get(), &query, NoteFamily, reinterpret_cast<LPARAM>(&found), 0);
  return found;
}

GdiGlyphSource::GdiGlyphSource() : font_(std::make_unique<DrawingFont>()) {}

GdiGlyphSource::~GdiGlyphSource() = default;
GdiGlyphSource::GdiGlyphSource(GdiGlyphSource&&) noexcept = default;
GdiGlyphSource& GdiGlyphSource::operator=(GdiGlyphSource&&) noexcept = default;

void GdiGlyphSource::SetFace(const FaceStyle& style) {
  font_->Select(DrawingFontDescription(style.face, style.bold ? FW_BOLD : FW_DONTCARE, style.italic), style.bold);
  font_->KeepFontFile(nullptr);
  matchesRequest_ = font_->HasFamily(style.face);
}

// The face is selected by the name it was added under and the weight its
// file gives, with bold and italic added where asked.
void GdiGlyphSource::SetFontFile(const std::filesystem::path& file, int faceIndex, bool bold, bool italic) {
  auto fontFile = std::make_unique<PrivateFontFile>(file, faceIndex);
  const sfnt::Weight& weight = fontFile->Weight();
  const LONG fileWeight = weight.bold ? std::max(weight.weightClass, FW_BOLD) : weight.weightClass;
  font_->Select(DrawingFontDescription(fontFile->SelectionName(),
                                       bold ? std::max<LONG>(fileWeight, FW_BOLD) : fileWeight, italic || weight.italic),
                bold);
  font_->KeepFontFile(std::move(fontFile));
  matchesRequest_ = true;
}

std::vector<std::uint8_t> GdiGlyphSource::NativeOutline(char32_t code) { return font_->Outline(code); }

int GdiGlyphSource::AdvanceWidth(char32_t code) { return font_->Advance(code); }

bool GdiGlyphSource::HasGlyph(char32_t code) { return font_->GlyphIndex(code) != 0; }

std::vector<std::uint8_t> GdiGlyphSource::GlyphIndexOutline(std::uint32_t glyph) {
  return font_->GlyphIndexOutline(glyph);
}

std::vector<std::uint8_t> GdiGlyphSource::FaceTable(std::uint32_t tag) const { return font_->Table(tag); }

int GdiGlyphSource::PixelsPerEm() const { return font_->PixelsPerEm(); }

std::string GdiGlyphSource::UsedFaceDescription() const {
  return Utf16ToUtf8(font_->FaceName()) + (font_->Emboldened() ? ", synthetic bold" : "");
}
