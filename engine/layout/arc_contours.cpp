/*
 * DrawContour draws either a plain polyline or the arcs FitArcs returns. CurvedSegments gives one
 * flag per contour point, taken from its curved mark, in the form that arcAllowed takes.
 */
#include "engine/layout/arc_contours.h"

#include "engine/geometry/arc_fit.h"

long double ArcFitTolerance(const OutlineParams& params) {
  // A tolerance of 0.01 leaves 0.006 for the arcs.
  return static_cast<long double>(params.tolerance) * (1 - kArcsChordShare);
}

void DrawContour(const DrawingContour& contour, const std::vector<bool>& arcAllowed, const OutlineParams& params,
                 std::u16string_view layer, DrawingSink& sink) {
  if (!params.arcs) {
    sink.AddPolyline(layer, contour);
    return;
  }
  sink.AddArcPolyline(layer, FitArcs(contour, arcAllowed, ArcFitTolerance(params)));
}

std::vector<bool> CurvedSegments(const GlyphContour& contour) {
  std::vector<bool> curved;
  curved.reserve(contour.size());
  for (const GlyphPoint& p : contour) curved.push_back(p.curved);
  return curved;
}
