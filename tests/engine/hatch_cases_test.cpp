// The hatch generator's edge cases on small synthetic glyphs: which lines
// come out, in which order, from which end to which.

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "tests/engine/hatch_run.h"

namespace {

struct Line {
  double x1, y1, x2, y2;
};

struct HatchCase {
  std::string name;
  GlyphOutline glyph;
  HatchSpacing spacing;
  std::vector<Line> expected;
  OutlineParams params = {};
};

// One line across [left, right] on each Y, in the order given.
std::vector<Line> Across(std::vector<double> ys, double left, double right) {
  std::vector<Line> lines;
  for (double y : ys) lines.push_back({left, y, right, y});
  return lines;
}

std::vector<double> Steps(double first, double last, double step) {
  std::vector<double> ys;
  for (double y = first; step > 0 ? y <= last : y >= last; y += step) ys.push_back(y);
  return ys;
}

// The lines of one Y between the crossings xs, paired in order.
void AddPairs(std::vector<Line>& lines, double y, std::vector<double> xs) {
  for (std::size_t j = 0; j + 1 < xs.size(); j += 2) lines.push_back({xs[j], y, xs[j + 1], y});
}

const GlyphContour kSquare = Rectangle(0, 0, 100, 100);
// |x - 50| + |y - 56| = 25, starting at its left vertex, which lies on the
// scan line Y = 56 of H = 100, P = 10, and rotated to end there.
const GlyphContour kDiamond = {{25, 56}, {50, 31}, {75, 56}, {50, 81}};
const GlyphContour kDiamondEndingOnLine = {{50, 31}, {75, 56}, {50, 81}, {25, 56}};
// Lines 36 ... 76 through the diamond.
const std::vector<Line> kDiamondLines = {
    {45, 36, 55, 36}, {35, 46, 65, 46}, {25, 56, 75, 56}, {35, 66, 65, 66}, {45, 76, 55, 76}};

const HatchSpacing kH100P10{100, 10};

// The square with a square hole 25 ... 75.
std::vector<Line> RingLines() {
  std::vector<Line> lines;
  for (double y : Steps(6, 96, 10)) AddPairs(lines, y, y > 25 && y < 75 ? std::vector<double>{0, 25, 75, 100}
                                                                        : std::vector<double>{0, 100});
  return lines;
}

std::vector<Line> RingWithDiamondLines() {
  std::vector<Line> lines = Across({6, 16, 26}, 0, 100);
  for (const Line& d : kDiamondLines) AddPairs(lines, d.y1, {0, d.x1, d.x2, 100});
  AddPairs(lines, 86, {0, 100});
  AddPairs(lines, 96, {0, 100});
  return lines;
}

// The square slanted by x += y / 2.
std::vector<Line> SlantedLines() {
  std::vector<Line> lines;
  for (double y : Steps(6, 96, 10)) AddPairs(lines, y, {y / 2, 100 + y / 2});
  return lines;
}

std::vector<Line> ShortPairLines(double width) {
  std::vector<Line> lines;
  for (double y : Steps(6, 96, 10)) AddPairs(lines, y, {0, width, 10, 20});
  return lines;
}

// The triangle's sides at height y (apex (50, 56) on a scan line).
std::vector<Line> TriangleLines() {
  std::vector<Line> lines;
  for (double y : Steps(6, 46, 10)) lines.push_back({y * 50 / 56, y, 100 - y * 50 / 56, y});
  return lines;
}

// A square with a V cut from the top down to (50, 56): the contour touches
// the scan line Y = 56 at the notch.
std::vector<Line> NotchLines() {
  std::vector<Line> lines = Across(Steps(6, 46, 10), 0, 100);
  lines.push_back({0, 56, 50, 56});
  lines.push_back({50, 56, 100, 56});
  for (double y : Steps(66, 96, 10)) {
    const double half = (y - 56) * 50 / 44;
    lines.push_back({0, y, 50 - half, y});
    lines.push_back({50 + half, y, 100, y});
  }
  return lines;
}

const HatchCase kCases[] = {
    {"SquarePitch10", {kSquare}, kH100P10, Across(Steps(6, 96, 10), 0, 100)},
    // Lines at Y = 0 and Y = 100 run along the bottom and top edges.
    {"SquarePitch5EdgesOnLines", {kSquare}, {100, 5}, Across(Steps(0, 100, 5), 0, 100)},
    // N = -17: the family runs downward from 24.
    {"SquareNegativeHeight", {kSquare}, {-100, 10}, Across({24, 14, 4}, 0, 100)},
    // N = 0: one line at Y0 - P.
    {"SingleLine", {Rectangle(-10, -10, 10, 10)}, {1, 2}, Across({-2}, -10, 10)},
    {"Ring", {kSquare, Rectangle(25, 25, 75, 75)}, kH100P10, RingLines()},
    {"RingInnerStartsOnLine", {kSquare, kDiamond}, kH100P10, RingWithDiamondLines()},
    {"PassThroughAtFirstPoint", {kDiamond}, kH100P10, kDiamondLines},
    {"PassThroughAtLastPoint", {kDiamondEndingOnLine}, kH100P10, kDiamondLines},
    // The apex's two crossings coincide: a pair too short to draw.
    {"ApexOnLine", {{{0, 0}, {100, 0}, {50, 56}}}, kH100P10, TriangleLines()},
    {"TouchingVertexCountsTwice", {{{0, 0}, {100, 0}, {100, 100}, {50, 56}, {0, 100}}}, kH100P10, NotchLines()},
    // A pair 0.0009 long draws nothing; the pair after it on the line still draws.
    {"ShortPairSkipped",
     {Rectangle(0, 0, 0.0009, 100), Rectangle(10, 0, 20, 100)},
     kH100P10,
     Across(Steps(6, 96, 10), 10, 20)},
    {"PairJustLongEnough",
     {Rectangle(0, 0, 0.0011, 100), Rectangle(10, 0, 20, 100)},
     kH100P10,
     ShortPairLines(0.0011)},
    // Mirrored: lines start 200 units to the right, so they run right to left.
    {"Mirrored", {kSquare}, kH100P10, Across(Steps(6, 96, 10), 0, -100), Params(1, -1)},
    // Turned by half a circle at half size: X = x/2, Y = -y/2, lines downward.
    {"UpsideDown", {kSquare}, {-100, 10}, Across(Steps(-6, -46, -10), 0, 50), Params(-0.5, -1)},
    {"Slanted", {kSquare}, kH100P10, SlantedLines(), Params(1, 1, 0.5)},
    // The lines are the lettering's one family, wherever the glyph's baseline is.
    {"PenOrigin", {kSquare}, kH100P10, Across(Steps(6, 96, 10), 1000, 1100), Params(1, 1, 0, 1000, 2)},
    // The right edge lies beyond the lines' right ends: odd counts, no hatch.
    {"BeyondRightReach", {Rectangle(100, 0, 500, 100)}, kH100P10, {}},
    {"BetweenLines", {Rectangle(0, 0, 100, 3)}, kH100P10, {}},
    {"NoContours", {}, kH100P10, {}},
};

void PrintTo(const HatchCase& c, std::ostream* os) { *os << c.name; }

class HatchCases : public testing::TestWithParam<HatchCase> {};

TEST_P(HatchCases, DrawsTheExpectedLines) {
  const HatchCase& c = GetParam();
  const std::vector<RecordedEntity> got = RunHatch(Generator::kProduction, c.glyph, c.params, c.spacing).lines;
  const std::vector<Line>& expected = c.expected;
  ASSERT_EQ(got.size(), expected.size());
  for (std::size_t j = 0; j < got.size(); ++j) {
    SCOPED_TRACE("line " + std::to_string(j));
    ASSERT_TRUE(got[j].isLine);
    EXPECT_EQ(got[j].layer, kHatchLayer);
    EXPECT_NEAR(static_cast<double>(got[j].points[0].x), expected[j].x1, 1e-9);
    EXPECT_NEAR(static_cast<double>(got[j].points[1].x), expected[j].x2, 1e-9);
    // Every crossing of a line has the line's Y.
    EXPECT_NEAR(static_cast<double>(got[j].points[0].y), expected[j].y1, 1e-12);
    EXPECT_EQ(got[j].points[0].y, got[j].points[1].y);
  }
}

INSTANTIATE_TEST_SUITE_P(Cases, HatchCases, testing::ValuesIn(kCases),
                         [](const testing::TestParamInfo<HatchCase>& info) { return info.param.name; });

}  // namespace
