#pragma once
// The points that bound a circular arc given by its ends and bulge: the two
// ends and every point of the arc that lies furthest along +x, -x, +y or -y.
// A box holding these holds the whole arc.

#include <vector>

#include "engine/geometry/drawing_point.h"

std::vector<DrawingPoint> ArcBoundingPoints(const DrawingPoint& from, const DrawingPoint& to, long double bulge);
