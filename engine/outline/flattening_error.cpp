/*
 * Estimates how far a glyph's flattened outline strays from its curves, once placed.
 * FlatteningError walks the native records contour by contour. A CurveWalk per contour carries the
 * current point and the largest |B''| / 8 bound met, measured in placed lengths. The largest bound
 * over all contours is then divided by the square of the division count. Under a stated tolerance,
 * the buffer is not read at all.
 */
#include "engine/outline/flattening_error.h"

#include <algorithm>
#include <cmath>
#include <optional>
#include <vector>

#include "engine/outline/native_outline.h"

namespace {

struct Vector {
  long double x = 0;
  long double y = 0;
};

Vector SecondDifference(Vector a, Vector b, Vector c) { return {a.x - 2 * b.x + c.x, a.y - 2 * b.y + c.y}; }

// The length of a glyph-unit vector once placed: the linear part of the
// placement (scale, width factor, shear).
long double PlacedLength(Vector d, const OutlineParams& params) {
  const long double s = params.scale;
  // Applies the placement's linear part [[s w, s o], [0, s]] to d, the same matrix whose largest
  // stretch curve_tolerance.cpp computes.
  const long double x = d.x * s * params.widthFactor + d.y * s * params.obliqueTangent;
  return std::hypot(x, d.y * s);
}

// The walk over one contour's records: the current point and the largest
// second difference met, already scaled to |B''| / 8.
class CurveWalk {
 public:
  CurveWalk(Vector start, const OutlineParams& params) : current_(start), params_(params) {}

  void Record(std::uint16_t type, std::span<const Vector> r) {
    if (r.empty()) return;
    if (type == native::kPrimQSpline) Quadratics(r);
    if (type == native::kPrimCSpline) Cubics(r);
    // The next record starts from this record's last point. Line records only move the current
    // point.
    current_ = r.back();
  }
  long double Largest() const { return largest_; }

 private:
  void Note(Vector d, long double factor) { largest_ = std::max(largest_, factor * PlacedLength(d, params_)); }

  void Quadratics(std::span<const Vector> r) {
    const auto midpoint = [](const Vector& a, const Vector& b) { return Vector{(a.x + b.x) / 2, (a.y + b.y) / 2}; };
    native::ForEachQuadraticPiece(current_, r, midpoint, [this](const Vector& s, const Vector& c, const Vector& e) {
      // A quadratic's B'' is 2·(second difference), so the bound is 2/8 of its placed length. For
      // example, a placed length of 4 gives 1.
      Note(SecondDifference(s, c, e), 2.0L / 8);
      return true;
    });
  }

  void Cubics(std::span<const Vector> r) {
    native::ForEachCubicPiece(current_, r, [this](const Vector& s, const Vector& c1, const Vector& c2, const Vector& e) {
      // A cubic's B'' runs linearly between 6 times these two second differences, so the larger of
      // the two bounds it everywhere.
      Note(SecondDifference(s, c1, c2), 6.0L / 8);
      Note(SecondDifference(c1, c2, e), 6.0L / 8);
      return true;
    });
  }

  Vector current_;
  const OutlineParams& params_;
  long double largest_ = 0;
};

Vector ToVector(native::FixedPoint p) { return {native::FixedToDouble(p.x), native::FixedToDouble(p.y)}; }

}  // namespace

long double FlatteningError(std::span<const std::uint8_t> buffer, const OutlineParams& params) {
  // The flattening keeps to this share of the tolerance, so there is nothing to measure.
  if (params.tolerance > 0) return static_cast<long double>(params.tolerance) * params.flatteningShare;
  long double largest = 0;
  std::optional<CurveWalk> walk;
  std::vector<Vector> points;
  // Runs before each new contour and once after the last, so every contour's largest counts.
  const auto endContour = [&] {
    if (walk) largest = std::max(largest, walk->Largest());
  };
  native::WalkRecords(
      buffer,
      [&](native::FixedPoint start) {
        endContour();
        walk.emplace(ToVector(start), params);
      },
      [&](std::uint16_t type, std::span<const native::FixedPoint> record) {
        points.clear();
        for (const native::FixedPoint& p : record) points.push_back(ToVector(p));
        walk->Record(type, points);
        return true;
      });
  endContour();
  // n equal steps shrink the error by n^2; no division leaves the chord of the whole piece.
  const long double n = std::max(params.divisionCount, 1);
  // For example, a division count of 4 and a largest value of 0.8 give 0.05. A count of 0 or below
  // leaves the value undivided.
  return largest / (n * n);
}
