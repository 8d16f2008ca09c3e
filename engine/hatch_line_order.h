#pragma once
// Ordering the crossings of one scan line along it, by distance from the
// line's start, with the result of an exchange sort: for each position, every
// later entry strictly nearer than the one now there is swapped in.

#include <vector>

#include "dxf/acad_point.h"

// `points` in storing order. O(m log m) when every group of equal distances
// holds identical points (then any order within a group gives the same
// sequence); otherwise the exchange sort itself runs, since it alone decides
// how such a group comes out.
void OrderAlongLine(std::vector<TAcadPoint>& points, const TAcadPoint& lineStart);
