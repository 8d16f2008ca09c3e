/*
 * Produces the 18 significant digits and decimal exponent of a non-negative value from
 * std::to_chars in scientific form, and cuts such a digit string to a given length, rounding on
 * the first dropped digit.
 */
#include "dxf/decimal_digits.h"

#include <algorithm>
#include <charconv>
#include <iterator>

namespace {

constexpr int kSignificantDigits = 18;

void IncrementDecimal(std::string& digits) {
  auto digit = digits.rbegin();
  // Trailing nines become zeros: "1299" gives "1300", and "999" gives "1000".
  for (; digit != digits.rend() && *digit == '9'; ++digit) *digit = '0';
  if (digit == digits.rend()) {
    digits.insert(digits.begin(), '1');
  } else {
    ++*digit;
  }
}

}  // namespace

// The library's conversion writes "d.ddddddddddddddddde+XX".
DecimalExpansion ExpandDecimal(long double magnitude) {
  char text[48];
  const char* end = std::to_chars(text, std::end(text), magnitude, std::chars_format::scientific,
                                  kSignificantDigits - 1)
                        .ptr;
  DecimalExpansion expansion;
  expansion.digits.assign(1, text[0]);
  // Skips the period at text[1]; the leading digit plus 17 decimals make 18.
  expansion.digits.append(text + 2, kSignificantDigits - 1);
  const char* exponentText = std::find(static_cast<const char*>(text), end, 'e') + 1;
  // std::from_chars accepts a minus sign but not a plus.
  if (*exponentText == '+') ++exponentText;
  std::from_chars(exponentText, end, expansion.exponent);
  return expansion;
}

std::string KeepLeadingDigits(std::string digits, long long kept) {
  const auto count = static_cast<long long>(digits.size());
  if (kept >= count) return digits.append(static_cast<std::size_t>(kept - count), '0');
  if (kept < 0) return "0";
  // Example: "125" kept 2 gives "13"; kept 0 still checks the first digit, so "6" gives "1".
  const bool roundUp = digits[static_cast<std::size_t>(kept)] >= '5';
  digits.resize(static_cast<std::size_t>(kept));
  if (roundUp) IncrementDecimal(digits);
  return digits;
}
