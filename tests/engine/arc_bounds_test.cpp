// The box of an arc's bounding points is the box of the arc itself, checked
// against arcs of the unit circle whose extremes are known.

#include "engine/geometry/arc_bounds.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <numbers>
#include <string>

namespace {

// Axis-aligned box as the minimum and maximum x and y.
struct Box {
  long double minX, minY, maxX, maxY;
};

struct ArcCase {
  std::string name;
  DrawingPoint from, to;
  long double includedDegrees;  // positive counter-clockwise
  Box expected;
};

// The bulge is the tangent of a quarter of the included angle: degrees * pi / 720 is that quarter
// in radians, so 180 gives 1, -180 gives -1 and 0 gives a straight segment.
long double BulgeOf(long double degrees) { return std::tan(degrees * std::numbers::pi_v<long double> / 720); }

// Needs at least one point; the box starts at the first and widens over all of them.
Box BoxOf(const std::vector<DrawingPoint>& points) {
  Box box{points[0].x, points[0].y, points[0].x, points[0].y};
  for (const DrawingPoint& p : points) {
    box = {std::min(box.minX, p.x), std::min(box.minY, p.y), std::max(box.maxX, p.x), std::max(box.maxY, p.y)};
  }
  return box;
}

class ArcBounds : public testing::TestWithParam<ArcCase> {};

TEST_P(ArcBounds, BoxOfTheBoundingPointsIsTheArcsBox) {
  const ArcCase& c = GetParam();
  // Only the box of the returned points is compared, not the points themselves.
  const Box box = BoxOf(ArcBoundingPoints(c.from, c.to, BulgeOf(c.includedDegrees)));
  // The long doubles are compared as doubles to within 1e-12.
  EXPECT_NEAR(static_cast<double>(box.minX), static_cast<double>(c.expected.minX), 1e-12);
  EXPECT_NEAR(static_cast<double>(box.minY), static_cast<double>(c.expected.minY), 1e-12);
  EXPECT_NEAR(static_cast<double>(box.maxX), static_cast<double>(c.expected.maxX), 1e-12);
  EXPECT_NEAR(static_cast<double>(box.maxY), static_cast<double>(c.expected.maxY), 1e-12);
}

// The coordinates of the unit circle's points at 45 and 135 degrees.
const long double kHalfRoot2 = std::sqrt(2.0L) / 2;

// From (1, 0), 270 degrees counter-clockwise to (0, -1) passes (0, 1) and (-1, 0), so the box
// spans -1 to 1 both ways; the half circle clockwise passes (0, -1) instead of (0, 1).
INSTANTIATE_TEST_SUITE_P(
    UnitCircle, ArcBounds,
    testing::Values(
        ArcCase{"QuarterStaysBetweenItsEnds", {1, 0, 0}, {0, 1, 0}, 90, {0, 0, 1, 1}},
        ArcCase{"HalfCounterClockwiseRisesToTheTop", {1, 0, 0}, {-1, 0, 0}, 180, {-1, 0, 1, 1}},
        ArcCase{"HalfClockwiseDropsToTheBottom", {1, 0, 0}, {-1, 0, 0}, -180, {-1, -1, 1, 0}},
        ArcCase{"ThreeQuartersPassTopAndLeft", {1, 0, 0}, {0, -1, 0}, 270, {-1, -1, 1, 1}},
        ArcCase{"QuarterAcrossTheTop", {kHalfRoot2, kHalfRoot2, 0}, {-kHalfRoot2, kHalfRoot2, 0}, 90,
                {-kHalfRoot2, kHalfRoot2, kHalfRoot2, 1}},
        ArcCase{"StraightSegmentIsItsEnds", {0, 0, 0}, {3, -2, 0}, 0, {0, -2, 3, 0}}),
    [](const auto& info) { return info.param.name; });

}  // namespace
