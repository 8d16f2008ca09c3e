#include "engine/contour_order.h"

#include <algorithm>

namespace {

bool LeftOf(const DrawingPoint& a, const DrawingPoint& b) { return a.x < b.x || (a.x == b.x && a.y < b.y); }

void StartAtLeftmost(PolygonContour& contour) {
  std::rotate(contour.begin(), std::min_element(contour.begin(), contour.end(), LeftOf), contour.end());
}

}  // namespace

void OrderLeftToRight(PolygonContours& contours) {
  std::erase_if(contours, [](const PolygonContour& c) { return c.empty(); });
  for (PolygonContour& contour : contours) StartAtLeftmost(contour);
  // Contours of one region never cross, so two with the same first point
  // differ in their second; that decides the rest.
  std::stable_sort(contours.begin(), contours.end(), [](const PolygonContour& a, const PolygonContour& b) {
    if (LeftOf(a.front(), b.front())) return true;
    if (LeftOf(b.front(), a.front())) return false;
    return a.size() > 1 && b.size() > 1 && LeftOf(a[1], b[1]);
  });
}
