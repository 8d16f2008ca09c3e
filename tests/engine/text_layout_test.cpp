/*
 * Drives BuildOutlineText through a LayoutRun that wires a fake glyph source, a recording sink,
 * progress, notices and a logging hatch into one LayoutContext, then checks what was drawn and
 * told. A run first asks the face for "A" to turn the height field into a scale. It then walks the
 * text, joining surrogate pairs, placing each glyph at the pen and advancing it. The tests cover
 * pen direction, oblique shear, blanks and zero advances, surrogates, the 255-unit line limit,
 * missing glyphs, contour point limits, progress, range errors and the hatch callbacks.
 */
#include "engine/layout/text_layout.h"

#include <gtest/gtest.h>

#include <cmath>

#include "engine/fields/errors.h"
#include "tests/support/recording_progress.h"
#include "tests/support/fake_glyph_source.h"
#include "tests/support/recording_sink.h"

namespace {

// A hatch that only logs when its two points run.
class LoggingHatch : public GlyphHatch {
 public:
  // Holds only a reference, so the log vector must outlive the hatch.
  explicit LoggingHatch(std::vector<std::string>& log) : log_(log) {}
  void AfterContour(const GlyphContour& contour, const OutlineParams&) override {
    // The point count tells the outer square (4) from B's hole (3).
    log_.push_back("contour " + std::to_string(contour.size()));
  }
  void AfterLastContour(const OutlineParams&, std::u16string_view, DrawingSink&) override { log_.push_back("finish"); }

 private:
  std::vector<std::string>& log_;
};

// "A" is a triangle 160 high and 100 wide; "B" a 50-unit square with a hole.
FakeGlyphSource Glyphs() {
  FakeGlyphSource g;
  g.Set(U'A', {PolygonOutline({{Fx(0, 0), Fx(100, 0), Fx(50, 160)}}), 120});
  g.Set(U'B', {PolygonOutline({{Fx(0, 0), Fx(50, 0), Fx(50, 50), Fx(0, 50)}, {Fx(10, 10), Fx(10, 40), Fx(40, 40)}}), 60});
  g.Set(U' ', {{}, 70});
  // Z's zero advance exercises the fallback to the reference A's advance.
  g.Set(U'Z', {PolygonOutline({{Fx(0, 0), Fx(10, 0), Fx(10, 10)}}), 0});
  return g;
}

// Keeps every notice in arrival order; cutLines runs parallel to cuts.
struct RecordingNotices : LayoutNotices {
  void TextCut(std::size_t line, std::u16string_view dropped) override {
    cuts.emplace_back(dropped);
    cutLines.push_back(line);
  }
  void ContourCut(char32_t code, std::optional<int> fitting) override { contours.emplace_back(code, fitting); }
  void GlyphMissing(char32_t code) override { missing.push_back(code); }
  std::vector<std::u16string> cuts;
  std::vector<std::size_t> cutLines;
  std::vector<std::pair<char32_t, std::optional<int>>> contours;
  std::vector<char32_t> missing;
};

struct LayoutRun {
  FakeGlyphSource glyphs = Glyphs();
  RecordingSink sink;
  RecordingProgress progress;
  std::vector<std::string> hatchLog;
  // hatchLog is declared first, so it exists before the hatch takes a reference to it.
  LoggingHatch hatch{hatchLog};
  RecordingNotices notices;
  LayoutContext context{glyphs, sink, progress, u"0", {}, nullptr, &notices};

  OutlineParams Lay(std::u16string_view text, OutlineFields fields) {
    // The hatch is attached on every call; whether it is driven depends on the hatch field.
    context.hatch = &hatch;
    OutlineParams params = DeriveOutlineParams(fields);
    BuildOutlineText(text, params, context);
    return params;
  }
};

long double TopY(const RecordedEntity& e) {
  // Starts from the first point, so the entity must have at least one.
  long double top = e.points.front().y;
  for (const auto& p : e.points) top = std::max(top, p.y);
  return top;
}

TEST(TextLayout, ReferenceAGetsTheTypedHeightAnEmptyFieldCountsAs200) {
  // A is 160 units tall, so the scale is height / 160, and an empty field behaves like 200.
  for (const auto& [field, height] : {std::pair{u"10", 10.0L}, {u"200", 200.0L}, {u"", 200.0L}}) {
    LayoutRun run;
    const OutlineParams params = run.Lay(u"A", {.height = field});
    EXPECT_EQ(params.scale, static_cast<double>(height / 160));
    ASSERT_EQ(run.sink.entities.size(), 1u);
    // A's apex sits at 160, so the drawn top equals the typed height.
    EXPECT_EQ(TopY(run.sink.entities[0]), height);
  }
}

struct PenCase {
  const char* name;
  OutlineFields fields;
  double secondGlyphX;  // where the second "A" starts, in units of the first's advance
  bool upsideDown;
  bool mirrored;
};

class PenTable : public testing::TestWithParam<PenCase> {};

// First vertex of a glyph is its (0, 0) point, placed at the pen origin.
TEST_P(PenTable, AdvanceAndOrientation) {
  const PenCase& c = GetParam();
  LayoutRun run;
  const OutlineParams params = run.Lay(u"AA", c.fields);
  ASSERT_EQ(run.sink.entities.size(), 2u);
  // The advance is A's 120 units times the magnitude of scale times width, so the expected sign
  // comes from secondGlyphX alone. For example, height 100 gives scale 0.625 and an advance of 75.
  const double advance = 120 * std::abs(params.scale * params.widthFactor);
  EXPECT_NEAR(static_cast<double>(run.sink.entities[1].points[0].x), c.secondGlyphX * advance, 1e-9);
  const auto& first = run.sink.entities[0].points;  // (0,0), (100,0), (50,160)
  // An apex below zero means the letter is upside down, and a (100, 0) vertex left of zero means
  // it is mirrored.
  EXPECT_EQ(first[2].y < 0, c.upsideDown);
  EXPECT_EQ(first[1].x < 0, c.mirrored);
}

// A negative height alone also negates the width factor, so the letters are turned and mirrored
// and the pen runs left. An explicit width 1 keeps the line running right.
INSTANTIATE_TEST_SUITE_P(
    Pen, PenTable,
    testing::Values(PenCase{"Upright", {.height = u"100"}, 1, false, false},
                    PenCase{"NegativeHeightTurnsLettersButTextRunsRight", {.height = u"-100", .width = u"1"}, 1, true, false},
                    PenCase{"NegativeHeightWithoutWidthTurnsTheWholeLine", {.height = u"-100"}, -1, true, true},
                    PenCase{"NegativeWidthMirrorsAndRunsLeft", {.height = u"100", .width = u"-1"}, -1, false, true}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(TextLayout, ObliqueMovesAPointByItsScaledHeightTimesTheTangent) {
  LayoutRun run;
  const OutlineParams params = run.Lay(u"A", {.height = u"160", .oblique = u"15"});
  const DrawingPoint apex = run.sink.entities[0].points[2];
  EXPECT_NEAR(params.obliqueTangent, 0.2679491924311227, 1e-15);
  // Height 160 gives scale 1, so the apex at y 160 moves right by 160 * tan 15°, about 42.87.
  EXPECT_NEAR(static_cast<double>(apex.x), 50 + 160 * params.obliqueTangent, 1e-12);
}

TEST(TextLayout, BlankAdvancesWithoutDrawingAndZeroAdvanceTakesTheWidthOfA) {
  LayoutRun run;
  run.Lay(u"A ZB", {.height = u"160"});  // scale 1
  // A (120), blank (70), Z (0, so A's 120): B starts at 310.
  EXPECT_EQ(run.glyphs.outlineRequests, (std::vector<char32_t>{U'A', U'A', U'Z', U'B'}));
  ASSERT_EQ(run.sink.entities.size(), 4u);
  // A and Z give one entity each, so index 2 is B's outer contour, whose (0, 0) vertex lies at 120
  // + 70 + 120.
  EXPECT_EQ(run.sink.entities[2].points[0].x, 310);
}

TEST(TextLayout, OnlyTheAsciiBlankIsSkipped) {
  LayoutRun run;
  // U+8140 and the ideographic space U+3000 are both requested; only U+0020 is skipped.
  run.Lay(u"\u8140\u3000 ", {});
  // The reference "A" first, then both characters; the blank is not asked for.
  EXPECT_EQ(run.glyphs.outlineRequests, (std::vector<char32_t>{U'A', 0x8140, 0x3000}));
}

TEST(TextLayout, SurrogatePairDrawsItsRealCharacterWithOneAdvance) {
  LayoutRun run;
  run.glyphs.Set(0x20B9F, {PolygonOutline({{Fx(0, 0), Fx(10, 0), Fx(10, 10)}}), 200});
  // The pair is one character with its own advance of 200, so the following A is placed at 200.
  run.Lay(u"\U00020B9FA", {.height = u"160"});
  EXPECT_EQ(run.glyphs.outlineRequests, (std::vector<char32_t>{U'A', 0x20B9F, U'A'}));
  ASSERT_EQ(run.sink.entities.size(), 2u);
  EXPECT_EQ(run.sink.entities[1].points[0].x, 200);
}

TEST(TextLayout, LoneSurrogateTakesTheNextUnitAndDrawsTheReplacementCharacter) {
  LayoutRun run;
  // The unpaired surrogate is requested as U+FFFD.
  run.Lay(u"A\xDC00", {});
  EXPECT_EQ(run.glyphs.outlineRequests, (std::vector<char32_t>{U'A', U'A', 0xFFFD}));
}

TEST(TextLayout, OnlyTheFirst255UnitsAreLaidOutAndAPairAt254StaysWhole) {
  LayoutRun run;
  // 255 Bs are drawn with two contours each, and the 45 left over come as one cut.
  run.Lay(std::u16string(300, u'B'), {});
  EXPECT_EQ(run.sink.entities.size(), 255u * 2);
  EXPECT_EQ(run.notices.cuts, std::vector<std::u16string>{std::u16string(45, u'B')});

  LayoutRun pair;
  // The pair takes units 255 and 256 and stays whole. Requests are the reference A plus 255
  // characters, and only the trailing "BBB" is cut.
  std::u16string text(254, u'B');
  text += u"\U00020B9F";
  text += u"BBB";
  pair.Lay(text, {});
  EXPECT_EQ(pair.glyphs.outlineRequests.size(), 1u + 255u);
  EXPECT_EQ(pair.glyphs.outlineRequests.back(), 0x20B9Fu);
  EXPECT_EQ(pair.notices.cuts, std::vector<std::u16string>{u"BBB"});

  LayoutRun exact;
  // Exactly 255 units fit, so no cut is told.
  exact.Lay(std::u16string(255, u'B'), {});
  EXPECT_TRUE(exact.notices.cuts.empty());
}

// Each line keeps its own limit, and its cut is told with its number.
TEST(TextLayout, EveryCutLineIsNoticedWithItsNumber) {
  LayoutRun run;
  // Lines count from 1: the first loses five Bs, the second fits and the third loses one A.
  run.Lay(std::u16string(260, u'B') + u"\nA\n" + std::u16string(256, u'A'), {});
  EXPECT_EQ(run.notices.cuts, (std::vector<std::u16string>{u"BBBBB", u"A"}));
  EXPECT_EQ(run.notices.cutLines, (std::vector<std::size_t>{1, 3}));
}

// A character the face lacks is told at each placement; blanks are not glyphs.
TEST(TextLayout, CharactersTheFaceLacksAreNoticed) {
  LayoutRun run;
  // Q and the emoji are told each time they are placed; the blank is never looked up as a glyph.
  run.Lay(u"AQ B\U0001F600Q", {});
  EXPECT_EQ(run.notices.missing, (std::vector<char32_t>{U'Q', 0x1F600, U'Q'}));
  LayoutRun whole;
  whole.Lay(u"AB A", {});
  EXPECT_TRUE(whole.notices.missing.empty());
}

TEST(TextLayout, ContourReachingThePointLimitIsNoticedForEachGlyphWithACountThatFits) {
  // With division 50 the zigzag contour reaches the limit, and each C is told with the fitting
  // count 10. With division 10 nothing is told.
  for (const auto& [division, expected] :
       {std::pair{u"50", std::vector<std::pair<char32_t, std::optional<int>>>{{U'C', 10}, {U'C', 10}}},
        std::pair{u"10", std::vector<std::pair<char32_t, std::optional<int>>>{}}}) {
    LayoutRun run;
    run.glyphs.Set(U'C', {ZigzagQuadraticOutline(100), 100});
    run.Lay(u"CBC", {.division = division});
    EXPECT_EQ(run.notices.contours, expected);
  }
}

TEST(TextLayout, ProgressStepsByMaximumOverUnitsThenFillsAndClears) {
  LayoutRun run;
  run.Lay(u"ABA", {});
  // The step is 33, the integer quotient of 100 by three units, and four steps are taken. The bar
  // is then filled to 100 and cleared to 0.
  EXPECT_EQ(run.progress.positions, (std::vector<int>{33, 66, 99, 132, 100, 0}));

  LayoutRun longText;
  longText.Lay(std::u16string(101, u'B'), {});
  EXPECT_TRUE(std::all_of(longText.progress.positions.begin(), longText.progress.positions.end() - 2,
                          [](int p) { return p == 0; }));
  // With 101 units the quotient is 0, so every step before the fill and clear stays 0. There is
  // one step more than units.
  EXPECT_EQ(longText.progress.positions.size(), 1u + 101u + 2u);
}

TEST(TextLayout, ReferenceWithoutHeightStopsBeforeAnythingIsDrawnNamingTheFace) {
  for (const auto& [description, message] :
       {std::pair{"Fake Sans Regular", "face Fake Sans Regular has no letter A to measure the height by"},
        std::pair{"", "the face has no letter A to measure the height by"}}) {
    LayoutRun run;
    // This A lies at or below y 0 and so has no height to measure by; the error comes before any
    // drawing or progress.
    run.glyphs.Set(U'A', {PolygonOutline({{Fx(0, -5), Fx(10, -5), Fx(10, 0)}}), 120});
    run.glyphs.description = description;
    OutlineParams params = DeriveOutlineParams({});
    try {
      BuildOutlineText(u"AB", params, run.context);
      ADD_FAILURE() << "expected an arithmetic error";
    } catch (const ArithmeticError& e) {
      EXPECT_STREQ(e.what(), message);
    }
    EXPECT_TRUE(run.sink.entities.empty());
    EXPECT_TRUE(run.progress.positions.empty());
  }
}

// A glyph ten times the height of "A".
void AddTallGlyph(FakeGlyphSource& glyphs) {
  // 1600 is ten times A's 160, so this glyph's top is ten times the typed height.
  glyphs.Set(U'T', {PolygonOutline({{Fx(0, 0), Fx(10, 0), Fx(10, 1600)}}), 20});
}

struct RangeCase {
  const char* label;
  OutlineFields fields;
  std::u16string text;
  const char* message;  // empty: the run draws
};

std::ostream& operator<<(std::ostream& out, const RangeCase& c) { return out << c.label; }

class CoordinateRange : public testing::TestWithParam<RangeCase> {};

TEST_P(CoordinateRange, CoordinatesBeyondADoubleStopTheRunNamingTheFields) {
  LayoutRun run;
  AddTallGlyph(run.glyphs);
  const RangeCase& c = GetParam();
  // An empty message marks a case that must draw without error.
  if (*c.message == 0) {
    EXPECT_NO_THROW(run.Lay(c.text, c.fields));
    EXPECT_FALSE(run.sink.entities.empty());
    return;
  }
  try {
    run.Lay(c.text, c.fields);
    ADD_FAILURE() << c.message;
  } catch (const ArithmeticError& e) {
    EXPECT_NE(std::string(e.what()).find(c.message), std::string::npos) << e.what();
  }
  EXPECT_TRUE(run.sink.entities.empty());
}

// 1e308 fits a double but ten times it does not, so T overflows while 1e307 fits. Near 90° the
// tangent is about 5.7e11, and 1e300 times that overflows.
INSTANTIATE_TEST_SUITE_P(
    Cases, CoordinateRange,
    testing::Values(RangeCase{"HugeWidth", {.width = u"1e308"}, u"A", "width factor"},
                    RangeCase{"TallGlyph", {.height = u"1e308"}, u"T", "the height is too large"},
                    RangeCase{"SteepOblique", {.height = u"1e300", .oblique = u"89.9999999999"}, u"A",
                              "oblique angle"},
                    RangeCase{"ZeroHeight", {.height = u"0"}, u"AT", ""},
                    RangeCase{"ZeroWidth", {.width = u"0"}, u"AT", ""},
                    RangeCase{"LargestThatFits", {.height = u"1e307"}, u"T", ""}),
    [](const auto& info) { return std::string(info.param.label); });

TEST(TextLayout, ScaleBeyondADoubleForALowReferenceStops) {
  LayoutRun run;
  // This A is 0.5 units tall, so the scale would be 2e308, beyond a double.
  run.glyphs.Set(U'A', {PolygonOutline({{Fx(0, 0), Fx(10, 0), Fx(10, 0.5)}}), 120});
  try {
    run.Lay(u"A", {.height = u"1e308"});
    FAIL() << "no error";
  } catch (const ArithmeticError& e) {
    EXPECT_STREQ(e.what(), "the height is out of range for this face");
  }
  EXPECT_TRUE(run.sink.entities.empty());
}

TEST(TextLayout, TheHookRunsBeforeEveryDrawnGlyph) {
  LayoutRun run;
  std::vector<std::size_t> entitiesAtHook;
  // The hook records how many entities exist when it runs; the blank gets no call.
  run.context.beforeGlyph = [&] { entitiesAtHook.push_back(run.sink.entities.size()); };
  run.Lay(u"A B", {});
  ASSERT_EQ(entitiesAtHook.size(), 2u);
  EXPECT_EQ(entitiesAtHook[0], 0u);
  // The second call comes after A's entity and before B's.
  EXPECT_GT(entitiesAtHook[1], 0u);
  EXPECT_LT(entitiesAtHook[1], run.sink.entities.size());
}

TEST(TextLayout, HatchPointsFollowEachContourAndTheLastOne) {
  struct Case {
    bool noOutline, hatch;
    std::size_t polylines;
    std::vector<std::string> log;
  };
  // noOutline stops the polylines but still feeds each contour to the hatch; without the hatch
  // flag the hatch is not called.
  const std::vector<Case> cases{
      {false, true, 2, {"contour 4", "contour 3", "finish"}},
      {true, true, 0, {"contour 4", "contour 3", "finish"}},
      {true, false, 0, {}},
      {false, false, 2, {}},
  };
  for (const Case& c : cases) {
    LayoutRun run;
    run.Lay(u"B", {.noOutline = c.noOutline, .hatch = c.hatch});
    EXPECT_EQ(run.sink.entities.size(), c.polylines);
    EXPECT_EQ(run.hatchLog, c.log);
  }
}

TEST(TextLayout, ContoursGoOutOnTheRunsLayerInOutlineOrder) {
  LayoutRun run;
  // A non-ASCII layer name passes through unchanged.
  run.context.layer = u"文字";
  run.Lay(u"B", {.height = u"160"});
  ASSERT_EQ(run.sink.entities.size(), 2u);
  EXPECT_EQ(run.sink.entities[0].layer, u"文字");
  // The outer square comes first, then the three-point hole, as in the outline.
  EXPECT_EQ(run.sink.entities[0].points.size(), 4u);
  EXPECT_EQ(run.sink.entities[1].points.size(), 3u);
}

}  // namespace
