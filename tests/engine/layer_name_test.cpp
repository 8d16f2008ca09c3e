#include "engine/layer_name.h"

#include <gtest/gtest.h>

#include <string>

namespace {

struct LayerCase {
  const char* label;
  std::u16string layer;
  unsigned codePage;
  bool accepted;
};

class LayerNames : public testing::TestWithParam<LayerCase> {};

TEST_P(LayerNames, AreAcceptedOnlyWhenTheFileCanCarryThem) {
  const LayerCase& c = GetParam();
  if (c.accepted) {
    EXPECT_NO_THROW(CheckLayerName(c.layer, c.codePage));
  } else {
    EXPECT_THROW(CheckLayerName(c.layer, c.codePage), LayerNameError);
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

TEST(LayerName, ErrorNamesTheLayer) {
  try {
    CheckLayerName(u"看板\n", 932);
    FAIL() << "no error";
  } catch (const LayerNameError& error) {
    EXPECT_NE(std::string(error.what()).find("看板"), std::string::npos) << error.what();
  }
}

}  // namespace
