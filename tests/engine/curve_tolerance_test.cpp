// Lettering drawn to a tolerance: the placed contours keep within it of the
// glyphs' true curves both ways, whatever the height, width factor and
// oblique angle; the height of "A" does not depend on it; no point limit
// cuts a contour.

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <variant>
#include <vector>

#include "engine/layout/text_layout.h"
#include "engine/outline/curve_tolerance.h"
#include "engine/outline/outline_top.h"
#include "tests/support/fake_glyph_source.h"
#include "tests/support/recording_progress.h"
#include "tests/support/recording_sink.h"
#include "tests/support/true_curves.h"

namespace {

// An S of cubic pieces.
const std::vector<TrueContour> kCubicS = {{{0, 0},
                                           {{{{120, 0}}},
                                            {{{160, 40}, {0, 80}, {60, 140}}},
                                            {{{140, 140}}},
                                            {{{160, 150}, {-60, 120}, {0, 0}}}}}};

FakeGlyphSource Glyphs() {
  FakeGlyphSource g;
  g.Set(U'A', {PolygonOutline({{Fx(0, 0), Fx(100, 0), Fx(50, 160)}}), 120});
  g.Set(U'O', {Buffer(kRound), 120});
  g.Set(U'S', {Buffer(kCubicS), 120});
  return g;
}

struct Lettering {
  FakeGlyphSource glyphs = Glyphs();
  RecordingSink sink;
  RecordingProgress progress;
  LayoutContext context{glyphs, sink, progress, u"0"};

  OutlineParams Lay(std::u16string_view text, OutlineFields fields, double tolerance) {
    OutlineParams params = DeriveOutlineParams(fields);
    params.tolerance = tolerance;
    BuildOutlineText(text, params, context);
    return params;
  }
};

struct PlacedCase {
  const char* name;
  OutlineFields fields;
  double tolerance;
};

class WithinTolerance : public testing::TestWithParam<PlacedCase> {};

TEST_P(WithinTolerance, EveryContourKeepsWithinItOfTheTrueCurveBothWays) {
  const PlacedCase& c = GetParam();
  for (const auto& [code, shape] : {std::pair{U'O', kRound}, std::pair{U'S', kCubicS}}) {
    Lettering run;
    const OutlineParams params = run.Lay(std::u16string(1, static_cast<char16_t>(code)), c.fields, c.tolerance);
    ASSERT_EQ(run.sink.entities.size(), shape.size());
    const std::vector<DrawingPoint>& drawn = run.sink.entities[0].points;
    const std::vector<DrawingPoint> exact = PlacedSamples(shape[0], params);
    // The samples' own chords stray by far less than a two-hundredth of it.
    EXPECT_LE(OneWay(AlongEdges(drawn), exact), c.tolerance * 1.005) << static_cast<char>(code);
    EXPECT_LE(OneWay(exact, drawn), c.tolerance * 1.005) << static_cast<char>(code);
  }
}

INSTANTIATE_TEST_SUITE_P(
    Placements, WithinTolerance,
    testing::Values(PlacedCase{"Height10", {.height = u"10"}, 0.01},
                    PlacedCase{"Height10Coarse", {.height = u"10"}, 0.5},
                    PlacedCase{"Height300", {.height = u"300"}, 0.05},
                    PlacedCase{"Height300Fine", {.height = u"300"}, 0.002},
                    PlacedCase{"WideAndSlanted", {.height = u"300", .width = u"2.5", .oblique = u"30"}, 0.05},
                    PlacedCase{"NarrowMirroredUpsideDown", {.height = u"-40", .width = u"-0.3", .oblique = u"-20"}, 0.01}),
    [](const auto& info) { return std::string(info.param.name); });

// The scale comes from the true top of "A", the same for every tolerance.
TEST(ToleranceLayout, HeightOfAIsItsTrueTopWhateverTheTolerance) {
  std::vector<double> scales;
  for (double tolerance : {2.0, 0.05, 0.0005}) {
    Lettering run;
    // "A" with a curved apex: its top is the quadratic's turn at y = 150.
    run.glyphs.Set(U'A', {Buffer({{{0, 0}, {{{{100, 0}}}, {{{50, 300}, {0, 0}}}}}}), 120});
    scales.push_back(run.Lay(u"A", {.height = u"300"}, tolerance).scale);
  }
  EXPECT_EQ(scales, std::vector<double>(3, 2.0));
}

TEST(ToleranceLayout, NoPointLimitCutsAContourAndNothingIsNoticed) {
  struct Notices : LayoutNotices {
    void TextCut(std::size_t, std::u16string_view) override {}
    void ContourCut(char32_t code, std::optional<int>) override { cut.push_back(code); }
    void GlyphMissing(char32_t) override {}
    std::vector<char32_t> cut;
  } notices;
  Lettering run;
  run.glyphs.Set(U'Z', {ZigzagQuadraticOutline(100), 120});
  run.context.notices = &notices;
  run.Lay(u"Z", {.height = u"160"}, 0.01);
  ASSERT_EQ(run.sink.entities.size(), 1u);
  EXPECT_GT(run.sink.entities[0].points.size(), kContourPointLimit + 3);
  EXPECT_TRUE(notices.cut.empty());
}

// Refused where the stretch of the placement leaves less than the outline's
// own precision in cell units; the height alone at a millionth never does.
TEST(ToleranceLayout, AToleranceFinerThanTheOutlineCanFollowIsRefused) {
  struct Case {
    const char16_t* height;
    const char16_t* width;
    double tolerance;
    bool refused;
  };
  for (const Case& c : {Case{u"300", u"1", 0.0003, false}, Case{u"10", u"1", 0.00001, false},
                        Case{u"300", u"1000", 0.0003, true}, Case{u"10", u"-400", 0.00001, true}}) {
    Lettering run;
    auto lay = [&] { run.Lay(u"O", {.height = c.height, .width = c.width}, c.tolerance); };
    if (c.refused) {
      EXPECT_THROW(lay(), ToleranceError) << c.tolerance;
    } else {
      EXPECT_NO_THROW(lay()) << c.tolerance;
    }
  }
}

struct TopCase {
  const char* name;
  std::vector<TrueContour> contours;
  double top;
};

class Top : public testing::TestWithParam<TopCase> {};

TEST_P(Top, IsTheHighestPointOfTheTrueCurves) { EXPECT_DOUBLE_EQ(OutlineTop(Buffer(GetParam().contours)), GetParam().top); }

INSTANTIATE_TEST_SUITE_P(
    Outlines, Top,
    testing::Values(TopCase{"Lines", {{{0, 0}, {{{{10, 0}}}, {{{5, 7.5}}}}}}, 7.5},
                    // y = 2t(1-t) 100 at its turn t = 1/2: 50, below the control point's 100.
                    TopCase{"QuadraticTurn", {{{0, 0}, {{{{50, 100}, {100, 0}}}}}}, 50},
                    TopCase{"QuadraticRisingToItsEnd", {{{0, 0}, {{{{50, 10}, {100, 30}}}}}}, 30},
                    // 3t(1-t)^2 80 + 3t^2(1-t) 80 is 60 at t = 1/2.
                    TopCase{"CubicTurn", {{{0, 0}, {{{{0, 80}, {100, 80}, {100, 0}}}}}}, 60},
                    TopCase{"BelowTheBaseline", {{{0, -10}, {{{{10, -10}}}, {{{5, -1}, {0, -10}}}}}}, 0},
                    TopCase{"HighestOfTwoContours",
                            {{{0, 0}, {{{{10, 0}}}, {{{5, 5}}}}}, {{0, 20}, {{{{10, 20}}}, {{{5, 40}, {0, 20}}}}}},
                            30}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
