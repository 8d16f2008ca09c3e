#pragma once
// Where the lettering goes: the DXF writer implements it, and so can anything
// else that wants the same geometry (a picture, a test recorder).

#include <span>
#include <string_view>

#include "engine/geometry/bulge_vertex.h"
#include "engine/geometry/drawing_point.h"

class DrawingSink {
 public:
  virtual ~DrawingSink() = default;
  // One closed polyline through the vertices in order; z is ignored.
  virtual void AddPolyline(std::u16string_view layer, std::span<const DrawingPoint> vertices) = 0;
  // One closed polyline whose segments may be circular arcs: each vertex's
  // bulge shapes the segment from it to the next; z is ignored.
  virtual void AddArcPolyline(std::u16string_view layer, std::span<const BulgeVertex> vertices) = 0;
  // One line from p1 to p2; z is ignored.
  virtual void AddLine(std::u16string_view layer, const DrawingPoint& p1, const DrawingPoint& p2) = 0;
};
