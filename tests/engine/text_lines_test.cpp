// Several lines and columns: each line is the lettering it has on its own,
// moved by its alignment and the line pitch.

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>

#include "engine/layout/text_layout.h"
#include "tests/support/fake_glyph_source.h"
#include "tests/support/recording_progress.h"
#include "tests/support/recording_sink.h"

namespace {

// "A" 160 high, advance 120; "i" advance 40; a blank 70; "文", which stands
// upright in a column, the shape of "A".
FakeGlyphSource Glyphs() {
  FakeGlyphSource g;
  g.Set(U'A', {PolygonOutline({{Fx(0, 0), Fx(100, 0), Fx(50, 160)}}), 120});
  g.Set(U'i', {PolygonOutline({{Fx(0, 0), Fx(20, 0), Fx(20, 100), Fx(0, 100)}}), 40});
  // "1" is a small triangle with advance 60; in a column it is turned rather than upright, so the
  // extent of "文1i文" counts it and "i" by their advances: 200 + 60 + 40 + 200 = 500.
  g.Set(U'1', {PolygonOutline({{Fx(0, 0), Fx(10, 0), Fx(10, 10)}}), 60});
  // The blank has no contours but still advances, so the extent of "A A" is 120 + 70 + 120 = 310.
  g.Set(U' ', {{}, 70});
  g.Set(U'文', {PolygonOutline({{Fx(0, 0), Fx(100, 0), Fx(50, 160)}}), 200});
  return g;
}

// Shapes every character into the glyph of its own code: down a column each
// hangs 160 below the pen and advances 200, along a line it advances by the
// fake's advance.
class FakeShaper : public TextShaper {
 public:
  explicit FakeShaper(FakeGlyphSource& glyphs) : glyphs_(glyphs) {}
  // The cluster index is the position in the run. Down a column the advance is (0, -200), so the
  // pen moves down 200 per glyph. The offset (-50, -160) puts the 100-wide outline's middle on the
  // centre line x = 0 and hangs its 160 height below the pen.
  std::vector<ShapedGlyph> Shape(std::u32string_view run, RunDirection direction, const ShapingFeatures&) override {
    std::vector<ShapedGlyph> out;
    for (std::uint32_t i = 0; i < run.size(); ++i) {
      if (direction == RunDirection::kTopToBottom) {
        out.push_back({run[i], i, {-50, -160}, {0, -200}});
      } else {
        out.push_back({run[i], i, {0, 0}, {static_cast<double>(glyphs_.AdvanceWidth(run[i])), 0}});
      }
    }
    return out;
  }
  // The turned-glyph test relies on this 70 as the distance of a turned glyph's origin from the
  // column's centre line.
  double EmBoxMiddle() const override { return 70; }

 private:
  FakeGlyphSource& glyphs_;
};

// Keeps the derived params beside the entities so that the test reads scale and width factor from
// the same lettering it compares.
struct Lettering {
  std::vector<RecordedEntity> entities;
  OutlineParams params;
};

// Every call builds a fresh glyph source, shaper and sink, so lettering the block and lettering
// each line alone share no state.
Lettering Letter(std::u16string_view text, const OutlineFields& fields, const LayoutOptions& options) {
  FakeGlyphSource glyphs = Glyphs();
  FakeShaper shaper(glyphs);
  RecordingSink sink;
  RecordingProgress progress;
  LayoutContext context{glyphs, sink, progress, u"0", {}, nullptr, nullptr, options, &shaper};
  Lettering out{{}, DeriveOutlineParams(fields)};
  BuildOutlineText(text, out.params, context);
  out.entities = sink.entities;
  return out;
}

struct LinesCase {
  const char* name;
  std::vector<std::u16string> lines;
  OutlineFields fields;
  LayoutOptions options;
  // Each line's extent along its direction in cell units (an empty line has none).
  std::vector<double> extents;
};

class LinesMoved : public testing::TestWithParam<LinesCase> {};

// Letters the whole block once and then each line alone. The block's entities, taken in order,
// must be each single line's entities shifted by one (dx, dy) per line.
TEST_P(LinesMoved, EachLineIsItsOwnLetteringMovedByAlignmentAndPitch) {
  const LinesCase& c = GetParam();
  std::u16string text;
  // Only the first line goes in without a "\n", so an empty first or middle line still leaves its
  // break; { "A", "", "Ai" } becomes "A\n\nAi".
  for (const auto& line : c.lines) text += (text.empty() && &line == &c.lines.front() ? u"" : u"\n") + line;
  const Lettering block = Letter(text, c.fields, c.options);
  const double s = block.params.scale, w = block.params.widthFactor;
  const double letterHeight = 160 * s;  // the height of "A" in the drawing
  // Alignment slack is measured against the longest line, so that line itself never moves along
  // its direction.
  const double longest = *std::max_element(c.extents.begin(), c.extents.end());
  // The share of the slack each line is moved by: 0 for left, half for centre, all of it for
  // right.
  const double share = c.options.alignment == LineAlignment::kLeft     ? 0
                       : c.options.alignment == LineAlignment::kCenter ? 0.5
                                                                       : 1;
  std::size_t next = 0;
  for (std::size_t k = 0; k < c.lines.size(); ++k) {
    SCOPED_TRACE("line " + std::to_string(k));
    const Lettering single = Letter(c.lines[k], c.fields, c.options);
    const double across = -static_cast<double>(k) * c.options.lineSpacing * letterHeight;
    // For example, the Center case's "i" moves (280 - 40) × 0.5 = 120 cell units.
    const double along = (longest - c.extents[k]) * share;
    // Horizontal lines shift in x by the scaled slack and in y by the pitch. Columns shift in x by
    // the pitch stretched by the width factor, and the slack moves them down.
    const double dx = c.options.vertical ? across * w : along * s * w;
    const double dy = c.options.vertical ? -along * s : across;
    // Guards the indexing below; a block with too few entities fails here rather than reading past
    // the end.
    ASSERT_LE(next + single.entities.size(), block.entities.size());
    for (const RecordedEntity& e : single.entities) {
      // A single running index over the block requires the lines, and each line's entities, to
      // come out in the same order as when lettered alone.
      const RecordedEntity& moved = block.entities[next++];
      ASSERT_EQ(moved.points.size(), e.points.size());
      for (std::size_t i = 0; i < e.points.size(); ++i) {
        EXPECT_NEAR(static_cast<double>(moved.points[i].x), static_cast<double>(e.points[i].x) + dx, 1e-9);
        EXPECT_NEAR(static_cast<double>(moved.points[i].y), static_cast<double>(e.points[i].y) + dy, 1e-9);
      }
    }
  }
  // The block may hold no entities beyond those of its lines.
  EXPECT_EQ(next, block.entities.size());
}

LayoutOptions Aligned(LineAlignment a, double spacing = 1.5) { return {.lineSpacing = spacing, .alignment = a}; }
LayoutOptions Column(LineAlignment a, double spacing = 1.5) {
  return {.vertical = true, .lineSpacing = spacing, .alignment = a};
}

// Extents are the sums of the fake advances in cell units, e.g. "AiA" = 120 + 40 + 120 = 280 and
// "文文文" = 3 × 200 = 600. The empty line has extent 0 but still counts in k for the pitch.
INSTANTIATE_TEST_SUITE_P(
    Lines, LinesMoved,
    testing::Values(
        LinesCase{"LeftDefault", {u"AiA", u"i"}, {.height = u"10"}, {}, {280, 40}},
        LinesCase{"Center", {u"AiA", u"i", u"AA"}, {.height = u"10"}, Aligned(LineAlignment::kCenter), {280, 40, 240}},
        LinesCase{"RightWiderSpacing", {u"i", u"A A"}, {.height = u"7"}, Aligned(LineAlignment::kRight, 2.25), {40, 310}},
        LinesCase{"EmptyLineKeepsItsSpace", {u"A", u"", u"Ai"}, {.height = u"10"}, Aligned(LineAlignment::kRight), {120, 0, 160}},
        LinesCase{"UpsideDownTurnedAsAWhole", {u"AiA", u"i"}, {.height = u"-10"}, Aligned(LineAlignment::kCenter), {280, 40}},
        LinesCase{"MirroredAndSlanted", {u"AiA", u"i"}, {.height = u"10", .width = u"-0.5", .oblique = u"20"},
                  Aligned(LineAlignment::kRight), {280, 40}},
        LinesCase{"Kerned", {u"AiA", u"i"}, {.height = u"10"}, {.kerning = true, .alignment = LineAlignment::kCenter}, {280, 40}},
        LinesCase{"ColumnsTop", {u"文文文", u"文"}, {.height = u"10"}, Column(LineAlignment::kLeft), {600, 200}},
        LinesCase{"ColumnsMiddleWithTurnedDigits", {u"文1i文", u"文"}, {.height = u"10"}, Column(LineAlignment::kCenter), {500, 200}},
        LinesCase{"ColumnsBottomWide", {u"文", u"文文"}, {.height = u"10", .width = u"2"}, Column(LineAlignment::kRight, 1), {200, 400}}),
    [](const auto& info) { return std::string(info.param.name); });

// "1" maps by (x, y) → (-70 + y, -200 - x): (0,0) → (-70,-200), (10,0) → (-70,-210), (10,10) →
// (-60,-210).
TEST(TextLines, ATurnedGlyphLiesAQuarterTurnClockwiseOnTheColumnsCentreLine) {
  // Scale 1; "文" hangs from the top, "1" (outline (0,0) (10,0) (10,10))
  // follows 200 lower, turned about its origin, which lies the em box's middle
  // (70) left of the centre line.
  const Lettering column = Letter(u"文1", {.height = u"160"}, {.vertical = true});
  ASSERT_EQ(column.entities.size(), 2u);
  const std::vector<std::pair<double, double>> expected{{-70, -200}, {-70, -210}, {-60, -210}};
  ASSERT_EQ(column.entities[1].points.size(), expected.size());
  for (std::size_t i = 0; i < expected.size(); ++i) {
    EXPECT_EQ(column.entities[1].points[i].x, expected[i].first);
    EXPECT_EQ(column.entities[1].points[i].y, expected[i].second);
  }
  // (0,0) plus the shaper's offset (-50, -160), unturned.
  EXPECT_EQ(column.entities[0].points[0].x, -50);  // "文" upright, from its offset
  EXPECT_EQ(column.entities[0].points[0].y, -160);
}

// 260 "i" and 256 "A" on two lines give 255 entities each, so the limit applies to each line on
// its own. Each cut notice carries the dropped tail: 260 - 255 = 5 "i" and 256 - 255 = 1 "A".
TEST(TextLines, TheUnitLimitHoldsPerLineAndEveryCutIsNamed) {
  FakeGlyphSource glyphs = Glyphs();
  RecordingSink sink;
  RecordingProgress progress;
  // Records only the dropped text; contour cuts and missing glyphs are ignored here.
  struct Cuts : LayoutNotices {
    void TextCut(std::size_t, std::u16string_view dropped) override { cuts.emplace_back(dropped); }
    void ContourCut(char32_t, std::optional<int>) override {}
    void GlyphMissing(char32_t) override {}
    std::vector<std::u16string> cuts;
  } notices;
  LayoutContext context{glyphs, sink, progress, u"0", {}, nullptr, &notices};
  // Empty fields give the default params.
  OutlineParams params = DeriveOutlineParams({});
  BuildOutlineText(std::u16string(260, u'i') + u"\r\n" + std::u16string(256, u'A'), params, context);
  EXPECT_EQ(sink.entities.size(), 255u + 255u);
  EXPECT_EQ(notices.cuts, (std::vector<std::u16string>{std::u16string(5, u'i'), u"A"}));
}

}  // namespace
