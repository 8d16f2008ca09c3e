// Arcs fitted to closed polylines, one table of shapes. Every case is checked
// the same way, independently of the fitter's own geometry: each arc is
// rebuilt from its bulge and sampled densely, and the samples must lie within
// the tolerance of the polyline, and the polyline's points within the
// tolerance of the arcs; vertices are the polyline's own, in its order, and
// segments that may not be arcs come out as they went in.

#include "engine/geometry/arc_fit.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <numbers>
#include <string>
#include <vector>

namespace {

constexpr long double kPi = std::numbers::pi_v<long double>;
constexpr int kSamplesPerSpan = 400;

struct Shape {
  std::vector<DrawingPoint> points;
  std::vector<bool> arcAllowed;  // the segment ending at each point
};

struct FitCase {
  std::string name;
  std::function<Shape()> shape;
  long double tolerance;
  // At most this many vertices come out; 0: no bound beyond the polyline's own.
  std::size_t mostVertices = 0;
  // At least this many vertices come out (a curve cannot be fewer arcs).
  std::size_t fewestVertices = 0;
};

// Points on an ellipse about (cx, cy), from angle `from` to `to` (excluded),
// counter-clockwise for from < to.
void AddEllipse(Shape& shape, long double cx, long double cy, long double rx, long double ry, long double from,
                long double to, int count, bool curved) {
  for (int i = 0; i < count; ++i) {
    const long double angle = from + (to - from) * i / count;
    shape.points.push_back({cx + rx * std::cos(angle), cy + ry * std::sin(angle), 0});
    shape.arcAllowed.push_back(curved);
  }
}

void AddPoint(Shape& shape, long double x, long double y, bool curved) {
  shape.points.push_back({x, y, 0});
  shape.arcAllowed.push_back(curved);
}

Shape Ellipse(long double rx, long double ry, int count, bool clockwise = false) {
  Shape shape;
  AddEllipse(shape, 0, 0, rx, ry, 0, clockwise ? -2 * kPi : 2 * kPi, count, true);
  return shape;
}

// A square with `perSide` points along each side, all marked curved.
Shape CurvedSquare(int perSide) {
  Shape shape;
  const DrawingPoint corners[] = {{0, 0, 0}, {10, 0, 0}, {10, 10, 0}, {0, 10, 0}};
  for (int side = 0; side < 4; ++side) {
    const DrawingPoint& a = corners[side];
    const DrawingPoint& b = corners[(side + 1) % 4];
    for (int i = 0; i < perSide; ++i) {
      AddPoint(shape, a.x + (b.x - a.x) * i / perSide, a.y + (b.y - a.y) * i / perSide, true);
    }
  }
  return shape;
}

// A "D": a straight stem from the top down, then a half circle back up.
Shape LetterD() {
  Shape shape;
  AddPoint(shape, 0, 20, true);  // its segment is the half circle's last
  AddPoint(shape, 0, 10, false);
  AddPoint(shape, 0, 0, false);
  AddEllipse(shape, 0, 10, 10, 10, -kPi / 2 + kPi / 60, kPi / 2, 59, true);
  return shape;
}

// An S-bend between two straight ends: arcs must not cross the inflection badly.
Shape Wave() {
  Shape shape;
  for (int i = 0; i <= 120; ++i) {
    const long double x = i / 4.0L;
    AddPoint(shape, x, 3 * std::sin(x / 30 * 2 * kPi), i != 0);
  }
  AddPoint(shape, 30, -10, false);
  AddPoint(shape, 0, -10, false);
  return shape;
}

// A curve whose points repeat, as a glyph's pieces that meet end to end can.
Shape CircleWithRepeats() {
  Shape shape;
  for (int i = 0; i < 64; ++i) {
    const long double angle = 2 * kPi * i / 64;
    AddPoint(shape, 5 * std::cos(angle), 5 * std::sin(angle), true);
    if (i % 8 == 0) AddPoint(shape, 5 * std::cos(angle), 5 * std::sin(angle), true);
  }
  return shape;
}

// Curves meeting at a sharp corner: a lens of two circle arcs.
Shape Lens() {
  Shape shape;
  AddEllipse(shape, 0, -6, 10, 10, kPi / 2 - 0.9273L, kPi / 2 + 0.9273L, 40, true);
  AddEllipse(shape, 0, 6, 10, 10, -kPi / 2 - 0.9273L, -kPi / 2 + 0.9273L, 40, true);
  return shape;
}

// A circle with twelve shallow bumps, about as deep as the tolerance: the
// polyline's own points, not its chords, decide how far an arc may reach.
Shape BumpyCircle() {
  Shape shape;
  for (int i = 0; i < 720; ++i) {
    const long double angle = 2 * kPi * i / 720;
    const long double r = 10 + 0.002L * std::cos(12 * angle);
    AddPoint(shape, r * std::cos(angle), r * std::sin(angle), true);
  }
  return shape;
}

Shape Segment() {
  Shape shape;
  AddPoint(shape, 0, 0, true);
  AddPoint(shape, 3, 4, true);
  return shape;
}

const FitCase kCases[] = {
    {"CircleBecomesFewArcs", [] { return Ellipse(10, 10, 360); }, 0.001L, 4, 2},
    {"ClockwiseCircle", [] { return Ellipse(10, 10, 360, true); }, 0.001L, 4, 2},
    {"Ellipse", [] { return Ellipse(40, 10, 800); }, 0.01L, 40, 4},
    {"LargeCircleFineTolerance", [] { return Ellipse(1000, 1000, 4000); }, 0.0005L, 4, 2},
    {"TinyToleranceKeepsChords", [] { return Ellipse(10, 10, 48); }, 1e-9L, 48, 48},
    {"HugeToleranceHalfCircles", [] { return Ellipse(10, 10, 48); }, 1000, 2, 2},
    {"CurvedButStraightSides", [] { return CurvedSquare(12); }, 0.001L, 4, 4},
    {"StraightSidesStay", [] {
       Shape s = CurvedSquare(3);
       std::fill(s.arcAllowed.begin(), s.arcAllowed.end(), false);
       return s;
     }, 0.5L, 12, 12},
    {"StemAndBowl", LetterD, 0.005L, 4, 3},
    {"Wave", Wave, 0.01L, 30, 4},
    {"RepeatedPoints", CircleWithRepeats, 0.01L, 0, 2},
    {"LensCorners", Lens, 0.005L, 4, 2},
    {"BumpyCircle", BumpyCircle, 0.0015L, 0, 4},
    {"TwoPoints", Segment, 0.01L, 2, 2},
};

// The arc from a to b with this bulge, rebuilt from its included angle: the
// centre is at the radius from a, the chord turned by (pi - angle) / 2.
struct RebuiltSpan {
  DrawingPoint a, b;
  bool straight = true;
  long double cx = 0, cy = 0, radius = 0, startAngle = 0, angle = 0;

  RebuiltSpan(const DrawingPoint& from, const DrawingPoint& to, long double bulge) : a(from), b(to) {
    const long double dx = b.x - a.x, dy = b.y - a.y;
    const long double chord = std::hypot(dx, dy);
    if (bulge == 0 || chord == 0) return;
    straight = false;
    angle = 4 * std::atan(bulge);
    radius = chord / (2 * std::sin(std::fabs(angle) / 2));
    const long double turn = (angle > 0 ? 1 : -1) * (kPi - std::fabs(angle)) / 2;
    cx = a.x + (dx * std::cos(turn) - dy * std::sin(turn)) / chord * radius;
    cy = a.y + (dx * std::sin(turn) + dy * std::cos(turn)) / chord * radius;
    startAngle = std::atan2(a.y - cy, a.x - cx);
  }

  DrawingPoint At(long double u) const {
    if (straight) return {a.x + u * (b.x - a.x), a.y + u * (b.y - a.y), 0};
    return {cx + radius * std::cos(startAngle + angle * u), cy + radius * std::sin(startAngle + angle * u), 0};
  }

  // Off the circle by the radial gap where q lies in the arc's angle, else
  // the nearer end.
  long double DistanceFrom(const DrawingPoint& q) const;
};

std::vector<DrawingPoint> SampleSpan(const RebuiltSpan& span) {
  std::vector<DrawingPoint> samples;
  for (int i = 0; i <= kSamplesPerSpan; ++i) samples.push_back(span.At(static_cast<long double>(i) / kSamplesPerSpan));
  return samples;
}

long double DistanceToSegment(const DrawingPoint& q, const DrawingPoint& a, const DrawingPoint& b) {
  const long double dx = b.x - a.x, dy = b.y - a.y;
  const long double squared = dx * dx + dy * dy;
  const long double t = squared > 0 ? std::clamp(((q.x - a.x) * dx + (q.y - a.y) * dy) / squared, 0.0L, 1.0L) : 0;
  return std::hypot(q.x - a.x - t * dx, q.y - a.y - t * dy);
}

long double RebuiltSpan::DistanceFrom(const DrawingPoint& q) const {
  if (straight) return DistanceToSegment(q, a, b);
  long double turned = std::atan2(q.y - cy, q.x - cx) - startAngle;
  if (angle < 0) turned = -turned;
  turned = std::fmod(std::fmod(turned, 2 * kPi) + 2 * kPi, 2 * kPi);
  if (turned <= std::fabs(angle)) return std::fabs(std::hypot(q.x - cx, q.y - cy) - radius);
  return std::min(std::hypot(q.x - a.x, q.y - a.y), std::hypot(q.x - b.x, q.y - b.y));
}

// Distance from q to a polyline (consecutive points joined).
long double DistanceToPath(const DrawingPoint& q, const std::vector<DrawingPoint>& path) {
  long double nearest = INFINITY;
  for (std::size_t i = 0; i + 1 < path.size(); ++i) nearest = std::min(nearest, DistanceToSegment(q, path[i], path[i + 1]));
  return nearest;
}

std::vector<DrawingPoint> ClosedPath(const std::vector<DrawingPoint>& points) {
  std::vector<DrawingPoint> path = points;
  path.push_back(points.front());
  return path;
}

std::vector<RebuiltSpan> Rebuilt(const BulgeContour& fitted) {
  std::vector<RebuiltSpan> spans;
  for (std::size_t i = 0; i < fitted.size(); ++i) {
    spans.emplace_back(fitted[i].point, fitted[(i + 1) % fitted.size()].point, fitted[i].bulge);
  }
  return spans;
}

long double DistanceToSpans(const DrawingPoint& q, const std::vector<RebuiltSpan>& spans) {
  long double nearest = INFINITY;
  for (const RebuiltSpan& span : spans) nearest = std::min(nearest, span.DistanceFrom(q));
  return nearest;
}

// Points along every segment of the polyline, its vertices included.
std::vector<DrawingPoint> SampledPolyline(const std::vector<DrawingPoint>& points) {
  std::vector<DrawingPoint> samples;
  for (std::size_t i = 0; i < points.size(); ++i) {
    const DrawingPoint& a = points[i];
    const DrawingPoint& b = points[(i + 1) % points.size()];
    for (int k = 0; k < 16; ++k) samples.push_back({a.x + (b.x - a.x) * k / 16, a.y + (b.y - a.y) * k / 16, 0});
  }
  return samples;
}

// Where each fitted vertex is in the polyline, in the polyline's order.
std::vector<std::size_t> VertexIndices(const Shape& shape, const BulgeContour& fitted) {
  std::vector<std::size_t> indices;
  std::size_t from = 0;
  for (const BulgeVertex& v : fitted) {
    std::size_t found = shape.points.size();
    for (std::size_t k = 0; k < shape.points.size(); ++k) {
      const std::size_t i = (from + k) % shape.points.size();
      if (shape.points[i].x == v.point.x && shape.points[i].y == v.point.y) {
        found = i;
        break;
      }
    }
    EXPECT_LT(found, shape.points.size()) << "a vertex that is not the polyline's";
    indices.push_back(found);
    from = found + 1;
  }
  return indices;
}

class ArcFitTest : public testing::TestWithParam<FitCase> {};

TEST_P(ArcFitTest, ArcsKeepWithinTheToleranceBothWays) {
  const FitCase& c = GetParam();
  const Shape shape = c.shape();
  const BulgeContour fitted = FitArcs(shape.points, shape.arcAllowed, c.tolerance);
  // The coordinates are the polyline's; a bulge rounded to its sixth decimal
  // is what the fitter checked, so only the arithmetic's error is allowed.
  const long double allowed = c.tolerance * (1 + 1e-9L) + 1e-12L;
  const std::vector<RebuiltSpan> spans = Rebuilt(fitted);
  const std::vector<DrawingPoint> polyline = ClosedPath(shape.points);
  for (const RebuiltSpan& span : spans) {
    for (const DrawingPoint& p : SampleSpan(span)) ASSERT_LE(DistanceToPath(p, polyline), allowed) << p.x << "," << p.y;
  }
  for (const DrawingPoint& p : SampledPolyline(shape.points)) {
    ASSERT_LE(DistanceToSpans(p, spans), allowed) << p.x << "," << p.y;
  }
}

TEST_P(ArcFitTest, VerticesAreThePolylinesInOrder) {
  const FitCase& c = GetParam();
  const Shape shape = c.shape();
  const BulgeContour fitted = FitArcs(shape.points, shape.arcAllowed, c.tolerance);
  const std::vector<std::size_t> indices = VertexIndices(shape, fitted);
  // Once round: each index follows the one before, wrapping at most once.
  std::size_t wraps = 0;
  for (std::size_t k = 0; k < indices.size(); ++k) {
    if (indices[(k + 1) % indices.size()] <= indices[k]) ++wraps;
  }
  EXPECT_EQ(wraps, 1u);
  if (c.mostVertices) {
    EXPECT_LE(fitted.size(), c.mostVertices);
  }
  EXPECT_GE(fitted.size(), c.fewestVertices);
  for (const BulgeVertex& v : fitted) EXPECT_LE(std::fabs(v.bulge), 1);
}

TEST_P(ArcFitTest, SegmentsThatMayNotBeArcsStayAsTheyAre) {
  const FitCase& c = GetParam();
  const Shape shape = c.shape();
  const BulgeContour fitted = FitArcs(shape.points, shape.arcAllowed, c.tolerance);
  const std::vector<std::size_t> indices = VertexIndices(shape, fitted);
  const std::size_t n = shape.points.size();
  for (std::size_t i = 0; i < n; ++i) {
    if (shape.arcAllowed[(i + 1) % n]) continue;
    // The straight segment from point i: i is a vertex, the next one follows it, with no bulge.
    const auto at = std::find(indices.begin(), indices.end(), i);
    ASSERT_NE(at, indices.end()) << "point " << i << " starts a straight segment";
    const std::size_t k = static_cast<std::size_t>(at - indices.begin());
    EXPECT_EQ(indices[(k + 1) % indices.size()], (i + 1) % n);
    EXPECT_EQ(fitted[k].bulge, 0);
  }
}

TEST_P(ArcFitTest, BulgesHoldSixDecimals) {
  const FitCase& c = GetParam();
  const Shape shape = c.shape();
  for (const BulgeVertex& v : FitArcs(shape.points, shape.arcAllowed, c.tolerance)) {
    const long double steps = v.bulge / kBulgeStep;
    EXPECT_NEAR(static_cast<double>(steps), std::round(static_cast<double>(steps)), 1e-6);
  }
}

INSTANTIATE_TEST_SUITE_P(Shapes, ArcFitTest, testing::ValuesIn(kCases),
                         [](const testing::TestParamInfo<FitCase>& info) { return info.param.name; });

// The direction of travel decides the bulge's sign.
TEST(ArcFitDirection, CounterClockwiseArcsBulgePositive) {
  for (const bool clockwise : {false, true}) {
    const Shape shape = Ellipse(10, 10, 360, clockwise);
    for (const BulgeVertex& v : FitArcs(shape.points, shape.arcAllowed, 0.001L)) {
      EXPECT_EQ(v.bulge > 0, !clockwise);
      EXPECT_NE(v.bulge, 0);
    }
  }
}

// A half circle of points fitted in one piece: a bulge of one.
TEST(ArcFitDirection, HalfCircleIsBulgeOne) {
  Shape shape;
  AddEllipse(shape, 0, 0, 10, 10, 0, kPi, 180, true);
  AddPoint(shape, -10, 0, true);
  shape.arcAllowed[0] = false;  // the diameter back to the start
  const BulgeContour fitted = FitArcs(shape.points, shape.arcAllowed, 0.001L);
  ASSERT_EQ(fitted.size(), 2u);
  EXPECT_EQ(fitted[0].bulge, 1);
  EXPECT_EQ(fitted[1].bulge, 0);
}

}  // namespace
