#include "engine/geometry/arc_bounds.h"

#include <cmath>

std::vector<DrawingPoint> ArcBoundingPoints(const DrawingPoint& from, const DrawingPoint& to, long double bulge) {
  std::vector<DrawingPoint> points{from, to};
  const long double cx = to.x - from.x, cy = to.y - from.y;
  const long double chord = std::hypot(cx, cy);
  if (bulge == 0 || chord == 0) return points;
  // The centre lies off the chord's middle along its left normal (right for a
  // clockwise arc, and beyond the chord once the arc passes half a circle).
  const long double radius = chord * (1 + bulge * bulge) / (4 * std::fabs(bulge));
  const long double offset = (1 - bulge * bulge) / (4 * bulge);
  const long double centreX = (from.x + to.x) / 2 - cy * offset;
  const long double centreY = (from.y + to.y) / 2 + cx * offset;
  // A counter-clockwise arc lies right of the chord's direction, a clockwise one left.
  const long double side = bulge > 0 ? -1 : 1;
  for (const auto& [ux, uy] : {std::pair{1.0L, 0.0L}, {-1.0L, 0.0L}, {0.0L, 1.0L}, {0.0L, -1.0L}}) {
    const DrawingPoint extreme{centreX + radius * ux, centreY + radius * uy, 0};
    const long double cross = cx * (extreme.y - from.y) - cy * (extreme.x - from.x);
    if (cross * side > 0) points.push_back(extreme);
  }
  return points;
}
