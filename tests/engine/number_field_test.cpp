/*
 * Checks how typed fields become numbers. ParseFloatField and ParseIntegerField turn UTF-16 text
 * into values or throw a ConversionError quoting the text. DeriveOutlineParams turns an
 * OutlineFields record into the run's scale, width factor, oblique tangent and division count.
 * PlaceGlyphPoint maps a glyph point through those numbers into drawing coordinates. Each test
 * builds its own inputs, so the tests need no order.
 */
#include "engine/fields/number_field.h"

#include <gtest/gtest.h>

#include "engine/fields/errors.h"
#include "engine/outline/outline_params.h"

namespace {

TEST(NumberField, FloatsReadWithThePeriodOnly) {
  const std::pair<const char16_t*, long double> cases[] = {
      {u"12.5", 12.5L}, {u" 12.5 ", 12.5L}, {u"-0.25", -0.25L}, {u"+3", 3.0L},
      {u"1e3", 1000.0L}, {u".5", 0.5L},     {u"200", 200.0L},   {u"0.1", 0.1L},
  };
  // The streamed value is the first code unit as an int, which identifies a failing case without
  // printing UTF-16 text.
  for (const auto& [text, value] : cases) EXPECT_EQ(ParseFloatField(text), value) << static_cast<int>(text[0]);
}

TEST(NumberField, NonNumbersRaiseAConversionErrorQuotingTheText) {
  // Each text fails in its own way: a decimal comma, empty or blank text, words, a hex prefix, a
  // second period, full-width digits, a doubled sign, an exponent without digits.
  for (const char16_t* text : {u"1,5", u"", u" ", u"abc", u"inf", u"nan", u"0x10", u"1.2.3", u"１２", u"--1", u"1e"}) {
    try {
      ParseFloatField(text);
      ADD_FAILURE() << "accepted a non-number";
    } catch (const ConversionError& e) {
      EXPECT_NE(std::string(e.what()).find("is not a valid floating point value"), std::string::npos);
    }
  }
  // The inner catch checks the whole message and rethrows, so EXPECT_THROW still sees the
  // ConversionError type and fails if nothing was thrown.
  EXPECT_THROW(
      {
        try {
          ParseFloatField(u"1,5");
        } catch (const ConversionError& e) {
          EXPECT_STREQ(e.what(), "'1,5' is not a valid floating point value");
          throw;
        }
      },
      ConversionError);
}

TEST(NumberField, IntegersAreWholeNumbersThatFitIn32Bits) {
  EXPECT_EQ(ParseIntegerField(u"5"), 5);
  EXPECT_EQ(ParseIntegerField(u" -3 "), -3);
  EXPECT_EQ(ParseIntegerField(u"2147483647"), 2147483647);
  // 2147483648 is one past the largest 32-bit int, and 1e2 shows that integer fields take no
  // exponent.
  for (const char16_t* text : {u"5.0", u"", u"2147483648", u"x", u"1e2"}) {
    EXPECT_THROW(ParseIntegerField(text), ConversionError);
  }
  try {
    ParseIntegerField(u"5.0");
  } catch (const ConversionError& e) {
    EXPECT_STREQ(e.what(), "'5.0' is not a valid integer value");
  }
}

TEST(OutlineParams, FieldsBecomeTheRunsNumbers) {
  struct Case {
    OutlineFields fields;
    double scale, width, tangent;
    int divisions;
  };
  // Height 100 gives scale 0.5 and -100 gives -0.5, so 200 is the height of scale 1. A negative
  // height without a width field also turns the width factor to -1, while an explicit width 1
  // keeps it. Oblique 45 gives tangent 1, and -15 gives tan(-15°).
  const Case cases[] = {
      {{}, 1.0, 1.0, 0.0, 5},
      {{.height = u"100", .width = u"0.8", .oblique = u"", .division = u"3"}, 0.5, 0.8, 0.0, 3},
      {{.height = u"-100", .width = u"1"}, -0.5, -1.0, 0.0, 5},
      {{.height = u"-100"}, -0.5, 1.0, 0.0, 5},
      {{.oblique = u"45"}, 1.0, 1.0, 1.0, 5},
      {{.oblique = u"-15"}, 1.0, 1.0, -0.2679491924311227, 5},
      {{.division = u"0"}, 1.0, 1.0, 0.0, 0},
      {{.height = u"0", .width = u"0"}, 0.0, 0.0, 0.0, 5},
  };
  for (const Case& c : cases) {
    const OutlineParams p = DeriveOutlineParams(c.fields);
    EXPECT_EQ(p.scale, c.scale);
    EXPECT_EQ(p.widthFactor, c.width);
    // The tangent comes from a trigonometric call, so it is compared within 1e-16 rather than
    // exactly.
    EXPECT_NEAR(p.obliqueTangent, c.tangent, 1e-16);
    EXPECT_EQ(p.divisionCount, c.divisions);
    EXPECT_EQ(p.x0, 0.0);
    EXPECT_EQ(p.y0, 0.0);
  }
  const OutlineParams flags = DeriveOutlineParams({.noOutline = true, .hatch = true});
  EXPECT_FALSE(flags.contoursWanted);
  EXPECT_TRUE(flags.hatchWanted);
  // A comma in the width and a fraction in the division count both raise the parsers'
  // ConversionError.
  EXPECT_THROW(DeriveOutlineParams({.width = u"1,0"}), ConversionError);
  EXPECT_THROW(DeriveOutlineParams({.division = u"2.5"}), ConversionError);
}

TEST(OutlineParams, NumbersBeyondADoubleAreRefusedNamingTheField) {
  const std::pair<OutlineFields, const char*> cases[] = {
      {{.height = u"1e400"}, "the height 1e400 is out of range"},
      {{.height = u"-4e310"}, "the height -4e310 is out of range"},
      {{.width = u"1e309"}, "the width factor 1e309 is out of range"},
  };
  // These texts read as long doubles but exceed a double, so the error is an ArithmeticError that
  // names the field and repeats the text.
  for (const auto& [fields, message] : cases) {
    try {
      DeriveOutlineParams(fields);
      ADD_FAILURE() << message;
    } catch (const ArithmeticError& e) {
      EXPECT_STREQ(e.what(), message);
    }
  }
}

TEST(OutlineParams, PlacementScalesShearsAndShiftsInExtendedPrecision) {
  OutlineParams p;
  p.scale = 0.5;
  p.widthFactor = -2;
  p.obliqueTangent = 0.25;
  p.x0 = 1000;
  p.y0 = -7;
  const DrawingPoint q = PlaceGlyphPoint({10, 40}, p);
  // Worked: x = 10*0.5*-2 + 40*0.5*0.25 + 1000 = -10 + 5 + 1000 = 995, and y = 40*0.5 - 7 = 13.
  // The shear takes the point's y into x.
  EXPECT_EQ(q.x, 10 * 0.5 * -2 + 40 * 0.5 * 0.25 + 1000);
  EXPECT_EQ(q.y, 40 * 0.5 - 7);
  EXPECT_EQ(q.z, 0);
  // The sum is kept unrounded: a pen origin far from zero does not swallow a small offset.
  p = {};
  p.scale = 1e-7;
  p.x0 = 1e9;
  EXPECT_EQ(PlaceGlyphPoint({1, 0}, p).x, 1e9L + static_cast<long double>(1e-7));
}

}  // namespace
