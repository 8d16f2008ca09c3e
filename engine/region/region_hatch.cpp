#include "engine/region/region_hatch.h"

#include "engine/region/polygon_grid.h"

namespace {

// The hatch places glyph points with the run's numbers. The region's numbers
// keep the run's Y origin and the sign of s*w (so lines run the way the run's
// do), and pick a scale and pen origin that place the region's points well.
OutlineParams RegionParams(const PlaneBounds& bounds, const OutlineParams& run) {
  const bool leftToRight = run.scale * run.widthFactor >= 0;
  const long double width = bounds.Width() > 0 ? bounds.Width() : 1;
  const long double k = width / 500;  // the reach is 600 k = 1.2 times the width
  OutlineParams params;
  params.scale = static_cast<double>(k);
  params.widthFactor = leftToRight ? 1 : -1;
  params.obliqueTangent = 0;
  params.x0 = static_cast<double>(leftToRight ? bounds.minX + 150 * k : bounds.maxX - 150 * k);
  params.y0 = run.y0;
  params.divisionCount = run.divisionCount;
  // The region spans every line and column of the text, not one glyph's
  // span around one baseline.
  params.hatchWholeGlyph = true;
  return params;
}

GlyphContour InGlyphUnits(const DrawingContour& contour, const OutlineParams& params) {
  GlyphContour points;
  points.reserve(contour.size());
  const long double sx = static_cast<long double>(params.scale) * params.widthFactor;
  for (const DrawingPoint& p : contour) {
    points.push_back({static_cast<double>((p.x - params.x0) / sx), static_cast<double>((p.y - params.y0) / params.scale)});
  }
  return points;
}

}  // namespace

void HatchRegion(const DrawingContours& region, const OutlineParams& run, GlyphHatch& hatch,
                 std::u16string_view layer, DrawingSink& sink) {
  if (region.empty()) return;
  const OutlineParams params = RegionParams(BoundsOf(region), run);
  for (const DrawingContour& contour : region) hatch.AfterContour(InGlyphUnits(contour, params), params);
  hatch.AfterLastContour(params, layer, sink);
  hatch.ForgetContourShapes();  // a region's contours never come again
}
