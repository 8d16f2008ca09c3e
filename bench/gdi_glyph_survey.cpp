// Survey of GDI's glyphs at the 200 cell, run under Wine or on Windows: for
// every BMP character a face maps,
//  - how far the hinted native outline (plain GGO_NATIVE) lies from the
//    unhinted one (GGO_UNHINTED) that the GDI glyph source reads, and how the
//    height of "A" changes;
//  - how GetCharWidthW's advance differs from the design advance at GDI's
//    ppem that the GDI glyph source gives.
// Usage: gdi_glyph_survey [FACE...]   (default: the IPA faces and DejaVu)

#include <windows.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <map>
#include <memory>
#include <string>
#include <type_traits>
#include <vector>

#include "engine/outline/native_outline.h"
#include "platform/win32/drawing_font.h"
#include "platform/win32/gdi_glyph_source.h"

namespace {

// GetGlyphOutlineW needs a transform; each FIXED here is {fraction, whole}, so this is the
// identity and outlines keep the font's own size and orientation.
constexpr MAT2 kIdentity{{0, 1}, {0, 0}, {0, 0}, {0, 1}};

// A native outline as its record structure and its points in cell units.
struct FlatOutline {
  std::vector<std::uint32_t> structure;  // per contour and record: type and count
  std::vector<std::pair<double, double>> points;
};

// Walks GGO_NATIVE's buffer: per contour, a header whose first 32 bits give the contour's byte
// length and whose start point sits 8 bytes in, then records of a 16-bit type and count with their
// points. Each contour adds a 0 to structure and each record adds type<<16|count, so two outlines
// compare record by record.
FlatOutline Flatten(const std::vector<std::uint8_t>& buffer) {
  FlatOutline flat;
  const std::span<const std::uint8_t> bytes(buffer);
  for (std::size_t at = 0; at + native::kHeaderBytes <= bytes.size();) {
    const std::size_t end = at + native::ReadU32(bytes, at);
    // A length that runs past the buffer or is zero ends the walk; a zero length would otherwise
    // never advance.
    if (end > bytes.size() || end <= at) break;
    const native::FixedPoint start = native::ReadPoint(bytes, at + 8);
    flat.structure.push_back(0);
    flat.points.emplace_back(native::FixedToDouble(start.x), native::FixedToDouble(start.y));
    for (std::size_t r = at + native::kHeaderBytes; r + native::kRecordHeaderBytes <= end;) {
      const std::uint16_t type = native::ReadU16(bytes, r);
      const std::uint16_t count = native::ReadU16(bytes, r + 2);
      flat.structure.push_back(static_cast<std::uint32_t>(type) << 16 | count);
      r += native::kRecordHeaderBytes;
      // Points are read only while they fit inside the contour, so a short record cannot run into
      // the next contour.
      for (std::uint16_t i = 0; i < count && r + native::kPointBytes <= end; ++i, r += native::kPointBytes) {
        const native::FixedPoint p = native::ReadPoint(bytes, r);
        flat.points.emplace_back(native::FixedToDouble(p.x), native::FixedToDouble(p.y));
      }
    }
    at = end;
  }
  return flat;
}

// Highest y of any point, never below 0; for "A" this is the letter's height above the baseline.
double Top(const FlatOutline& outline) {
  double top = 0;
  for (const auto& p : outline.points) top = std::max(top, p.second);
  return top;
}

struct DcDeleter {
  void operator()(HDC dc) const { DeleteDC(dc); }
};
struct FontDeleter {
  void operator()(HFONT font) const { DeleteObject(font); }
};

// The drawing font on a memory DC of its own, for the calls the glyph source
// does not make.
class SurveyDc {
 public:
  explicit SurveyDc(const LOGFONTW& description)
      : dc_(CreateCompatibleDC(nullptr)), font_(CreateFontIndirectW(&description)) {
    SelectObject(dc_.get(), font_.get());
  }
  // Puts the stock font back first: font_, declared last, is deleted before dc_, and it must not
  // still be selected into the DC then.
  ~SurveyDc() { SelectObject(dc_.get(), GetStockObject(SYSTEM_FONT)); }

  // With GGI_MARK_NONEXISTING_GLYPHS a missing character gives 0xFFFF instead of the default
  // glyph, so only characters the face really maps are surveyed.
  bool Maps(wchar_t code) const {
    WORD glyph = 0;
    return GetGlyphIndicesW(dc_.get(), &code, 1, &glyph, GGI_MARK_NONEXISTING_GLYPHS) != GDI_ERROR && glyph != 0xFFFF;
  }

  // The first call, with no buffer, returns the size needed and the second fills the buffer; an
  // error or an empty outline gives an empty vector.
  std::vector<std::uint8_t> Outline(wchar_t code, UINT format) const {
    GLYPHMETRICS metrics;
    const DWORD size = GetGlyphOutlineW(dc_.get(), code, format, &metrics, 0, nullptr, &kIdentity);
    if (size == GDI_ERROR || size == 0) return {};
    std::vector<std::uint8_t> buffer(size);
    if (GetGlyphOutlineW(dc_.get(), code, format, &metrics, size, buffer.data(), &kIdentity) == GDI_ERROR) return {};
    return buffer;
  }

  int CharWidth(wchar_t code) const {
    INT width = 0;
    return GetCharWidth32W(dc_.get(), code, code, &width) ? width : 0;
  }

 private:
  std::unique_ptr<std::remove_pointer_t<HDC>, DcDeleter> dc_;
  std::unique_ptr<std::remove_pointer_t<HFONT>, FontDeleter> font_;
};

struct HintingFigures {
  int glyphs = 0;
  int structureDiffers = 0;  // hinting changed the records themselves
  int moved = 0;             // glyphs with a point moved by more than 1/64
  double maxShift = 0;
  wchar_t maxShiftAt = 0;
  double sumOfMaxShifts = 0;
};

struct AdvanceFigures {
  int characters = 0;
  std::map<int, int> differences;  // GetCharWidthW − design advance: count
  double designTotal = 0;
  double charWidthTotal = 0;
};

// Only glyphs with an unhinted outline count. When hinting changed the records, the points cannot
// be paired and the glyph is only counted as differing; otherwise its shift is the largest x or y
// distance between paired points.
void CompareHinting(const SurveyDc& dc, wchar_t code, HintingFigures& figures) {
  const FlatOutline hinted = Flatten(dc.Outline(code, GGO_NATIVE));
  const FlatOutline unhinted = Flatten(dc.Outline(code, GGO_NATIVE | GGO_UNHINTED));
  if (unhinted.points.empty()) return;
  ++figures.glyphs;
  if (hinted.structure != unhinted.structure) {
    ++figures.structureDiffers;
    return;
  }
  double shift = 0;
  for (std::size_t i = 0; i < hinted.points.size(); ++i) {
    shift = std::max({shift, std::abs(hinted.points[i].first - unhinted.points[i].first),
                      std::abs(hinted.points[i].second - unhinted.points[i].second)});
  }
  if (shift > 1.0 / 64) ++figures.moved;
  figures.sumOfMaxShifts += shift;
  if (shift > figures.maxShift) {
    figures.maxShift = shift;
    figures.maxShiftAt = code;
  }
}

void SurveyFace(const std::u16string& face) {
  const SurveyDc dc(DrawingFontDescription(face, FW_DONTCARE, false));
  GdiGlyphSource source;
  source.SetFace({face, false, false});
  HintingFigures hinting;
  AdvanceFigures advances;
  // A char32_t counter lets the loop end after 0xFFFF, where a 16-bit counter would wrap to 0;
  // lone surrogates are skipped because one alone is no character.
  for (char32_t code = 0x20; code <= 0xFFFF; ++code) {
    if (code >= 0xD800 && code <= 0xDFFF) continue;
    const auto unit = static_cast<wchar_t>(code);
    if (!dc.Maps(unit)) continue;
    CompareHinting(dc, unit, hinting);
    const int design = source.AdvanceWidth(code);
    const int charWidth = dc.CharWidth(unit);
    ++advances.characters;
    // Only differing characters enter the map, keyed by the difference, so an empty map means
    // every advance matched.
    if (charWidth != design) ++advances.differences[charWidth - design];
    advances.designTotal += design;
    advances.charWidthTotal += charWidth;
  }
  const double topHinted = Top(Flatten(dc.Outline(L'A', GGO_NATIVE)));
  const double topUnhinted = Top(Flatten(dc.Outline(L'A', GGO_NATIVE | GGO_UNHINTED)));

  // Each UTF-16 unit becomes one char, which keeps an ASCII face name as it is.
  std::string name(face.begin(), face.end());
  std::printf("%s\n", name.c_str());
  // The mean leaves out glyphs whose records differ, since they have no shift; the max with 1
  // keeps the division off zero.
  std::printf("  hinting: %d glyphs, %d with other records, %d moved by more than 1/64;"
              " largest shift %.3f (U+%04X), mean largest shift %.3f\n",
              hinting.glyphs, hinting.structureDiffers, hinting.moved, hinting.maxShift,
              static_cast<unsigned>(hinting.maxShiftAt),
              hinting.sumOfMaxShifts / std::max(1, hinting.glyphs - hinting.structureDiffers));
  // Percent of the unhinted height: 1.5 hinted against 1.45 unhinted prints +3.45 %.
  std::printf("  height of A: hinted %.4f, unhinted %.4f (%+.2f %%)\n", topHinted, topUnhinted,
              100.0 * (topHinted - topUnhinted) / topUnhinted);
  int differing = 0;
  for (const auto& [difference, count] : advances.differences) differing += count;
  std::printf("  advances: %d characters, GetCharWidthW differs on %d:", advances.characters, differing);
  for (const auto& [difference, count] : advances.differences) std::printf(" %+d on %d", difference, count);
  // The summed GetCharWidth32W advances against the summed design advances; the max with 1.0 keeps
  // a face with no characters from dividing by zero.
  std::printf("; total drift %+.3f %%\n",
              100.0 * (advances.charWidthTotal - advances.designTotal) / std::max(1.0, advances.designTotal));
}

}  // namespace

int wmain(int argc, wchar_t** argv) {
  std::vector<std::u16string> faces;
  // On Windows wchar_t is a 16-bit UTF-16 unit, so the arguments are read as char16_t without
  // conversion.
  for (int i = 1; i < argc; ++i) faces.emplace_back(reinterpret_cast<const char16_t*>(argv[i]));
  if (faces.empty()) {
    faces = {u"IPAMincho", u"IPAPMincho", u"IPAGothic", u"IPAPGothic", u"DejaVu Sans", u"DejaVu Serif"};
  }
  for (const std::u16string& face : faces) SurveyFace(face);
  return 0;
}
