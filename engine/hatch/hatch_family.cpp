// Band by band, the storing order of the whole-glyph generator (contour by
// contour, each over all its lines) is kept line by line: on a line, the
// crossings of earlier contours come first. The one state that reaches from
// one contour into the next is the previous-edge rule's "last crossing
// stored": once a contour has stored a crossing it is that contour's own
// latest, and before that it is the last crossing the earlier contours store
// over all their lines. Earlier contours may still store crossings in later
// bands; those lie on later lines, and when they cannot matter (no
// coincidence is possible across that distance) the generator does not look
// ahead. Otherwise it runs the earlier contours over the remaining lines
// without drawing, to learn their true last crossing.

#include "engine/hatch/hatch_family.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <map>
#include <optional>
#include <vector>

#include "engine/hatch/hatch_band.h"
#include "engine/hatch/hatch_edge_reach.h"
#include "engine/hatch/hatch_scan_lines.h"

namespace {

// A contour's edges in the frame, the lines they can reach, and its latest
// kept crossing so far.
struct ContourScan {
  std::vector<ExtendedEdge> edges;
  LineBand reach;
  std::optional<DrawingPoint> last;
};

FrameExtent ExtentOf(const std::vector<ContourScan>& contours) {
  constexpr long double kFar = std::numeric_limits<long double>::infinity();
  FrameExtent e{kFar, -kFar, kFar, -kFar};
  for (const ContourScan& c : contours) {
    for (const ExtendedEdge& edge : c.edges) {
      for (const DrawingPoint* p : {&edge.start, &edge.end}) {
        e = {std::min(e.minX, p->x), std::max(e.maxX, p->x), std::min(e.minY, p->y), std::max(e.maxY, p->y)};
      }
    }
  }
  return e;
}

class BandedHatch {
 public:
  BandedHatch(const GlyphOutline& glyph, const OutlineParams& params, const HatchSpacing& spacing,
              const HatchFrame& frame, DirectionMemo& directions, std::int32_t bandLines,
              std::vector<HatchCrossing>& crossings)
      : frame_(frame), bandLines_(bandLines), crossings_(crossings) {
    for (const GlyphContour& contour : glyph) {
      contours_.push_back({ExtendedEdges(contour, params, frame, directions), {}, std::nullopt});
    }
    family_ = MakeFamily(params, spacing);
    for (ContourScan& c : contours_) c.reach = ReachedBand(c.edges, family_);
  }

  void Draw(std::u16string_view layer, DrawingSink& sink) {
    const std::int32_t count = ScanLineCount(family_);
    for (std::int32_t first = 0; first < count; first += std::min(bandLines_, count - first)) {
      band_ = {first, first + std::min(bandLines_, count - first)};
      ScanBand();
      DrawBandLines(crossings_, family_, band_, frame_, layer, sink);
    }
  }

 private:
  ScanLineFamily MakeFamily(const OutlineParams& params, const HatchSpacing& spacing) const {
    const std::int32_t n = ScanLineN(spacing);
    if (!frame_.turned && !params.hatchWholeGlyph) return MakeScanLineFamily(n, spacing.pitch, params);
    if (std::all_of(contours_.begin(), contours_.end(), [](const ContourScan& c) { return c.edges.empty(); })) {
      return MakeTurnedFamily(n, spacing.pitch, 0, {0, 0, 0, 0});
    }
    // One family across the lettering: anchored at its origin, not at the glyph's baseline.
    return MakeTurnedFamily(n, spacing.pitch, 0, ExtentOf(contours_));
  }

  static bool Overlap(LineBand a, LineBand b) { return a.first < b.end && b.first < a.end; }

  void ScanBand() {
    crossings_.clear();
    finalPriors_.clear();
    for (std::size_t c = 0; c < contours_.size(); ++c) {
      if (!Overlap(contours_[c].reach, band_)) continue;
      const PriorTest prior = [this, c](const DrawingPoint& x) { return PriorCoincides(c, x); };
      ScanContourBand(contours_[c].edges, family_, band_, prior, contours_[c].last, crossings_);
    }
  }

  // The last crossing the contours before c have stored so far: the latest
  // of the last of them that stored any.
  std::optional<DrawingPoint> KnownPrior(std::size_t c) const {
    for (std::size_t j = c; j-- > 0;) {
      if (contours_[j].last) return contours_[j].last;
    }
    return std::nullopt;
  }

  bool EarlierStoreLater(std::size_t c) const {
    for (std::size_t j = 0; j < c; ++j) {
      if (contours_[j].reach.end > band_.end) return true;
    }
    return false;
  }

  // Whether crossing x (on a line of this band) coincides with the last
  // crossing the contours before c store over all their lines.
  bool PriorCoincides(std::size_t c, const DrawingPoint& x) {
    const std::optional<DrawingPoint> known = KnownPrior(c);
    const bool nearKnown = known && CoincidentCrossings(x, *known);
    if (!EarlierStoreLater(c)) return nearKnown;
    // Whatever they store later lies on a line at least this far from x.
    const bool laterFar = std::fabs(ScanLineY(family_, band_.end) - x.y) >= kVertexCoincidence;
    if (laterFar && !nearKnown) return false;
    const std::optional<DrawingPoint> final = FinalPrior(c);
    return final && CoincidentCrossings(x, *final);
  }

  // The contours before c over their lines beyond this band, drawing nothing.
  std::optional<DrawingPoint> FinalPrior(std::size_t c) {
    if (const auto found = finalPriors_.find(c); found != finalPriors_.end()) return found->second;
    std::optional<DrawingPoint> running;
    std::vector<HatchCrossing> scratch;
    for (std::size_t j = 0; j < c; ++j) {
      std::optional<DrawingPoint> last = contours_[j].last;
      const PriorTest prior = [&running](const DrawingPoint& x) {
        return running && CoincidentCrossings(x, *running);
      };
      const std::int32_t end = contours_[j].reach.end;
      for (std::int32_t first = std::max(band_.end, contours_[j].reach.first); first < end;
           first += std::min(bandLines_, end - first)) {
        scratch.clear();
        const LineBand lookahead{first, first + std::min(bandLines_, end - first)};
        ScanContourBand(contours_[j].edges, family_, lookahead, prior, last, scratch);
      }
      if (last) running = last;
    }
    finalPriors_[c] = running;
    return running;
  }

  HatchFrame frame_;
  std::int32_t bandLines_;
  std::vector<ContourScan> contours_;
  ScanLineFamily family_;
  LineBand band_;
  std::vector<HatchCrossing>& crossings_;  // the band's
  std::map<std::size_t, std::optional<DrawingPoint>> finalPriors_;  // the band's
};

}  // namespace

void HatchFamily::DrawGlyph(const GlyphOutline& glyph, const OutlineParams& params, std::u16string_view layer,
                            DrawingSink& sink) {
  BandedHatch hatch(glyph, params, spacing_, frame_, directions_, bandLines_, crossings_);
  hatch.Draw(layer, sink);
}
