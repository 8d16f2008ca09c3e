#include "batch/moved_sink.h"

DrawingPoint MovedSink::Moved(const DrawingPoint& point) const {
  return {point.x + offset_.x, point.y + offset_.y, point.z};
}

void MovedSink::AddPolyline(std::u16string_view layer, std::span<const DrawingPoint> vertices) {
  moved_.clear();
  for (const DrawingPoint& vertex : vertices) moved_.push_back(Moved(vertex));
  target_.AddPolyline(layer, moved_);
}

void MovedSink::AddLine(std::u16string_view layer, const DrawingPoint& p1, const DrawingPoint& p2) {
  target_.AddLine(layer, Moved(p1), Moved(p2));
}
