// HatchFinish and the drawing of a band's lines: the crossings grouped by
// scan line once (in storing order), each line's group ordered along the
// line and paired.

#include "engine/hatch/hatch.h"
#include "engine/hatch/hatch_band.h"
#include "engine/hatch/hatch_line_order.h"
#include "engine/hatch/hatch_scan_lines.h"
#include "engine/hatch/index_buckets.h"
#include "engine/geometry/plane_geometry.h"

namespace {

// A pair this close or closer draws nothing.
constexpr long double kMinimumHatchLength = 0.001L;

// Entries of scan lines outside the band (none in a run, where every
// contour has the same family) belong to no line.
IndexBuckets CrossingsByScanLine(std::span<const HatchCrossing> entries, LineBand band) {
  IndexBuckets buckets(static_cast<std::size_t>(band.end - band.first));
  auto line = [&](const HatchCrossing& e) { return static_cast<std::size_t>(e.scanLine - band.first); };
  auto inBand = [&](const HatchCrossing& e) { return e.scanLine >= band.first && e.scanLine < band.end; };
  for (const HatchCrossing& e : entries) {
    if (inBand(e)) buckets.Count(line(e), line(e) + 1);
  }
  buckets.EndCounting();
  for (std::size_t j = 0; j < entries.size(); ++j) {
    if (inBand(entries[j])) buckets.Place(static_cast<std::uint32_t>(j), line(entries[j]), line(entries[j]) + 1);
  }
  return buckets;
}

void DrawPairs(const std::vector<DrawingPoint>& points, const HatchFrame& frame, std::u16string_view layer,
               DrawingSink& sink) {
  for (std::size_t j = 0; j + 1 < points.size(); j += 2) {
    if (PointDistance(points[j], points[j + 1]) > kMinimumHatchLength) {
      sink.AddLine(layer, OutOfFrame(frame, points[j]), OutOfFrame(frame, points[j + 1]));
    }
  }
}

}  // namespace

void DrawBandLines(std::span<const HatchCrossing> entries, const ScanLineFamily& family, LineBand band,
                   const HatchFrame& frame, std::u16string_view layer, DrawingSink& sink) {
  if (entries.empty()) return;
  const IndexBuckets byLine = CrossingsByScanLine(entries, band);
  std::vector<DrawingPoint> points;
  AlongLineOrder order;
  for (std::int32_t lineIndex = band.first; lineIndex < band.end; ++lineIndex) {
    const std::span<const std::uint32_t> group = byLine[lineIndex - band.first];
    // An odd count leaves the line without hatch in this glyph.
    if (group.empty() || group.size() % 2 != 0) continue;
    points.clear();
    for (const std::uint32_t j : group) points.push_back(entries[j].point);
    order.Sort(points, ScanLineAt(family, lineIndex).start);
    DrawPairs(points, frame, layer, sink);
  }
}

void HatchFinish(const HatchCrossings& crossings, const OutlineParams& params, std::u16string_view layer,
                 DrawingSink& sink) {
  const ScanLineFamily family = MakeScanLineFamily(crossings.n, crossings.spacing.pitch, params);
  DrawBandLines(crossings.entries, family, {0, ScanLineCount(family)}, HatchFrame{}, layer, sink);
}
