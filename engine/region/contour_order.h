#pragma once
// The stable order of a region's contours in the drawing: left to right by
// each contour's leftmost point (the lowest of those at one x), each contour
// starting at that point.

#include "engine/region/polygon_ops.h"

void OrderLeftToRight(DrawingContours& contours);
