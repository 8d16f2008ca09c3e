#include "platform/freetype/freetype_glyph_source.h"

#include <optional>

#include "engine/fields/utf16.h"
#include "platform/freetype/face_lookup.h"
#include "platform/freetype/freetype_handles.h"
#include "platform/freetype/scaled_face.h"

// The FreeType library every face is opened with, and the fontconfig lookup,
// set up on the first search by family name: loading the configuration and
// listing the installed fonts costs more than a whole short run that opens a
// font file directly.
class FontSystem {
 public:
  FtLibrary library = NewFreeTypeLibrary();

  const FaceLookup& Lookup() {
    if (!lookup_) lookup_.emplace();
    return *lookup_;
  }

 private:
  std::optional<FaceLookup> lookup_;
};

FreeTypeGlyphSource::FreeTypeGlyphSource() : fonts_(std::make_unique<FontSystem>()) {}

FreeTypeGlyphSource::~FreeTypeGlyphSource() = default;
FreeTypeGlyphSource::FreeTypeGlyphSource(FreeTypeGlyphSource&&) noexcept = default;
FreeTypeGlyphSource& FreeTypeGlyphSource::operator=(FreeTypeGlyphSource&&) noexcept = default;

void FreeTypeGlyphSource::SetFace(const FaceStyle& style) {
  const FoundFace found = fonts_->Lookup().Find(Utf16ToUtf8(style.face), style.bold, style.italic);
  Use(found.file, found.index, style.bold, style.italic, found.matchesRequest);
}

void FreeTypeGlyphSource::SetFontFile(const std::filesystem::path& file, int faceIndex, bool bold, bool italic) {
  Use(file, faceIndex, bold, italic, true);
}

std::vector<std::uint8_t> FreeTypeGlyphSource::NativeOutline(char32_t code) {
  return face_ ? face_->NativeOutline(code) : std::vector<std::uint8_t>{};
}

int FreeTypeGlyphSource::AdvanceWidth(char32_t code) { return face_ ? face_->AdvanceWidth(code) : 0; }

bool FreeTypeGlyphSource::HasGlyph(char32_t code) { return !face_ || face_->HasGlyph(code); }

std::vector<std::uint8_t> FreeTypeGlyphSource::GlyphIndexOutline(std::uint32_t glyph) {
  return face_ ? face_->GlyphIndexOutline(glyph) : std::vector<std::uint8_t>{};
}

std::vector<std::uint8_t> FreeTypeGlyphSource::FaceTable(std::uint32_t tag) const {
  return face_ ? face_->FaceTable(tag) : std::vector<std::uint8_t>{};
}

FontFileBytes FreeTypeGlyphSource::FaceFile() const { return face_ ? face_->FaceFile() : FontFileBytes{}; }

int FreeTypeGlyphSource::PixelsPerEm() const { return face_ ? face_->PixelsPerEm() : 0; }

std::string FreeTypeGlyphSource::UsedFaceDescription() const {
  return face_ ? face_->Description() : "no face chosen";
}

bool FreeTypeGlyphSource::UsedFaceMatchesRequest() const { return face_ && matchesRequest_; }

// The face in use changes only once the new one is open, so a failure leaves
// the previous face in place.
void FreeTypeGlyphSource::Use(const std::filesystem::path& file, int faceIndex, bool bold, bool italic,
                              bool matchesRequest) {
  face_ = std::make_unique<ScaledFace>(OpenFace(fonts_->library.get(), file, faceIndex), file, bold, italic);
  matchesRequest_ = matchesRequest;
}
