/*
 * Unites and offsets regions with the Clipper library, which works in integer coordinates. Each
 * drawing point is shifted by the grid's origin, scaled and rounded, and results map back with z =
 * 0. UniteShapes first resolves each shape even-odd on its own, then unites all the shapes
 * nonzero, so overlapping shapes merge instead of cancelling. OffsetRegion grows a region for a
 * positive delta and shrinks it for a negative one.
 */
#include "engine/polygon_ops.h"

#include <polyclipping/clipper.hpp>

#include <cmath>

namespace {

ClipperLib::IntPoint ToGrid(const DrawingPoint& p, const PolygonGrid& grid) {
  // Rounding here is where precision is lost. For example, with 1000 units per drawing unit and
  // origin 0, x = 1.23456 becomes 1235.
  return {std::llround((p.x - grid.originX) * grid.unitsPerDrawingUnit),
          std::llround((p.y - grid.originY) * grid.unitsPerDrawingUnit)};
}

DrawingPoint FromGrid(const ClipperLib::IntPoint& p, const PolygonGrid& grid) {
  return {static_cast<long double>(p.X) / grid.unitsPerDrawingUnit + grid.originX,
          static_cast<long double>(p.Y) / grid.unitsPerDrawingUnit + grid.originY, 0};
}

ClipperLib::Paths ToPaths(const PolygonContours& contours, const PolygonGrid& grid) {
  ClipperLib::Paths paths(contours.size());
  for (std::size_t i = 0; i < contours.size(); ++i) {
    paths[i].reserve(contours[i].size());
    for (const DrawingPoint& p : contours[i]) paths[i].push_back(ToGrid(p, grid));
  }
  return paths;
}

PolygonContours FromPaths(const ClipperLib::Paths& paths, const PolygonGrid& grid) {
  PolygonContours contours(paths.size());
  for (std::size_t i = 0; i < paths.size(); ++i) {
    contours[i].reserve(paths[i].size());
    for (const ClipperLib::IntPoint& p : paths[i]) contours[i].push_back(FromGrid(p, grid));
  }
  return contours;
}

// One shape read even-odd, as oriented contours that a nonzero union can take.
ClipperLib::Paths EvenOddShape(const PolygonContours& shape, const PolygonGrid& grid) {
  ClipperLib::Clipper clipper;
  // Collinear vertices are not merged away.
  clipper.PreserveCollinear(true);
  clipper.AddPaths(ToPaths(shape, grid), ClipperLib::ptSubject, true);
  ClipperLib::Paths out;
  // Clipper returns outer contours and holes in opposite orientations, so the later nonzero union
  // keeps each shape's holes.
  clipper.Execute(ClipperLib::ctUnion, out, ClipperLib::pftEvenOdd, ClipperLib::pftEvenOdd);
  return out;
}

ClipperLib::JoinType JoinOf(OffsetJoin join) {
  switch (join) {
    case OffsetJoin::kMiter:
      return ClipperLib::jtMiter;
    case OffsetJoin::kSquare:
      return ClipperLib::jtSquare;
    case OffsetJoin::kRound:
      break;
  }
  // kRound, and any value outside the enum, maps to round joins.
  return ClipperLib::jtRound;
}

}  // namespace

PolygonContours UniteShapes(std::span<const PolygonContours> shapes, const PolygonGrid& grid) {
  ClipperLib::Clipper clipper;
  clipper.PreserveCollinear(true);
  for (const PolygonContours& shape : shapes) clipper.AddPaths(EvenOddShape(shape, grid), ClipperLib::ptSubject, true);
  ClipperLib::Paths out;
  clipper.Execute(ClipperLib::ctUnion, out, ClipperLib::pftNonZero, ClipperLib::pftNonZero);
  return FromPaths(out, grid);
}

PolygonContours OffsetRegion(const PolygonContours& region, long double delta, const OffsetStyle& style,
                             const PolygonGrid& grid) {
  // The arc tolerance is given in drawing units, so it is scaled into grid units just like the
  // delta.
  ClipperLib::ClipperOffset offset(style.miterLimit,
                                   static_cast<double>(style.arcTolerance * grid.unitsPerDrawingUnit));
  offset.AddPaths(ToPaths(region, grid), JoinOf(style.join), ClipperLib::etClosedPolygon);
  ClipperLib::Paths out;
  offset.Execute(out, static_cast<double>(delta * grid.unitsPerDrawingUnit));
  return FromPaths(out, grid);
}
