/*
 * Reads the layout options' line spacing and alignment from typed text, throwing ConversionError
 * for a non-finite spacing or an unrecognised alignment word.
 */
#include "engine/layout_options.h"

#include <cmath>
#include <string>

#include "engine/errors.h"
#include "engine/number_field.h"
#include "engine/utf16.h"

double ReadLineSpacing(std::u16string_view text) {
  const long double value = ParseFloatField(text);
  if (!std::isfinite(static_cast<double>(value))) throw ConversionError("needs a finite number");
  return static_cast<double>(value);
}

LineAlignment ReadLineAlignment(std::u16string_view text) {
  // Matching is exact and case-sensitive, so "Left" or " left" falls through to the error.
  if (text == u"left") return LineAlignment::kLeft;
  if (text == u"center") return LineAlignment::kCenter;
  if (text == u"right") return LineAlignment::kRight;
  throw ConversionError("'" + Utf16ToUtf8(text) + "' is not left, center or right");
}
