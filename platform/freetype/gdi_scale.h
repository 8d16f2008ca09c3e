#pragma once
// The scale of a Windows font created with a positive cell height of 200: the
// font's cell (its Windows ascent plus descent) spans 200 units, the em
// ppem = round(200 × unitsPerEm / cell) of them.

#include <ft2build.h>
#include FT_FREETYPE_H

inline constexpr int kCellHeight = 200;

// usWinAscent + usWinDescent of the OS/2 table; without one, the horizontal
// header's ascender − descender; 0 when the face gives neither.
long CellHeightInFontUnits(FT_Face face);

class GdiScale {
 public:
  explicit GdiScale(FT_Face face);
  GdiScale(int pixelsPerEm, int unitsPerEm);

  int PixelsPerEm() const { return pixelsPerEm_; }

  // A coordinate in font units as a 16.16 fixed value in cell units, rounded
  // to the nearest (halves away from zero).
  FT_Pos ToFixed(FT_Pos fontUnits) const;

  // An advance in font units as whole cell units, rounded to the nearest.
  int Advance(FT_Pos fontUnits) const;

 private:
  int pixelsPerEm_;
  int unitsPerEm_;
};
