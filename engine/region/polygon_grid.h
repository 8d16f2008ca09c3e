#pragma once
// Choosing the polygon library's integer grid for a run's lettering, and
// checking that a lettering grown by some distance still fits it.

#include "engine/region/polygon_ops.h"

struct PlaneBounds {
  long double minX = 0;
  long double minY = 0;
  long double maxX = 0;
  long double maxY = 0;
  long double Width() const { return maxX - minX; }
  long double Height() const { return maxY - minY; }
};

// The bounds of every point of the contours; all zero when there is none.
PlaneBounds BoundsOf(const DrawingContours& contours);
PlaneBounds Union(const PlaneBounds& a, const PlaneBounds& b);

// Rounding to the grid moves a point by at most this part of the lettering's
// height.
inline constexpr long double kGridRounding = 1e-6L;

// The grid's origin is the middle of the bounds; its unit is the power of two
// at or below kGridRounding times the lettering's height (its width when it
// is flat, 1 when it is a point), so a point moves by at most
// unit * sqrt(2) / 2 < kGridRounding * height, and a power of two keeps
// the conversions both ways exact.
// Under a tolerance, the unit is also at or below `finestUnit` (when above 0).
PolygonGrid GridForLettering(const PlaneBounds& bounds, long double finestUnit = 0);

// Whether the bounds grown by `reach` on every side stay within the grid's
// exact range.
bool GridHolds(const PolygonGrid& grid, const PlaneBounds& bounds, long double reach);
