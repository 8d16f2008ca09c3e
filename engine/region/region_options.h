#pragma once
// What the lettering becomes as a whole: merged, grown or shrunk, bordered.
// All off by default, and then the drawing is exactly the plain lettering.

#include <optional>
#include <string_view>
#include <vector>

#include "engine/region/polygon_ops.h"

struct RegionOptions {
  bool unite = false;                 // touching and overlapping glyphs become one outline
  std::optional<long double> offset;  // the merged lettering grown by this (shrunk when negative)
  OffsetJoin join = OffsetJoin::kRound;
  double miterLimit = 2;
  std::vector<long double> borders;  // a ring around the merged lettering at each distance
  // Drawing units: what the region draws keeps within it of the font's
  // curves, the glyphs' flattening, the round joins' chords and the grid's
  // rounding each within their share. 0: the division count's flattening
  // sets the joins' tolerance.
  long double tolerance = 0;

  bool Any() const { return unite || offset || !borders.empty(); }
  // The letters themselves are redrawn from the merged region.
  bool ReplacesGlyphs() const { return unite || offset.has_value(); }
};

// Under a tolerance, the shares of it: the glyphs' flattening, the chords of
// round joins, and the grid's rounding, which may round a point at each of
// the few steps (glyphs to grid, union, offset, ring) by at most half a
// unit's diagonal.
inline constexpr long double kRegionFlatteningShare = 0.6L;
inline constexpr long double kRegionArcShare = 0.3L;
inline constexpr long double kRegionRoundingShare = 0.1L;
inline constexpr int kRegionRoundings = 4;

// Readers of the option texts; each throws ConversionError quoting the text.
// A distance is a finite number.
long double ReadRegionDistance(std::u16string_view text);
// A border is a distance above 0: a ring lies outside the letters.
long double ReadBorderDistance(std::u16string_view text);
// A miter limit is a finite number of 1 or more (a miter is never shorter
// than the offset).
double ReadMiterLimit(std::u16string_view text);
// "round", "miter" or "square".
OffsetJoin ReadOffsetJoin(std::u16string_view text);
