#include "engine/region/shape_clusters.h"

#include <algorithm>
#include <cmath>
#include <numeric>

#include "engine/region/polygon_grid.h"

namespace {

// Shapes joined so far: each points towards its group's first shape.
class Groups {
 public:
  explicit Groups(std::size_t count) : parent_(count) { std::iota(parent_.begin(), parent_.end(), 0); }
  std::size_t Root(std::size_t i) {
    while (parent_[i] != i) i = parent_[i] = parent_[parent_[i]];
    return i;
  }
  void Join(std::size_t a, std::size_t b) {
    a = Root(a), b = Root(b);
    if (a != b) parent_[std::max(a, b)] = std::min(a, b);
  }

 private:
  std::vector<std::size_t> parent_;
};

// Each shape's bounds grown by the reach on every side, with room for the
// grid's rounding.
std::vector<PlaneBounds> WidenedBounds(const std::vector<PlaneBounds>& shapes, long double reach) {
  const long double widen = std::fabs(reach) * 1.01L;
  std::vector<PlaneBounds> bounds;
  bounds.reserve(shapes.size());
  for (const PlaneBounds& b : shapes) bounds.push_back({b.minX - widen, b.minY - widen, b.maxX + widen, b.maxY + widen});
  return bounds;
}

}  // namespace

std::vector<std::vector<std::size_t>> ShapeClusters(const std::vector<DrawingContours>& shapes, long double reach) {
  std::vector<PlaneBounds> bounds;
  bounds.reserve(shapes.size());
  for (const DrawingContours& shape : shapes) bounds.push_back(BoundsOf(shape));
  return BoundsClusters(bounds, reach);
}

std::vector<std::vector<std::size_t>> BoundsClusters(const std::vector<PlaneBounds>& shapes, long double reach) {
  const std::vector<PlaneBounds> bounds = WidenedBounds(shapes, reach);
  std::vector<std::size_t> byLeft(shapes.size());
  std::iota(byLeft.begin(), byLeft.end(), 0);
  std::ranges::stable_sort(byLeft, [&](std::size_t a, std::size_t b) { return bounds[a].minX < bounds[b].minX; });
  // A sweep from left to right: only shapes still open at a left edge can overlap it.
  Groups groups(shapes.size());
  std::vector<std::size_t> open;
  for (std::size_t i : byLeft) {
    std::erase_if(open, [&](std::size_t j) { return bounds[j].maxX < bounds[i].minX; });
    for (std::size_t j : open) {
      if (bounds[j].minY <= bounds[i].maxY && bounds[i].minY <= bounds[j].maxY) groups.Join(i, j);
    }
    open.push_back(i);
  }
  // Numbered by the first shape of each met along the sweep.
  std::vector<std::vector<std::size_t>> clusters;
  std::vector<std::size_t> clusterOf(shapes.size(), shapes.size());
  for (std::size_t i : byLeft) {
    std::size_t& cluster = clusterOf[groups.Root(i)];
    if (cluster == shapes.size()) {
      cluster = clusters.size();
      clusters.emplace_back();
    }
    clusters[cluster].push_back(i);
  }
  return clusters;
}
