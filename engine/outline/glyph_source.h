#pragma once
// The font engine seam: glyph outlines in the native layout and advance widths,
// both in units of a character cell 200 units high (origin at the glyph's
// reference point on the baseline, Y up).

#include <cstdint>
#include <span>
#include <string>
#include <vector>

struct FaceStyle {
  std::u16string face;
  bool bold = false;
  bool italic = false;
  bool operator==(const FaceStyle&) const = default;
};

// A face's whole font file as bytes in memory, and the face's index in it (a
// collection holds several faces).
struct FontFileBytes {
  std::span<const std::uint8_t> bytes;
  unsigned faceIndex = 0;
};

class GlyphSource {
 public:
  virtual ~GlyphSource() = default;

  // Chooses the face and style every later glyph comes from.
  virtual void SetFace(const FaceStyle& style) = 0;

  // The outline of a Unicode scalar value in the native layout of
  // engine/native_outline.h; empty for a glyph without an outline or a failed read.
  virtual std::vector<std::uint8_t> NativeOutline(char32_t code) = 0;

  // The advance width in whole cell units; 0 for a character without advance.
  virtual int AdvanceWidth(char32_t code) = 0;
  // Whether the face maps the character to a glyph of its own; a character
  // it lacks is drawn as the face's missing-glyph box. True where the source
  // cannot tell.
  virtual bool HasGlyph(char32_t) { return true; }

  // The outline of a glyph by its index in the face, as NativeOutline gives
  // it: shaping picks glyphs no character maps to (vertical forms). Empty
  // where the source cannot read glyphs by index.
  virtual std::vector<std::uint8_t> GlyphIndexOutline(std::uint32_t) { return {}; }

  // A table of the face's font file by its tag (big-endian, as in the file:
  // 'GSUB' is 0x47535542), for a shaping engine; empty when the face has no
  // such table or the source cannot read tables.
  virtual std::vector<std::uint8_t> FaceTable(std::uint32_t) const { return {}; }

  // The face's font file where the source holds it in memory, valid while it
  // keeps the face: a shaping engine reads the tables it needs in place
  // instead of copying each through FaceTable. Empty bytes where the source
  // holds no such copy.
  virtual FontFileBytes FaceFile() const { return {}; }

  // The em in cell units, the scale of outlines and advances; 0 where unknown.
  virtual int PixelsPerEm() const { return 0; }

  // The face in use, for messages (UTF-8); empty where the source cannot tell.
  virtual std::string UsedFaceDescription() const { return {}; }
};
