#include "engine/region/lettering_region.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <iterator>
#include <numbers>
#include <optional>

#include "engine/region/contour_order.h"
#include "engine/region/offset_survival.h"
#include "engine/region/polygon_grid.h"
#include "engine/region/region_hatch.h"
#include "engine/region/shape_clusters.h"

// The grid and offset style of one run, fixed once the glyphs are known.
struct LetteringRegion::Plan {
  PolygonGrid grid;
  OffsetStyle style;
  std::vector<DrawingContours> shapes;  // one per glyph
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

void CheckDistance(RegionDistance option, long double delta, const PolygonGrid& grid, const PlaneBounds& bounds,
                   const OffsetStyle& style) {
  if (!GridHolds(grid, bounds, delta)) {
    throw RegionDistanceError(option, Number(delta) + " is too large for lettering " + Number(bounds.Height()) +
                                          " high: the coordinates would overflow the polygon library's range");
  }
  if (style.join == OffsetJoin::kRound && ArcChords(delta, style.arcTolerance) > kMaxArcChords) {
    throw RegionDistanceError(option, Number(delta) + " is too large against the outline's flattening (" +
                                          Number(style.arcTolerance) + "): its round joins would need over " +
                                          Number(kMaxArcChords) + " chords per turn");
  }
}

// The shapes merged and, when `delta` is given, offset: group by group of
// shapes that can meet, the groups' results side by side.
DrawingContours MergedAndOffset(const std::vector<DrawingContours>& shapes, std::optional<long double> delta,
                                const OffsetStyle& style, const PolygonGrid& grid) {
  DrawingContours out;
  std::vector<DrawingContours> group;
  for (const std::vector<std::size_t>& cluster : ShapeClusters(shapes, delta ? std::max(*delta, 0.0L) : 0)) {
    group.clear();
    for (std::size_t i : cluster) group.push_back(shapes[i]);
    DrawingContours merged = UniteShapes(group, grid);
    if (delta) merged = OffsetRegion(merged, *delta, style, grid);
    std::move(merged.begin(), merged.end(), std::back_inserter(out));
  }
  return out;
}

void DrawContours(const DrawingContours& contours, const LayoutContext& context) {
  for (const DrawingContour& c : contours) context.sink.AddPolyline(context.layer, c);
}

}  // namespace

LetteringRegion::Plan LetteringRegion::MakePlan() const {
  Plan plan;
  PlaneBounds bounds;
  long double flattening = 0;
  for (const GlyphShape& glyph : glyphs_) {
    if (glyph.contours.empty()) continue;
    bounds = plan.shapes.empty() ? BoundsOf(glyph.contours) : Union(bounds, BoundsOf(glyph.contours));
    plan.shapes.push_back(glyph.contours);
    flattening = std::max(flattening, glyph.flatteningError);
  }
  plan.grid = GridForLettering(bounds);
  const long double height = bounds.Height() > 0 ? bounds.Height() : 1;
  plan.style = {options_.join, options_.miterLimit,
                std::max(flattening / kArcToleranceDivisor, kMinArcTolerance * height)};
  if (options_.offset) CheckDistance(RegionDistance::kOffset, *options_.offset, plan.grid, bounds, plan.style);
  for (long double border : options_.borders) CheckDistance(RegionDistance::kBorder, border, plan.grid, bounds, plan.style);
  return plan;
}

void LetteringRegion::CheckDistances() const { MakePlan(); }

void LetteringRegion::TellThinned(const Plan& plan, RegionNotices& notices) const {
  for (const GlyphShape& glyph : glyphs_) {
    if (glyph.contours.empty()) continue;
    const OffsetSurvival survival = SurvivalOf(glyph.contours, *options_.offset, plan.style, plan.grid);
    if (survival != OffsetSurvival::kWhole) notices.GlyphThinned(glyph.code, survival == OffsetSurvival::kNone);
  }
}

void LetteringRegion::Draw(const OutlineParams& params, const LayoutContext& context, RegionNotices* notices) const {
  const Plan plan = MakePlan();
  if (plan.shapes.empty()) return;
  if (options_.ReplacesGlyphs()) {
    DrawingContours letters = MergedAndOffset(plan.shapes, options_.offset, plan.style, plan.grid);
    OrderLeftToRight(letters);
    if (params.contoursWanted) DrawContours(letters, context);
    if (params.hatchWanted) HatchRegion(letters, params, *context.hatch, context.layer, context.sink);
    if (notices && options_.offset && *options_.offset < 0) TellThinned(plan, *notices);
  }
  for (long double border : options_.borders) {
    DrawingContours ring = MergedAndOffset(plan.shapes, border, plan.style, plan.grid);
    OrderLeftToRight(ring);
    DrawContours(ring, context);
  }
}
