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

// The line Ys as an ascending sequence: negated when the lines run downward.
std::vector<long double> AscendingLineKeys(const ScanLineFamily& family) {
  const bool ascend = ScanLinesAscend(family);
  std::vector<long double> keys(static_cast<std::size_t>(ScanLineCount(family)));
  for (std::size_t no = 0; no < keys.size(); ++no) {
    const long double y = ScanLineY(family, static_cast<std::int32_t>(no));
    keys[no] = ascend ? y : -y;
  }
  return keys;
}

LineRange ReachedLines(const ExtendedEdge& edge, const std::vector<long double>& keys, bool ascend) {
  const long double a = edge.start.y, b = edge.end.y;
  const long double margin = (std::fabs(a) + std::fabs(b)) * kReachMargin;
  const long double low = std::min(a, b) - margin, high = std::max(a, b) + margin;
  const long double lowKey = ascend ? low : -high, highKey = ascend ? high : -low;
  const auto first = std::lower_bound(keys.begin(), keys.end(), lowKey);
  const auto last = std::upper_bound(first, keys.end(), highKey);
  return {static_cast<std::size_t>(first - keys.begin()), static_cast<std::size_t>(last - keys.begin())};
}

}  // namespace

IndexBuckets EdgesByScanLine(std::span<const ExtendedEdge> edges, const ScanLineFamily& family) {
  const std::vector<long double> keys = AscendingLineKeys(family);
  const bool ascend = ScanLinesAscend(family);
  std::vector<LineRange> ranges;
  ranges.reserve(edges.size());
  IndexBuckets buckets(keys.size());
  for (const ExtendedEdge& edge : edges) {
    ranges.push_back(ReachedLines(edge, keys, ascend));
    buckets.Count(ranges.back().first, ranges.back().last);
  }
  buckets.EndCounting();
  for (std::size_t i = 0; i < ranges.size(); ++i) {
    buckets.Place(static_cast<std::uint32_t>(i), ranges[i].first, ranges[i].last);
  }
  return buckets;
}
