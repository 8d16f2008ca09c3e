#pragma once
// Plane geometry on drawing points in extended precision: the hatch generator
// lengthens edges, offsets scan lines, finds crossings and orders them with
// these. The z coordinate never takes part in a computation.

#include "engine/geometry/drawing_point.h"

// The point at `distance` from `base` in direction `angle` (radians). The four
// axis directions (angle exactly 0, pi/2, pi or 3pi/2 as doubles) move along
// one axis only, so the other coordinate keeps its bits. Carries base's z.
DrawingPoint PolarPoint(const DrawingPoint& base, double angle, double distance);

// An angle with its cosine and sine in extended precision, for moving several
// points the same way; the four axis directions need neither.
struct PolarDirection {
  double angle = 0;
  long double cos = 1;
  long double sin = 0;
};

PolarDirection DirectionOf(double angle);

// PolarPoint(base, direction.angle, distance), bit for bit.
DrawingPoint PolarPoint(const DrawingPoint& base, const PolarDirection& direction, double distance);

// Planar distance; z is ignored.
long double PointDistance(const DrawingPoint& a, const DrawingPoint& b);

// Direction from `from` to `to` in [0, 2pi). A step under 1e-5 in x counts as
// vertical (checked first), under 1e-5 in y as horizontal; coincident points
// give 3pi/2.
long double PointAngle(const DrawingPoint& from, const DrawingPoint& to);

// The crossing of p1-p2 with p3-p4, computed along the first segment (so a
// horizontal first segment gives r.y == p1.y exactly) and carrying p1's z.
// A determinant of magnitude 1e-12 or less means parallel. With
// `segmentsOnly` the crossing must lie on both segments, with the near ends
// (p1, p3) excluded by a bound of 1e-12 and the far ends included. On false,
// r is left untouched.
bool IntersectSegments(const DrawingPoint& p1, const DrawingPoint& p2, const DrawingPoint& p3,
                       const DrawingPoint& p4, bool segmentsOnly, DrawingPoint& r);
