#include "engine/region/contour_order.h"

#include <algorithm>

namespace {

bool LeftOf(const DrawingPoint& a, const DrawingPoint& b) { return a.x < b.x || (a.x == b.x && a.y < b.y); }

void StartAtLeftmost(DrawingContour& contour) {
  std::rotate(contour.begin(), std::min_element(contour.begin(), contour.end(), LeftOf), contour.end());
}

}  // namespace

void OrderLeftToRight(DrawingContours& contours) {
  std::erase_if(contours, [](const DrawingContour& c) { return c.empty(); });
  for (DrawingContour& contour : contours) StartAtLeftmost(contour);
  // Contours of one region never cross, so two with the same first point
  // differ in their second; that decides the rest.
  std::stable_sort(contours.begin(), contours.end(), [](const DrawingContour& a, const DrawingContour& b) {
    if (LeftOf(a.front(), b.front())) return true;
    if (LeftOf(b.front(), a.front())) return false;
    return a.size() > 1 && b.size() > 1 && LeftOf(a[1], b[1]);
  });
}
