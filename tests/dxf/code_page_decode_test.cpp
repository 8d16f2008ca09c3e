/*
 * Checks DecodeFromCodePage on a table of byte strings, and that EncodeToCodePage turns each
 * expected text back into the same bytes, so every case holds both ways; an unknown code page must
 * raise a runtime_error whose message names the number.
 */
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>

#include "platform/code_page_conversion.h"

namespace {

struct DecodingCase {
  const char* label;
  std::string bytes;
  unsigned codePage;
  std::u16string expected;
};

// Lets googletest print a failing case by its label instead of its raw bytes.
std::ostream& operator<<(std::ostream& out, const DecodingCase& c) { return out << c.label; }

class CodePageDecoding : public testing::TestWithParam<DecodingCase> {};

TEST_P(CodePageDecoding, GivesTheTextAndEncodesBackToTheSameBytes) {
  const DecodingCase& c = GetParam();
  EXPECT_EQ(DecodeFromCodePage(c.bytes, c.codePage), c.expected);
  EXPECT_EQ(EncodeToCodePage(c.expected, c.codePage), c.bytes);
}

// A zero or negative count gives an empty string.
std::string RepeatedBytes(std::string_view piece, int times) {
  std::string text;
  for (int i = 0; i < times; ++i) text += piece;
  return text;
}

INSTANTIATE_TEST_SUITE_P(
    Texts, CodePageDecoding,
    testing::Values(DecodingCase{"Empty", "", 932, u""},
                    DecodingCase{"SettingsLine", "Font=\x82\x6c\x82\x72 \x82\x6f\x96\xbe\x92\xa9\r\n", 932,
                                 u"Font=ＭＳ Ｐ明朝\r\n"},
                    DecodingCase{"HalfWidthKatakana", "\xb1\xb2", 932, u"ｱｲ"},
                    // Longer than one conversion chunk.
                    DecodingCase{"LongText", RepeatedBytes("\x90\x7d", 300), 932, std::u16string(300, u'図')},
                    DecodingCase{"WesternEurope", "Caf\xe9", 1252, u"Café"}),
    [](const auto& info) { return std::string(info.param.label); });

TEST(CodePageDecoding, UnknownCodePageIsNamedInTheError) {
  try {
    DecodeFromCodePage("x", 4242);
    // Reached only when DecodeFromCodePage returns; an exception other than runtime_error leaves
    // the test and fails it too.
    FAIL() << "no error for an unknown code page";
  } catch (const std::runtime_error& error) {
    EXPECT_NE(std::string(error.what()).find("4242"), std::string::npos) << error.what();
  }
}

}  // namespace
