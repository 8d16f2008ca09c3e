#include "engine/geometry/plane_geometry.h"

#include <cmath>
#include <numbers>

namespace {

constexpr long double kPi = std::numbers::pi_v<long double>;
constexpr long double kHalfPi = kPi / 2;
constexpr long double kThreeHalvesPi = 3 * kPi / 2;

// Smaller steps than this snap a direction onto an axis.
constexpr long double kAxisSnap = 0.00001L;
// Determinants up to this magnitude mean parallel; positions along a segment
// below it are the excluded near end.
constexpr long double kParallelLimit = 1e-12L;
constexpr long double kNearEndBound = 1e-12L;

// The angle's quadrant from the signs of the step, a = |atan(dy/dx)|.
long double AngleInQuadrant(long double dx, long double dy, long double a) {
  if (dx > 0) return dy > 0 ? a : 2 * kPi - a;
  return dy > 0 ? kPi - a : kPi + a;
}

// The axis constants compare at the angle's own precision, so an angle that
// arrived as pi/2 rounded to a double still takes the exact shortcut.
bool IsAxisAngle(double angle) {
  return angle == 0.0 || angle == static_cast<double>(kHalfPi) || angle == static_cast<double>(kPi) ||
         angle == static_cast<double>(kThreeHalvesPi);
}

}  // namespace

PolarDirection DirectionOf(double angle) {
  if (IsAxisAngle(angle)) return {angle};
  const long double a = angle;
  return {angle, std::cos(a), std::sin(a)};
}

DrawingPoint PolarPoint(const DrawingPoint& base, double angle, double distance) {
  return PolarPoint(base, DirectionOf(angle), distance);
}

DrawingPoint PolarPoint(const DrawingPoint& base, const PolarDirection& direction, double distance) {
  const long double d = distance;
  const double angle = direction.angle;
  DrawingPoint r = base;
  if (angle == 0.0) {
    r.x = base.x + d;
  } else if (angle == static_cast<double>(kHalfPi)) {
    r.y = base.y + d;
  } else if (angle == static_cast<double>(kPi)) {
    r.x = base.x - d;
  } else if (angle == static_cast<double>(kThreeHalvesPi)) {
    r.y = base.y - d;
  } else {
    r.x = base.x + d * direction.cos;
    r.y = base.y + d * direction.sin;
  }
  return r;
}

long double PointDistance(const DrawingPoint& a, const DrawingPoint& b) {
  const long double dy = a.y - b.y;
  const long double dx = a.x - b.x;
  // Points on one horizontal line, as the crossings of a scan line are: in
  // binary arithmetic the square root of a rounded square is the magnitude
  // itself, so the root is spared without changing a bit.
  if (dy == 0) return std::fabs(dx);
  return std::sqrt(dy * dy + dx * dx);
}

long double PointAngle(const DrawingPoint& from, const DrawingPoint& to) {
  const long double dx = to.x - from.x;
  const long double dy = to.y - from.y;
  if (std::fabs(dx) < kAxisSnap) return to.y > from.y ? kHalfPi : kThreeHalvesPi;
  if (std::fabs(dy) < kAxisSnap) return to.x > from.x ? 0.0L : kPi;
  return AngleInQuadrant(dx, dy, std::fabs(std::atan(dy / dx)));
}

bool IntersectSegments(const DrawingPoint& p1, const DrawingPoint& p2, const DrawingPoint& p3,
                       const DrawingPoint& p4, bool segmentsOnly, DrawingPoint& r) {
  const long double dx1 = p2.x - p1.x, dy1 = p2.y - p1.y;
  const long double dx2 = p4.x - p3.x, dy2 = p4.y - p3.y;
  const long double den = dx2 * dy1 - dx1 * dy2;
  if (std::fabs(den) <= kParallelLimit) return false;
  const long double wx = p3.x - p1.x, wy = p3.y - p1.y;
  const long double t = (wy * dx2 - wx * dy2) / den;
  const long double u = (wy * dx1 - wx * dy1) / den;
  const bool onBoth = kNearEndBound <= u && u <= 1 && kNearEndBound <= t && t <= 1;
  if (!onBoth && segmentsOnly) return false;
  // From the first segment: a horizontal p1-p2 yields r.y == p1.y exactly.
  r = {p1.x + t * dx1, p1.y + t * dy1, p1.z};
  return true;
}
