/*
 * Turns number-field text into long double or 32-bit integer values and throws ConversionError
 * quoting the text when it fails. Floats are read by ReadPlainNumber, and ParseFiniteField also
 * limits them to the range of a double. Integers go through ReadIntegerText: the field is trimmed
 * of spaces, must be ASCII and loses one leading plus, and then from_chars must consume all of it.
 */
#include "engine/fields/number_field.h"

#include <charconv>
#include <cmath>
#include <limits>
#include <string>

#include "engine/fields/plain_number.h"
#include "engine/fields/errors.h"
#include "engine/fields/utf16.h"

namespace {

// The ASCII text of a field without surrounding blanks; false when the field
// holds anything outside ASCII.
bool AsciiTrimmed(std::u16string_view text, std::string& out) {
  // Only the space character counts as a blank here, not tabs.
  std::size_t first = 0, last = text.size();
  while (first < last && text[first] == u' ') ++first;
  while (last > first && text[last - 1] == u' ') --last;
  out.clear();
  for (std::size_t i = first; i < last; ++i) {
    // Any unit of 0x80 or above, surrogates included, makes the field fail.
    if (text[i] >= 0x80) return false;
    out += static_cast<char>(text[i]);
  }
  return true;
}

// from_chars takes no leading '+'; a field may carry one.
std::string_view WithoutPlus(const std::string& s) {
  std::string_view v = s;
  // A plus followed by another sign stays, so "+-5" and "++5" fail in from_chars; a lone "+" stays
  // as well and fails.
  if (v.size() > 1 && v[0] == '+' && v[1] != '-' && v[1] != '+') v.remove_prefix(1);
  return v;
}

[[noreturn]] void Reject(std::u16string_view text, const char* kind) {
  throw ConversionError("'" + Utf16ToUtf8(text) + "' is not a valid " + kind + " value");
}

}  // namespace

long double ParseFloatField(std::u16string_view text) {
  long double value = 0;
  if (!ReadPlainNumber(text, value)) Reject(text, "floating point");
  return value;
}

long double ParseFiniteField(std::u16string_view text) {
  const long double value = ParseFloatField(text);
  // The negated comparison also rejects NaN. Values beyond double's range fail here even though a
  // long double holds them.
  if (!(std::fabs(value) <= std::numeric_limits<double>::max())) {
    throw ConversionError("'" + Utf16ToUtf8(text) + "' is not a finite number");
  }
  return value;
}

std::int32_t ParseIntegerField(std::u16string_view text) {
  std::int32_t value = 0;
  if (!ReadIntegerText(text, value)) Reject(text, "integer");
  return value;
}

bool ReadIntegerText(std::u16string_view text, std::int32_t& value) {
  std::string ascii;
  if (!AsciiTrimmed(text, ascii)) return false;
  const std::string_view v = WithoutPlus(ascii);
  std::int32_t read = 0;
  const auto [end, ec] = std::from_chars(v.data(), v.data() + v.size(), read);
  // An empty field is refused. from_chars reports a value outside 32 bits as an error, and
  // characters left after the digits fail the end check.
  if (v.empty() || ec != std::errc() || end != v.data() + v.size()) return false;
  value = read;
  return true;
}
