#pragma once
// What an inward offset removes from one character: the parts of it thinner
// than twice the offset, which growing the shrunk character back does not
// bring back, and the share of its area they held.

#include <cstddef>

#include "engine/region/polygon_ops.h"

struct GlyphLoss {
  std::size_t partsRemoved = 0;
  long double areaShare = 0;  // of the character's area, 0 to 1
  bool vanished = false;      // nothing of it is left
  bool Any() const { return vanished || partsRemoved > 0; }
};

// Growing a shrunk character back uses miter joins, so that the corners the
// shrinking kept sharp come back whole; this limit squares off only spikes.
inline constexpr double kRegrowthMiterLimit = 10;

// The shape (contours read even-odd) shrunk on its own by delta (< 0) and
// grown back by -delta plus `tolerance`: each connected part of the shape
// left outside, larger in area than delta squared and than `minPartArea`,
// counts as removed.
GlyphLoss LossOf(const DrawingContours& shape, long double delta, const OffsetStyle& style, const PolygonGrid& grid,
                 long double tolerance, long double minPartArea);
