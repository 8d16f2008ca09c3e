#include "dxf/fixed_format.h"

#include <algorithm>
#include <bit>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <iterator>
#include <optional>
#include <stdexcept>
#include <string_view>

#include "dxf/decimal_digits.h"

// Two routes to the same digits. The exact integer route handles the everyday
// coordinate in a few nanoseconds; the decimal route expands the value to 18
// significant digits with the library's correctly rounded conversion and rounds
// that text. The integer route steps aside whenever the two could disagree.

namespace {

static_assert(std::endian::native == std::endian::little,
              "the extended value is read in the little-endian x87 layout");

using UInt128 = unsigned __int128;

constexpr std::uint64_t kPowersOfTen[] = {
    1ULL,
    10ULL,
    100ULL,
    1'000ULL,
    10'000ULL,
    100'000ULL,
    1'000'000ULL,
    10'000'000ULL,
    100'000'000ULL,
    1'000'000'000ULL,
    10'000'000'000ULL,
    100'000'000'000ULL,
    1'000'000'000'000ULL,
    10'000'000'000'000ULL,
    100'000'000'000'000ULL,
    1'000'000'000'000'000ULL,
    10'000'000'000'000'000ULL,
    100'000'000'000'000'000ULL,
    1'000'000'000'000'000'000ULL,
    10'000'000'000'000'000'000ULL,
};

// Below this many units of the last decimal, every multiple of the unit and
// every halfway point between two of them has at most 18 significant digits,
// so the 18-digit expansion cannot carry a value across one of them.
constexpr std::uint64_t kExactScaledLimit = kPowersOfTen[17] - 1;

// A finite value as mantissa * 2^exponent, read from the x87 extended layout:
// 64-bit mantissa with explicit integer bit, then sign and 15-bit biased exponent.
struct ExtendedParts {
  std::uint64_t mantissa;
  int exponent;
  bool negative;
};

ExtendedParts Decompose(long double value);
std::optional<std::uint64_t> RoundScaledExactly(const ExtendedParts& parts, int decimals);
bool MayRoundOntoHalf(UInt128 gapToHalf, int shift, std::uint64_t scaledBelow);
std::string RoundScaledByExpansion(long double magnitude, int decimals);
std::string WithDecimalPoint(bool negative, std::string_view scaledDigits, int decimals);
std::string NonFiniteText(long double value);

ExtendedParts Decompose(long double value) {
  unsigned char bytes[sizeof(long double)];
  std::memcpy(bytes, &value, sizeof bytes);
  std::uint64_t mantissa = 0;
  std::uint16_t signAndExponent = 0;
  std::memcpy(&mantissa, bytes, sizeof mantissa);
  std::memcpy(&signAndExponent, bytes + sizeof mantissa, sizeof signAndExponent);
  // Denormals share the exponent of the smallest normal value.
  const int biased = std::max(signAndExponent & 0x7FFF, 1);
  return {mantissa, biased - 16383 - 63, (signAndExponent & 0x8000) != 0};
}

// |value| * 10^decimals rounded half away from zero, computed exactly in
// 128-bit integers. Empty when this route cannot decide: the value is out of its
// range, or lies so close below a halfway point that its 18-digit expansion may
// round up onto that point.
std::optional<std::uint64_t> RoundScaledExactly(const ExtendedParts& parts, int decimals) {
  if (parts.mantissa == 0) return 0;
  const int shift = -parts.exponent;
  if (decimals >= static_cast<int>(std::size(kPowersOfTen)) || shift < 1 || shift > 127) {
    return std::nullopt;
  }
  const UInt128 scaled = UInt128{parts.mantissa} * kPowersOfTen[decimals];
  const UInt128 below = scaled >> shift;
  if (below >= kExactScaledLimit) return std::nullopt;
  const UInt128 remainder = scaled - (below << shift);
  const UInt128 half = UInt128{1} << (shift - 1);
  const auto scaledBelow = static_cast<std::uint64_t>(below);
  if (remainder >= half) return scaledBelow + 1;
  if (MayRoundOntoHalf(half - remainder, shift, scaledBelow)) return std::nullopt;
  return scaledBelow;
}

// The 18-digit expansion moves a value by at most half a unit of its 18th
// digit, which in scaled units is below (scaledBelow + 1) * 1e-17; the test uses
// that whole bound, twice the reach, so its own rounding cannot matter.
bool MayRoundOntoHalf(UInt128 gapToHalf, int shift, std::uint64_t scaledBelow) {
  const long double gap = std::ldexp(static_cast<long double>(gapToHalf), -shift);
  return gap <= static_cast<long double>(scaledBelow + 1) * 1e-17L;
}

// The digits of magnitude * 10^decimals rounded half away from zero, taken from
// the 18-digit expansion.
std::string RoundScaledByExpansion(long double magnitude, int decimals) {
  DecimalExpansion expansion = ExpandDecimal(magnitude);
  // Digit i weighs 10^(exponent - i + decimals); those of weight 1 and more stay.
  return KeepLeadingDigits(std::move(expansion.digits), 1LL + expansion.exponent + decimals);
}

// The scaled integer as fixed-point text: a minus sign unless it is zero, at
// least one integer digit, the period and `decimals` decimals.
std::string WithDecimalPoint(bool negative, std::string_view scaledDigits, int decimals) {
  scaledDigits.remove_prefix(std::min(scaledDigits.find_first_not_of('0'), scaledDigits.size()));
  const std::size_t width = static_cast<std::size_t>(decimals) + 1;
  std::string text;
  text.reserve(std::max(width, scaledDigits.size()) + 2);
  if (negative && !scaledDigits.empty()) text += '-';
  if (scaledDigits.size() < width) text.append(width - scaledDigits.size(), '0');
  text += scaledDigits;
  if (decimals > 0) text.insert(text.size() - static_cast<std::size_t>(decimals), 1, '.');
  return text;
}

std::string NonFiniteText(long double value) {
  char text[8];
  return {text, std::to_chars(text, std::end(text), value).ptr};
}

}  // namespace

std::string FormatFixed(long double value, int decimals) {
  if (decimals < 0) throw std::invalid_argument("FormatFixed: negative number of decimals");
  if (!std::isfinite(value)) return NonFiniteText(value);
  const ExtendedParts parts = Decompose(value);
  if (const auto scaled = RoundScaledExactly(parts, decimals)) {
    char digits[24];
    return WithDecimalPoint(parts.negative, {digits, std::to_chars(digits, std::end(digits), *scaled).ptr},
                            decimals);
  }
  return WithDecimalPoint(parts.negative, RoundScaledByExpansion(std::fabs(value), decimals), decimals);
}
