/*
 * Finds the highest y a native outline reaches by walking its records with WalkRecords and
 * carrying the current point from one record to the next. Lines contribute their points. Each
 * quadratic or cubic piece contributes its end and any turning point inside it, found where the
 * derivative of y is zero, so the top is exact for any flattening. The top starts at 0, so an
 * outline wholly below 0 yields 0.
 */
#include "engine/outline/outline_top.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "engine/outline/native_outline.h"

namespace {

long double Y(native::FixedPoint p) { return native::FixedToDouble(p.y); }

// The highest point of y(t) = (1-t)^2 s + 2t(1-t) c + t^2 e inside the piece.
long double QuadraticTurn(long double s, long double c, long double e) {
  const long double bend = s - 2 * c + e;
  // A zero bend makes y linear in t, so there is no interior maximum; returning s lets the
  // caller's max with e decide.
  if (bend == 0) return s;
  // For example, s = 0, c = 2, e = 1 gives bend -3 and t = 2/3, which lies inside the piece, so y
  // = 8/9 + 4/9 = 4/3.
  const long double t = (s - c) / bend;
  if (!(t > 0 && t < 1)) return s;
  return (1 - t) * (1 - t) * s + 2 * t * (1 - t) * c + t * t * e;
}

long double CubicAt(long double s, long double c1, long double c2, long double e, long double t) {
  const long double u = 1 - t;
  return s * u * u * u + 3 * c1 * t * u * u + 3 * c2 * t * t * u + e * t * t * t;
}

// Where y'(t) = 3 (a t^2 + b t + c) vanishes inside the piece.
long double CubicTurns(long double s, long double c1, long double c2, long double e) {
  const long double a = e - 3 * c2 + 3 * c1 - s, b = 2 * (c2 - 2 * c1 + s), c = c1 - s;
  long double top = s;
  auto consider = [&](long double t) {
    if (t > 0 && t < 1) top = std::max(top, CubicAt(s, c1, c2, e, t));
  };
  // With a zero the derivative is linear and has its one root at -c/b. If b is zero as well, y has
  // no turning point.
  if (a == 0) {
    if (b != 0) consider(-c / b);
    return top;
  }
  const long double discriminant = b * b - 4 * a * c;
  if (discriminant < 0) return top;
  const long double root = std::sqrt(discriminant);
  consider((-b + root) / (2 * a));
  consider((-b - root) / (2 * a));
  return top;
}

}  // namespace

double OutlineTop(std::span<const std::uint8_t> buffer) {
  long double top = 0, current = 0;
  std::vector<long double> ys;
  auto note = [&](long double y) { top = std::max(top, y); };
  native::WalkRecords(
      buffer, [&](native::FixedPoint start) { note(current = Y(start)); },
      [&](std::uint16_t type, std::span<const native::FixedPoint> r) {
        // Refusing an unknown type ends this contour's walk.
        if (type != native::kPrimLine && type != native::kPrimQSpline && type != native::kPrimCSpline) return false;
        if (r.empty()) return true;
        ys.clear();
        for (const native::FixedPoint& p : r) ys.push_back(Y(p));
        if (type == native::kPrimQSpline) {
          const auto midpoint = [](long double a, long double b) { return (a + b) / 2; };
          native::ForEachQuadraticPiece(current, std::span<const long double>(ys), midpoint,
                                        [&](long double s, long double c, long double e) {
                                          note(std::max(QuadraticTurn(s, c, e), e));
                                          return true;
                                        });
        } else if (type == native::kPrimCSpline) {
          native::ForEachCubicPiece(current, std::span<const long double>(ys),
                                    [&](long double s, long double c1, long double c2, long double e) {
                                      note(std::max(CubicTurns(s, c1, c2, e), e));
                                      return true;
                                    });
        } else {
          for (long double y : ys) note(y);
        }
        // The record's last point starts the first piece of the next record.
        current = ys.back();
        return true;
      });
  return static_cast<double>(top);
}
