/*
 * Drops contours judged too small by their area or their mean width.
 */
#include "engine/region/small_pieces.h"

#include <cmath>

#include "engine/region/contour_measure.h"

namespace {

bool TooSmall(const DrawingContour& contour, const PieceLimits& limits) {
  if (contour.size() < 3) return true;
  const long double area = std::fabs(SignedArea(contour));
  // 2·A/P is the mean width, so a 10 by 1 rectangle gives 2·10/22 ≈ 0.91.
  return area < limits.minArea || 2 * area < limits.minWidth * Perimeter(contour);
}

}  // namespace

std::size_t DropSmallPieces(DrawingContours& region, const PieceLimits& limits) {
  return std::erase_if(region, [&](const DrawingContour& c) { return TooSmall(c, limits); });
}
