#pragma once
// Keeps every entity it is given, in order, for tests to inspect.

#include <string>
#include <vector>

#include "engine/drawing/drawing_sink.h"

struct RecordedEntity {
  bool isLine = false;
  std::u16string layer;
  std::vector<DrawingPoint> points;
  std::vector<long double> bulges;  // one per point of an arc polyline, else none
};

class RecordingSink : public DrawingSink {
 public:
  void AddPolyline(std::u16string_view layer, std::span<const DrawingPoint> vertices) override {
    entities.push_back({false, std::u16string(layer), {vertices.begin(), vertices.end()}, {}});
  }
  void AddArcPolyline(std::u16string_view layer, std::span<const BulgeVertex> vertices) override {
    RecordedEntity entity{false, std::u16string(layer), {}, {}};
    for (const BulgeVertex& v : vertices) {
      entity.points.push_back(v.point);
      entity.bulges.push_back(v.bulge);
    }
    entities.push_back(std::move(entity));
  }
  void AddLine(std::u16string_view layer, const DrawingPoint& p1, const DrawingPoint& p2) override {
    entities.push_back({true, std::u16string(layer), {p1, p2}, {}});
  }

  std::vector<RecordedEntity> entities;
};
