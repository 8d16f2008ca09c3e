/*
 * Computes hatch crossings and lines step by step, as the reference for the production generator.
 * ReferenceHatchContour, called once per contour, appends to one shared HatchCrossings each
 * meeting of the contour's slightly lengthened edges with every scan line. ReferenceHatchFinish
 * then gathers each line's crossings, orders them by distance from the line's start and draws
 * consecutive pairs. A crossing within 0.00001 of one already stored is kept only if a copy of the
 * line shifted 0.0001 sideways meets both or neither of the two edges, so a touching vertex counts
 * twice and a passing one once. Both calls need the same params.
 */
#include "tests/engine/hatch_reference.h"

#include <cmath>
#include <cstdint>
#include <numbers>
#include <utility>
#include <vector>

#include "engine/geometry/plane_geometry.h"

namespace {

constexpr long double kHalfPi = std::numbers::pi_v<long double> / 2;

struct Segment {
  DrawingPoint a;
  DrawingPoint b;
};

struct Family {
  std::int32_t n;
  long double pitch;
};

// n is H / P · 1.75, truncated toward zero: H = 100, P = 10 gives 17.5, so 17; H = -100 gives -17;
// H = 1, P = 2 gives 0.
Family FamilyOf(const HatchSpacing& spacing) {
  return {static_cast<std::int32_t>(spacing.height / spacing.pitch * 1.75L), spacing.pitch};
}

// The glyph's baseline in pitches from the lettering's origin, where the one
// family is anchored, and whether it falls between two of its lines.
long double BaselineK(const Family& f, const OutlineParams& params) { return params.y0 / f.pitch; }
bool OffGrid(const Family& f, const OutlineParams& params) {
  return BaselineK(f, params) != std::floor(BaselineK(f, params));
}

// The |N| + 1 lines counted from the glyph's baseline, one more where the
// baseline falls between lines of the family.
std::int32_t LastLine(const Family& f, const OutlineParams& params) {
  // Indices run 0 ... |n|, plus one when the baseline is off the grid; n = 17 on the grid gives 18
  // lines.
  return (f.n < 0 ? -f.n : f.n) + (OffGrid(f, params) ? 1 : 0);
}

long double LineY(const Family& f, const OutlineParams& params, std::int32_t lineIndex) {
  const long double b = BaselineK(f, params);
  // For n = 17, P = 10, y0 = 0, first is 1, so line i lies at 10(1 + i) - 34 = -24 + 10i. For n <
  // 0 the lines run downward: n = -17 gives 24 - 10i, and n = 0 gives the single line at -P.
  const long double first = f.n > 0 ? 1 + std::floor(b) : -1 + std::ceil(b);
  const long double k = f.n > 0 ? first + lineIndex : first - lineIndex;
  return f.pitch * k - f.pitch * f.n / 5;
}

// The start lies 200 units, times scale and width factor, left of x0; a negative width factor puts
// it to the right, so lines then run right to left.
long double LineStartX(const OutlineParams& params) {
  return params.x0 - 200.0L * params.scale * params.widthFactor;
}

Segment ScanLine(const Family& f, const OutlineParams& params, std::int32_t lineIndex) {
  const long double y = LineY(f, params, lineIndex);
  const long double endX = params.x0 + 400.0L * params.scale * params.widthFactor;
  return {{LineStartX(params), y, 0}, {endX, y, 0}};
}

Segment OffsetLine(const Segment& line) {
  const double angle = static_cast<double>(PointAngle(line.a, line.b) + kHalfPi);
  return {PolarPoint(line.a, angle, 0.0001), PolarPoint(line.b, angle, 0.0001)};
}

// Each end moves 0.00001 outward along the edge, so a vertex lying exactly on a scan line is met
// by both edges sharing it; the last edge wraps back to vertex 0.
Segment ExtendedEdge(const GlyphContour& contour, const OutlineParams& params, std::size_t i) {
  const DrawingPoint a = PlaceGlyphPoint(contour[i], params);
  const DrawingPoint b = PlaceGlyphPoint(contour[(i + 1) % contour.size()], params);
  const double theta = static_cast<double>(PointAngle(a, b));
  return {PolarPoint(a, theta, -0.00001), PolarPoint(b, theta, 0.00001)};
}

bool Near(const DrawingPoint& p, const DrawingPoint& q) {
  return std::fabs(p.x - q.x) < 0.00001L && std::fabs(p.y - q.y) < 0.00001L;
}

bool OffsetCrosses(const Segment& offset, const Segment& edge) {
  DrawingPoint unused;
  return IntersectSegments(offset.a, offset.b, edge.a, edge.b, true, unused);
}

bool BothOrNeither(const Segment& offset, const Segment& e1, const Segment& e2) {
  return OffsetCrosses(offset, e1) == OffsetCrosses(offset, e2);
}

// One pass of the contour over scan line `lineIndex`.
void Pass(const GlyphContour& contour, const OutlineParams& params, const Family& f, std::int32_t lineIndex,
          HatchCrossings& crossings) {
  const Segment line = ScanLine(f, params, lineIndex);
  const Segment offset = OffsetLine(line);
  const std::size_t n = contour.size();
  bool hasFirst = false;
  DrawingPoint first;
  Segment firstEdge{};
  Segment previousEdge{};
  for (std::size_t i = 0; i < n; ++i) {
    const Segment edge = ExtendedEdge(contour, params, i);
    DrawingPoint x;
    if (IntersectSegments(line.a, line.b, edge.a, edge.b, true, x)) {
      bool store = true;
      // The closing edge returns to vertex 0, so its crossing is judged against the first stored
      // crossing's edge. Otherwise the comparison is with the latest stored entry, which may come
      // from an earlier line or contour because crossings are shared. The i >= 1 test keeps the
      // first edge from using the still-empty previousEdge.
      if (i == n - 1 && i >= 1 && hasFirst && Near(x, first)) {
        store = BothOrNeither(offset, edge, firstEdge);
      } else if (i >= 1 && !crossings.entries.empty() && Near(x, crossings.entries.back().point)) {
        store = BothOrNeither(offset, edge, previousEdge);
      }
      if (store) {
        crossings.entries.push_back({lineIndex, x});
        if (!hasFirst) {
          hasFirst = true;
          first = x;
          firstEdge = edge;
        }
      }
    }
    // This is set on every edge, crossing or not, so it holds edge i - 1 when edge i is checked.
    previousEdge = edge;
  }
}

std::vector<DrawingPoint> Gather(const HatchCrossings& crossings, std::int32_t lineIndex) {
  std::vector<DrawingPoint> points;
  for (const HatchCrossing& e : crossings.entries) {
    if (e.scanLine == lineIndex) points.push_back(e.point);
  }
  return points;
}

// Swaps happen only on a strictly smaller distance, yet tied points can still be reordered through
// swaps with others; the finish tests expect the production side to leave this same order.
void ExchangeSort(std::vector<DrawingPoint>& points, const DrawingPoint& from) {
  for (std::size_t u = 0; u + 1 < points.size(); ++u) {
    for (std::size_t v = u + 1; v < points.size(); ++v) {
      if (PointDistance(points[v], from) < PointDistance(points[u], from)) std::swap(points[u], points[v]);
    }
  }
}

}  // namespace

void ReferenceHatchContour(const GlyphContour& contour, const OutlineParams& params, const HatchSpacing& spacing,
                           HatchCrossings& crossings) {
  const Family f = FamilyOf(spacing);
  crossings.n = f.n;
  crossings.spacing = spacing;
  for (std::int32_t lineIndex = 0; lineIndex <= LastLine(f, params); ++lineIndex) Pass(contour, params, f, lineIndex, crossings);
}

void ReferenceHatchFinish(const HatchCrossings& crossings, const OutlineParams& params,
                          std::u16string_view layer, DrawingSink& sink) {
  const Family f{crossings.n, crossings.spacing.pitch};
  for (std::int32_t lineIndex = 0; lineIndex <= LastLine(f, params); ++lineIndex) {
    std::vector<DrawingPoint> points = Gather(crossings, lineIndex);
    if (points.empty()) continue;
    ExchangeSort(points, {LineStartX(params), LineY(f, params, lineIndex), 0});
    // After sorting, a line with an odd count draws nothing at all.
    if (points.size() % 2 != 0) continue;
    // Pairs 0–1, 2–3 and so on are drawn only when longer than 0.001; a pair exactly 0.001 long is
    // dropped without shifting the following pairs.
    for (std::size_t j = 0; j + 1 < points.size(); j += 2) {
      if (PointDistance(points[j], points[j + 1]) > 0.001L) sink.AddLine(layer, points[j], points[j + 1]);
    }
  }
}
