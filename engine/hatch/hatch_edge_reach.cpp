#include "engine/hatch/hatch_edge_reach.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "engine/hatch/hatch_band.h"

namespace {

// The crossing test can accept a line a few units in the last place beyond an
// edge's far end (its position along the edge rounds to exactly 1); this
// relative margin is many orders of magnitude wider than that.
constexpr long double kReachMargin = 1e-15L;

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

// Binary searches on the band's keys, each probe computed exactly as the pass
// computes the line's Y.
LineBand ReachedLines(const ExtendedEdge& edge, const ScanLineFamily& family, bool ascend, LineBand band) {
  const long double a = edge.start.y, b = edge.end.y;
  const long double margin = (std::fabs(a) + std::fabs(b)) * kReachMargin;
  const long double low = std::min(a, b) - margin, high = std::max(a, b) + margin;
  const long double lowKey = ascend ? low : -high, highKey = ascend ? high : -low;
  const auto key = [&](std::int32_t no) { return AscendingKey(family, ascend, no); };
  const std::int32_t first = PartitionPoint(band.first, band.end, [&](std::int32_t no) { return key(no) < lowKey; });
  const std::int32_t last = PartitionPoint(first, band.end, [&](std::int32_t no) { return key(no) <= highKey; });
  return {first, last};
}

}  // namespace

IndexBuckets EdgesByScanLine(std::span<const ExtendedEdge> edges, const ScanLineFamily& family, LineBand band) {
  const bool ascend = ScanLinesAscend(family);
  std::vector<LineBand> ranges;
  ranges.reserve(edges.size());
  IndexBuckets buckets(static_cast<std::size_t>(band.end - band.first));
  const auto key = [&band](std::int32_t no) { return static_cast<std::size_t>(no - band.first); };
  for (const ExtendedEdge& edge : edges) {
    ranges.push_back(ReachedLines(edge, family, ascend, band));
    buckets.Count(key(ranges.back().first), key(ranges.back().end));
  }
  buckets.EndCounting();
  for (std::size_t i = 0; i < ranges.size(); ++i) {
    buckets.Place(static_cast<std::uint32_t>(i), key(ranges[i].first), key(ranges[i].end));
  }
  return buckets;
}

LineBand ReachedBand(std::span<const ExtendedEdge> edges, const ScanLineFamily& family) {
  const bool ascend = ScanLinesAscend(family);
  const LineBand all{0, ScanLineCount(family)};
  LineBand reached{all.end, all.first};
  for (const ExtendedEdge& edge : edges) {
    const LineBand lines = ReachedLines(edge, family, ascend, all);
    if (lines.first >= lines.end) continue;
    reached = {std::min(reached.first, lines.first), std::max(reached.end, lines.end)};
  }
  return reached.first < reached.end ? reached : LineBand{0, 0};
}
