/*
 * Checks ReadPlainNumber, which reads UTF-16 text as a decimal number into a long double and
 * reports success. Accepted texts must give exactly the long double the compiler makes of the same
 * literal; refused texts must return false and leave the output untouched.
 */
#include "dxf/plain_number.h"

#include <gtest/gtest.h>

#include <string>

namespace {

struct NumberCase {
  const char* name;
  std::u16string text;
  long double value;  // exactly what the compiler makes of the same literal
};

class PlainNumber : public testing::TestWithParam<NumberCase> {};

TEST_P(PlainNumber, RoundsToTheNearestExtendedValue) {
  // 99 differs from every expected value, so a read that reported success without writing would
  // still fail.
  long double value = 99;
  ASSERT_TRUE(ReadPlainNumber(GetParam().text, value));
  EXPECT_EQ(value, GetParam().value);
}

INSTANTIATE_TEST_SUITE_P(
    Texts, PlainNumber,
    testing::Values(NumberCase{"Tenth", u"0.1", 0.1L}, NumberCase{"Integer", u"42", 42.0L},
                    NumberCase{"Blanks", u"  -7.25 ", -7.25L}, NumberCase{"PlusSign", u"+3", 3.0L},
                    NumberCase{"NoLeadingDigit", u".5", 0.5L}, NumberCase{"NoTrailingDigit", u"5.", 5.0L},
                    NumberCase{"NineteenDigits", u"1234.567890123456789", 1234.567890123456789L},
                    NumberCase{"TrailingZeros", u"12.5000000000000000000000", 12.5L},
                    NumberCase{"Exponent", u"-2.5e-7", -2.5e-7L}, NumberCase{"UpperExponent", u"1E+20", 1e20L},
                    NumberCase{"SmallFraction", u"0.000000000000000000000000001", 1e-27L},
                    // Beyond the exact range the library reads it; 2^100 is exact either way.
                    NumberCase{"ThirtyOneDigits", u"1267650600228229401496703205376", 0x1p100L}),
    [](const auto& info) { return info.param.name; });

class NotANumber : public testing::TestWithParam<std::u16string> {};

TEST_P(NotANumber, IsRefusedAndLeavesTheValue) {
  long double value = 99;
  EXPECT_FALSE(ReadPlainNumber(GetParam(), value));
  EXPECT_EQ(value, 99);
}

// Refused: empty or blank text, a lone sign or period, a second period or sign, an exponent
// without digits, hex, inf, nan, inner blanks, a comma, a fullwidth digit, and exponents too large
// or too small for long double.
INSTANTIATE_TEST_SUITE_P(Texts, NotANumber,
                         testing::Values(u"", u" ", u".", u"-", u"1.2.3", u"1e", u"e5", u"1e+", u"0x1", u"inf",
                                         u"nan", u"+-1", u"1 2", u"1,5", u"１", u"1e99999", u"1e-99999"));

}  // namespace
