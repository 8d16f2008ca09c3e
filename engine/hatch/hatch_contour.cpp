// HatchContour and the passes of a contour over a band of scan lines: every
// line in order, and on each the contour's edges in order. Work that does not
// depend on the line (placing the points, each edge's angle and extension) is
// done once per contour, and a pass visits only the edges whose Y range can
// reach its line; a skipped edge could not have crossed the line, so the
// stored crossings, their order and the vertex test's state come out as if
// every edge had been tried.

#include <algorithm>
#include <cmath>

#include "engine/hatch/hatch.h"
#include "engine/hatch/hatch_band.h"
#include "engine/hatch/hatch_edge_reach.h"
#include "engine/geometry/plane_geometry.h"

namespace {

bool Crosses(const ScanLine& line, const ExtendedEdge& edge, DrawingPoint& at) {
  return IntersectSegments(line.start, line.end, edge.start, edge.end, true, at);
}

// Where the contour's latest stored crossing is: the crossings it stored in
// this band follow `begin` in `stored`; before them, `carried` holds its
// latest from earlier bands; before that, the prior test stands for earlier
// contours.
struct StoredSoFar {
  const std::vector<HatchCrossing>& stored;
  std::size_t begin;
  const std::optional<DrawingPoint>& carried;
  const PriorTest& priorCoincides;

  bool Near(const DrawingPoint& x) const {
    if (stored.size() > begin) return CoincidentCrossings(x, stored.back().point);
    return carried ? CoincidentCrossings(x, *carried) : priorCoincides(x);
  }
};

// One pass of a contour over one scan line, with the state of the vertex
// test: the pass's first stored crossing and the edge that produced it.
class ScanPass {
 public:
  ScanPass(const ScanLine& line, std::span<const ExtendedEdge> edges, const StoredSoFar& soFar)
      : line_(line), edges_(edges), soFar_(soFar) {}

  const ScanLine& Line() const { return line_; }

  // Whether crossing x of edge i is stored. Both edges meeting at a vertex on
  // the line report it; it counts twice when they lie on one side of the line
  // (the contour touches it) and once when they lie on opposite sides.
  bool Keeps(std::size_t i, const DrawingPoint& x) {
    const bool closing = i + 1 == edges_.size();
    if (closing && i >= 1 && first_ && CoincidentCrossings(x, *first_)) return OnOneSide(i, firstEdge_);
    if (i >= 1 && soFar_.Near(x)) return OnOneSide(i, i - 1);
    return true;
  }

  void NoteStored(std::size_t i, const DrawingPoint& x) {
    if (first_) return;
    first_ = x;
    firstEdge_ = i;
  }

 private:
  // Both edges reach the offset line, or neither does.
  bool OnOneSide(std::size_t i, std::size_t j) { return ReachesOffset(i) == ReachesOffset(j); }

  bool ReachesOffset(std::size_t i) {
    if (!offset_) offset_ = OffsetScanLine(line_);
    DrawingPoint unused;
    return Crosses(*offset_, edges_[i], unused);
  }

  ScanLine line_;
  std::span<const ExtendedEdge> edges_;
  std::optional<ScanLine> offset_;  // made on first use: most passes never need it
  std::optional<DrawingPoint> first_;
  std::size_t firstEdge_ = 0;
  const StoredSoFar& soFar_;
};

void HatchPass(std::int32_t lineIndex, std::span<const std::uint32_t> candidates, ScanPass& pass,
               std::span<const ExtendedEdge> edges, std::vector<HatchCrossing>& stored) {
  for (const std::uint32_t i : candidates) {
    DrawingPoint x;
    if (!Crosses(pass.Line(), edges[i], x)) continue;
    if (!pass.Keeps(i, x)) continue;
    stored.push_back({lineIndex, x});
    pass.NoteStored(i, x);
  }
}

void ReserveAtLeast(std::vector<HatchCrossing>& entries, std::size_t size) {
  if (size > entries.capacity()) entries.reserve(std::max(size, 2 * entries.capacity()));
}

}  // namespace

bool CoincidentCrossings(const DrawingPoint& a, const DrawingPoint& b) {
  return std::fabs(a.x - b.x) < kVertexCoincidence && std::fabs(a.y - b.y) < kVertexCoincidence;
}

void ScanContourBand(std::span<const ExtendedEdge> edges, const ScanLineFamily& family, LineBand band,
                     const PriorTest& priorCoincides, std::optional<DrawingPoint>& last,
                     std::vector<HatchCrossing>& out) {
  const IndexBuckets candidates = EdgesByScanLine(edges, family, band);
  // Every candidate gives at most one crossing; growing once spares the
  // repeated copying of a list that reaches tens of thousands of entries.
  ReserveAtLeast(out, out.size() + candidates.TotalSize());
  const StoredSoFar soFar{out, out.size(), last, priorCoincides};
  for (std::int32_t lineIndex = band.first; lineIndex < band.end; ++lineIndex) {
    const std::span<const std::uint32_t> lineCandidates = candidates[lineIndex - band.first];
    // A pass without candidates stores nothing and leaves no state behind.
    if (lineCandidates.empty()) continue;
    ScanPass pass(ScanLineAt(family, lineIndex), edges, soFar);
    HatchPass(lineIndex, lineCandidates, pass, edges, out);
  }
  if (out.size() > soFar.begin) last = out.back().point;
}

void HatchContour(const GlyphContour& contour, const OutlineParams& params, const HatchSpacing& spacing,
                  HatchCrossings& crossings, DirectionMemo& directions) {
  const ScanLineFamily family = MakeScanLineFamily(ScanLineN(spacing), spacing.pitch, params);
  crossings.n = family.n;
  crossings.spacing = spacing;
  const std::vector<ExtendedEdge> edges = ExtendedEdges(contour, params, HatchFrame{}, directions);
  // The whole family is one band, and every crossing stored so far is held.
  std::optional<DrawingPoint> before;
  if (!crossings.entries.empty()) before = crossings.entries.back().point;
  const PriorTest priorCoincides = [&before](const DrawingPoint& x) {
    return before && CoincidentCrossings(x, *before);
  };
  std::optional<DrawingPoint> last;
  ScanContourBand(edges, family, {0, ScanLineCount(family)}, priorCoincides, last, crossings.entries);
}
