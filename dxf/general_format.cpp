/*
 * Formats a finite long double in a general notation. The magnitude's decimal expansion is rounded
 * to 15 significant digits and loses its trailing zeros; it is written plainly when its exponent
 * lies in [-4, 14] and in scientific notation otherwise, and the sign is put in front last.
 */
#include "dxf/general_format.h"

#include <cmath>
#include <stdexcept>

#include "dxf/decimal_digits.h"

namespace {

constexpr int kGeneralDigits = 15;
// Plain notation for decimal exponents in [kLowestPlain, kHighestPlain].
constexpr int kLowestPlain = -4;
constexpr int kHighestPlain = 14;

// The expansion rounded to 15 digits, without trailing zeros; a carry moves
// the exponent up.
DecimalExpansion RoundedToGeneralDigits(long double magnitude) {
  DecimalExpansion rounded = ExpandDecimal(magnitude);
  rounded.digits = KeepLeadingDigits(std::move(rounded.digits), kGeneralDigits);
  // A carry can leave one digit more than the 15 kept; the last digit is dropped and the exponent
  // raised, so the value keeps its 15-digit form.
  if (rounded.digits.size() > kGeneralDigits) {
    rounded.digits.pop_back();
    ++rounded.exponent;
  }
  rounded.digits.erase(rounded.digits.find_last_not_of('0') + 1);
  return rounded;
}

std::string Plain(const DecimalExpansion& n) {
  // Exponent -3 with digits "15" gives "0.0015"; exponent 2 pads to "150"; exponent 0 splits to
  // "1.5".
  if (n.exponent < 0) return "0." + std::string(static_cast<std::size_t>(-n.exponent - 1), '0') + n.digits;
  const auto integerDigits = static_cast<std::size_t>(n.exponent) + 1;
  if (n.digits.size() <= integerDigits) return n.digits + std::string(integerDigits - n.digits.size(), '0');
  return n.digits.substr(0, integerDigits) + "." + n.digits.substr(integerDigits);
}

std::string Scientific(const DecimalExpansion& n) {
  std::string text(1, n.digits[0]);
  if (n.digits.size() > 1) text += "." + n.digits.substr(1);
  // Digits "15" with exponent 20 give "1.5E20"; a single digit "1" with exponent -5 gives "1E-5".
  return text + "E" + std::to_string(n.exponent);
}

}  // namespace

std::string FormatGeneral(long double value) {
  if (!std::isfinite(value)) throw std::invalid_argument("FormatGeneral: the value is not finite");
  // Returning here, before the sign is read, makes minus zero print as "0".
  if (value == 0) return "0";
  const DecimalExpansion n = RoundedToGeneralDigits(std::fabs(value));
  const bool plain = n.exponent >= kLowestPlain && n.exponent <= kHighestPlain;
  return (std::signbit(value) ? "-" : "") + (plain ? Plain(n) : Scientific(n));
}
