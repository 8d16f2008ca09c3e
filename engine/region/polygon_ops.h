#pragma once
// Union and offsetting of closed contours in drawing units. polygon_ops.cpp is
// the one file that calls the polygon library; the rest of the tool sees these
// records only, never the library's types.

#include <span>
#include <vector>

#include "engine/geometry/drawing_contour.h"

enum class OffsetJoin { kRound, kMiter, kSquare };

struct OffsetStyle {
  OffsetJoin join = OffsetJoin::kRound;
  // A miter corner reaching further than this times the offset from its
  // vertex is squared off at that distance, across the corner's bisector.
  double miterLimit = 2;
  // How far the chords of a round join may stray from the arc, drawing units.
  long double arcTolerance = 0;
};

// The library computes on an integer grid: drawing point p lies at
// round((p - origin) * unitsPerDrawingUnit). Its sweep runs along the grid's
// y axis and keeps every edge that a sweep line crosses in one list, so a
// long line of text swept across its length costs the square of its length;
// a transposed grid swaps x and y, so that such a line is swept along it.
struct PolygonGrid {
  long double originX = 0;
  long double originY = 0;
  long double unitsPerDrawingUnit = 1;
  bool transposed = false;
};

// The largest |coordinate| on the grid that the library computes with exactly:
// its offsetting passes coordinates through doubles, whose 53-bit mantissa is
// well inside the library's own 62-bit range.
inline constexpr long double kMaxGridCoordinate = 9007199254740992.0L;  // 2^53

// The union of the shapes, each read even-odd on its own; the result has its
// outer contours counter-clockwise and its holes clockwise, none crossing
// another. Collinear vertices are kept, so a shape that touches no other
// comes out with the vertices it went in with.
DrawingContours UniteShapes(std::span<const DrawingContours> shapes, const PolygonGrid& grid);

// A region as UniteShapes gives it, grown by delta drawing units (shrunk for
// a negative delta), oriented the same way.
DrawingContours OffsetRegion(const DrawingContours& region, long double delta, const OffsetStyle& style,
                             const PolygonGrid& grid);

// What of region `a` lies outside region `b` (both as UniteShapes gives them).
DrawingContours RegionDifference(const DrawingContours& a, const DrawingContours& b, const PolygonGrid& grid);
