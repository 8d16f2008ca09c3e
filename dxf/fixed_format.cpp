#include "dxf/fixed_format.h"

#include <algorithm>
#include <array>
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

// "00", "01", ... "99": the decimals are written two at a time.
constexpr auto kDigitPairs = [] {
  std::array<char, 200> pairs{};
  for (int i = 0; i < 100; ++i) {
    pairs[2 * i] = static_cast<char>('0' + i / 10);
    pairs[2 * i + 1] = static_cast<char>('0' + i % 10);
  }
  return pairs;
}();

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
char* WriteScaled(char* out, bool negative, std::string_view scaledDigits, int decimals);
char* WriteScaledInteger(char* out, bool negative, std::uint64_t scaled, int decimals);
char* WriteNonFinite(char* out, long double value);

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
// digit, which in scaled units is below (scaledBelow + 1) * 1e-17 / 2. The test
// takes the wider bound (scaledBelow + 1) * 2^-56 (2^-56 > 1.3e-17) and
// compares in integers, gapToHalf * 2^56 <= (scaledBelow + 1) * 2^shift,
// shifting whichever side stays within 128 bits.
bool MayRoundOntoHalf(UInt128 gapToHalf, int shift, std::uint64_t scaledBelow) {
  constexpr int kReachBits = 56;
  const UInt128 units = UInt128{scaledBelow} + 1;  // below 2^57, so units << 71 fits
  if (shift >= kReachBits) return gapToHalf <= units << (shift - kReachBits);
  return gapToHalf << (kReachBits - shift) <= units;  // gapToHalf < 2^(shift - 1)
}

// The digits of magnitude * 10^decimals rounded half away from zero, taken from
// the 18-digit expansion (the rare route: large values and near halves).
std::string RoundScaledByExpansion(long double magnitude, int decimals) {
  DecimalExpansion expansion = ExpandDecimal(magnitude);
  // Digit i weighs 10^(exponent - i + decimals); those of weight 1 and more stay.
  return KeepLeadingDigits(std::move(expansion.digits), 1LL + expansion.exponent + decimals);
}

// The scaled integer as fixed-point text: a minus sign unless it is zero, at
// least one integer digit, the period and `decimals` decimals.
char* WriteScaled(char* out, bool negative, std::string_view scaledDigits, int decimals) {
  std::string_view digits = scaledDigits;
  digits.remove_prefix(std::min(digits.find_first_not_of('0'), digits.size()));
  const std::size_t count = digits.size();
  const std::size_t width = std::max(count, static_cast<std::size_t>(decimals) + 1);
  const std::size_t lead = width - count;
  const std::size_t point = width - static_cast<std::size_t>(decimals);
  if (negative && count > 0) *out++ = '-';
  for (std::size_t i = 0; i < width; ++i) {
    if (i == point) *out++ = '.';
    *out++ = i < lead ? '0' : digits[i - lead];
  }
  return out;
}

// The same text straight from the integer, without a digit string between:
// the integer part (at least "0"), then the period and the decimals, the
// last decimal first. `decimals` is below 20 on this route.
char* WriteScaledInteger(char* out, bool negative, std::uint64_t scaled, int decimals) {
  const std::uint64_t unit = kPowersOfTen[decimals];
  if (negative && scaled > 0) *out++ = '-';
  out = std::to_chars(out, out + 20, scaled / unit).ptr;
  if (decimals == 0) return out;
  *out++ = '.';
  std::uint64_t fraction = scaled % unit;
  char* digit = out + decimals;
  for (; digit - out >= 2; fraction /= 100) {
    digit -= 2;
    std::memcpy(digit, &kDigitPairs[2 * (fraction % 100)], 2);
  }
  if (digit > out) *--digit = static_cast<char>('0' + fraction);
  return out + decimals;
}

char* WriteNonFinite(char* out, long double value) {
  return std::to_chars(out, out + MaxFixedLength(0), value).ptr;
}

}  // namespace

char* WriteFixed(char* out, long double value, int decimals) {
  if (decimals < 0) throw std::invalid_argument("FormatFixed: negative number of decimals");
  if (!std::isfinite(value)) return WriteNonFinite(out, value);
  const ExtendedParts parts = Decompose(value);
  if (const auto scaled = RoundScaledExactly(parts, decimals)) {
    return WriteScaledInteger(out, parts.negative, *scaled, decimals);
  }
  return WriteScaled(out, parts.negative, RoundScaledByExpansion(std::fabs(value), decimals), decimals);
}

std::string FormatFixed(long double value, int decimals) {
  std::string text(MaxFixedLength(decimals), '\0');
  text.resize(static_cast<std::size_t>(WriteFixed(text.data(), value, decimals) - text.data()));
  return text;
}
