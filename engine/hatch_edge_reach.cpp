#include "engine/hatch_edge_reach.h"

#include <algorithm>
#include <cmath>
#include <vector>

namespace {

// The crossing test can accept a line a few units in the last place beyond an
// edge's far end (its position along the edge rounds to exactly 1); this
// relative margin is many orders of magnitude wider than that.
constexpr long double kReachMargin = 1e-15L;

struct LineRange {
  std::size_t first = 0;
  std::size_t last = 0;  // one past
};

// The line's Y, negated when the lines run downward: ascending in `no`.
long double AscendingKey(const ScanLineFamily& family, bool ascend, std::int32_t no) {
  const long double y = ScanLineY(family, no);
  return ascend ? y : -y;
}

// The first line number in [from, end) for which holds is false; holds is true
// for a leading run of the lines and false after it. A plain binary search:
// clang's ranges reject partition_point over an integer view.
template <class Predicate>
std::int32_t PartitionPoint(std::int32_t from, std::int32_t end, Predicate holds) {
  while (from < end) {
    const std::int32_t middle = from + (end - from) / 2;
    if (holds(middle)) {
      from = middle + 1;
    } else {
      end = middle;
    }
  }
  return from;
}

// Binary searches on the lines' keys, each probe computed exactly as the pass
// computes the line's Y.
LineRange ReachedLines(const ExtendedEdge& edge, const ScanLineFamily& family, bool ascend) {
  const long double a = edge.start.y, b = edge.end.y;
  const long double margin = (std::fabs(a) + std::fabs(b)) * kReachMargin;
  const long double low = std::min(a, b) - margin, high = std::max(a, b) + margin;
  const long double lowKey = ascend ? low : -high, highKey = ascend ? high : -low;
  const std::int32_t count = ScanLineCount(family);
  const auto key = [&](std::int32_t no) { return AscendingKey(family, ascend, no); };
  const std::int32_t first = PartitionPoint(0, count, [&](std::int32_t no) { return key(no) < lowKey; });
  const std::int32_t last = PartitionPoint(first, count, [&](std::int32_t no) { return key(no) <= highKey; });
  return {static_cast<std::size_t>(first), static_cast<std::size_t>(last)};
}

}  // namespace

IndexBuckets EdgesByScanLine(std::span<const ExtendedEdge> edges, const ScanLineFamily& family) {
  const bool ascend = ScanLinesAscend(family);
  std::vector<LineRange> ranges;
  ranges.reserve(edges.size());
  IndexBuckets buckets(static_cast<std::size_t>(ScanLineCount(family)));
  for (const ExtendedEdge& edge : edges) {
    ranges.push_back(ReachedLines(edge, family, ascend));
    buckets.Count(ranges.back().first, ranges.back().last);
  }
  buckets.EndCounting();
  for (std::size_t i = 0; i < ranges.size(); ++i) {
    buckets.Place(static_cast<std::uint32_t>(i), ranges[i].first, ranges[i].last);
  }
  return buckets;
}
