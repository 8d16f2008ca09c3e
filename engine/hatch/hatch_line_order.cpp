/*
 * Orders one scan line's crossings by distance from the line's start. A fast sort runs first. The
 * quadratic exchange sort runs only when equal distances hold differing points, since then its
 * handling of storing order decides the result. The keyed buffer is reused from call to call.
 */
#include "engine/hatch/hatch_line_order.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "engine/geometry/plane_geometry.h"

namespace {

// 0 and -0 count as different here, and a NaN matches nothing, so such ties are treated as
// ambiguous.
bool SameBits(long double a, long double b) { return a == b && std::signbit(a) == std::signbit(b); }

bool SamePoint(const DrawingPoint& a, const DrawingPoint& b) {
  return SameBits(a.x, b.x) && SameBits(a.y, b.y) && SameBits(a.z, b.z);
}

}  // namespace

void AlongLineOrder::Sort(std::vector<DrawingPoint>& points, const DrawingPoint& lineStart) {
  KeyByDistance(points, lineStart);
  std::sort(keyed_.begin(), keyed_.end(), [](const Keyed& a, const Keyed& b) { return a.distance < b.distance; });
  if (HasAmbiguousTie()) {
    // Only the exchange sort, from the storing order, knows which tied point comes first.
    KeyByDistance(points, lineStart);
    ExchangeSort();
  }
  // keyed_ was built from points, so both have the same size.
  for (std::size_t j = 0; j < keyed_.size(); ++j) points[j] = keyed_[j].point;
}

void AlongLineOrder::KeyByDistance(const std::vector<DrawingPoint>& points, const DrawingPoint& lineStart) {
  keyed_.clear();
  for (const DrawingPoint& p : points) keyed_.push_back({PointDistance(p, lineStart), p});
}

// After sorting by distance: does some run of equal distances hold different points?
bool AlongLineOrder::HasAmbiguousTie() const {
  for (std::size_t j = 1; j < keyed_.size(); ++j) {
    if (keyed_[j].distance == keyed_[j - 1].distance && !SamePoint(keyed_[j].point, keyed_[j - 1].point)) {
      return true;
    }
  }
  return false;
}

void AlongLineOrder::ExchangeSort() {
  for (std::size_t u = 0; u + 1 < keyed_.size(); ++u) {
    for (std::size_t v = u + 1; v < keyed_.size(); ++v) {
      // Only strictly nearer entries swap, yet ties can still change order. For example, distances
      // 2a, 2b, 1 end as 1, 2b, 2a, because the swap at u = 0 carries 2a behind 2b.
      if (keyed_[v].distance < keyed_[u].distance) std::swap(keyed_[u], keyed_[v]);
    }
  }
}
