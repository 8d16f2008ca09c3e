#pragma once
// Readers of the few TrueType/OpenType tables GDI gives no call for: the
// supplementary-plane character map, the design advances, the em and the
// character cell, the family name and weight of a font file. All data is big-endian; every read is bounds-checked,
// so a short or damaged table reads as absent.

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "platform/win32/sfnt_bytes.h"

namespace sfnt {

// A table tag as the four characters of its name ("cmap").
using Tag = char[5];

// The glyph a code point maps to in the font's UCS-4 character map (format 12
// under platform 3 encoding 10, or platform 0 encoding 4 or 6); 0, the .notdef
// glyph, when no such map holds it.
std::uint16_t UcsGlyphIndex(Bytes cmap, char32_t code);

// A glyph's advance width in font units from the 'hhea' and 'hmtx' tables;
// glyphs past the last full metric share its advance. nullopt when the tables
// are too short.
std::optional<int> DesignAdvance(Bytes hhea, Bytes hmtx, std::uint16_t glyph);

// The em square in font units ('head' unitsPerEm); nullopt when the table is
// too short or gives 0.
std::optional<int> UnitsPerEm(Bytes head);

// The height of the character cell in font units, which a positive logical
// font height is matched against: usWinAscent + usWinDescent of the 'OS/2'
// table or, when the table lacks them or they add up to 0, ascender − descender
// of 'hhea'. nullopt when neither gives a positive height.
std::optional<int> CellHeight(Bytes os2, Bytes hhea);

// The weight class and style bits of the 'OS/2' table.
struct Weight {
  int weightClass = 400;
  bool bold = false;
  bool italic = false;
};
std::optional<Weight> WeightOf(Bytes os2);

// The family name (name ID 1) of the Windows platform's Unicode names,
// English (United States) where present, else the first.
std::optional<std::u16string> FamilyName(Bytes name);

// One face of a font file held in memory: a single font or a member of a
// collection.
class FontFileFace {
 public:
  // nullopt when the bytes are no font or the collection has no such face.
  static std::optional<FontFileFace> Open(Bytes file, int faceIndex);

  // The table's bytes, empty when the face has no such table or it runs past
  // the file.
  Bytes Table(const Tag& tag) const;

  // The face's outline kind as its table directory gives it (0x00010000,
  // 'true' or 'OTTO').
  std::uint32_t Version() const;

  struct TableRecord {
    std::uint32_t tag = 0;
    Bytes bytes;
  };
  // Every table in the directory's order; nullopt when the directory or a
  // table runs past the file.
  std::optional<std::vector<TableRecord>> Tables() const;

 private:
  FontFileFace(Bytes file, std::size_t directory) : file_(file), directory_(directory) {}
  Bytes file_;
  std::size_t directory_;
};

}  // namespace sfnt
