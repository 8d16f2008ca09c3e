/*
 * Parses region option texts into distances, miter limits and joins, throwing ConversionError with
 * the text quoted when a value is out of range or names no join.
 */
#include "engine/region_options.h"

#include <cmath>
#include <limits>

#include "engine/errors.h"
#include "engine/number_field.h"
#include "engine/utf16.h"

namespace {

std::string Quoted(std::u16string_view text) { return "'" + Utf16ToUtf8(text) + "'"; }

// The library works in doubles: a larger number is no distance it can offset by.
long double ReadFiniteNumber(std::u16string_view text) {
  const long double value = ParseFloatField(text);
  // Rejects infinities and NaN, and also finite long doubles beyond the largest double, which a
  // later cast to double could not hold.
  if (!std::isfinite(value) || std::fabs(value) > std::numeric_limits<double>::max()) {
    throw ConversionError(Quoted(text) + " is not a finite number");
  }
  return value;
}

}  // namespace

long double ReadRegionDistance(std::u16string_view text) { return ReadFiniteNumber(text); }

double ReadMiterLimit(std::u16string_view text) {
  const long double value = ReadFiniteNumber(text);
  // Input is already finite here, so this rejects only values below 1.
  if (!(value >= 1)) throw ConversionError(Quoted(text) + " is below 1: a miter limit is 1 or more");
  return static_cast<double>(value);
}

OffsetJoin ReadOffsetJoin(std::u16string_view text) {
  if (text == u"round") return OffsetJoin::kRound;
  if (text == u"miter") return OffsetJoin::kMiter;
  if (text == u"square") return OffsetJoin::kSquare;
  throw ConversionError(Quoted(text) + " is not a join: round, miter or square");
}
