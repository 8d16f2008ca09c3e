/*
 * Checks FormatGeneral, which writes a finite long double in plain or E notation, through a table
 * of values with their exact texts and a test that infinity and NaN are refused with
 * std::invalid_argument.
 */
#include "dxf/general_format.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <stdexcept>
#include <string>

namespace {

struct GeneralCase {
  const char* label;
  long double value;
  std::string expected;
};

std::ostream& operator<<(std::ostream& out, const GeneralCase& c) { return out << c.label; }

class GeneralFormatTable : public testing::TestWithParam<GeneralCase> {};

TEST_P(GeneralFormatTable, WritesTheExpectedText) {
  EXPECT_EQ(FormatGeneral(GetParam().value), GetParam().expected);
}

// The table shows 15 significant digits rounded half away from zero, trailing zeros and a bare
// period dropped, plain notation from 0.0001 up to just below 1E15 and E notation with no plus
// sign or padding otherwise. Double inputs such as 0.1 + 0.2 come out as "0.3" because their error
// lies beyond the 15th digit.
INSTANTIATE_TEST_SUITE_P(
    Edges, GeneralFormatTable,
    testing::Values(
        GeneralCase{"Whole", 12.0L, "12"},
        GeneralCase{"Half", 12.5L, "12.5"},
        GeneralCase{"Negative", -12.5L, "-12.5"},
        GeneralCase{"Zero", 0.0L, "0"},
        GeneralCase{"NegativeZero", -0.0L, "0"},
        GeneralCase{"PickedDouble", 30.000000000000004, "30"},
        GeneralCase{"TenthAsDouble", 0.1, "0.1"},
        GeneralCase{"SumOfTenths", 0.1 + 0.2, "0.3"},
        GeneralCase{"FifteenDigits", 123456789012.345L, "123456789012.345"},
        GeneralCase{"SixteenthDigitHalfRoundsAway", 1.000000000000005L, "1.00000000000001"},
        GeneralCase{"NegativeSixteenthDigitHalfRoundsAway", -1.000000000000005L, "-1.00000000000001"},
        GeneralCase{"SixteenthDigitBelowHalf", 1.0000000000000049L, "1"},
        GeneralCase{"CarryToNextPower", 9.9999999999999999L, "10"},
        GeneralCase{"SmallestPlain", 0.0001L, "0.0001"},
        GeneralCase{"RoundsUpIntoPlain", 0.000099999999999999999L, "0.0001"},
        GeneralCase{"JustBelowPlain", 0.00009999L, "9.999E-5"},
        GeneralCase{"TinyNegative", -0.00001L, "-1E-5"},
        GeneralCase{"LargestPlain", 999999999999999.0L, "999999999999999"},
        GeneralCase{"RoundsUpOutOfPlain", 999999999999999.5L, "1E15"},
        GeneralCase{"PowerFifteen", 1e15L, "1E15"},
        GeneralCase{"LargeWithDigits", 1.5e20L, "1.5E20"},
        GeneralCase{"NegativeLarge", -1.25e300L, "-1.25E300"},
        GeneralCase{"VerySmall", 2.5e-300L, "2.5E-300"},
        GeneralCase{"ExtendedOnly", 1e4000L, "1E4000"}),
    [](const auto& info) { return std::string(info.param.label); });

// Neither infinity nor NaN has a text here; both throw.
TEST(GeneralFormat, RefusesValuesThatAreNotFinite) {
  EXPECT_THROW(FormatGeneral(std::numeric_limits<long double>::infinity()), std::invalid_argument);
  EXPECT_THROW(FormatGeneral(std::numeric_limits<long double>::quiet_NaN()), std::invalid_argument);
}

}  // namespace
