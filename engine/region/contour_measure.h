#pragma once
// Sizes of a closed contour: its area, positive when it runs
// counter-clockwise, and the length around it.

#include "engine/geometry/drawing_contour.h"

long double SignedArea(const DrawingContour& contour);
long double Perimeter(const DrawingContour& contour);
