/*
 * Scans a lettering text once, counting a line at each LF and throwing on the first control
 * character that is not part of a line break.
 */
#include "run/text_check.h"

#include <cstdio>
#include <string>

#include "engine/fields/errors.h"

namespace {

// C0 and C1 controls, DEL, and the Unicode line and paragraph separators.
bool IsControl(char16_t unit) {
  return unit < 0x20 || (unit >= 0x7F && unit <= 0x9F) || unit == 0x2028 || unit == 0x2029;
}

std::string CodeText(char16_t unit) {
  char text[8];
  std::snprintf(text, sizeof text, "U+%04X", static_cast<unsigned>(unit));
  return text;
}

}  // namespace

void CheckLetteringText(std::u16string_view text) {
  std::size_t line = 1;
  for (std::size_t i = 0; i < text.size(); ++i) {
    const char16_t unit = text[i];
    if (unit == u'\n') {
      ++line;
    } else if (IsControl(unit) && !(unit == u'\r' && i + 1 < text.size() && text[i + 1] == u'\n')) {
      throw ConversionError("the text holds the control character " + CodeText(unit) + " on line " +
                            std::to_string(line) + "; only line breaks may stand between its characters");
    }
  }
}
