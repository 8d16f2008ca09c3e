#pragma once
// A picture of the lettering in SVG, Y up as in the drawing, written from
// the geometry as it is drawn.

#include <string>

#include "cli/scratch_file.h"
#include "dxf/output_file.h"
#include "engine/drawing/drawing_sink.h"

class SvgPicture : public DrawingSink {
 public:
  void AddPolyline(std::u16string_view layer, std::span<const DrawingPoint> vertices) override;
  void AddArcPolyline(std::u16string_view layer, std::span<const BulgeVertex> vertices) override;
  void AddLine(std::u16string_view layer, const DrawingPoint& p1, const DrawingPoint& p2) override;
  // The picture: the hatch lines under the contours, framed to the bounds.
  void WriteTo(OutputFile& file);

 private:
  struct Bounds {
    double minX, minY, maxX, maxY;
  };
  void Include(const DrawingPoint& p);

  // The entities as they come, kept on disk so that memory stays flat
  // however large the drawing: the hatch's path data and the contours'
  // polygons, written out in that order once the bounds are known.
  ScratchFile hatch_;
  ScratchFile polygons_;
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
  void AddArcPolyline(std::u16string_view layer, std::span<const BulgeVertex> vertices) override {
    first_.AddArcPolyline(layer, vertices);
    second_.AddArcPolyline(layer, vertices);
  }
  void AddLine(std::u16string_view layer, const DrawingPoint& p1, const DrawingPoint& p2) override {
    first_.AddLine(layer, p1, p2);
    second_.AddLine(layer, p1, p2);
  }

 private:
  DrawingSink& first_;
  DrawingSink& second_;
};
