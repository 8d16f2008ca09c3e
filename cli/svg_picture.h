#pragma once
// A picture of the lettering: keeps the geometry it is given and renders it
// as SVG, Y up as in the drawing.

#include <string>
#include <vector>

#include "engine/drawing/drawing_sink.h"

class SvgPicture : public DrawingSink {
 public:
  void AddPolyline(std::u16string_view layer, std::span<const DrawingPoint> vertices) override;
  void AddLine(std::u16string_view layer, const DrawingPoint& p1, const DrawingPoint& p2) override;
  std::string Render() const;

 private:
  struct Bounds {
    double minX, minY, maxX, maxY;
  };
  void Include(const DrawingPoint& p);

  std::vector<std::vector<DrawingPoint>> polylines_;
  std::vector<std::pair<DrawingPoint, DrawingPoint>> lines_;
  Bounds bounds_{1, 1, 0, 0};  // empty while min > max
};

// Hands every entity to two sinks, in order.
class SinkPair : public DrawingSink {
 public:
  SinkPair(DrawingSink& first, DrawingSink& second) : first_(first), second_(second) {}
  void AddPolyline(std::u16string_view layer, std::span<const DrawingPoint> vertices) override {
    first_.AddPolyline(layer, vertices);
    second_.AddPolyline(layer, vertices);
  }
  void AddLine(std::u16string_view layer, const DrawingPoint& p1, const DrawingPoint& p2) override {
    first_.AddLine(layer, p1, p2);
    second_.AddLine(layer, p1, p2);
  }

 private:
  DrawingSink& first_;
  DrawingSink& second_;
};
