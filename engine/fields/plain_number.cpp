#include "engine/fields/plain_number.h"

#include <cerrno>
#include <cstdlib>
#include <optional>
#include <string>

namespace {

// ±digits × 10^exponent, digits without leading or trailing zeros.
struct Decimal {
  bool negative = false;
  std::string digits;
  long long exponent = 0;
};

// The written exponent stops growing here. The digits of a text can shift it
// by no more than the text's length, so the sum stays far outside the range
// of any floating type.
constexpr long long kExponentCap = 100'000'000'000'000'000;
// Powers of ten that the 64-bit mantissa of the extended type holds exactly.
constexpr int kExactPowers = 27;
constexpr std::size_t kExactDigits = 19;

bool IsDigit(char c) { return c >= '0' && c <= '9'; }

// The text without surrounding blanks, as ASCII; any other unit becomes '?',
// which no number holds.
std::string_view WithoutBlanks(std::u16string_view text, std::string& ascii) {
  while (!text.empty() && text.front() == u' ') text.remove_prefix(1);
  while (!text.empty() && text.back() == u' ') text.remove_suffix(1);
  for (const char16_t unit : text) ascii += unit < 0x80 ? static_cast<char>(unit) : '?';
  return ascii;
}

bool ReadSign(std::string_view& text) {
  const bool negative = text.starts_with('-');
  if (negative || text.starts_with('+')) text.remove_prefix(1);
  return negative;
}

// Digits before and after the period; false when there are none at all.
bool ReadMantissa(std::string_view& text, Decimal& number) {
  bool anyDigit = false, afterPeriod = false;
  for (; !text.empty(); text.remove_prefix(1)) {
    const char c = text.front();
    if (c == '.' && !afterPeriod) {
      afterPeriod = true;
      continue;
    }
    if (!IsDigit(c)) break;
    anyDigit = true;
    if (afterPeriod) --number.exponent;
    if (c != '0' || !number.digits.empty()) number.digits += c;
  }
  return anyDigit;
}

bool ReadExponent(std::string_view text, Decimal& number) {
  if (text.empty()) return true;
  if (text.front() != 'e' && text.front() != 'E') return false;
  text.remove_prefix(1);
  const bool negative = ReadSign(text);
  if (text.empty()) return false;
  long long exponent = 0;
  for (const char c : text) {
    if (!IsDigit(c)) return false;
    if (exponent < kExponentCap) exponent = exponent * 10 + (c - '0');
  }
  number.exponent += negative ? -exponent : exponent;
  return true;
}

std::optional<Decimal> ParseDecimal(std::string_view text) {
  Decimal number;
  number.negative = ReadSign(text);
  if (!ReadMantissa(text, number) || !ReadExponent(text, number)) return std::nullopt;
  while (!number.digits.empty() && number.digits.back() == '0') {
    number.digits.pop_back();
    ++number.exponent;
  }
  return number;
}

long double PowerOfTen(int exponent) {
  long double power = 1;
  for (int i = 0; i < exponent; ++i) power *= 10;
  return power;
}

// One multiplication or division of exact operands: a single rounding.
std::optional<long double> ExactValue(const Decimal& number) {
  if (number.digits.size() > kExactDigits) return std::nullopt;
  if (number.exponent > kExactPowers || number.exponent < -kExactPowers) return std::nullopt;
  const long double mantissa = static_cast<long double>(std::stoull("0" + number.digits));
  const long double power = PowerOfTen(static_cast<int>(number.exponent < 0 ? -number.exponent : number.exponent));
  const long double magnitude = number.exponent < 0 ? mantissa / power : mantissa * power;
  return number.negative ? -magnitude : magnitude;
}

// The text handed over has no decimal separator, so the locale plays no part.
std::optional<long double> LibraryValue(const Decimal& number) {
  const std::string text = (number.negative ? "-0" : "0") + number.digits + "e" + std::to_string(number.exponent);
  char* end = nullptr;
  errno = 0;
  const long double value = std::strtold(text.c_str(), &end);
  if (errno == ERANGE || end != text.c_str() + text.size()) return std::nullopt;
  return value;
}

}  // namespace

bool ReadPlainNumber(std::u16string_view text, long double& value) {
  std::string ascii;
  const auto number = ParseDecimal(WithoutBlanks(text, ascii));
  if (!number) return false;
  auto read = ExactValue(*number);
  if (!read) read = LibraryValue(*number);
  if (!read) return false;
  value = *read;
  return true;
}
