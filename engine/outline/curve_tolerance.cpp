#include "engine/outline/curve_tolerance.h"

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

double ArcsTolerance(long double height) { return static_cast<double>(std::fabs(height) / kArcsToleranceDivisor); }
