// The plane geometry helpers, one table: the call, the expected outcome, and
// how far x may stray (0: exact; y and z are always exact).

#include "engine/geometry/plane_geometry.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <numbers>
#include <string>

namespace {

constexpr long double kPi = std::numbers::pi_v<long double>;

// What one call gave: a point (with found for IntersectSegments) or, for the
// scalar operations, a value in x.
struct Outcome {
  bool found = true;
  long double x = 0, y = 0, z = 0;
};

struct GeometryCase {
  std::string name;
  std::function<Outcome()> run;
  Outcome expected;
  long double xTolerance = 0;  // y and z are always exact
};

Outcome Point(const DrawingPoint& p) { return {true, p.x, p.y, p.z}; }
Outcome Value(long double v) { return {true, v, 0, 0}; }

// An untouched output point keeps these values.
constexpr DrawingPoint kSentinel{111, 222, 333};
constexpr Outcome kNotFound{false, 111, 222, 333};

Outcome Intersect(DrawingPoint p1, DrawingPoint p2, DrawingPoint p3, DrawingPoint p4, bool segmentsOnly = true) {
  DrawingPoint r = kSentinel;
  const bool found = IntersectSegments(p1, p2, p3, p4, segmentsOnly, r);
  return {found, r.x, r.y, r.z};
}

// The angle of a step in [0, 2pi), from atan2 rather than the quadrant table.
long double Atan2Angle(long double dy, long double dx) {
  const long double a = std::atan2(dy, dx);
  return a < 0 ? a + 2 * kPi : a;
}

const DrawingPoint kBase{10, 20, 3};
const DrawingPoint kO{0, 0, 0};

const GeometryCase kCases[] = {
    // PolarPoint: the axis shortcuts move one coordinate only, exactly.
    {"PolarAngle0NegativeDistance", [] { return Point(PolarPoint(kBase, 0.0, -0.00001)); },
     {true, 10 + static_cast<long double>(-0.00001), 20, 3}},
    {"PolarHalfPi", [] { return Point(PolarPoint(kBase, std::numbers::pi / 2, 5)); }, {true, 10, 25, 3}},
    {"PolarPi", [] { return Point(PolarPoint(kBase, std::numbers::pi, 5)); }, {true, 5, 20, 3}},
    {"PolarThreeHalvesPi", [] { return Point(PolarPoint(kBase, 3 * std::numbers::pi / 2, 5)); },
     {true, 10, 15, 3}},
    // 2pi and -pi/2 are no shortcuts: the trigonometric rounding shows in the bits.
    {"PolarTwoPiGeneral", [] { return Point(PolarPoint(kBase, 2 * std::numbers::pi, 5)); },
     {true, 10 + 5 * std::cos(static_cast<long double>(2 * std::numbers::pi)),
      20 + 5 * std::sin(static_cast<long double>(2 * std::numbers::pi)), 3}},
    {"PolarMinusHalfPiGeneral", [] { return Point(PolarPoint(kBase, -std::numbers::pi / 2, 5)); },
     {true, 10 + 5 * std::cos(static_cast<long double>(-std::numbers::pi / 2)), 15, 3}},
    {"PolarGeneralAngle", [] { return Point(PolarPoint(kBase, 1.0, 2)); },
     {true, 10 + 2 * std::cos(1.0L), 20 + 2 * std::sin(1.0L), 3}},
    // PointDistance ignores z.
    {"Distance345", [] { return Value(PointDistance({0, 0, 0}, {3, 4, 99})); }, Value(5)},
    // Along a horizontal line: the root of the rounded square, bit for bit.
    {"DistanceAlongAHorizontalLine", [] { return Value(PointDistance({0.1L, 7, 0}, {-123.456789L, 7, 0})); },
     Value(std::sqrt((0.1L + 123.456789L) * (0.1L + 123.456789L)))},
    {"DistanceAlongAHorizontalLineTiny", [] { return Value(PointDistance({1e-9L / 3, -2, 0}, {0, -2, 0})); },
     Value(std::sqrt((1e-9L / 3) * (1e-9L / 3)))},
    // PointAngle: the vertical snap comes first; coincident points point down.
    {"AngleCoincident", [] { return Value(PointAngle(kO, kO)); }, Value(3 * kPi / 2)},
    {"AngleNearlyUp", [] { return Value(PointAngle(kO, {1e-6L, 5, 0})); }, Value(kPi / 2)},
    {"AngleNearlyDown", [] { return Value(PointAngle(kO, {1e-6L, -5, 0})); }, Value(3 * kPi / 2)},
    {"AngleNearlyRight", [] { return Value(PointAngle(kO, {5, 1e-6L, 0})); }, Value(0)},
    {"AngleNearlyLeft", [] { return Value(PointAngle(kO, {-5, 1e-6L, 0})); }, Value(kPi)},
    {"AngleTinyStepIsVertical", [] { return Value(PointAngle(kO, {1e-6L, -1e-6L, 0})); }, Value(3 * kPi / 2)},
    {"AngleQuadrant3", [] { return Value(PointAngle(kO, {-1, -1, 0})); }, Value(5 * kPi / 4), 1e-18L},
    {"AngleQuadrant1", [] { return Value(PointAngle(kO, {1, 2, 0})); }, Value(Atan2Angle(2, 1)), 1e-18L},
    {"AngleQuadrant2", [] { return Value(PointAngle(kO, {-1, 2, 0})); }, Value(Atan2Angle(2, -1)), 1e-18L},
    {"AngleQuadrant4", [] { return Value(PointAngle(kO, {1, -2, 0})); }, Value(Atan2Angle(-2, 1)), 1e-18L},
    // IntersectSegments: near ends excluded, far ends included.
    {"CrossInside", [] { return Intersect({0, 0, 0}, {10, 0, 0}, {5, -5, 0}, {5, 5, 0}); }, {true, 5, 0, 0}},
    {"CrossAtP1", [] { return Intersect({0, 0, 0}, {10, 0, 0}, {0, -5, 0}, {0, 5, 0}); }, kNotFound},
    {"CrossAtP2", [] { return Intersect({0, 0, 0}, {10, 0, 0}, {10, -5, 0}, {10, 5, 0}); }, {true, 10, 0, 0}},
    {"CrossAtP3", [] { return Intersect({0, 0, 0}, {10, 0, 0}, {5, 0, 0}, {5, 5, 0}); }, kNotFound},
    {"CrossAtP4", [] { return Intersect({0, 0, 0}, {10, 0, 0}, {5, -5, 0}, {5, 0, 0}); }, {true, 5, 0, 0}},
    {"LinesBeyondSegment", [] { return Intersect({0, 0, 0}, {10, 0, 0}, {20, -5, 0}, {20, 5, 0}, false); },
     {true, 20, 0, 0}},
    {"SegmentsMissing", [] { return Intersect({0, 0, 0}, {10, 0, 0}, {20, -5, 0}, {20, 5, 0}); }, kNotFound},
    {"Parallel", [] { return Intersect({0, 0, 0}, {10, 0, 0}, {0, 1, 0}, {10, 1, 0}, false); }, kNotFound},
    // The second segment crosses in its middle; its length sets the determinant.
    {"DeterminantAtLimit",
     [] { return Intersect({0, 0, 0}, {1, 0, 0}, {0.5, 1e-12L / 2, 0}, {0.5, -1e-12L / 2, 0}); }, kNotFound},
    {"DeterminantAboveLimit",
     [] { return Intersect({0, 0, 0}, {1, 0, 0}, {0.5, 1e-12L, 0}, {0.5, -1e-12L, 0}); }, {true, 0.5, 0, 0}},
    {"ResultCarriesP1Z", [] { return Intersect({0, 0, 7}, {10, 0, 8}, {5, -5, 9}, {5, 5, 10}); }, {true, 5, 0, 7}},
    // Along a horizontal first segment y is p1's exactly, whatever the second segment.
    {"HorizontalFirstKeepsY",
     [] { return Intersect({-200, 0.1L, 0}, {400, 0.1L, 0}, {1.0L / 3, -7, 0}, {2.0L / 3, 9, 0}); },
     {true, 1.0L / 3 + (0.1L + 7) / 16 * (1.0L / 3), 0.1L, 0}, 1e-15L},
};

void PrintTo(const GeometryCase& c, std::ostream* os) { *os << c.name; }

class PlaneGeometry : public testing::TestWithParam<GeometryCase> {};

TEST_P(PlaneGeometry, GivesTheExpectedOutcome) {
  const GeometryCase& c = GetParam();
  const Outcome got = c.run();
  ASSERT_EQ(got.found, c.expected.found);
  EXPECT_LE(std::fabs(got.x - c.expected.x), c.xTolerance) << static_cast<double>(got.x);
  EXPECT_EQ(got.y, c.expected.y);
  EXPECT_EQ(got.z, c.expected.z);
}

INSTANTIATE_TEST_SUITE_P(Cases, PlaneGeometry, testing::ValuesIn(kCases),
                         [](const testing::TestParamInfo<GeometryCase>& info) { return info.param.name; });

}  // namespace
