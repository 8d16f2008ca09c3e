#pragma once
// The box of a plate's lettering, measured as it is drawn.

#include "engine/drawing/drawing_sink.h"

struct PlateBox {
  long double minX = 0, minY = 0, maxX = 0, maxY = 0;
  bool empty = true;

  void Include(const DrawingPoint& point);
  void Include(const PlateBox& other);
};

// Draws nothing: widens its box to every point it is given.
class BoxSink final : public DrawingSink {
 public:
  void AddPolyline(std::u16string_view layer, std::span<const DrawingPoint> vertices) override;
  void AddArcPolyline(std::u16string_view layer, std::span<const BulgeVertex> vertices) override;
  void AddLine(std::u16string_view layer, const DrawingPoint& p1, const DrawingPoint& p2) override;
  const PlateBox& Box() const { return box_; }

 private:
  PlateBox box_;
};
