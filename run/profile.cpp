/*
 * Holds the value rules shared by every Profile implementation. Reads go through ReadValue and are
 * cut to the length limit. Integers are tried as hexadecimal first and then as decimal, and
 * booleans are read as integers. Writes turn numbers into decimal text before WriteValue stores
 * them.
 */
#include "run/profile.h"

#include <charconv>
#include <string>

#include "engine/fields/number_field.h"

namespace {

// "0x" and up to eight hexadecimal digits; the bits are taken as a signed
// 32-bit value, so "0xFFFFFFFF" reads as -1.
bool ReadHexadecimal(std::u16string_view text, std::int32_t& value) {
  if (!text.starts_with(u"0x") && !text.starts_with(u"0X")) return false;
  std::string digits;
  for (const char16_t unit : text.substr(2)) {
    // A unit above ASCII can never be a hex digit, so it fails here rather than being narrowed to
    // a char that might read as one.
    if (unit >= 0x80) return false;
    digits += static_cast<char>(unit);
  }
  std::uint32_t bits = 0;
  const auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), bits, 16);
  // Empty digits, a value over 32 bits or trailing non-hex text all fail and leave value
  // untouched, so the caller's fallback survives.
  if (digits.empty() || error != std::errc() || end != digits.data() + digits.size()) return false;
  // For example, 0x80000000 gives bits 2147483648, which wraps to -2147483648.
  value = static_cast<std::int32_t>(bits);
  return true;
}

std::u16string DecimalText(std::int32_t value) {
  const std::string digits = std::to_string(value);
  return {digits.begin(), digits.end()};
}

}  // namespace

std::u16string Profile::ReadText(std::u16string_view section, std::u16string_view key,
                                 std::u16string_view fallback) {
  std::u16string value = ReadValue(section, key, fallback);
  if (value.size() > kMaxProfileValueUnits) value.resize(kMaxProfileValueUnits);
  return value;
}

std::int32_t Profile::ReadInteger(std::u16string_view section, std::u16string_view key, std::int32_t fallback) {
  const std::u16string text = ReadText(section, key, u"");
  std::int32_t value = fallback;
  // The decimal reader gets the same text with value still holding the fallback.
  if (!ReadHexadecimal(text, value)) ReadIntegerText(text, value);
  return value;
}

bool Profile::ReadBool(std::u16string_view section, std::u16string_view key, bool fallback) {
  // The fallback goes in as 1 or 0, so a missing value keeps it, while a stored 2 or -1 also reads
  // true.
  return ReadInteger(section, key, fallback ? 1 : 0) != 0;
}

void Profile::WriteText(std::u16string_view section, std::u16string_view key, std::u16string_view value) {
  WriteValue(section, key, value);
}

void Profile::WriteInteger(std::u16string_view section, std::u16string_view key, std::int32_t value) {
  WriteValue(section, key, DecimalText(value));
}

void Profile::WriteBool(std::u16string_view section, std::u16string_view key, bool value) {
  WriteValue(section, key, value ? u"1" : u"0");
}
