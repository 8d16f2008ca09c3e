#include "engine/region/polygon_ops.h"

#include <polyclipping/clipper.hpp>

#include <cmath>

namespace {

ClipperLib::IntPoint ToGrid(const DrawingPoint& p, const PolygonGrid& grid) {
  return {std::llround((p.x - grid.originX) * grid.unitsPerDrawingUnit),
          std::llround((p.y - grid.originY) * grid.unitsPerDrawingUnit)};
}

DrawingPoint FromGrid(const ClipperLib::IntPoint& p, const PolygonGrid& grid) {
  return {static_cast<long double>(p.X) / grid.unitsPerDrawingUnit + grid.originX,
          static_cast<long double>(p.Y) / grid.unitsPerDrawingUnit + grid.originY, 0};
}

ClipperLib::Paths ToPaths(const DrawingContours& contours, const PolygonGrid& grid) {
  ClipperLib::Paths paths(contours.size());
  for (std::size_t i = 0; i < contours.size(); ++i) {
    paths[i].reserve(contours[i].size());
    for (const DrawingPoint& p : contours[i]) paths[i].push_back(ToGrid(p, grid));
  }
  return paths;
}

DrawingContours FromPaths(const ClipperLib::Paths& paths, const PolygonGrid& grid) {
  DrawingContours contours(paths.size());
  for (std::size_t i = 0; i < paths.size(); ++i) {
    contours[i].reserve(paths[i].size());
    for (const ClipperLib::IntPoint& p : paths[i]) contours[i].push_back(FromGrid(p, grid));
  }
  return contours;
}

// One shape read even-odd, as oriented contours that a nonzero union can take.
ClipperLib::Paths EvenOddShape(const DrawingContours& shape, const PolygonGrid& grid) {
  ClipperLib::Clipper clipper;
  clipper.PreserveCollinear(true);
  clipper.AddPaths(ToPaths(shape, grid), ClipperLib::ptSubject, true);
  ClipperLib::Paths out;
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
  return ClipperLib::jtRound;
}

}  // namespace

DrawingContours UniteShapes(std::span<const DrawingContours> shapes, const PolygonGrid& grid) {
  ClipperLib::Clipper clipper;
  clipper.PreserveCollinear(true);
  // No contour touches itself: where two pieces meet at a point, they part.
  clipper.StrictlySimple(true);
  for (const DrawingContours& shape : shapes) clipper.AddPaths(EvenOddShape(shape, grid), ClipperLib::ptSubject, true);
  ClipperLib::Paths out;
  clipper.Execute(ClipperLib::ctUnion, out, ClipperLib::pftNonZero, ClipperLib::pftNonZero);
  return FromPaths(out, grid);
}

namespace {

// A rectangle around the paths, `margin` away from them, counter-clockwise.
ClipperLib::Path Frame(const ClipperLib::Paths& paths, ClipperLib::cInt margin) {
  const ClipperLib::IntRect b = [&] {
    ClipperLib::Clipper bounds;
    bounds.AddPaths(paths, ClipperLib::ptSubject, true);
    return bounds.GetBounds();
  }();
  // The library's rectangle names the smaller y "top".
  return {{b.left - margin, b.top - margin},
          {b.right + margin, b.top - margin},
          {b.right + margin, b.bottom + margin},
          {b.left - margin, b.bottom + margin}};
}

ClipperLib::Paths Grown(const ClipperLib::Paths& paths, double delta, const OffsetStyle& style, double arcTolerance) {
  ClipperLib::ClipperOffset offset(style.miterLimit, arcTolerance);
  offset.AddPaths(paths, JoinOf(style.join), ClipperLib::etClosedPolygon);
  ClipperLib::Paths out;
  offset.Execute(out, delta);
  return out;
}

// Shrinking by d is growing the outside by d: the library grows a region
// cleanly, while shrinking outlines of many segments shorter than d leaves
// slivers at their convex corners. The outside is a frame with the region's
// contours reversed inside it, and the frame is taken away again after.
ClipperLib::Paths Shrunk(const ClipperLib::Paths& paths, double delta, const OffsetStyle& style,
                         double arcTolerance) {
  const ClipperLib::cInt margin = static_cast<ClipperLib::cInt>(std::ceil(2 * std::fabs(delta))) + 16;
  ClipperLib::Paths outside = paths;
  for (ClipperLib::Path& path : outside) ClipperLib::ReversePath(path);
  outside.push_back(Frame(paths, margin));
  ClipperLib::Clipper clipper;
  clipper.AddPath(Frame(paths, margin / 2), ClipperLib::ptSubject, true);
  clipper.AddPaths(Grown(outside, -delta, style, arcTolerance), ClipperLib::ptClip, true);
  ClipperLib::Paths out;
  clipper.Execute(ClipperLib::ctDifference, out, ClipperLib::pftNonZero, ClipperLib::pftNonZero);
  return out;
}

}  // namespace

DrawingContours OffsetRegion(const DrawingContours& region, long double delta, const OffsetStyle& style,
                             const PolygonGrid& grid) {
  // The library cuts an arc into a whole number of chords, rounded from the
  // count its tolerance gives: a chord may span up to 1.5 nominal steps, and
  // its sagitta grows with the square of its angle.
  // A little more is kept back for the rounding to the grid.
  const long double libraryTolerance = style.arcTolerance / 3;
  const double arcTolerance = static_cast<double>(libraryTolerance * grid.unitsPerDrawingUnit);
  const double onGrid = static_cast<double>(delta * grid.unitsPerDrawingUnit);
  const ClipperLib::Paths paths = ToPaths(region, grid);
  return FromPaths(onGrid < 0 ? Shrunk(paths, onGrid, style, arcTolerance) : Grown(paths, onGrid, style, arcTolerance),
                   grid);
}
