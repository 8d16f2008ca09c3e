#include "engine/region/lettering_region.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <iterator>
#include <numbers>
#include <optional>

#include "engine/layout/arc_contours.h"
#include "engine/region/contour_order.h"
#include "engine/region/polygon_grid.h"
#include "engine/region/region_hatch.h"
#include "engine/region/shape_clusters.h"
#include "engine/region/small_pieces.h"

// The grid, offset style and size limits of one run, fixed once the glyphs
// are known.
struct LetteringRegion::Plan {
  PolygonGrid grid;
  OffsetStyle style;
  PieceLimits limits;
  long double smallestPiece = 0;  // the side of the square a piece must cover
  std::vector<long double> rings;  // each border distance once
  long double batchReach = 0;      // how far from its glyph a letter's ring may reach
};

// What the batches left out, told once all are drawn.
struct LetteringRegion::Tally {
  std::size_t offsetPiecesLeftOut = 0;
  std::vector<std::size_t> ringPiecesLeftOut;  // per ring
  bool lossesWanted = false;
  std::vector<std::pair<char32_t, GlyphLoss>> losses;
  bool anyLetterLeft = false;
};

namespace {

std::string Number(long double v) {
  char text[64];
  std::snprintf(text, sizeof text, "%Lg", v);
  return text;
}

// Chords per full turn of a round join of radius |delta| cut to tolerance t.
long double ArcChords(long double delta, long double t) {
  const long double r = std::fabs(delta);
  if (r == 0) return 0;
  const long double y = std::min(t, r / 4);  // the library never cuts coarser than a quarter radius
  return 2 * std::numbers::pi_v<long double> / std::acos(1 - y / r);
}

// How far from its contour an offset by 1 reaches at a corner: a round join
// by 1, a square one by the corner's half diagonal, a miter cut at `limit`
// by the far end of its cut.
long double JoinReach(const OffsetStyle& style) {
  switch (style.join) {
    case OffsetJoin::kMiter:
      return std::hypot(1.0L, static_cast<long double>(style.miterLimit));
    case OffsetJoin::kSquare:
      return std::numbers::sqrt2_v<long double>;
    case OffsetJoin::kRound:
      break;
  }
  return 1;
}

void CheckDistance(RegionDistance option, long double delta, long double reach, const PolygonGrid& grid,
                   const PlaneBounds& bounds, const OffsetStyle& style) {
  if (!GridHolds(grid, bounds, reach * JoinReach(style))) {
    throw RegionDistanceError(option, Number(delta) + " is too large for lettering " + Number(bounds.Height()) +
                                          " high: the coordinates would overflow the polygon library's range");
  }
  if (style.join == OffsetJoin::kRound && ArcChords(delta, style.arcTolerance) > kMaxArcChords) {
    throw RegionDistanceError(option, Number(delta) + " is too large against the outline's flattening (" +
                                          Number(style.arcTolerance) + "): its round joins would need over " +
                                          Number(kMaxArcChords) + " chords per turn");
  }
}

// A ring nearer to the letters than the polygons' own tolerance would lie on them.
void CheckBorderApart(long double border, const OffsetStyle& style) {
  if (!(border > style.arcTolerance)) {
    throw RegionDistanceError(RegionDistance::kBorder,
                              Number(border) + " is not beyond the tolerance the rings are computed to (" +
                                  Number(style.arcTolerance) + ")");
  }
}

// The shapes merged and, when `delta` is given, offset: group by group of
// shapes that can meet, one region per group. A group longer than high is
// swept along its length.
std::vector<DrawingContours> MergedAndOffset(const std::vector<DrawingContours>& shapes,
                                             std::optional<long double> delta, const OffsetStyle& style,
                                             const PolygonGrid& grid) {
  std::vector<DrawingContours> regions;
  std::vector<DrawingContours> group;
  const long double reach = delta ? std::max(*delta, 0.0L) * JoinReach(style) : 0;
  for (const std::vector<std::size_t>& cluster : ShapeClusters(shapes, reach)) {
    group.clear();
    PlaneBounds bounds = BoundsOf(shapes[cluster.front()]);
    for (std::size_t i : cluster) {
      group.push_back(shapes[i]);
      bounds = Union(bounds, BoundsOf(shapes[i]));
    }
    PolygonGrid swept = grid;
    swept.transposed = bounds.Width() > bounds.Height();
    DrawingContours merged = UniteShapes(group, swept);
    if (delta) merged = OffsetRegion(merged, *delta, style, swept);
    regions.push_back(std::move(merged));
  }
  return regions;
}

DrawingContours Joined(std::vector<DrawingContours> regions) {
  DrawingContours all;
  for (DrawingContours& region : regions) std::move(region.begin(), region.end(), std::back_inserter(all));
  OrderLeftToRight(all);
  return all;
}

std::size_t DropSmallPieces(std::vector<DrawingContours>& regions, const PieceLimits& limits) {
  std::size_t dropped = 0;
  for (DrawingContours& region : regions) dropped += DropSmallPieces(region, limits);
  std::erase_if(regions, [](const DrawingContours& region) { return region.empty(); });
  return dropped;
}

// Each border once, in the order given; a distance within the tolerance of
// an earlier one would draw the same ring again.
std::vector<long double> DistinctBorders(const std::vector<long double>& borders, long double tolerance) {
  std::vector<long double> distinct;
  for (long double border : borders) {
    if (std::ranges::none_of(distinct, [&](long double d) { return std::fabs(d - border) <= tolerance; })) {
      distinct.push_back(border);
    }
  }
  return distinct;
}

// The region's contours have lost which segments followed a curve: any may
// be spanned by an arc, and straight runs stay straight within the tolerance.
void DrawContours(const DrawingContours& contours, const OutlineParams& params, const LayoutContext& context) {
  for (const DrawingContour& c : contours) {
    const std::vector<bool> anySegment(params.arcs ? c.size() : 0, true);
    DrawContour(c, anySegment, params, context.layer, context.sink);
  }
}

// A round join's chords: within their share of a tolerance, or else a part
// of the outline's own flattening error.
long double ArcTolerance(const RegionOptions& options, long double flatteningError, long double height) {
  if (options.tolerance > 0) return kRegionArcShare * options.tolerance;
  return std::max(flatteningError / kArcToleranceDivisor, kMinArcTolerance * height);
}

// Under a tolerance, the grid's rounding at each step keeps its share.
long double FinestGridUnit(const RegionOptions& options) {
  return kRegionRoundingShare * options.tolerance / (kRegionRoundings * std::numbers::sqrt2_v<long double> / 2);
}

}  // namespace

LetteringRegion::Plan LetteringRegion::MakePlan() const {
  Plan plan;
  const PlaneBounds& bounds = glyphs_.AllBounds();
  const long double letterHeight = glyphs_.TallestHeight();
  plan.grid = GridForLettering(bounds, FinestGridUnit(options_));
  const long double height = bounds.Height() > 0 ? bounds.Height() : 1;
  plan.style = {options_.join, options_.miterLimit, ArcTolerance(options_, glyphs_.FlatteningError(), height)};
  plan.smallestPiece = kSmallestPiece * (letterHeight > 0 ? letterHeight : height);
  plan.limits = {plan.style.arcTolerance, plan.smallestPiece * plan.smallestPiece};
  const long double grown = options_.offset ? std::max(*options_.offset, 0.0L) : 0;
  if (options_.offset) CheckDistance(RegionDistance::kOffset, *options_.offset, grown, plan.grid, bounds, plan.style);
  for (long double border : options_.borders) {
    CheckBorderApart(border, plan.style);
    CheckDistance(RegionDistance::kBorder, border, grown + border, plan.grid, bounds, plan.style);
  }
  plan.rings = DistinctBorders(options_.borders, plan.style.arcTolerance);
  const long double widest = plan.rings.empty() ? 0 : std::ranges::max(plan.rings);
  plan.batchReach = (grown + widest) * JoinReach(plan.style) + 1 / plan.grid.unitsPerDrawingUnit;
  return plan;
}

void LetteringRegion::CheckDistances() const { MakePlan(); }

// Glyphs whose bounds, widened by everything the offset and the rings add
// (and a grid unit for the rounding), form one chain of overlaps may end up
// in one contour; a batch is the shortest run of whole lines that holds each
// such chain it touches. Lines come in layout order, so a chain's first
// glyph lies in its first line.
std::vector<LetteringRegion::Batch> LetteringRegion::Batches(const Plan& plan) const {
  std::vector<PlaneBounds> bounds;
  bounds.reserve(glyphs_.Size());
  for (std::size_t i = 0; i < glyphs_.Size(); ++i) bounds.push_back(glyphs_.Bounds(i));
  std::vector<std::size_t> lastLineJoined(glyphs_.Size());
  for (const std::vector<std::size_t>& chain : BoundsClusters(bounds, plan.batchReach)) {
    std::size_t lastLine = 0;
    for (std::size_t i : chain) lastLine = std::max(lastLine, glyphs_.Line(i));
    for (std::size_t i : chain) lastLineJoined[i] = lastLine;
  }
  std::vector<Batch> batches;
  std::size_t first = 0, lastLine = glyphs_.Line(0);
  for (std::size_t i = 0; i < glyphs_.Size(); ++i) {
    if (glyphs_.Line(i) > lastLine) {
      batches.push_back({first, i});
      first = i;
    }
    lastLine = std::max(lastLine, lastLineJoined[i]);
  }
  batches.push_back({first, glyphs_.Size()});
  return batches;
}

// The batch's letters as the region draws them, one region per group of
// glyphs that meet: merged, offset, pieces too small to cut left out and
// counted, and what an inward offset removes from each character noted.
std::vector<DrawingContours> LetteringRegion::Letters(const Plan& plan, const std::vector<DrawingContours>& shapes,
                                                      Batch batch, Tally& tally) const {
  std::vector<DrawingContours> letters = MergedAndOffset(shapes, options_.offset, plan.style, plan.grid);
  if (!options_.offset) return letters;
  tally.offsetPiecesLeftOut += DropSmallPieces(letters, plan.limits);
  tally.anyLetterLeft = tally.anyLetterLeft || !letters.empty();
  if (!tally.lossesWanted) return letters;
  // A character counts as losing a part where the part is larger than a piece
  // the drawing keeps and its edge lies beyond the outline's own flattening.
  const long double tolerance = glyphs_.FlatteningError() + plan.style.arcTolerance;
  for (std::size_t i = 0; i < shapes.size(); ++i) {
    const GlyphLoss loss = LossOf(shapes[i], *options_.offset, plan.style, plan.grid, tolerance, plan.limits.minArea);
    if (loss.Any()) tally.losses.emplace_back(glyphs_.Code(batch.first + i), loss);
  }
  return letters;
}

// Each ring grows the final letters, so it keeps its distance from what is drawn.
void LetteringRegion::DrawRings(const Plan& plan, const std::vector<DrawingContours>& letters,
                                const OutlineParams& params, const LayoutContext& context, Tally& tally) const {
  for (std::size_t k = 0; k < plan.rings.size(); ++k) {
    std::vector<DrawingContours> ring = MergedAndOffset(letters, plan.rings[k], plan.style, plan.grid);
    tally.ringPiecesLeftOut[k] += DropSmallPieces(ring, plan.limits);
    DrawContours(Joined(std::move(ring)), params, context);
  }
}

void LetteringRegion::DrawBatch(const Plan& plan, Batch batch, const OutlineParams& params,
                                const LayoutContext& context, Tally& tally) const {
  std::vector<DrawingContours> shapes;
  shapes.reserve(batch.last - batch.first);
  for (std::size_t i = batch.first; i < batch.last; ++i) shapes.push_back(glyphs_.Contours(i));
  const std::vector<DrawingContours> letters = Letters(plan, shapes, batch, tally);
  shapes.clear();
  if (options_.ReplacesGlyphs()) {
    const DrawingContours drawn = Joined(letters);
    if (params.contoursWanted) DrawContours(drawn, params, context);
    if (params.hatchWanted) HatchRegion(drawn, params, *context.hatch, context.layer, context.sink);
  }
  DrawRings(plan, letters, params, context, tally);
}

// The notices in the order of the work: the offset's pieces, its losses, then
// each ring's pieces.
void LetteringRegion::Tell(const Plan& plan, const Tally& tally, RegionNotices& notices) const {
  if (tally.offsetPiecesLeftOut > 0) {
    notices.PiecesLeftOut(RegionDistance::kOffset, *options_.offset, tally.offsetPiecesLeftOut, plan.smallestPiece);
  }
  for (const auto& [code, loss] : tally.losses) notices.GlyphThinned(code, loss);
  for (std::size_t k = 0; k < plan.rings.size(); ++k) {
    if (tally.ringPiecesLeftOut[k] > 0) {
      notices.PiecesLeftOut(RegionDistance::kBorder, plan.rings[k], tally.ringPiecesLeftOut[k], plan.smallestPiece);
    }
  }
}

void LetteringRegion::Draw(const OutlineParams& params, const LayoutContext& context, RegionNotices* notices) const {
  if (glyphs_.Empty()) return;
  const Plan plan = MakePlan();
  Tally tally;
  tally.ringPiecesLeftOut.resize(plan.rings.size());
  tally.lossesWanted = notices && options_.offset && *options_.offset < 0;
  for (const Batch& batch : Batches(plan)) DrawBatch(plan, batch, params, context, tally);
  if (options_.offset && !tally.anyLetterLeft) {
    throw RegionDistanceError(RegionDistance::kOffset, Number(*options_.offset) +
                                                           " removes all of the lettering: no stroke is thicker "
                                                           "than twice the offset");
  }
  if (notices) Tell(plan, tally, *notices);
}
