/*
 * Loads glyphs of one checked face unscaled, in font units, and rescales their points to 16.16
 * cell units. It then applies the synthesised style and converts the outline to the native layout.
 * Scaling must come first because the style code works in cell units and sizes its emboldening by
 * the same ppem. Advance widths go through the same GdiScale. Table, file and description
 * accessors read the FreeType face directly.
 */
#include "platform/freetype/scaled_face.h"

#include FT_ADVANCES_H

#include FT_TRUETYPE_TABLES_H

#include "engine/outline/font_error.h"
#include "platform/freetype/native_conversion.h"

namespace {

// The outline in font units, neither scaled nor hinted.
constexpr FT_Int32 kUnscaledLoad = FT_LOAD_NO_SCALE;

FtFace RequireOutlines(FtFace face, const std::filesystem::path& file) {
  if (!FT_IS_SCALABLE(face.get()) || face->units_per_EM == 0) {
    throw FontError("the font has no glyph outlines: '" + file.string() + "'");
  }
  return face;
}

std::string NameOr(const char* name, const char* fallback) { return name != nullptr ? name : fallback; }

}  // namespace

// RequireOutlines reads file before file_ moves from it, and scale_ and synthetic_ read face_.
// Both rely on face_ being declared first.
ScaledFace::ScaledFace(FtFace face, std::filesystem::path file, bool bold, bool italic)
    : face_(RequireOutlines(std::move(face), file)),
      file_(std::move(file)),
      scale_(face_.get()),
      synthetic_(SyntheticStyleFor(face_.get(), bold, italic)) {}

std::vector<std::uint8_t> ScaledFace::NativeOutline(char32_t code) {
  return GlyphIndexOutline(FT_Get_Char_Index(face_.get(), code));
}

std::vector<std::uint8_t> ScaledFace::GlyphIndexOutline(std::uint32_t glyph) {
  // An unloadable glyph yields empty, which counts as a failed read.
  if (FT_Load_Glyph(face_.get(), glyph, kUnscaledLoad) != 0) return {};
  FT_GlyphSlot slot = face_->glyph;
  if (slot->format != FT_GLYPH_FORMAT_OUTLINE) return {};
  ScaleToCell(slot->outline);
  ApplySyntheticStyle(slot->outline, synthetic_, scale_.PixelsPerEm());
  return NativeOutlineOf(slot->outline);
}

bool ScaledFace::HasGlyph(char32_t code) const { return FT_Get_Char_Index(face_.get(), code) != 0; }

int ScaledFace::AdvanceWidth(char32_t code) {
  FT_Fixed advance = 0;
  // An advance that cannot be read counts as zero width.
  if (FT_Get_Advance(face_.get(), FT_Get_Char_Index(face_.get(), code), kUnscaledLoad, &advance) != 0) return 0;
  // For example, an advance of 1229 units at ppem 164 and unitsPerEm 2048 gives 98.4, which rounds
  // to 98, or 99 with synthesised bold.
  const int width = scale_.Advance(advance);
  // Synthesised bold widens a character by one unit, as the Windows font
  // engine's emboldening does.
  return synthetic_.embolden && width > 0 ? width + 1 : width;
}

std::vector<std::uint8_t> ScaledFace::FaceTable(std::uint32_t tag) const {
  FT_ULong length = 0;
  // The first call, with no buffer, only asks for the table's length.
  if (FT_Load_Sfnt_Table(face_.get(), tag, 0, nullptr, &length) != 0 || length == 0) return {};
  std::vector<std::uint8_t> bytes(length);
  if (FT_Load_Sfnt_Table(face_.get(), tag, 0, bytes.data(), &length) != 0) return {};
  return bytes;
}

FontFileBytes ScaledFace::FaceFile() const {
  const FT_Stream stream = face_->stream;
  // A face read through stream callbacks has no base in memory.
  if (stream == nullptr || stream->base == nullptr) return {};
  // The low 16 bits of the index number the face in a collection.
  return {{stream->base, stream->size}, static_cast<unsigned>(face_->face_index & 0xFFFF)};
}

std::string ScaledFace::Description() const {
  std::string text = NameOr(face_->family_name, "(unnamed family)") + " " +
                     NameOr(face_->style_name, "(unnamed style)") + " (" + file_.string();
  // Only a face after the first in a collection adds its index.
  if (face_->face_index != 0) text += ", face " + std::to_string(face_->face_index);
  text += ")";
  if (synthetic_.embolden) text += ", synthetic bold";
  if (synthetic_.slant) text += ", synthetic italic";
  return text;
}

void ScaledFace::ScaleToCell(FT_Outline& outline) const {
  for (int i = 0; i < outline.n_points; ++i) {
    outline.points[i].x = scale_.ToFixed(outline.points[i].x);
    outline.points[i].y = scale_.ToFixed(outline.points[i].y);
  }
}
