/*
 * Checks FormatFixed, WriteFixed and MaxFixedLength, which write a long double as fixed-point text
 * with a given count of decimals. A table fixes exact texts for signs, zeros, carries, ties, huge
 * and tiny values and infinities. ByTheDefinition rebuilds the expected text from the 18
 * significant digits of "%.17Le", rounding the magnitude up when the first dropped digit is 5 or
 * more. A seeded sample of random and near-halfway values must agree with it for 6, 2, 1 and 0
 * decimals, in both signs. The last test checks that the longest possible text fills exactly the
 * room MaxFixedLength reports.
 */
#include "dxf/fixed_format.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <cstring>
#include <cstdio>
#include <limits>
#include <random>
#include <string>
#include <vector>

namespace {

// The value |n| representable steps above x (n > 0) or below it (n < 0).
long double Steps(long double x, int n) {
  // Stepping toward plus or minus infinity moves one representable long double per call, so n =
  // -46 from 1.0000005L lands 46 values lower, as the table below uses.
  const long double direction = std::numeric_limits<long double>::infinity() * (n < 0 ? -1 : 1);
  for (int i = 0; i < std::abs(n); ++i) x = std::nextafter(x, direction);
  return x;
}

// One table row: a readable label, the input, the decimals requested and the exact text expected.
struct FixedCase {
  const char* label;
  long double value;
  int decimals;
  std::string expected;
};

// Printing only the label keeps gtest's failure messages readable instead of a byte dump of the
// struct.
std::ostream& operator<<(std::ostream& out, const FixedCase& c) { return out << c.label; }

class FixedFormatTable : public testing::TestWithParam<FixedCase> {};

TEST_P(FixedFormatTable, WritesTheExpectedText) {
  const FixedCase& c = GetParam();
  EXPECT_EQ(FormatFixed(c.value, c.decimals), c.expected);
}

// 1.0000005L, 4321.0000125L and 7654321.1234565L lie a little below the
// decimal halves they are written as, yet their 18 digits read ...5000, so
// they round up; 46 steps below 1.0000005L the digits read ...49999.
INSTANTIATE_TEST_SUITE_P(
    Coordinates, FixedFormatTable,
    testing::Values(
        FixedCase{"MinusTwelveAndAHalf", -12.5L, 6, "-12.500000"},
        FixedCase{"Zero", 0.0L, 6, "0.000000"},
        FixedCase{"NegativeZero", -0.0L, 6, "0.000000"},
        FixedCase{"ThousandsAndAHalf", 1234.5L, 6, "1234.500000"},
        FixedCase{"MinusFourTenMillionths", -0.0000004L, 6, "0.000000"},
        FixedCase{"FiveTenMillionthsRoundsUp", 0.0000005L, 6, "0.000001"},
        FixedCase{"MinusFiveTenMillionthsRoundsAway", -0.0000005L, 6, "-0.000001"},
        FixedCase{"ExactBinaryHalfRoundsAway", 0.0078125L, 6, "0.007813"},
        FixedCase{"NegativeExactBinaryHalfRoundsAway", -0.0078125L, 6, "-0.007813"},
        FixedCase{"JustBelowHalfReadingHalf", 1.0000005L, 6, "1.000001"},
        FixedCase{"NegativeJustBelowHalfReadingHalf", -1.0000005L, 6, "-1.000001"},
        FixedCase{"BelowHalfReadingBelow", Steps(1.0000005L, -46), 6, "1.000000"},
        FixedCase{"ThousandsJustBelowHalfReadingHalf", 4321.0000125L, 6, "4321.000013"},
        FixedCase{"MillionsJustBelowHalfReadingHalf", 7654321.1234565L, 6, "7654321.123457"},
        FixedCase{"CarryIntoIntegerPart", 999999.9999995L, 6, "1000000.000000"},
        FixedCase{"TinyPositive", 1e-30L, 6, "0.000000"},
        FixedCase{"TinyNegative", -1e-30L, 6, "0.000000"},
        FixedCase{"SmallestDenormal", std::numeric_limits<long double>::denorm_min(), 6, "0.000000"},
        FixedCase{"EighteenDigitsStopAtTheSeventhDecimal", 12345678901.23456749L, 6,
                  "12345678901.234568"},
        FixedCase{"EighteenDigitsTieRoundsToEven", 123456789012.0078125L, 6, "123456789012.007812"},
        FixedCase{"EighteenDigitsStopAtTheFifthDecimal", 1234567890123.456789L, 6,
                  "1234567890123.456790"},
        FixedCase{"EighteenDigitsStopBeforeTheDecimals", 123456789012345678.75L, 6,
                  "123456789012345679.000000"},
        FixedCase{"PowerOfTwoAboveTheMantissa", 18446744073709551616.0L, 6,
                  "18446744073709551600.000000"},
        FixedCase{"LargeInexactPowerOfTen", 1e30L, 6, "1000000000000000000000000000000.000000"},
        FixedCase{"NegativeLarge", -1e20L, 6, "-100000000000000000000.000000"},
        FixedCase{"Infinity", std::numeric_limits<long double>::infinity(), 6, "inf"},
        FixedCase{"NegativeInfinity", -std::numeric_limits<long double>::infinity(), 6, "-inf"}),
    [](const auto& info) { return std::string(info.param.label); });

// Fewer and more decimals than coordinates use: halves round away from zero (-0.25 to one decimal
// gives "-0.3"), a result that rounds to zero loses its minus sign (-0.04 gives "0.0"), no
// decimals means no period, and 20 or 25 decimals pad with zeros after the significant digits.
INSTANTIATE_TEST_SUITE_P(
    HostNumbers, FixedFormatTable,
    testing::Values(FixedCase{"OneDecimalHalf", 0.05L, 1, "0.1"},
                    FixedCase{"OneDecimalNegativeHalf", -0.25L, 1, "-0.3"},
                    FixedCase{"OneDecimalNegativeToZero", -0.04L, 1, "0.0"},
                    FixedCase{"TwoDecimalsBelowHalfReadingHalf", 2.675L, 2, "2.68"},
                    FixedCase{"TwoDecimalsPlain", 100.0L, 2, "100.00"},
                    FixedCase{"NoDecimalsHalf", 2.5L, 0, "3"},
                    FixedCase{"NoDecimalsNegativeToZero", -0.4L, 0, "0"},
                    FixedCase{"ManyDecimals", 0.1L, 20, "0.10000000000000000000"},
                    FixedCase{"ManyDecimalsNegative", -1.5L, 25, "-1.5000000000000000000000000"}),
    [](const auto& info) { return std::string(info.param.label); });

// A negative count of decimals is refused with std::invalid_argument.
TEST(FixedFormat, RejectsNegativeDecimals) { EXPECT_THROW(FormatFixed(1.0L, -1), std::invalid_argument); }

// The definition spelled out the plain way: the 18 digits of "%.17Le", placed
// in a long fixed-point string, then rounded by hand.
std::string ByTheDefinition(long double value, int decimals) {
  char text[64];
  // "%.17Le" of the magnitude gives one digit, the period, 17 more digits and the exponent: 1234.5
  // becomes "1.23450000000000000e+03", 18 significant digits already rounded by the C library.
  std::snprintf(text, sizeof text, "%.17Le", std::fabs(value));
  // The decimal exponent follows the 'e'; it is 3 for 1234.5 and -7 for 5e-7.
  const int exponent = std::atoi(std::strchr(text, 'e') + 1);
  // Index 1 holds the period, so the first digit and the 17 after it are joined into one 18-digit
  // string.
  std::string digits = std::string(1, text[0]) + std::string(text + 2, 17);
  // Pad so that the digit string starts at 10^60 and ends at 10^-60.
  std::string fixed(121, '0');
  // The leading digit lands at index 60 - exponent, making index 60 the units place and index 60 +
  // k the k-th decimal; for 1234.5 the digits start at index 57. All 18 digits fit inside the 121
  // characters only for exponents from -43 to 60.
  fixed.replace(static_cast<std::size_t>(60 - exponent), digits.size(), digits);
  // Index of the last decimal kept: 66 for six decimals, or the units place itself when decimals
  // is 0.
  const std::size_t lastKept = 60 + static_cast<std::size_t>(decimals);
  std::string kept = fixed.substr(0, lastKept + 1);
  // Only the first dropped digit decides, whatever follows it, so a value whose 18 digits read
  // ...5000 rounds up even though it lies just below the half.
  if (fixed[lastKept + 1] >= '5') {
    // The carry turns trailing 9s into 0s and bumps the first other digit; the 60 leading zeros
    // always give it one to stop at, so 999999.9999995 with six decimals becomes 1000000.000000.
    std::size_t i = kept.size();
    while (kept[--i] == '9') kept[i] = '0';
    ++kept[i];
  }
  // The first 61 characters cover 10^60 down to the units place.
  std::string integer = kept.substr(0, 61);
  // Leading zeros go, but never the units digit, so a zero integer part stays "0".
  integer.erase(0, std::min(integer.find_first_not_of('0'), integer.size() - 1));
  std::string result = decimals > 0 ? integer + "." + kept.substr(61) : integer;
  // The minus sign goes on only when a nonzero digit survives, so -0.0 and -0.0000004 to six
  // decimals both give "0.000000".
  if (value < 0 && result.find_first_of("123456789") != std::string::npos) result = "-" + result;
  return result;
}

// Values near the halfway points between two last decimals, where the 18-digit
// expansion decides, and spread values of every everyday size and beyond,
// where the 18 digits end before the last decimal.
std::vector<long double> AgreementSample(int decimals) {
  // One unit of the last decimal is 1 / unitsPerOne, e.g. unitsPerOne is 100 for two decimals.
  const long double unitsPerOne = std::pow(10.0L, decimals);
  std::vector<long double> values;
  // A fixed seed makes the sample, and so any failure, the same on every run.
  std::mt19937_64 random(20240611);
  // 2000 uniform values of either sign in each of nine ranges, from ±1e-6 to ±1e15.
  for (const long double scale : {1e-6L, 1e-3L, 1.0L, 1e3L, 1e6L, 1e9L, 1e11L, 1e12L, 1e15L}) {
    std::uniform_real_distribution<long double> spread(-scale, scale);
    for (int i = 0; i < 2000; ++i) values.push_back(spread(random));
  }
  for (const long double scale : {1e-6L, 1e-3L, 1.0L, 1e3L, 1e6L, 1e9L, 1e11L, 1e12L}) {
    // Counts of last-decimal units up to the scale; for six decimals and 1e12 that is 1e18, still
    // within long long.
    std::uniform_int_distribution<long long> units(0, static_cast<long long>(scale * unitsPerOne));
    for (int i = 0; i < 40; ++i) {
      // The halfway point between two neighbouring last decimals, e.g. 67 units with two decimals
      // gives 0.675, as near as long double gets; the 121 values from 60 steps below to 60 above
      // straddle it where the 18-digit text switches between rounding down and up.
      const long double half = (static_cast<long double>(units(random)) + 0.5L) / unitsPerOne;
      for (int step = -60; step <= 60; ++step) values.push_back(Steps(half, step));
    }
  }
  return values;
}

class FixedFormatAgreement : public testing::TestWithParam<int> {};

TEST_P(FixedFormatAgreement, AgreesWithTheDefinitionNearHalvesAndAcrossSizes) {
  const int decimals = GetParam();
  for (const long double value : AgreementSample(decimals)) {
    // Each value is also tried negated, covering the sign rule and results that round to zero.
    for (const long double signedValue : {value, -value}) {
      // Hexfloat output names the failing input exactly, which decimal printing may not.
      ASSERT_EQ(FormatFixed(signedValue, decimals), ByTheDefinition(signedValue, decimals))
          << std::hexfloat << signedValue;
    }
  }
}

// The DXF coordinates and the host's "%.1f" and "%.2f", and none.
INSTANTIATE_TEST_SUITE_P(Decimals, FixedFormatAgreement, testing::Values(6, 2, 1, 0));

// The largest extended values give the longest texts; they fill the room the
// caller provides (less the period when there are no decimals) and write
// nothing beyond it.
TEST(FixedFormat, LongestTextFillsItsRoomExactly) {
  const long double largest = std::numeric_limits<long double>::max();  // 1.18973149535723176...e4932
  for (const int decimals : {0, 6, 25}) {
    // The room for the given decimals; the buffer gets 16 spare '#' bytes past it to catch any
    // write beyond.
    const std::size_t room = MaxFixedLength(decimals);
    std::vector<char> text(room + 16, '#');
    // WriteFixed returns the end of what it wrote; the checks below require nothing after it, not
    // even a terminator.
    char* end = WriteFixed(text.data(), -largest, decimals);
    // With no decimals there is no period, so the text is one shorter than the room.
    ASSERT_EQ(static_cast<std::size_t>(end - text.data()), decimals > 0 ? room : room - 1);
    // The largest magnitude: its 18 significant digits, then zeros up to 4933 integer digits for
    // the exponent 4932, then the zero decimals.
    const std::string expected = "-118973149535723177" + std::string(4933 - 18, '0') +
                                 (decimals > 0 ? "." + std::string(static_cast<std::size_t>(decimals), '0') : "");
    EXPECT_EQ(std::string(text.data(), end), expected);
    const std::string after(end, text.data() + text.size());
    EXPECT_EQ(after, std::string(after.size(), '#'));
  }
}

}  // namespace
