/*
 * Orders one scan line's crossings by distance from its start so that the result equals an
 * exchange sort's. A std::sort runs first, and the quadratic exchange sort runs only when equal
 * distances hold different points. Points are compared bit by bit, so a sign of zero counts as a
 * difference.
 */
#include "engine/hatch_line_order.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "engine/plane_geometry.h"

namespace {

struct Keyed {
  long double distance;
  TAcadPoint point;
};

std::vector<Keyed> WithDistances(const std::vector<TAcadPoint>& points, const TAcadPoint& lineStart) {
  std::vector<Keyed> keyed;
  keyed.reserve(points.size());
  for (const TAcadPoint& p : points) keyed.push_back({PointDistance(p, lineStart), p});
  return keyed;
}

// 0 and -0 compare equal, but they count as different here, since the exchange sort could put them
// in either order.
bool SameBits(long double a, long double b) { return a == b && std::signbit(a) == std::signbit(b); }

bool SamePoint(const TAcadPoint& a, const TAcadPoint& b) {
  return SameBits(a.x, b.x) && SameBits(a.y, b.y) && SameBits(a.z, b.z);
}

// After sorting by distance: does some run of equal distances hold different points?
bool HasAmbiguousTie(const std::vector<Keyed>& sorted) {
  for (std::size_t j = 1; j < sorted.size(); ++j) {
    // Checking neighbours is enough because the sort puts equal distances next to each other.
    if (sorted[j].distance == sorted[j - 1].distance && !SamePoint(sorted[j].point, sorted[j - 1].point)) {
      return true;
    }
  }
  return false;
}

void ExchangeSort(std::vector<Keyed>& keyed) {
  for (std::size_t u = 0; u + 1 < keyed.size(); ++u) {
    for (std::size_t v = u + 1; v < keyed.size(); ++v) {
      // This loop is not stable: distances [2, 2', 1] end as [1, 2', 2], with the tied pair
      // reversed, which std::sort cannot be relied on to reproduce.
      if (keyed[v].distance < keyed[u].distance) std::swap(keyed[u], keyed[v]);
    }
  }
}

void CopyPoints(const std::vector<Keyed>& keyed, std::vector<TAcadPoint>& points) {
  for (std::size_t j = 0; j < keyed.size(); ++j) points[j] = keyed[j].point;
}

}  // namespace

void OrderAlongLine(std::vector<TAcadPoint>& points, const TAcadPoint& lineStart) {
  std::vector<Keyed> keyed = WithDistances(points, lineStart);
  std::sort(keyed.begin(), keyed.end(), [](const Keyed& a, const Keyed& b) { return a.distance < b.distance; });
  if (HasAmbiguousTie(keyed)) {
    // Only the exchange sort, from the storing order, knows which tied point comes first.
    keyed = WithDistances(points, lineStart);
    ExchangeSort(keyed);
  }
  CopyPoints(keyed, points);
}
