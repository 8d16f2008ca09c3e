/*
 * Converts the option field texts: the spacing through the finite-number field parser, narrowed to
 * double, and the alignment by an exact word match.
 */
#include "engine/layout/layout_options.h"

#include <cmath>
#include <string>

#include "engine/fields/errors.h"
#include "engine/fields/number_field.h"
#include "engine/fields/utf16.h"

double ReadLineSpacing(std::u16string_view text) { return static_cast<double>(ParseFiniteField(text)); }

LineAlignment ReadLineAlignment(std::u16string_view text) {
  // The match is exact and case-sensitive, so "Left" or " left" is refused.
  if (text == u"left") return LineAlignment::kLeft;
  if (text == u"center") return LineAlignment::kCenter;
  if (text == u"right") return LineAlignment::kRight;
  throw ConversionError("'" + Utf16ToUtf8(text) + "' is not left, center or right");
}
