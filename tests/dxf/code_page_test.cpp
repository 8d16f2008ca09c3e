/*
 * Checks EncodeToCodePage one way on a table of UTF-16 texts and code pages; a character the code
 * page lacks, a surrogate pair and a lone surrogate each become a single '?', and an unknown code
 * page must raise a runtime_error whose message holds the number.
 */
#include "platform/code_page_conversion.h"

#include <gtest/gtest.h>

#include <string>

namespace {

struct EncodingCase {
  const char* label;
  std::u16string text;
  unsigned codePage;
  std::string expected;
};

std::ostream& operator<<(std::ostream& out, const EncodingCase& c) { return out << c.label; }

class CodePageEncoding : public testing::TestWithParam<EncodingCase> {};

TEST_P(CodePageEncoding, GivesTheCodePageBytes) {
  EXPECT_EQ(EncodeToCodePage(GetParam().text, GetParam().codePage), GetParam().expected);
}

// Overloaded with the byte version below, so a u-prefixed piece picks this one and a plain literal
// the other.
std::u16string Repeated(std::u16string_view piece, int times) {
  std::u16string text;
  for (int i = 0; i < times; ++i) text += piece;
  return text;
}

std::string Repeated(std::string_view piece, int times) {
  std::string text;
  for (int i = 0; i < times; ++i) text += piece;
  return text;
}

// A lone high surrogate at the very end still gives '?' rather than being dropped; in LongText the
// 200 + 1 + 200 characters give 200 × 2 + 1 + 200 × 2 = 801 bytes, the replacement taking one
// byte; code page 65001 gives three bytes for one character.
INSTANTIATE_TEST_SUITE_P(
    Texts, CodePageEncoding,
    testing::Values(
        EncodingCase{"Ascii", u"Layer 1", 932, "Layer 1"},
        EncodingCase{"Empty", u"", 932, ""},
        EncodingCase{"Kanji", u"図面", 932, "\x90\x7d\x96\xca"},
        EncodingCase{"HalfWidthKatakana", u"ｱｲ", 932, "\xb1\xb2"},
        EncodingCase{"HangulMissingFromShiftJis", u"A한B", 932, "A?B"},
        EncodingCase{"CharacterOutsideThePlaneIsOneReplacement", u"x\U0001F600y", 932, "x?y"},
        EncodingCase{"LoneSurrogate", std::u16string(u"a") + char16_t(0xD800) + u"b", 932, "a?b"},
        EncodingCase{"LoneSurrogateAtTheEnd", std::u16string(u"a") + char16_t(0xD800), 932, "a?"},
        // Longer than one conversion chunk, with a replacement past the first.
        EncodingCase{"LongText", Repeated(u"図", 200) + u"한" + Repeated(u"面", 200), 932,
                     Repeated("\x90\x7d", 200) + "?" + Repeated("\x96\xca", 200)},
        EncodingCase{"WesternEurope", u"Café", 1252, "Caf\xe9"},
        EncodingCase{"Utf8", u"図", 65001, "\xe5\x9b\xb3"}),
    [](const auto& info) { return std::string(info.param.label); });

TEST(CodePage, UnknownCodePageIsNamedInTheError) {
  try {
    EncodeToCodePage(u"x", 4242);
    // Reached only when EncodeToCodePage returns normally.
    FAIL() << "no error for an unknown code page";
  } catch (const std::runtime_error& error) {
    EXPECT_NE(std::string(error.what()).find("4242"), std::string::npos) << error.what();
  }
}

}  // namespace
