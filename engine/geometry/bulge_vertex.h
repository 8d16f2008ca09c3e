#pragma once
// A vertex of a closed polyline whose segments may be circular arcs: the
// segment from this vertex to the next carries the bulge, tan(included angle
// / 4), positive where the arc turns counter-clockwise and 0 where it is straight.

#include <vector>

#include "engine/geometry/drawing_point.h"

struct BulgeVertex {
  DrawingPoint point;
  long double bulge = 0;
};

using BulgeContour = std::vector<BulgeVertex>;
