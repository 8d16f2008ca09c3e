/*
 * Measures closed contours; the closing edge from the last point back to the first is always
 * included.
 */
#include "engine/region/contour_measure.h"

#include <cmath>

long double SignedArea(const DrawingContour& c) {
  long double twice = 0;
  // Shoelace sum: the square (0,0),(1,0),(1,1),(0,1) gives 2, so its area is 1.
  for (std::size_t i = 0, j = c.size() - 1; i < c.size(); j = i++) twice += (c[j].x - c[i].x) * (c[j].y + c[i].y);
  return twice / 2;
}

long double Perimeter(const DrawingContour& c) {
  long double length = 0;
  for (std::size_t i = 0, j = c.size() - 1; i < c.size(); j = i++) length += std::hypot(c[i].x - c[j].x, c[i].y - c[j].y);
  return length;
}
