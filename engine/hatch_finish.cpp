// HatchFinish: the glyph's crossings grouped by scan line once (in storing
// order), each line's group ordered along the line and paired.

#include "engine/hatch.h"
#include "engine/hatch_line_order.h"
#include "engine/hatch_scan_lines.h"
#include "engine/index_buckets.h"
#include "engine/plane_geometry.h"

namespace {

// A pair this close or closer draws nothing.
constexpr long double kMinimumHatchLength = 0.001L;

// Entries of scan lines outside the latest family (none in a run, where every
// contour has the same family) belong to no line.
IndexBuckets CrossingsByScanLine(const std::vector<HatchCrossing>& entries, std::size_t lineCount) {
  IndexBuckets buckets(lineCount);
  auto line = [&](const HatchCrossing& e) { return static_cast<std::size_t>(e.scanLine); };
  auto inFamily = [&](const HatchCrossing& e) { return e.scanLine >= 0 && line(e) < lineCount; };
  for (const HatchCrossing& e : entries) {
    if (inFamily(e)) buckets.Count(line(e), line(e) + 1);
  }
  buckets.EndCounting();
  for (std::size_t j = 0; j < entries.size(); ++j) {
    if (inFamily(entries[j])) buckets.Place(static_cast<std::uint32_t>(j), line(entries[j]), line(entries[j]) + 1);
  }
  return buckets;
}

void DrawPairs(const std::vector<DrawingPoint>& points, std::u16string_view layer, DrawingSink& sink) {
  for (std::size_t j = 0; j + 1 < points.size(); j += 2) {
    if (PointDistance(points[j], points[j + 1]) > kMinimumHatchLength) {
      sink.AddLine(layer, points[j], points[j + 1]);
    }
  }
}

}  // namespace

void HatchFinish(const HatchCrossings& crossings, const OutlineParams& params, std::u16string_view layer,
                 DrawingSink& sink) {
  if (crossings.entries.empty()) return;
  const ScanLineFamily family = MakeScanLineFamily(crossings.n, crossings.spacing.pitch, params);
  const std::int32_t lineCount = ScanLineCount(family);
  const IndexBuckets byLine = CrossingsByScanLine(crossings.entries, static_cast<std::size_t>(lineCount));
  std::vector<DrawingPoint> points;
  AlongLineOrder order;
  for (std::int32_t lineIndex = 0; lineIndex < lineCount; ++lineIndex) {
    const std::span<const std::uint32_t> group = byLine[lineIndex];
    // An odd count leaves the line without hatch in this glyph.
    if (group.empty() || group.size() % 2 != 0) continue;
    points.clear();
    for (const std::uint32_t j : group) points.push_back(crossings.entries[j].point);
    order.Sort(points, ScanLineAt(family, lineIndex).start);
    DrawPairs(points, layer, sink);
  }
}
