// The production hatch generator against the reference on real glyphs: the
// layout draws a text in an installed face (division count 5) with both
// generators at its hatch points, which must agree on every crossing and
// every line, bit for bit. The production side keeps its edge directions for
// the whole text, as a run does, so repeated glyphs reuse them.

#include <gtest/gtest.h>

#include <string>
#include <utility>

#include "engine/hatch/hatch.h"
#include "engine/layout/text_layout.h"
#include "engine/fields/utf16.h"
#include "engine/drawing/progress.h"
#include "platform/freetype/freetype_glyph_source.h"
#include "tests/engine/hatch_compare.h"
#include "tests/engine/hatch_reference.h"

namespace {

// Runs the production generator and the reference side by side.
class BothGenerators : public GlyphHatch {
 public:
  explicit BothGenerators(const HatchSpacing& spacing) : spacing_(spacing) {}

  void AfterContour(const GlyphContour& contour, const OutlineParams& params) override {
    HatchContour(contour, params, spacing_, production_, directions_);
    ReferenceHatchContour(contour, params, spacing_, reference_);
  }

  void AfterLastContour(const OutlineParams& params, std::u16string_view layer, DrawingSink&) override {
    ExpectSameCrossings(production_, reference_);
    CheckTiesHoldOnePoint(reference_.entries, params);
    HatchFinish(std::exchange(production_, {}), params, layer, productionLines);
    ReferenceHatchFinish(std::exchange(reference_, {}), params, layer, referenceLines);
    ++glyphs;
  }

  RecordingSink productionLines;
  RecordingSink referenceLines;
  int glyphs = 0;

 private:
  HatchSpacing spacing_;
  HatchCrossings production_;
  HatchCrossings reference_;
  DirectionMemo directions_;
};

struct RealText {
  std::string name;
  std::u16string face;
  std::string text;  // UTF-8
  OutlineFields fields;
  std::u16string pitch;
};

void PrintTo(const RealText& c, std::ostream* os) { *os << c.name; }

OutlineFields Fields(std::u16string height, std::u16string width = u"", std::u16string oblique = u"") {
  return {std::move(height), std::move(width), std::move(oblique), u"5", false, true};
}

const char kJapanese[] = "袋文字の斜体、鏡像と倒立。";

// Height 200 and pitch 2 put a line on the baseline (the pen origin's Y).
const RealText kTexts[] = {
    {"LatinMincho", u"IPAMincho", "AOB8", Fields(u"200"), u"2"},
    {"LatinFinePitch", u"IPAMincho", "AOB8", Fields(u"200"), u"0.37"},
    {"RepeatedGlyphsAlongTheLine", u"IPAPMincho", "OAOAOA袋袋袋", Fields(u"200", u"0.8", u"15"), u"2"},
    {"JapaneseProportional", u"IPAPMincho", kJapanese, Fields(u"200"), u"2"},
    {"JapaneseSlanted", u"IPAPMincho", kJapanese, Fields(u"200", u"0.8", u"15"), u"2"},
    {"JapaneseMirrored", u"IPAPMincho", kJapanese, Fields(u"200", u"-1"), u"2"},
    {"JapaneseUpsideDown", u"IPAMincho", kJapanese, Fields(u"-100", u"1"), u"1"},
    {"LatinTurned", u"IPAPMincho", "AOB8", Fields(u"-150"), u"1.5"},
};

class RealGlyphs : public testing::TestWithParam<RealText> {};

TEST_P(RealGlyphs, GiveTheReferenceOutputBitForBit) {
  const RealText& c = GetParam();
  FreeTypeGlyphSource glyphs;
  glyphs.SetFace({c.face, false, false});
  ASSERT_TRUE(glyphs.UsedFaceMatchesRequest()) << glyphs.UsedFaceDescription();
  OutlineParams params = DeriveOutlineParams(c.fields);
  BothGenerators both(DeriveHatchSpacing(c.fields.height, c.pitch));
  RecordingSink outlines;
  UnshownProgress progress;
  LayoutContext context{glyphs, outlines, progress, u"0", {}, &both};
  BuildOutlineText(Utf8ToUtf16(c.text), params, context);
  EXPECT_EQ(both.glyphs, static_cast<int>(Utf8ToUtf16(c.text).size()));
  EXPECT_GT(both.referenceLines.entities.size(), 100u);
  ExpectSameLines(both.productionLines.entities, both.referenceLines.entities);
}

INSTANTIATE_TEST_SUITE_P(Texts, RealGlyphs, testing::ValuesIn(kTexts),
                         [](const testing::TestParamInfo<RealText>& info) { return info.param.name; });

}  // namespace
