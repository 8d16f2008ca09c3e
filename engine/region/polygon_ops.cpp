#include "engine/region/polygon_ops.h"

#include <polyclipping/clipper.hpp>

#include <algorithm>
#include <cmath>

namespace {

ClipperLib::IntPoint ToGrid(const DrawingPoint& p, const PolygonGrid& grid) {
  const ClipperLib::cInt x = std::llround((p.x - grid.originX) * grid.unitsPerDrawingUnit);
  const ClipperLib::cInt y = std::llround((p.y - grid.originY) * grid.unitsPerDrawingUnit);
  return grid.transposed ? ClipperLib::IntPoint{y, x} : ClipperLib::IntPoint{x, y};
}

DrawingPoint FromGrid(const ClipperLib::IntPoint& p, const PolygonGrid& grid) {
  const ClipperLib::cInt x = grid.transposed ? p.Y : p.X;
  const ClipperLib::cInt y = grid.transposed ? p.X : p.Y;
  return {static_cast<long double>(x) / grid.unitsPerDrawingUnit + grid.originX,
          static_cast<long double>(y) / grid.unitsPerDrawingUnit + grid.originY, 0};
}

// Swapping x and y mirrors the plane; the contours are reversed both ways so
// that they keep their turning sense on either side.
ClipperLib::Paths ToPaths(const DrawingContours& contours, const PolygonGrid& grid) {
  ClipperLib::Paths paths(contours.size());
  for (std::size_t i = 0; i < contours.size(); ++i) {
    paths[i].reserve(contours[i].size());
    for (const DrawingPoint& p : contours[i]) paths[i].push_back(ToGrid(p, grid));
    if (grid.transposed) ClipperLib::ReversePath(paths[i]);
  }
  return paths;
}

DrawingContours FromPaths(const ClipperLib::Paths& paths, const PolygonGrid& grid) {
  DrawingContours contours(paths.size());
  for (std::size_t i = 0; i < paths.size(); ++i) {
    contours[i].reserve(paths[i].size());
    for (const ClipperLib::IntPoint& p : paths[i]) contours[i].push_back(FromGrid(p, grid));
    if (grid.transposed) std::reverse(contours[i].begin(), contours[i].end());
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

// Miter joins are built by MiterGrown: the library squares a long miter off
// at the offset's distance and takes every limit below 2 as 2.
ClipperLib::JoinType JoinOf(OffsetJoin join) {
  return join == OffsetJoin::kSquare ? ClipperLib::jtSquare : ClipperLib::jtRound;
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

struct Vector {
  double x, y;
};

Vector operator+(Vector a, Vector b) { return {a.x + b.x, a.y + b.y}; }
Vector operator*(double k, Vector v) { return {k * v.x, k * v.y}; }
double Dot(Vector a, Vector b) { return a.x * b.x + a.y * b.y; }
double Cross(Vector a, Vector b) { return a.x * b.y - a.y * b.x; }
// A quarter turn counter-clockwise: an edge's direction from its outward normal.
Vector Along(Vector normal) { return {-normal.y, normal.x}; }

// The outward normal of the edge from a to b of a counter-clockwise contour.
Vector UnitNormal(const ClipperLib::IntPoint& a, const ClipperLib::IntPoint& b) {
  const double dx = static_cast<double>(b.X - a.X), dy = static_cast<double>(b.Y - a.Y);
  const double length = std::hypot(dx, dy);
  return {dy / length, -dx / length};
}

ClipperLib::IntPoint Moved(const ClipperLib::IntPoint& p, Vector by) {
  return {p.X + std::llround(by.x), p.Y + std::llround(by.y)};
}

// The points of one vertex's miter join, the edge before it having outward
// normal `before` and the edge after it `after`. A corner whose miter point
// lies further than limit * delta from the vertex is cut, at that distance,
// by a line across its bisector.
void AddMiterCorner(const ClipperLib::IntPoint& p, Vector before, Vector after, double delta, double limit,
                    ClipperLib::Path& out) {
  const double cosTurn = Dot(before, after);
  const double halfCos = std::sqrt(std::max(0.0, (1 + cosTurn) / 2));  // cosine of half the turn
  if (halfCos * limit >= 1) {
    out.push_back(Moved(p, (delta / (1 + cosTurn)) * (before + after)));
    return;
  }
  const double halfSin = std::sqrt(std::max(0.0, (1 - cosTurn) / 2));
  const double along = delta * (limit - halfCos) / halfSin;
  out.push_back(Moved(p, delta * before + along * Along(before)));
  out.push_back(Moved(p, delta * after + -along * Along(after)));
}

// One counter-clockwise path grown by delta > 0 with miter joins, raw: at a
// concave vertex it runs back through the vertex, so that the union of the
// raw paths under the positive rule is the grown region (as the library's
// own offset builds it).
ClipperLib::Path MiterPath(ClipperLib::Path path, double delta, double limit) {
  path.erase(std::unique(path.begin(), path.end()), path.end());
  while (path.size() > 1 && path.front() == path.back()) path.pop_back();
  const std::size_t n = path.size();
  if (n < 3) return {};
  std::vector<Vector> normals(n);  // normals[i]: of the edge from vertex i to vertex i + 1
  for (std::size_t i = 0; i < n; ++i) normals[i] = UnitNormal(path[i], path[(i + 1) % n]);
  ClipperLib::Path out;
  for (std::size_t i = 0; i < n; ++i) {
    const Vector before = normals[(i + n - 1) % n], after = normals[i];
    const double turn = Cross(before, after);
    if (std::fabs(turn * delta) < 1 && Dot(before, after) > 0) {
      out.push_back(Moved(path[i], delta * before));  // straight on, within a grid unit
    } else if (turn < 0) {
      out.push_back(Moved(path[i], delta * before));
      out.push_back(path[i]);
      out.push_back(Moved(path[i], delta * after));
    } else {
      AddMiterCorner(path[i], before, after, delta, limit, out);
    }
  }
  return out;
}

ClipperLib::Paths MiterGrown(const ClipperLib::Paths& paths, double delta, double limit) {
  ClipperLib::Clipper clipper;
  for (const ClipperLib::Path& path : paths) clipper.AddPath(MiterPath(path, delta, limit), ClipperLib::ptSubject, true);
  ClipperLib::Paths out;
  clipper.Execute(ClipperLib::ctUnion, out, ClipperLib::pftPositive, ClipperLib::pftPositive);
  return out;
}

// The paths (outer ones counter-clockwise, holes clockwise) grown by delta > 0.
ClipperLib::Paths Grown(const ClipperLib::Paths& paths, double delta, const OffsetStyle& style, double arcTolerance) {
  if (style.join == OffsetJoin::kMiter) return MiterGrown(paths, delta, style.miterLimit);
  ClipperLib::ClipperOffset offset(2, arcTolerance);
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

DrawingContours RegionDifference(const DrawingContours& a, const DrawingContours& b, const PolygonGrid& grid) {
  ClipperLib::Clipper clipper;
  clipper.AddPaths(ToPaths(a, grid), ClipperLib::ptSubject, true);
  clipper.AddPaths(ToPaths(b, grid), ClipperLib::ptClip, true);
  ClipperLib::Paths out;
  clipper.Execute(ClipperLib::ctDifference, out, ClipperLib::pftNonZero, ClipperLib::pftNonZero);
  return FromPaths(out, grid);
}
