#include "engine/region/shape_clusters.h"

#include <algorithm>
#include <cmath>

#include "engine/region/polygon_grid.h"

std::vector<std::vector<std::size_t>> ShapeClusters(const std::vector<DrawingContours>& shapes, long double reach) {
  struct Span {
    long double from, to;
    std::size_t shape;
  };
  std::vector<Span> spans;
  // A shape grown by the reach on both sides, with room for the grid's rounding.
  const long double widen = std::fabs(reach) * 1.01L;
  for (std::size_t i = 0; i < shapes.size(); ++i) {
    const PlaneBounds b = BoundsOf(shapes[i]);
    spans.push_back({b.minX - widen, b.maxX + widen, i});
  }
  std::stable_sort(spans.begin(), spans.end(), [](const Span& a, const Span& b) { return a.from < b.from; });
  std::vector<std::vector<std::size_t>> clusters;
  long double end = 0;
  for (const Span& span : spans) {
    if (clusters.empty() || span.from > end) {
      clusters.emplace_back();
      end = span.to;
    }
    clusters.back().push_back(span.shape);
    end = std::max(end, span.to);
  }
  return clusters;
}
