#include "engine/region/lettering_region.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <numbers>
#include <optional>
#include <ranges>
#include <tuple>

#include "engine/region/contour_measure.h"
#include "engine/region/contour_order.h"
#include "engine/outline/flattening_error.h"
#include "engine/hatch/hatch_glyph.h"
#include "engine/region/polygon_grid.h"
#include "engine/region/shape_clusters.h"
#include "tests/support/fake_glyph_source.h"
#include "tests/support/recording_progress.h"
#include "tests/support/recording_sink.h"

namespace {

using Shape = DrawingContours;

DrawingContour Box(long double x0, long double y0, long double x1, long double y1) {
  return {{x0, y0, 0}, {x1, y0, 0}, {x1, y1, 0}, {x0, y1, 0}};
}

long double TotalArea(const DrawingContours& region) {
  long double sum = 0;
  for (const DrawingContour& c : region) sum += SignedArea(c);
  return sum;
}

const PolygonGrid kGrid = GridForLettering({0, 0, 40, 20});

struct UnionCase {
  const char* name;
  std::vector<Shape> shapes;
  std::size_t outers;
  std::size_t holes;
  long double area;
};

class Union : public testing::TestWithParam<UnionCase> {};

TEST_P(Union, MergesShapesEachReadEvenOddIntoOrientedContours) {
  const UnionCase& c = GetParam();
  const DrawingContours region = UniteShapes(c.shapes, kGrid);
  const auto outers = std::ranges::count_if(region, [](const DrawingContour& p) { return SignedArea(p) > 0; });
  EXPECT_EQ(static_cast<std::size_t>(outers), c.outers);
  EXPECT_EQ(region.size() - outers, c.holes);
  EXPECT_NEAR(TotalArea(region), c.area, 1e-6);
}

INSTANTIATE_TEST_SUITE_P(
    Shapes, Union,
    testing::Values(
        UnionCase{"overlapping", {{Box(0, 0, 10, 10)}, {Box(5, 5, 15, 15)}}, 1, 0, 175},
        UnionCase{"touching_along_an_edge", {{Box(0, 0, 10, 10)}, {Box(10, 0, 20, 10)}}, 1, 0, 200},
        UnionCase{"apart", {{Box(0, 0, 10, 10)}, {Box(20, 0, 30, 10)}}, 2, 0, 200},
        // Both contours run the same way: only even-odd makes the inner one a hole.
        UnionCase{"counter_of_one_glyph", {{Box(0, 0, 10, 10), Box(2, 2, 8, 8)}}, 1, 1, 64},
        // Another glyph filling the counter closes it.
        UnionCase{"counter_filled_by_another_glyph", {{Box(0, 0, 10, 10), Box(2, 2, 8, 8)}, {Box(1, 1, 9, 9)}}, 1, 0,
                  100}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(Union, ShapesThatTouchNothingKeepTheirVertices) {
  // Collinear points stay: a glyph's outline is not simplified.
  const DrawingContour withMidpoint = {{0, 0, 0}, {5, 0, 0}, {10, 0, 0}, {10, 10, 0}, {0, 10, 0}};
  DrawingContours region = UniteShapes(std::vector<Shape>{{withMidpoint}}, kGrid);
  OrderLeftToRight(region);
  ASSERT_EQ(region.size(), 1u);
  ASSERT_EQ(region[0].size(), withMidpoint.size());
  for (const DrawingPoint& p : withMidpoint) {
    EXPECT_TRUE(std::ranges::any_of(region[0], [&](const DrawingPoint& q) {
      return std::hypot(p.x - q.x, p.y - q.y) <= kGridRounding * 20;
    }));
  }
}

TEST(ShapeClusters, ShapesThatAGrowthCouldJoinShareAGroup) {
  // Boxes at x 0-10, 14-20, 40-50 and 21-30 (given out of order).
  const std::vector<Shape> shapes = {{Box(0, 0, 10, 10)}, {Box(14, 0, 20, 10)}, {Box(40, 0, 50, 10)},
                                     {Box(21, 0, 30, 10)}};
  using Groups = std::vector<std::vector<std::size_t>>;
  EXPECT_EQ(ShapeClusters(shapes, 0), (Groups{{0}, {1}, {3}, {2}}));
  EXPECT_EQ(ShapeClusters(shapes, 1), (Groups{{0}, {1, 3}, {2}}));
  EXPECT_EQ(ShapeClusters(shapes, 2), (Groups{{0, 1, 3}, {2}}));
  EXPECT_EQ(ShapeClusters(shapes, -2), (Groups{{0, 1, 3}, {2}}));
}

TEST(ShapeClusters, LinesApartAreGroupsOfTheirOwnThoughTheyShareColumns) {
  // Two lines of two boxes, 5 apart vertically; the boxes of a line 2 apart.
  const std::vector<Shape> shapes = {{Box(0, 20, 10, 30)}, {Box(12, 20, 22, 30)}, {Box(0, 0, 10, 15)},
                                     {Box(12, 0, 22, 15)}};
  using Groups = std::vector<std::vector<std::size_t>>;
  EXPECT_EQ(ShapeClusters(shapes, 0), (Groups{{0}, {2}, {1}, {3}}));  // at one left edge, in the given order
  EXPECT_EQ(ShapeClusters(shapes, 1.5), (Groups{{0, 1}, {2, 3}}));
  EXPECT_EQ(ShapeClusters(shapes, 3), (Groups{{0, 2, 1, 3}}));
}

TEST(ContourOrder, LeftToRightByLeftmostPointEachStartingThere) {
  DrawingContours contours = {Box(20, 0, 30, 10), Box(0, 5, 10, 10), Box(0, 0, 5, 4)};
  OrderLeftToRight(contours);
  ASSERT_EQ(contours.size(), 3u);
  EXPECT_EQ(contours[0].front().y, 0);  // at x = 0 the lower one first
  EXPECT_EQ(contours[1].front().y, 5);
  EXPECT_EQ(contours[2].front().x, 20);
}

TEST(PolygonGrid, RoundingStaysBelowAMillionthOfTheHeight) {
  for (long double height : {0.001L, 1.0L, 10.0L, 200.0L, 3e5L}) {
    const PolygonGrid grid = GridForLettering({-5, 0, 5, height});
    const long double unit = 1 / grid.unitsPerDrawingUnit;
    EXPECT_LT(unit * std::numbers::sqrt2_v<long double> / 2, kGridRounding * height);
    EXPECT_GE(unit, kGridRounding * height / 2);  // no finer than needed
    int exponent = 0;
    EXPECT_EQ(std::frexp(unit, &exponent), 0.5L);  // a power of two
  }
}

TEST(PolygonGrid, RefusesAReachBeyondItsExactRange) {
  const PlaneBounds bounds{0, 0, 10, 10};
  const PolygonGrid grid = GridForLettering(bounds);
  EXPECT_TRUE(GridHolds(grid, bounds, 1e6));
  EXPECT_FALSE(GridHolds(grid, bounds, 1e12));
  EXPECT_FALSE(GridHolds(grid, bounds, INFINITY));
}

struct OffsetCase {
  const char* name;
  OffsetJoin join;
  long double delta;
  long double area;  // of the 10 x 10 square grown or shrunk
};

class SquareOffset : public testing::TestWithParam<OffsetCase> {};

TEST_P(SquareOffset, GrowsOrShrinksByTheDistanceWithItsJoin) {
  const OffsetCase& c = GetParam();
  const OffsetStyle style{c.join, 2, 0.001};
  const DrawingContours region = OffsetRegion({Box(0, 0, 10, 10)}, c.delta, style, kGrid);
  ASSERT_EQ(region.size(), 1u);
  EXPECT_GT(SignedArea(region[0]), 0);
  EXPECT_NEAR(TotalArea(region), c.area, 0.02);
}

INSTANTIATE_TEST_SUITE_P(
    Joins, SquareOffset,
    testing::Values(OffsetCase{"miter", OffsetJoin::kMiter, 2, 14 * 14},
                    // Each corner is cut square at the distance from the vertex: the miter's
                    // corner loses a right triangle of height 2 (sqrt2 - 1), whose area is its
                    // height squared.
                    OffsetCase{"square", OffsetJoin::kSquare, 2, 196 - 16 * (3 - 2 * std::numbers::sqrt2_v<long double>)},
                    OffsetCase{"round", OffsetJoin::kRound, 2, 100 + 4 * 20 + std::numbers::pi_v<long double> * 4},
                    OffsetCase{"inward", OffsetJoin::kRound, -2, 36}),
    [](const auto& info) { return std::string(info.param.name); });

long double DistanceToBox(const DrawingPoint& p, const DrawingContour& box) {
  const long double dx = std::max({box[0].x - p.x, 0.0L, p.x - box[2].x});
  const long double dy = std::max({box[0].y - p.y, 0.0L, p.y - box[2].y});
  return std::hypot(dx, dy);
}

TEST(RoundJoin, ChordsStrayFromTheArcByNoMoreThanTheTolerance) {
  const long double tolerance = 0.002, delta = 3;
  const DrawingContour box = Box(0, 0, 10, 10);
  const DrawingContours region = OffsetRegion({box}, delta, {OffsetJoin::kRound, 2, tolerance}, kGrid);
  ASSERT_EQ(region.size(), 1u);
  const DrawingContour& ring = region[0];
  const long double slack = 2 / kGrid.unitsPerDrawingUnit;
  std::size_t arcPoints = 0;
  for (std::size_t i = 0; i < ring.size(); ++i) {
    const DrawingPoint& a = ring[i];
    const DrawingPoint& b = ring[(i + 1) % ring.size()];
    EXPECT_NEAR(DistanceToBox(a, box), delta, slack);
    const DrawingPoint mid{(a.x + b.x) / 2, (a.y + b.y) / 2, 0};
    EXPECT_GE(DistanceToBox(mid, box), delta - tolerance - slack);
    arcPoints += DistanceToBox(a, box) > 0;
  }
  // Not more chords than the tolerance needs: within twice the least number.
  const long double leastPerTurn = std::numbers::pi_v<long double> / std::acos(1 - tolerance / delta);
  EXPECT_LT(ring.size(), 2 * leastPerTurn + 8);
}

TEST(MiterJoin, ACornerBeyondTheLimitIsSquaredOffAtTheLimitTimesTheDistance) {
  // A spike with a tip angle of about 5.7 degrees: its miter reaches 20.02 times the distance.
  const DrawingContour spike = {{0, 0, 0}, {20, 1, 0}, {0, 2, 0}};
  const DrawingPoint tip{20, 1, 0};
  const long double fullMiter = std::hypot(20.0L, 1.0L);
  for (const double limit : {1.0, 1.5, 2.0, 3.0, 50.0}) {
    for (const bool transposed : {false, true}) {
      PolygonGrid grid = kGrid;
      grid.transposed = transposed;
      const DrawingContours grown = OffsetRegion({spike}, 1, {OffsetJoin::kMiter, limit, 0}, grid);
      long double far = 0;
      for (const DrawingContour& c : grown)
        for (const DrawingPoint& p : c) far = std::max(far, p.x - tip.x);
      EXPECT_NEAR(far, std::min<long double>(limit, fullMiter), 1e-4) << limit << " " << transposed;
    }
  }
}

TEST(MiterJoin, ARightAngleKeepsItsMiterFromALimitOfTheSquareRootOfTwo) {
  const long double cut = 196 - 16 * (3 - 2 * std::numbers::sqrt2_v<long double>);  // squared at the distance
  const long double atLimit = 196 - 4 * std::pow(2 * (std::numbers::sqrt2_v<long double> - 1.2L), 2);
  for (const auto& [limit, area] : {std::pair{1.0, cut}, {1.2, atLimit}, {1.5, 196.0L}, {2.0, 196.0L}}) {
    const DrawingContours grown = OffsetRegion({Box(0, 0, 10, 10)}, 2, {OffsetJoin::kMiter, limit, 0}, kGrid);
    EXPECT_NEAR(TotalArea(grown), area, 1e-3) << limit;
  }
}

TEST(PolygonGrid, ATransposedGridGivesTheSameRegion) {
  const std::vector<Shape> shapes = {{Box(0, 0, 10, 10), Box(2, 2, 8, 8)}, {Box(9, 0, 30, 3)}};
  PolygonGrid transposed = kGrid;
  transposed.transposed = true;
  for (const OffsetJoin join : {OffsetJoin::kRound, OffsetJoin::kMiter, OffsetJoin::kSquare}) {
    for (const long double delta : {1.5L, -0.5L}) {
      const OffsetStyle style{join, 2, 0.001};
      const DrawingContours plain = OffsetRegion(UniteShapes(shapes, kGrid), delta, style, kGrid);
      const DrawingContours swapped = OffsetRegion(UniteShapes(shapes, transposed), delta, style, transposed);
      ASSERT_EQ(plain.size(), swapped.size());
      EXPECT_NEAR(TotalArea(plain), TotalArea(swapped), 1e-3);
      for (std::size_t i = 0; i < plain.size(); ++i) {
        const auto same = std::ranges::find_if(swapped, [&](const DrawingContour& c) {
          return std::fabs(SignedArea(c) - SignedArea(plain[i])) < 1e-3;
        });
        EXPECT_NE(same, swapped.end());
      }
    }
  }
}

TEST(FlatteningError, ASecondDifferenceOverEightNSquaredPlaced) {
  // s = (0,0), c = (50,100), e = (100,0): P0 - 2 P1 + P2 = (0, -200), |B''| = 400.
  native::OutlineBuilder builder;
  builder.BeginContour(Fx(0, 0));
  const std::vector<native::FixedPoint> curve = {Fx(50, 100), Fx(100, 0)};
  builder.AddRecord(native::kPrimQSpline, curve);
  builder.EndContour();
  const std::vector<std::uint8_t> buffer = builder.Take();
  for (const auto& [divisions, scale, expected] :
       {std::tuple{1, 1.0, 50.0L}, {5, 1.0, 2.0L}, {5, 0.5, 1.0L}, {0, 1.0, 50.0L}}) {
    OutlineParams params;
    params.divisionCount = divisions;
    params.scale = scale;
    EXPECT_NEAR(FlatteningError(buffer, params), expected, 1e-12) << divisions << " " << scale;
  }
  EXPECT_EQ(FlatteningError(PolygonOutline({{Fx(0, 0), Fx(10, 0), Fx(0, 10)}}), OutlineParams{}), 0);
}

// Two 100-unit squares whose advances make them overlap by 20, "I" a thin bar
// and "O" a square with a counter.
FakeGlyphSource Glyphs() {
  FakeGlyphSource g;
  g.Set(U'A', {PolygonOutline({{Fx(0, 0), Fx(100, 0), Fx(100, 100), Fx(0, 100)}}), 80});
  g.Set(U'I', {PolygonOutline({{Fx(0, 0), Fx(4, 0), Fx(4, 100), Fx(0, 100)}}), 120});
  g.Set(U'O', {PolygonOutline({{Fx(0, 0), Fx(100, 0), Fx(100, 100), Fx(0, 100)},
                               {Fx(30, 30), Fx(70, 30), Fx(70, 70), Fx(30, 70)}}),
               120});
  // A bar 20 thick on a stem 4 thin, and a narrow spike.
  g.Set(U'T', {PolygonOutline({{Fx(0, 80), Fx(48, 80), Fx(48, 0), Fx(52, 0), Fx(52, 80), Fx(100, 80), Fx(100, 100),
                                Fx(0, 100)}}),
               120});
  g.Set(U'V', {PolygonOutline({{Fx(0, 100), Fx(15, 0), Fx(30, 100)}}), 40});
  return g;
}

RegionOptions United() {
  RegionOptions options;
  options.unite = true;
  return options;
}

RegionOptions Offset(long double delta) {
  RegionOptions options = United();
  options.offset = delta;
  return options;
}

RegionOptions Bordered(std::vector<long double> borders) {
  RegionOptions options;
  options.borders = std::move(borders);
  return options;
}

struct Thinned : RegionNotices {
  void GlyphThinned(char32_t code, const GlyphLoss& loss) override { glyphs.emplace_back(code, loss); }
  void PiecesLeftOut(RegionDistance from, long double distance, std::size_t count, long double) override {
    leftOut.push_back({from, distance, count});
  }
  std::vector<std::pair<char32_t, GlyphLoss>> glyphs;
  std::vector<std::tuple<RegionDistance, long double, std::size_t>> leftOut;
};

// A run at height 100 (the "A" is 100 high, so one cell unit is one drawing unit).
struct RegionRun {
  FakeGlyphSource glyphs = Glyphs();
  RecordingSink sink;
  RecordingProgress progress;
  HatchGenerator hatch{DeriveHatchSpacing(u"100", u"10")};
  Thinned thinned;

  void Lay(std::u16string_view text, const RegionOptions& options, bool outline = true, bool hatched = false) {
    std::optional<LetteringRegion> region;
    if (options.Any()) region.emplace(options);
    LayoutContext context{glyphs, sink, progress, u"0", {}, &hatch, nullptr, {}, nullptr, region ? &*region : nullptr};
    OutlineParams params = DeriveOutlineParams({.height = u"100", .noOutline = !outline, .hatch = hatched});
    BuildOutlineText(text, params, context);
    if (region) region->Draw(params, context, &thinned);
  }
  std::size_t Count(bool lines) const {
    return std::ranges::count_if(sink.entities, [&](const RecordedEntity& e) { return e.isLine == lines; });
  }
};

TEST(LetteringRegion, UnionDrawsOverlappingGlyphsAsOneContourAndHatchesIt) {
  RegionRun run;
  run.Lay(u"AA", United(), true, true);
  ASSERT_EQ(run.Count(false), 1u);
  EXPECT_NEAR(SignedArea(run.sink.entities[0].points), 180 * 100, 1e-3);
  // Scan lines 10 apart across a 100-high region: every line spans both glyphs at once.
  ASSERT_GE(run.Count(true), 9u);
  for (const RecordedEntity& e : run.sink.entities) {
    if (!e.isLine) continue;
    EXPECT_NEAR(std::fabs(e.points[1].x - e.points[0].x), 180, 1e-6);
  }
}

TEST(LetteringRegion, HatchOnlyDrawsTheRegionsLinesAndNoContour) {
  RegionRun run;
  run.Lay(u"AA", United(), false, true);
  EXPECT_EQ(run.Count(false), 0u);
  EXPECT_GE(run.Count(true), 9u);
}

TEST(LetteringRegion, BorderKeepsTheLetteringAsDrawnAndAddsARingPerDistance) {
  RegionRun plain, bordered;
  plain.Lay(u"AO", {}, true, true);
  bordered.Lay(u"AO", Bordered({5, 10}), true, true);
  const std::size_t drawn = plain.sink.entities.size();
  // Each ring is the merged 180 x 100 lettering grown: an outer contour, and
  // the counter of the "O" (40 x 40) shrunk by the distance as its hole.
  ASSERT_EQ(bordered.sink.entities.size(), drawn + 4);
  for (std::size_t i = 0; i < drawn; ++i) {
    EXPECT_EQ(bordered.sink.entities[i].points.size(), plain.sink.entities[i].points.size());
    EXPECT_EQ(bordered.sink.entities[i].points.front().x, plain.sink.entities[i].points.front().x);
  }
  auto ringArea = [&](std::size_t first) {
    return SignedArea(bordered.sink.entities[first].points) + SignedArea(bordered.sink.entities[first + 1].points);
  };
  const long double pi = std::numbers::pi_v<long double>;
  EXPECT_NEAR(ringArea(drawn), 180 * 100 + 2 * 5 * 280 + pi * 25 - 30 * 30, 1);
  EXPECT_NEAR(ringArea(drawn + 2), 180 * 100 + 2 * 10 * 280 + pi * 100 - 20 * 20, 1);
}

TEST(LetteringRegion, InwardOffsetRemovesThinStrokesAndNamesTheirCharacters) {
  RegionRun run;
  run.Lay(u"IO", Offset(-3));
  ASSERT_EQ(run.thinned.glyphs.size(), 1u);
  EXPECT_EQ(run.thinned.glyphs[0].first, U'I');
  EXPECT_TRUE(run.thinned.glyphs[0].second.vanished);
  // What is left is the "O" shrunk: its outer contour square, its counter
  // grown with corners rounded to the offset's radius.
  ASSERT_EQ(run.Count(false), 2u);
  const long double counter = 46 * 46 - (4 - std::numbers::pi_v<long double>) * 9;
  EXPECT_NEAR(SignedArea(run.sink.entities[0].points) + SignedArea(run.sink.entities[1].points), 94 * 94 - counter,
              0.1);
}

struct LossCase {
  const char* name;
  const char16_t* text;
  long double offset;
  std::size_t partsRemoved;  // of the first character
  long double areaShare;
  bool vanished;
};

class InwardOffsetLoss : public testing::TestWithParam<LossCase> {};

// The stem of "T" (4 by 80 of its 2320) goes; the spike of "V" shrinks and
// comes back whole, its corners included; "O" loses nothing.
TEST_P(InwardOffsetLoss, NamesEveryCharacterThatLosesAPartWithItsShare) {
  const LossCase& c = GetParam();
  RegionRun run;
  run.Lay(c.text, Offset(c.offset));
  if (c.partsRemoved == 0) {
    EXPECT_TRUE(run.thinned.glyphs.empty());
    return;
  }
  ASSERT_EQ(run.thinned.glyphs.size(), 1u);
  const GlyphLoss& loss = run.thinned.glyphs[0].second;
  EXPECT_EQ(run.thinned.glyphs[0].first, static_cast<char32_t>(c.text[0]));
  EXPECT_EQ(loss.partsRemoved, c.partsRemoved);
  EXPECT_NEAR(loss.areaShare, c.areaShare, 0.005);
  EXPECT_EQ(loss.vanished, c.vanished);
}

INSTANTIATE_TEST_SUITE_P(
    Glyphs, InwardOffsetLoss,
    testing::Values(LossCase{"stem_removed", u"TO", -3, 1, 320.0L / 2320, false},
                    LossCase{"stem_kept", u"TO", -1.5, 0, 0, false},
                    LossCase{"spike_comes_back", u"VO", -3, 0, 0, false},
                    LossCase{"vanished", u"IO", -3, 1, 1, true}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(LetteringRegion, RingsGrowTheFinalLettersAndNeverCrossTheirHatch) {
  RegionRun run;
  RegionOptions options = Offset(2);
  options.borders = {1, 1, 1.0000001L};
  run.Lay(u"AA", options, true, true);
  // The letters (180 x 100 grown by 2) and one ring: those grown by 2 then 1.
  ASSERT_EQ(run.Count(false), 2u);
  const long double pi = std::numbers::pi_v<long double>;
  EXPECT_NEAR(SignedArea(run.sink.entities[0].points), 180 * 100 + 2 * 2 * 280 + pi * 4, 0.5);
  const RecordedEntity& ring = *std::ranges::find_if(run.sink.entities | std::views::reverse,
                                                     [](const RecordedEntity& e) { return !e.isLine; });
  EXPECT_NEAR(SignedArea(ring.points), 180 * 100 + 2 * 3 * 280 + pi * 9, 0.5);
  for (const RecordedEntity& e : run.sink.entities) {
    if (!e.isLine) continue;
    EXPECT_LE(std::fabs(e.points[1].x - e.points[0].x), 184 + 1e-6);
  }
}

struct BatchCase {
  const char* name;
  RegionOptions options;
  std::size_t contours;  // the region draws, after any glyph the layout draws itself
  bool lastAroundBoth;   // the last of them surrounds both lines; else each lies in one line
};

class LineBatches : public testing::TestWithParam<BatchCase> {};

// Two lines of "A", 100-unit squares 150 apart from baseline to baseline, so
// 50 apart: a growth by 30 joins them into one contour, one by 10 keeps them
// apart, each line drawn on its own, the first line first. A ring that joins
// the lines joins them even where the letters inside it stay apart.
TEST_P(LineBatches, LinesAreJoinedExactlyWhereTheRegionJoinsThemAndDrawnInTheirOrder) {
  const BatchCase& c = GetParam();
  RegionRun run;
  run.Lay(u"A\nA", c.options);
  const std::size_t layoutDrawn = c.options.ReplacesGlyphs() ? 0 : 2;
  ASSERT_EQ(run.sink.entities.size(), layoutDrawn + c.contours);
  std::vector<PlaneBounds> drawn;
  for (std::size_t i = layoutDrawn; i < run.sink.entities.size(); ++i) {
    drawn.push_back(BoundsOf({run.sink.entities[i].points}));
  }
  if (c.lastAroundBoth) {
    EXPECT_GT(drawn.back().Height(), 250);
  } else {
    for (const PlaneBounds& b : drawn) EXPECT_LT(b.Height(), 150);
    EXPECT_GT(drawn[0].minY, drawn[1].maxY);
  }
}

INSTANTIATE_TEST_SUITE_P(
    GrowthAgainstTheGap, LineBatches,
    testing::Values(BatchCase{"OffsetApart", Offset(10), 2, false}, BatchCase{"OffsetJoining", Offset(30), 1, true},
                    BatchCase{"RingsApart", Bordered({10}), 2, false},
                    BatchCase{"RingsJoining", Bordered({30}), 1, true},
                    BatchCase{"ARingBeyondAnOffsetJoins",
                              [] {
                                RegionOptions options = Offset(10);
                                options.borders = {16};
                                return options;
                              }(),
                              3, true}),
    [](const testing::TestParamInfo<BatchCase>& info) { return std::string(info.param.name); });

struct PieceCase {
  const char* name;
  long double border;
  std::size_t rings;  // contours drawn after the letters
  std::size_t leftOut;
};

class SmallPieces : public testing::TestWithParam<PieceCase> {};

// The counter of "O" is 40 wide: a ring 19.9 out leaves a hole 0.2 wide, under
// the least piece of a lettering 100 high (half a unit).
TEST_P(SmallPieces, ARingsPiecesTooSmallToCutAreLeftOutAndCounted) {
  const PieceCase& c = GetParam();
  RegionRun plain, run;
  plain.Lay(u"O", {});
  run.Lay(u"O", Bordered({c.border}));
  EXPECT_EQ(run.Count(false) - plain.Count(false), c.rings);
  const std::size_t told = run.thinned.leftOut.empty() ? 0 : std::get<2>(run.thinned.leftOut[0]);
  EXPECT_EQ(told, c.leftOut);
}

INSTANTIATE_TEST_SUITE_P(Borders, SmallPieces,
                         testing::Values(PieceCase{"hole_kept", 19, 2, 0}, PieceCase{"hole_left_out", 19.9, 1, 1}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(LetteringRegion, AnOffsetBeyondTheGridIsRefusedBeforeAnythingIsDrawn) {
  // The letters a border leaves as they are are drawn by the layout, into a
  // drawing that the error then leaves unwritten; no ring comes after them.
  RegionRun plain;
  plain.Lay(u"AO", {});
  for (const auto& [options, drawn] : {std::pair{Offset(1e15), std::size_t{0}}, {Bordered({2, 1e15}), plain.sink.entities.size()},
                                       {Bordered({2, 0}), plain.sink.entities.size()}, {Offset(-3), std::size_t{0}}}) {
    RegionRun run;
    // "I" vanishes under -3 while the "O" keeps it from removing everything.
    EXPECT_THROW(run.Lay(options.offset == -3 ? u"II" : u"AO", options), RegionDistanceError);
    EXPECT_EQ(run.sink.entities.size(), drawn);
  }
}

TEST(RegionOptions, ReadersRefuseWhatIsNoDistanceJoinOrLimit) {
  EXPECT_EQ(ReadRegionDistance(u"-0.5"), -0.5L);
  EXPECT_EQ(ReadMiterLimit(u"1"), 1.0);
  EXPECT_EQ(ReadOffsetJoin(u"square"), OffsetJoin::kSquare);
  for (const char16_t* text : {u"abc", u"", u"1e400", u"1,5"}) EXPECT_THROW(ReadRegionDistance(text), ConversionError);
  EXPECT_EQ(ReadBorderDistance(u"0.01"), 0.01L);
  for (const char16_t* text : {u"0", u"-1", u"-0", u"x"}) EXPECT_THROW(ReadBorderDistance(text), ConversionError);
  for (const char16_t* text : {u"0.99", u"-2", u"x"}) EXPECT_THROW(ReadMiterLimit(text), ConversionError);
  for (const char16_t* text : {u"Round", u"bevel", u""}) EXPECT_THROW(ReadOffsetJoin(text), ConversionError);
}

}  // namespace
