/*
 * Measures contour bounds and picks the polygon grid for them. It also checks that a region grown
 * by a reach still fits the grid's exact range.
 */
#include "engine/region/polygon_grid.h"

#include <algorithm>
#include <cmath>

PlaneBounds BoundsOf(const DrawingContours& contours) {
  // The first point seeds the bounds, so they are not stretched to zero. With no points at all,
  // the default all-zero bounds are returned.
  bool first = true;
  PlaneBounds b;
  for (const DrawingContour& contour : contours) {
    for (const DrawingPoint& p : contour) {
      if (first) {
        b = {p.x, p.y, p.x, p.y};
        first = false;
      }
      b = {std::min(b.minX, p.x), std::min(b.minY, p.y), std::max(b.maxX, p.x), std::max(b.maxY, p.y)};
    }
  }
  return b;
}

PlaneBounds Union(const PlaneBounds& a, const PlaneBounds& b) {
  return {std::min(a.minX, b.minX), std::min(a.minY, b.minY), std::max(a.maxX, b.maxX), std::max(a.maxY, b.maxY)};
}

PolygonGrid GridForLettering(const PlaneBounds& bounds, long double finestUnit) {
  long double size = bounds.Height() > 0 ? bounds.Height() : bounds.Width();
  // The negated test also catches NaN as well as zero.
  if (!(size > 0)) size = 1;
  long double unit = kGridRounding * size;
  if (finestUnit > 0) unit = std::min(unit, finestUnit);
  // unit = 2^floor(log2(unit)), so units per drawing unit = 2^-that.
  const int exponent = static_cast<int>(std::floor(std::log2(unit)));
  return {(bounds.minX + bounds.maxX) / 2, (bounds.minY + bounds.maxY) / 2, std::ldexp(1.0L, -exponent)};
}

bool GridHolds(const PolygonGrid& grid, const PlaneBounds& bounds, long double reach) {
  // Half extents are measured from the middle of the bounds, where GridForLettering puts the
  // origin.
  const long double halfWidth = bounds.Width() / 2 + std::fabs(reach);
  const long double halfHeight = bounds.Height() / 2 + std::fabs(reach);
  const long double largest = std::max(halfWidth, halfHeight) * grid.unitsPerDrawingUnit;
  return std::isfinite(largest) && largest < kMaxGridCoordinate;
}
