/*
 * Grows a PlateBox over every point that BoxSink is given, ignoring layers. One box joins another
 * through its two corners.
 */
#include "batch/plate_box.h"

#include <algorithm>

#include "engine/geometry/arc_bounds.h"

void PlateBox::Include(const DrawingPoint& point) {
  // The first point replaces the starting zeros, so the origin counts only if it is drawn.
  if (empty) {
    *this = {point.x, point.y, point.x, point.y, false};
    return;
  }
  minX = std::min(minX, point.x);
  minY = std::min(minY, point.y);
  maxX = std::max(maxX, point.x);
  maxY = std::max(maxY, point.y);
}

void PlateBox::Include(const PlateBox& other) {
  if (other.empty) return;
  Include(DrawingPoint{other.minX, other.minY});
  Include(DrawingPoint{other.maxX, other.maxY});
}

void BoxSink::AddPolyline(std::u16string_view, std::span<const DrawingPoint> vertices) {
  for (const DrawingPoint& vertex : vertices) box_.Include(vertex);
}

// An arc may stand out beyond its ends.
void BoxSink::AddArcPolyline(std::u16string_view, std::span<const BulgeVertex> vertices) {
  for (std::size_t i = 0; i < vertices.size(); ++i) {
    // Each vertex's bulge runs to the next vertex, and the last vertex's to the first. An empty
    // list skips the loop, so the modulo never divides by zero.
    const DrawingPoint& next = vertices[(i + 1) % vertices.size()].point;
    for (const DrawingPoint& point : ArcBoundingPoints(vertices[i].point, next, vertices[i].bulge)) box_.Include(point);
  }
}

void BoxSink::AddLine(std::u16string_view, const DrawingPoint& p1, const DrawingPoint& p2) {
  box_.Include(p1);
  box_.Include(p2);
}
