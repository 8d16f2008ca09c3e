/*
 * Reads tolerances from field text and derives the tolerance the outline reader flattens to in
 * cell units. ReadToleranceForHeight adds a height check on top of ReadTolerance. CellTolerance
 * and CheckCellTolerance share one unrounded value: the run's tolerance times its flattening
 * share, divided by the placement's largest stretch. The check refuses a value below twice
 * kFixedRounding, so once it has passed, CellTolerance (which takes off one kFixedRounding) stays
 * at least kFixedRounding.
 */
#include "engine/outline/curve_tolerance.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <string>

#include "engine/fields/errors.h"
#include "engine/fields/number_field.h"
#include "engine/fields/utf16.h"

namespace {

std::string Quoted(std::u16string_view text) { return "'" + Utf16ToUtf8(text) + "'"; }

std::string Number(long double v) {
  char text[64];
  std::snprintf(text, sizeof text, "%Lg", v);
  return text;
}

}  // namespace

double ReadTolerance(std::u16string_view text) {
  const long double value = ParseFiniteField(text);
  // The negated test refuses a NaN as well as 0 and negatives.
  if (!(value > 0)) {
    throw ConversionError(Quoted(text) + " is not above 0: a tolerance is the largest distance the contours may "
                                         "keep from the font's curves");
  }
  return static_cast<double>(value);
}

double ReadToleranceForHeight(std::u16string_view text, long double height) {
  const double tolerance = ReadTolerance(text);
  const long double finest = kFinestToleranceShare * std::fabs(height);
  if (tolerance < finest) {
    throw ConversionError(Quoted(text) + " is too fine for the height " + Number(height) +
                          ": a tolerance is at least a millionth of the height (" + Number(finest) + ")");
  }
  return tolerance;
}

namespace {

// The largest singular value of the placement's linear part
// [[s w, s o], [0, s]]: how much it lengthens a vector at most.
long double LargestStretch(const OutlineParams& params) {
  const long double s = params.scale, a = s * params.widthFactor, b = s * params.obliqueTangent;
  const long double sum = a * a + b * b + s * s, determinant = a * s;
  // Largest singular value of a 2×2 matrix: sqrt((S + sqrt(S² − 4 det²)) / 2), where S is the sum
  // of the squared entries. The max with 0 keeps rounding from giving a negative radicand. For
  // example, s = 1, w = 1, o = 0 gives S = 2 and det = 1, so the stretch is 1.
  return std::sqrt((sum + std::sqrt(std::max(0.0L, sum * sum - 4 * determinant * determinant))) / 2);
}

long double UnroundedCellTolerance(const OutlineParams& params) {
  return static_cast<long double>(params.tolerance) * params.flatteningShare / LargestStretch(params);
}

}  // namespace

long double CellTolerance(const OutlineParams& params) {
  // Matches the header's 0 without a tolerance, and avoids dividing a zero or negative tolerance.
  if (!(params.tolerance > 0)) return 0;
  return UnroundedCellTolerance(params) - kFixedRounding;
}

void CheckCellTolerance(const OutlineParams& params) {
  if (!(params.tolerance > 0)) return;
  const long double cell = UnroundedCellTolerance(params);
  // Negated so that a NaN is refused too.
  if (!(cell >= 2 * kFixedRounding)) {
    throw ToleranceError(Number(params.tolerance) + " is too fine for this height, width factor and oblique angle: "
                         "the font's outline coordinates are not that precise");
  }
}

// For example, a height of -8 gives 0.002.
double ArcsTolerance(long double height) { return static_cast<double>(std::fabs(height) / kArcsToleranceDivisor); }
