#pragma once
// A plate moved to its cell: every point shifted by the same offset on its
// way to the drawing.

#include <vector>

#include "engine/drawing/drawing_sink.h"

class MovedSink final : public DrawingSink {
 public:
  MovedSink(DrawingSink& target, const DrawingPoint& offset) : target_(target), offset_(offset) {}
  void AddPolyline(std::u16string_view layer, std::span<const DrawingPoint> vertices) override;
  void AddArcPolyline(std::u16string_view layer, std::span<const BulgeVertex> vertices) override;
  void AddLine(std::u16string_view layer, const DrawingPoint& p1, const DrawingPoint& p2) override;

 private:
  DrawingPoint Moved(const DrawingPoint& point) const;

  DrawingSink& target_;
  DrawingPoint offset_;
  std::vector<DrawingPoint> moved_;  // kept between polylines: no allocation per contour
  std::vector<BulgeVertex> movedArcs_;
};
