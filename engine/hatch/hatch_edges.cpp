/*
 * Turns a glyph contour into the extended edges the hatch scan tests: each point is placed in the
 * drawing, turned into the hatch frame and joined to the next. Edge i takes direction slot i from
 * the memo's slots for this contour.
 */
#include "engine/hatch/hatch_edges.h"

#include "engine/geometry/plane_geometry.h"

namespace {

constexpr double kEdgeExtension = 0.00001;

}  // namespace

ExtendedEdge ExtendEdge(const DrawingPoint& a, const DrawingPoint& b, PolarDirection& slot) {
  const PolarDirection& direction = DirectionMemo::Direction(slot, static_cast<double>(PointAngle(a, b)));
  // The start moves back and the end forward along one shared direction, so each edge grows by
  // twice the extension.
  return {PolarPoint(a, direction, -kEdgeExtension), PolarPoint(b, direction, kEdgeExtension)};
}

std::vector<ExtendedEdge> ExtendedEdges(const GlyphContour& contour, const OutlineParams& params,
                                        const HatchFrame& frame, DirectionMemo& directions) {
  std::vector<DrawingPoint> placed;
  placed.reserve(contour.size());
  for (const GlyphPoint& p : contour) placed.push_back(IntoFrame(frame, PlaceGlyphPoint(p, params)));
  std::vector<PolarDirection>& slots = directions.SlotsFor(contour);
  std::vector<ExtendedEdge> edges;
  edges.reserve(placed.size());
  for (std::size_t i = 0; i < placed.size(); ++i) {
    // The modulo closes the contour: with 4 points, edge 3 runs from point 3 to point 0. A single
    // point gives one edge to itself, and an empty contour gives no edges.
    edges.push_back(ExtendEdge(placed[i], placed[(i + 1) % placed.size()], slots[i]));
  }
  return edges;
}
