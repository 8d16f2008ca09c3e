#pragma once
// Reading one glyph: the native outline of a character flattened into closed
// contours of straight segments, in units of the 200-unit character cell.

#include <cstdint>
#include <optional>
#include <span>
#include <vector>

#include "engine/outline/glyph_source.h"

// A point of a contour. `curved` tells whether the segment that ends at it
// follows a curve piece of the font (quadratic or cubic) rather than a
// straight record; equality, and with it the duplicate test, is on x and y alone.
struct GlyphPoint {
  double x = 0;
  double y = 0;
  bool curved = false;
  friend bool operator==(const GlyphPoint& a, const GlyphPoint& b) { return a.x == b.x && a.y == b.y; }
};

// Equal points hash alike.
struct GlyphPointHash {
  std::size_t operator()(GlyphPoint p) const;
};

// Closed implicitly from the last point back to the first.
using GlyphContour = std::vector<GlyphPoint>;
using GlyphOutline = std::vector<GlyphContour>;

// A walk ends once a contour holds more points than this; closing may add two.
inline constexpr std::size_t kContourPointLimit = 1100;

// Flattens a native outline buffer; every quadratic or cubic piece becomes
// `divisions` segments (none when divisions <= 0).
GlyphOutline ParseNativeOutline(std::span<const std::uint8_t> buffer, int divisions);

// Flattens a native outline buffer into chords that keep within `tolerance`
// (cell units, > 0) of its curves, both ways, with close to the fewest
// vertices; no point limit ends a contour.
GlyphOutline ParseNativeOutlineWithin(std::span<const std::uint8_t> buffer, long double tolerance);

GlyphOutline ReadGlyphOutline(GlyphSource& source, char32_t code, int divisions);

// Whether a contour of the outline reached the point limit, where its walk ends.
bool ReachesPointLimit(const GlyphOutline& outline);

// The largest division count below `divisions` at which no contour of the
// buffer reaches the point limit; none when even 0 does. The point count
// grows with the division count, so a binary search finds it.
std::optional<int> LargestDivisionsBelowLimit(std::span<const std::uint8_t> buffer, int divisions);

// The greatest y of the character's flattened outline, 0 when none lies above 0.
double MeasureReferenceHeight(GlyphSource& source, char32_t code, int divisions);
