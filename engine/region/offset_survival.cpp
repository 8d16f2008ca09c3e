/*
 * Tells whether a shape survives an inward offset. The shape is united on its own, read even-odd,
 * and then shrunk. Each outer contour of that union must still hold some outer contour of the
 * shrunk result. Outer contours are the ones with positive signed area, since the union gives
 * outers counter-clockwise and holes clockwise.
 */
#include "engine/region/offset_survival.h"

#include <algorithm>
#include <array>

namespace {

long double SignedArea(const DrawingContour& c) {
  long double twice = 0;
  // Shoelace sum of (xj − xi)(yj + yi) over the edges. For the counter-clockwise unit square
  // (0,0),(1,0),(1,1),(0,1) it gives 2, so the area is +1.
  for (std::size_t i = 0, j = c.size() - 1; i < c.size(); j = i++) twice += (c[j].x - c[i].x) * (c[j].y + c[i].y);
  return twice / 2;
}

// Crossing count of a ray to the right; a point on the boundary may go either way,
// which a vertex of a contour shrunk strictly inside never is.
bool Inside(const DrawingPoint& p, const DrawingContour& c) {
  bool inside = false;
  for (std::size_t i = 0, j = c.size() - 1; i < c.size(); j = i++) {
    if ((c[i].y > p.y) != (c[j].y > p.y) &&
        p.x < (c[j].x - c[i].x) * (p.y - c[i].y) / (c[j].y - c[i].y) + c[i].x) {
      inside = !inside;
    }
  }
  return inside;
}

std::vector<const DrawingContour*> Outers(const DrawingContours& region) {
  std::vector<const DrawingContour*> outers;
  for (const DrawingContour& c : region) {
    // Fewer than three points would make size() − 1 meaningless in SignedArea and encloses
    // nothing. Those contours are skipped before the area is taken.
    if (c.size() >= 3 && SignedArea(c) > 0) outers.push_back(&c);
  }
  return outers;
}

}  // namespace

OffsetSurvival SurvivalOf(const DrawingContours& shape, long double delta, const OffsetStyle& style,
                          const PolygonGrid& grid) {
  const std::array<DrawingContours, 1> one{shape};
  const DrawingContours region = UniteShapes(one, grid);
  const DrawingContours offset = OffsetRegion(region, delta, style, grid);
  const std::vector<const DrawingContour*> shrunk = Outers(offset);
  if (shrunk.empty()) return OffsetSurvival::kNone;
  const std::vector<const DrawingContour*> pieces = Outers(region);
  const bool everyPieceKept = std::all_of(pieces.begin(), pieces.end(), [&](const DrawingContour* piece) {
    // One vertex per shrunk contour is enough, because a contour shrunk strictly inside a piece
    // has no vertex on its boundary.
    return std::any_of(shrunk.begin(), shrunk.end(), [&](const DrawingContour* c) { return Inside(c->front(), *piece); });
  });
  return everyPieceKept ? OffsetSurvival::kWhole : OffsetSurvival::kPartly;
}
