/*
 * Turns option texts into region settings: each reader parses a finite number or a join name, and
 * throws ConversionError with the text quoted as UTF-8 in single quotes when the value is out of
 * its range.
 */
#include "engine/region/region_options.h"

#include <cmath>

#include "engine/fields/errors.h"
#include "engine/fields/number_field.h"
#include "engine/fields/utf16.h"

namespace {

std::string Quoted(std::u16string_view text) { return "'" + Utf16ToUtf8(text) + "'"; }

}  // namespace

long double ReadRegionDistance(std::u16string_view text) { return ParseFiniteField(text); }

long double ReadBorderDistance(std::u16string_view text) {
  const long double value = ParseFiniteField(text);
  // The negated test makes 0, negatives and any value that fails the comparison throw; only values
  // above 0 pass.
  if (!(value > 0)) throw ConversionError(Quoted(text) + " is not above 0: a border is a ring outside the letters");
  return value;
}

double ReadMiterLimit(std::u16string_view text) {
  const long double value = ParseFiniteField(text);
  if (!(value >= 1)) throw ConversionError(Quoted(text) + " is below 1: a miter limit is 1 or more");
  return static_cast<double>(value);
}

OffsetJoin ReadOffsetJoin(std::u16string_view text) {
  if (text == u"round") return OffsetJoin::kRound;
  if (text == u"miter") return OffsetJoin::kMiter;
  if (text == u"square") return OffsetJoin::kSquare;
  throw ConversionError(Quoted(text) + " is not a join: round, miter or square");
}
