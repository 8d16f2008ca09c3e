/*
 * Shifts each point by offset_ in x and y, leaves z unchanged, and passes the shape on to target_.
 * Polylines go through the reused buffers moved_ and movedArcs_.
 */
#include "batch/moved_sink.h"

DrawingPoint MovedSink::Moved(const DrawingPoint& point) const {
  return {point.x + offset_.x, point.y + offset_.y, point.z};
}

void MovedSink::AddPolyline(std::u16string_view layer, std::span<const DrawingPoint> vertices) {
  moved_.clear();
  for (const DrawingPoint& vertex : vertices) moved_.push_back(Moved(vertex));
  target_.AddPolyline(layer, moved_);
}

void MovedSink::AddArcPolyline(std::u16string_view layer, std::span<const BulgeVertex> vertices) {
  movedArcs_.clear();
  // The bulge is kept, because a shift changes no arc's curve.
  for (const BulgeVertex& vertex : vertices) movedArcs_.push_back({Moved(vertex.point), vertex.bulge});
  target_.AddArcPolyline(layer, movedArcs_);
}

void MovedSink::AddLine(std::u16string_view layer, const DrawingPoint& p1, const DrawingPoint& p2) {
  target_.AddLine(layer, Moved(p1), Moved(p2));
}
