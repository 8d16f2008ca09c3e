/*
 * Checks CheckLayerName against a layer name and the code page that SystemCodePage gives. Names of
 * 1 to 255 characters that the code page can represent pass. Empty or longer names, control
 * characters, lone surrogates and characters outside the code page throw LayerNameError. The error
 * message quotes the name with its control characters escaped, so it stays on one line.
 */
#include "engine/drawing/layer_name.h"

#include <gtest/gtest.h>

#include <string>

#include "platform/code_page_conversion.h"

namespace {

struct LayerCase {
  const char* label;
  std::u16string layer;
  unsigned codePage;
  bool accepted;
};

class LayerNames : public testing::TestWithParam<LayerCase> {};

// Accepted names must raise nothing at all; refused ones must raise LayerNameError and not another
// type.
TEST_P(LayerNames, AreAcceptedOnlyWhenTheFileCanCarryThem) {
  const LayerCase& c = GetParam();
  if (c.accepted) {
    EXPECT_NO_THROW(CheckLayerName(c.layer, SystemCodePage(c.codePage)));
  } else {
    EXPECT_THROW(CheckLayerName(c.layer, SystemCodePage(c.codePage)), LayerNameError);
  }
}

INSTANTIATE_TEST_SUITE_P(
    Cases, LayerNames,
    testing::Values(LayerCase{"Zero", u"0", 932, true}, LayerCase{"Japanese", u"看板", 932, true},
                    LayerCase{"QuestionMarkItself", u"A?B", 932, true},
                    LayerCase{"HalfWidthKatakana", u"ｶﾝﾊﾞﾝ", 932, true},
                    LayerCase{"LongestAccepted", std::u16string(255, u'L'), 932, true},
                    LayerCase{"TooLong", std::u16string(256, u'L'), 932, false},
                    LayerCase{"Empty", u"", 932, false},
                    LayerCase{"LineBreaksInjectGroups", u"0\r\n  0\r\nCIRCLE", 932, false},
                    LayerCase{"Tab", u"A\tB", 932, false}, LayerCase{"Delete", u"A\x7f", 932, false},
                    LayerCase{"HangulNotInShiftJis", u"한", 932, false},
                    LayerCase{"JapaneseNotInWesternEurope", u"看板", 1252, false},
                    LayerCase{"LoneSurrogate", std::u16string(1, char16_t(0xD800)), 932, false}),
    [](const auto& info) { return std::string(info.param.label); });

TEST(LayerName, ErrorNamesTheLayerOnOneLine) {
  // Line breaks and tabs appear as C-style escapes, and other control characters as upper-case hex
  // such as \x7F.
  const std::pair<std::u16string, std::string> cases[] = {
      {u"看板\n", "layer \"看板\\n\" holds a control character"},
      {u"0\r\n  0\r\nCIRCLE", "layer \"0\\r\\n  0\\r\\nCIRCLE\" holds a control character"},
      {u"A\tB\x7f\x1b", "layer \"A\\tB\\x7F\\x1B\" holds a control character"},
      {u"한글", "layer \"한글\" holds a character code page 932 cannot represent"},
  };
  // ADD_FAILURE records a name that was not refused but lets the loop go on to the remaining
  // cases.
  for (const auto& [layer, message] : cases) {
    try {
      CheckLayerName(layer, SystemCodePage(932));
      ADD_FAILURE() << message;
    } catch (const LayerNameError& error) {
      EXPECT_EQ(error.what(), message);
    }
  }
}

}  // namespace
