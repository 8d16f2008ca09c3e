#pragma once
// Pieces of an offset lettering or of a ring too small to cut: a laser
// pierces the sheet at every contour, and a contour narrower than the
// tolerance the polygons are computed to is only their noise.

#include <cstddef>

#include "engine/region/polygon_ops.h"

struct PieceLimits {
  long double minWidth = 0;  // of a contour's mean width: twice its area over its length
  long double minArea = 0;
};

// A piece must hold the area of a square this part of the lettering's
// height wide.
inline constexpr long double kSmallestPiece = 1.0L / 200;

// Leaves out every contour (outer or hole) below either limit; returns how many.
std::size_t DropSmallPieces(DrawingContours& region, const PieceLimits& limits);
