/*
 * Tests PlateTemplate, which parses a plate text into literal parts and placeholders. A
 * placeholder is a column by name or 1-based position, the serial {n}, or the serial padded as
 * {n:0W}; doubled braces stand for a literal brace. BindColumns resolves column placeholders
 * against a header, and Fill then builds the text from one row's fields and a serial. Parse and
 * binding errors throw BatchError with row 0 and a brace position counted from 1.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "batch/batch_error.h"
#include "batch/plate_template.h"
#include "engine/fields/utf16.h"

namespace {

// The third column is named "1", so {1} could be a name or a position. The fields line up with
// these columns.
const std::vector<std::u16string> kHeader = {u"名前", u"部署", u"1"};
const std::vector<std::u16string> kFields = {u"山田", u"総務", u"一"};

struct FillCase {
  const char* label;
  std::u16string text;
  std::int64_t serial;
  std::u16string expected;
};

std::ostream& operator<<(std::ostream& out, const FillCase& c) { return out << c.label; }

class TemplateFill : public testing::TestWithParam<FillCase> {};

// BindColumns must come before Fill, so that names and positions are already resolved to field
// indexes.
TEST_P(TemplateFill, GivesThePlatesText) {
  PlateTemplate plate(GetParam().text);
  plate.BindColumns(kHeader);
  EXPECT_EQ(plate.Fill(kFields, GetParam().serial), GetParam().expected);
}

// The width is a minimum: 12345 stays whole under {n:02}. For -5 with {n:04}, zeros pad the digits
// after the sign, giving "-0005". INT64_MIN, whose magnitude has no positive int64, still prints
// in full. In "{{{名前}}}", the outer pairs are escapes around one placeholder.
INSTANTIATE_TEST_SUITE_P(
    Placeholders, TemplateFill,
    testing::Values(FillCase{"NoPlaceholder", u"営業部", 7, u"営業部"},
                    FillCase{"ColumnByName", u"{名前} 様", 7, u"山田 様"},
                    FillCase{"ColumnByPosition", u"{2}-{3}", 7, u"総務-一"},
                    // The header's third column is named "1": the name comes before the position.
                    FillCase{"NameBeforePosition", u"{1}", 7, u"一"},
                    FillCase{"Serial", u"No.{n}", 7, u"No.7"},
                    FillCase{"SerialPadded", u"No.{n:03}", 7, u"No.007"},
                    FillCase{"SerialWiderThanPadding", u"{n:02}", 12345, u"12345"},
                    FillCase{"NegativeSerialPadded", u"{n:04}", -5, u"-0005"},
                    FillCase{"ZeroSerial", u"{n:03}", 0, u"000"},
                    FillCase{"LargestSerial", u"{n}", INT64_MIN, u"-9223372036854775808"},
                    FillCase{"DoubledBraces", u"{{{名前}}}", 1, u"{山田}"},
                    FillCase{"BracesOnly", u"}}{{", 1, u"}{"},
                    FillCase{"SeveralLines", u"{名前}\n{部署} {n:02}", 3, u"山田\n総務 03"}),
    [](const auto& info) { return std::string(info.param.label); });

struct ErrorCase {
  const char* label;
  std::u16string text;
  std::string message;  // a part of the error's message
};

std::ostream& operator<<(std::ostream& out, const ErrorCase& c) { return out << c.label; }

class TemplateError : public testing::TestWithParam<ErrorCase> {};

// Either the constructor or BindColumns may throw here, and both must report row 0.
TEST_P(TemplateError, IsRefusedWithItsPlace) {
  try {
    PlateTemplate plate(GetParam().text);
    plate.BindColumns(kHeader);
    FAIL() << "accepted";
  } catch (const BatchError& e) {
    EXPECT_NE(std::string(e.what()).find(GetParam().message), std::string::npos) << e.what();
    EXPECT_EQ(e.row, 0u);
  }
}

// In BraceOpenedTwice, the second '{' comes before any close, so the first brace, at character 1,
// is reported unclosed. A width must start with 0 and be digits only; 21 is refused. Positions
// past the header and position 0 both name no column.
INSTANTIATE_TEST_SUITE_P(
    Templates, TemplateError,
    testing::Values(ErrorCase{"UnclosedBrace", u"No.{n", "'{' at character 4 is not closed"},
                    ErrorCase{"BraceOpenedTwice", u"{名{前}", "'{' at character 1 is not closed"},
                    ErrorCase{"LoneClosingBrace", u"ab}c", "'}' at character 3 closes no placeholder"},
                    ErrorCase{"EmptyPlaceholder", u"a{}b", "empty placeholder"},
                    ErrorCase{"MissingColumn", u"{氏名}", "'{氏名}' names no column of the header (3 columns)"},
                    ErrorCase{"PositionPastHeader", u"{4}", "'{4}' names no column"},
                    ErrorCase{"PositionZero", u"{0}", "'{0}' names no column"},
                    ErrorCase{"WidthWithoutZero", u"{n:4}", "'{n:4}' needs a width"},
                    ErrorCase{"WidthTooLarge", u"{n:021}", "'{n:021}' needs a width"},
                    ErrorCase{"WidthNotDigits", u"{n:0x}", "'{n:0x}' needs a width"}),
    [](const auto& info) { return std::string(info.param.label); });

// Only name or position placeholders count; {n}, escaped braces and an empty text use no columns.
TEST(TemplateColumns, AreUsedOnlyByColumnPlaceholders) {
  EXPECT_TRUE(PlateTemplate(u"{部署}{n}").UsesColumns());
  EXPECT_TRUE(PlateTemplate(u"{1}").UsesColumns());
  EXPECT_FALSE(PlateTemplate(u"No.{n:03} {{x}}").UsesColumns());
  EXPECT_FALSE(PlateTemplate(u"").UsesColumns());
}

}  // namespace
