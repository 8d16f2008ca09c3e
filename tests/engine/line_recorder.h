#pragma once
// A drawing sink that keeps what it is given, for comparing generators bit
// for bit and for checking lines against expected coordinates.

#include <cstring>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "dxf/drawing_sink.h"

struct RecordedLine {
  std::u16string layer;
  TAcadPoint p1;
  TAcadPoint p2;
};

class LineRecorder : public DrawingSink {
 public:
  void AddPolyline(std::u16string_view, std::span<const TAcadPoint>) override { ++polylines; }
  void AddLine(std::u16string_view layer, const TAcadPoint& p1, const TAcadPoint& p2) override {
    lines.push_back({std::u16string(layer), p1, p2});
  }

  std::vector<RecordedLine> lines;
  int polylines = 0;
};

// The 80 bits of the extended value (the rest of its storage is padding).
inline bool SameBits(long double a, long double b) { return std::memcmp(&a, &b, 10) == 0; }

inline bool SamePoint(const TAcadPoint& a, const TAcadPoint& b) {
  return SameBits(a.x, b.x) && SameBits(a.y, b.y) && SameBits(a.z, b.z);
}
