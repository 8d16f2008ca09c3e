#include "engine/fields/plain_number.h"

#include <gtest/gtest.h>

#include <cerrno>
#include <cstdlib>
#include <random>
#include <string>
#include <vector>

namespace {

struct NumberCase {
  const char* name;
  std::u16string text;
  long double value;  // exactly what the compiler makes of the same literal
};

class PlainNumber : public testing::TestWithParam<NumberCase> {};

TEST_P(PlainNumber, RoundsToTheNearestExtendedValue) {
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

INSTANTIATE_TEST_SUITE_P(Texts, NotANumber,
                         testing::Values(u"", u" ", u".", u"-", u"1.2.3", u"1e", u"e5", u"1e+", u"0x1", u"inf",
                                         u"nan", u"+-1", u"1 2", u"1,5", u"１", u"1e99999", u"1e-99999"));

// 100,000 fraction digits shift the point by as much as the exponent's first
// six digits: the text means 10^900005, far out of range, not 1.
TEST(PlainNumberRange, ExponentBeyondALongFractionIsOutOfRange) {
  long double value = 99;
  EXPECT_FALSE(ReadPlainNumber(u"0." + std::u16string(99999, u'0') + u"1e1000005", value));
  EXPECT_EQ(value, 99);
}

// Random well-formed numbers, read by the C library's strtold as well: both
// agree on the value, and a number strtold finds out of range is refused.
// Mantissas up to 30 digits, exponents mostly small, some near and past the
// extended range, some offset by runs of zeros, a few of them a million long.
// MinGW's strtold misreads a million digits, so strtold reads a short text of
// the same value for those.
struct RandomNumber {
  std::string text;
  std::string sameValue;
};

RandomNumber MakeRandomNumber(std::mt19937& random) {
  auto pick = [&random](int low, int high) { return std::uniform_int_distribution<int>(low, high)(random); };
  if (pick(0, 499) == 0) {
    const int zeros = pick(1'000'000, 1'010'000);
    const int exponent = zeros + pick(-5000, 5000);
    return {"0." + std::string(zeros, '0') + "1e" + std::to_string(exponent),
            "1e" + std::to_string(exponent - zeros - 1)};
  }
  std::string text = pick(0, 1) ? "-" : "";
  const int digits = pick(1, 30);
  const int period = pick(0, digits);
  for (int i = 0; i < digits; ++i) {
    if (i == period) text += '.';
    text += static_cast<char>('0' + pick(0, 9));
  }
  if (pick(0, 9) == 0) text = (text.starts_with('-') ? "-0." : "0.") + std::string(pick(1, 6000), '0') + "1";
  switch (pick(0, 3)) {
    case 0: break;
    case 1: text += "e" + std::to_string(pick(-40, 40)); break;
    case 2: text += "E" + std::to_string(pick(-5000, 5000)); break;
    default: text += "e+" + std::to_string(pick(4900, 4960)); break;
  }
  return {text, text};
}

// A long text shown by its ends.
std::string Shown(const std::string& text) {
  if (text.size() <= 80) return text;
  return text.substr(0, 40) + "...(" + std::to_string(text.size()) + " characters)..." + text.substr(text.size() - 20);
}

TEST(PlainNumberAgainstStrtold, RandomNumbersReadTheSame) {
  std::mt19937 random(20261215);
  for (int i = 0; i < 3000; ++i) {
    const auto [text, sameValue] = MakeRandomNumber(random);
    errno = 0;
    const long double expected = std::strtold(sameValue.c_str(), nullptr);
    const bool outOfRange = errno == ERANGE;
    long double value = 99;
    const bool read = ReadPlainNumber(std::u16string(text.begin(), text.end()), value);
    EXPECT_EQ(read, !outOfRange) << Shown(text);
    if (read && !outOfRange) {
      EXPECT_EQ(value, expected) << Shown(text);
    }
  }
}

}  // namespace
