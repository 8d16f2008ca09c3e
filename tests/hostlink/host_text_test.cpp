/*
 * Table-driven tests of the host text helpers. They cover splitting text into lines, cutting text
 * between markers, pulling group values out of a printed entity list, and reading a point. Each
 * case is named for the rule it pins, so a failing name points at the broken rule.
 */
#include "hostlink/host_text.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "hostlink/reply_parse.h"

namespace {

using Lines = std::vector<std::u16string>;

struct SplitCase {
  const char* name;
  std::u16string delimiters;
  std::u16string text;
  Lines lines;
};

class Split : public testing::TestWithParam<SplitCase> {};

TEST_P(Split, KeepsEveryPieceBetweenDelimiters) {
  // Starts non-empty so the tests show that splitting replaces the vector's contents rather than
  // appending to them.
  Lines lines{u"left over"};
  SplitText(GetParam().delimiters, GetParam().text, lines);
  EXPECT_EQ(lines, GetParam().lines);
}

// Each delimiter ends a piece, so n delimiters give n + 1 pieces, empty ones included. CR is kept
// unless it is a delimiter. Surrogate units in the delimiter set do not split the character they
// form.
INSTANTIATE_TEST_SUITE_P(
    Texts, Split,
    testing::Values(SplitCase{"Lines", u"\n", u"a\nbc", {u"a", u"bc"}},
                    SplitCase{"TrailingDelimiter", u"\n", u"a\n", {u"a", u""}},
                    SplitCase{"EmptyText", u"\n", u"", {u""}},
                    SplitCase{"OnlyDelimiters", u"\n", u"\n\n", {u"", u"", u""}},
                    SplitCase{"CrStays", u"\n", u"a\r\nb", {u"a\r", u"b"}},
                    SplitCase{"SeveralDelimiters", u",;", u"1,2;3", {u"1", u"2", u"3"}},
                    SplitCase{"SurrogateUnitIsNoDelimiter", u"\xD842\xDFB7", u"a𠮷b", {u"a𠮷b"}}),
    [](const auto& info) { return info.param.name; });

struct BetweenCase {
  const char* name;
  std::u16string start, end, source, result;
};

class Between : public testing::TestWithParam<BetweenCase> {};

TEST_P(Between, TakesTheTrimmedTextUpToTheFirstEndAfterTheStart) {
  EXPECT_EQ(TextBetween(GetParam().start, GetParam().end, GetParam().source), GetParam().result);
}

// The end marker is looked for only after the start. The result is trimmed of blanks and tabs, and
// markers may be several units long.
INSTANTIATE_TEST_SUITE_P(
    Texts, Between,
    testing::Values(BetweenCase{"VariableLine", u"=", u"(", u"ACADVER = \"R24.1\" (読み込み専用)", u"\"R24.1\""},
                    BetweenCase{"FirstMarkers", u"<", u">", u"x < a\t> <b>", u"a"},
                    BetweenCase{"EndOnlyBeforeStart", u"=", u"(", u"( a = b", u""},
                    BetweenCase{"EndRightAfterStart", u"<", u">", u"a <> b", u""},
                    BetweenCase{"NoStart", u"<", u">", u"a > b", u""},
                    BetweenCase{"LongMarkers", u"名 = ", u"\r", u"完全なフォント名 = ＭＳ 明朝 \r", u"ＭＳ 明朝"}),
    [](const auto& info) { return info.param.name; });

// A printed entity list holding a negative-code name, quoted strings, a point and a number.
constexpr char16_t kEntity[] =
    u"((-1 . <図形名: 7ff6>) (0 . \"TEXT\") (7 . \"Standard\") (10 1.5 -2.5 0.0) (40 . 2.5) (1 . \"袋 文字\"))";

struct GroupCase {
  const char* name;
  int code;
  std::u16string text;
  std::u16string value;
};

class Group : public testing::TestWithParam<GroupCase> {};

TEST_P(Group, CutsTheValueOutByPosition) {
  EXPECT_EQ(GroupValue(GetParam().code, GetParam().text), GetParam().value);
}

// Codes match whole, so 1 does not match 10 or -1. A value ends at the first ) even inside quotes,
// or at the end of the text if no ) follows.
INSTANTIATE_TEST_SUITE_P(
    Codes, Group,
    testing::Values(GroupCase{"QuotedString", 1, kEntity, u"\"袋 文字\""},
                    GroupCase{"Point", 10, kEntity, u"1.5 -2.5 0.0"},
                    GroupCase{"Number", 40, kEntity, u"2.5"},
                    GroupCase{"NegativeCode", -1, kEntity, u"<図形名: 7ff6>"},
                    GroupCase{"Absent", 71, kEntity, u""},
                    GroupCase{"CodeOneIsNotTenOrMinusOne", 1, u"((-1 . <a>) (10 1 2 0))", u""},
                    GroupCase{"ParenthesisInsideStringEndsIt", 1, u"((1 . \"a)b\"))", u"\"a"},
                    GroupCase{"NoClosingParenthesis", 3, u"(3 . \"ＭＳ 明朝\"", u"\"ＭＳ 明朝\""}),
    [](const auto& info) { return info.param.name; });

struct PointCase {
  const char* name;
  std::u16string text;
  bool ok;
  long double x, y, z;
};

class PointText : public testing::TestWithParam<PointCase> {};

TEST_P(PointText, ReadsTwoOrThreeNumbersWithThePeriod) {
  // Starting from 9 shows that every case, passing or failing, overwrites all three coordinates.
  DrawingPoint point{9, 9, 9};
  EXPECT_EQ(ParsePointText(GetParam().text, point), GetParam().ok);
  EXPECT_EQ(point.x, GetParam().x);
  EXPECT_EQ(point.y, GetParam().y);
  EXPECT_EQ(point.z, GetParam().z);
}

// Two or three comma-separated parts are read, with blanks and surrounding quotes allowed, and a
// missing z is 0. inf, nan, hexadecimal, doubled signs and bare exponents fail, and "1,5" reads as
// two numbers, not a decimal comma.
INSTANTIATE_TEST_SUITE_P(
    Texts, PointText,
    testing::Values(PointCase{"TwoNumbers", u"1.5,2.25", true, 1.5L, 2.25L, 0},
                    PointCase{"ThreeNumbers", u"1.5,-2.25,3", true, 1.5L, -2.25L, 3},
                    PointCase{"Quoted", u"\"1.5,-2.25,3\"", true, 1.5L, -2.25L, 3},
                    PointCase{"BlanksSignsExponent", u" -1e2 , +2.5 ,  .5 ", true, -100, 2.5L, 0.5L},
                    PointCase{"ExtendedPrecision", u"0.1,0", true, 0.1L, 0, 0},
                    PointCase{"SingleNumber", u"7", false, 0, 0, 0},
                    PointCase{"EmptyFirstPart", u",2", false, 0, 0, 0},
                    PointCase{"EmptyMiddlePart", u"1,,3", false, 1, 0, 0},
                    PointCase{"FourthPart", u"1,2,3,4", false, 1, 2, 0},
                    PointCase{"DecimalComma", u"1,5", true, 1, 5, 0},
                    PointCase{"NotANumber", u"1,abc", false, 1, 0, 0},
                    PointCase{"Infinity", u"1,2,inf", false, 1, 2, 0},
                    PointCase{"Nan", u"nan,2", false, 0, 0, 0},
                    PointCase{"Hexadecimal", u"0x10,2", false, 0, 0, 0},
                    PointCase{"DoubleSign", u"+-1,2", false, 0, 0, 0},
                    PointCase{"BareExponent", u"1e,2", false, 0, 0, 0},
                    PointCase{"EmptyQuotes", u"\"\"", false, 0, 0, 0},
                    PointCase{"Empty", u"", false, 0, 0, 0}),
    [](const auto& info) { return info.param.name; });

}  // namespace
