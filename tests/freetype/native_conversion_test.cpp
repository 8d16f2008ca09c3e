/*
 * Checks NativeOutlineOf, which turns a FreeType outline of tagged points and contour end indexes
 * into the native outline buffer. Each hand-made case is converted, split back into contours with
 * SplitNativeOutline and compared with the expected start points, records and byte counts. The
 * buffer size must also equal the sum of the contours' counts. Malformed or empty outlines must
 * give an empty buffer.
 */
#include "platform/freetype/native_conversion.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/outline/native_outline.h"
#include "tests/support/native_records.h"

namespace {

constexpr char kOn = FT_CURVE_TAG_ON;
constexpr char kQ = FT_CURVE_TAG_CONIC;
constexpr char kC = FT_CURVE_TAG_CUBIC;
constexpr std::uint16_t kLine = native::kPrimLine;
constexpr std::uint16_t kQSpline = native::kPrimQSpline;
constexpr std::uint16_t kCSpline = native::kPrimCSpline;

struct OutlinePoint {
  long x;
  long y;
  char tag;
};

// A hand-made outline: its points with their tags and the index of each
// contour's last point, as FreeType stores them.
struct OutlineCase {
  std::string name;
  std::vector<OutlinePoint> points;
  std::vector<short> contourEnds;
  std::vector<NativeContour> expected;
};

// contourEnds is taken by value so that its non-const data can back the outline. The vectors must
// outlive the call, so the buffer is returned before they are destroyed.
std::vector<std::uint8_t> Convert(const std::vector<OutlinePoint>& points, std::vector<short> contourEnds) {
  std::vector<FT_Vector> vectors;
  std::vector<char> tags;
  for (const OutlinePoint& p : points) {
    vectors.push_back({p.x, p.y});
    tags.push_back(p.tag);
  }
  FT_Outline outline{};
  outline.n_contours = static_cast<short>(contourEnds.size());
  outline.n_points = static_cast<short>(points.size());
  outline.points = vectors.data();
  outline.tags = tags.data();
  outline.contours = contourEnds.data();
  return NativeOutlineOf(outline);
}

void PrintTo(const OutlineCase& c, std::ostream* out) { *out << c.name; }

class OutlineConversion : public testing::TestWithParam<OutlineCase> {};

TEST_P(OutlineConversion, GivesExactRecordsAndByteCounts) {
  const OutlineCase& c = GetParam();
  const std::vector<std::uint8_t> buffer = Convert(c.points, c.contourEnds);
  EXPECT_EQ(SplitNativeOutline(buffer), c.expected);
  std::size_t total = 0;
  // Contours follow one another with no gap, so their counts add up to the buffer size.
  for (const NativeContour& contour : c.expected) total += contour.cb;
  EXPECT_EQ(buffer.size(), total);
}

// cb = 16 for the header + per record 4 + 8 per point.
const OutlineCase kCases[] = {
    {"LinesOnly",
     {{0, 0, kOn}, {0, 10, kOn}, {10, 10, kOn}, {10, 0, kOn}},
     {3},
     {{52, {0, 0}, {{kLine, {{0, 10}, {10, 10}, {10, 0}, {0, 0}}}}}}},
    {"LastPointRepeatsStart",
     {{0, 0, kOn}, {0, 10, kOn}, {10, 10, kOn}, {10, 0, kOn}, {0, 0, kOn}},
     {4},
     {{52, {0, 0}, {{kLine, {{0, 10}, {10, 10}, {10, 0}, {0, 0}}}}}}},
    {"ConicRunOfOneControl",
     {{0, 0, kOn}, {5, 10, kQ}, {10, 0, kOn}},
     {2},
     {{48, {0, 0}, {{kQSpline, {{5, 10}, {10, 0}}}, {kLine, {{0, 0}}}}}}},
    {"ConicRunOfTwoControls",
     {{0, 0, kOn}, {0, 10, kQ}, {10, 10, kQ}, {10, 0, kOn}},
     {3},
     {{56, {0, 0}, {{kQSpline, {{0, 10}, {10, 10}, {10, 0}}}, {kLine, {{0, 0}}}}}}},
    {"ConicRunOfThreeControlsClosesOnStart",
     {{0, 0, kOn}, {0, 10, kQ}, {10, 10, kQ}, {10, 0, kQ}},
     {3},
     {{52, {0, 0}, {{kQSpline, {{0, 10}, {10, 10}, {10, 0}, {0, 0}}}}}}},
    {"ConicRunsApartStayApart",
     {{0, 0, kOn}, {5, 5, kQ}, {10, 0, kOn}, {15, 5, kQ}, {20, 0, kOn}},
     {4},
     {{68, {0, 0}, {{kQSpline, {{5, 5}, {10, 0}}}, {kQSpline, {{15, 5}, {20, 0}}}, {kLine, {{0, 0}}}}}}},
    {"OffCurveStartBeginsAtLastPoint",
     {{0, 10, kQ}, {10, 10, kOn}, {10, 0, kOn}, {0, 0, kOn}},
     {3},
     {{56, {0, 0}, {{kQSpline, {{0, 10}, {10, 10}}}, {kLine, {{10, 0}, {0, 0}}}}}}},
    {"BothEndsOffCurveBeginAtTheirMidpoint",
     {{-10, 10, kQ}, {10, 10, kOn}, {10, -10, kOn}, {-10, -10, kQ}},
     {3},
     {{68,
       {-10, 0},
       {{kQSpline, {{-10, 10}, {10, 10}}}, {kLine, {{10, -10}}}, {kQSpline, {{-10, -10}, {-10, 0}}}}}}},
    {"AllControlsOneRun",
     {{10, 10, kQ}, {10, -10, kQ}, {-10, -10, kQ}, {-10, 10, kQ}},
     {3},
     {{60, {0, 10}, {{kQSpline, {{10, 10}, {10, -10}, {-10, -10}, {-10, 10}, {0, 10}}}}}}},
    {"CubicPiecesShareARecord",
     {{0, 0, kOn}, {0, 10, kC}, {10, 10, kC}, {10, 0, kOn}, {10, -5, kC}, {0, -5, kC}},
     {5},
     {{68, {0, 0}, {{kCSpline, {{0, 10}, {10, 10}, {10, 0}, {10, -5}, {0, -5}, {0, 0}}}}}}},
    {"CubicThenLineBack",
     {{0, 0, kOn}, {0, 10, kC}, {10, 10, kC}, {10, 0, kOn}, {20, 0, kOn}},
     {4},
     {{64, {0, 0}, {{kCSpline, {{0, 10}, {10, 10}, {10, 0}}}, {kLine, {{20, 0}, {0, 0}}}}}}},
    {"ContoursInOrderOnePointContourLeftOut",
     {{0, 0, kOn}, {0, 10, kOn}, {10, 0, kOn}, {50, 50, kOn}, {20, 0, kOn}, {20, 10, kQ}, {30, 0, kOn}},
     {2, 3, 6},
     {{44, {0, 0}, {{kLine, {{0, 10}, {10, 0}, {0, 0}}}}},
      {48, {20, 0}, {{kQSpline, {{20, 10}, {30, 0}}}, {kLine, {{20, 0}}}}}}},
};

// LinesOnly is 16 + 4 + 4 × 8 = 52, and ConicRunOfOneControl is 16 + (4 + 16) + (4 + 8) = 48. An
// off-curve start moves the contour's start to the last point, (0,0), or to the midpoint of the
// off-curve ends: (-10,-10) and (-10,10) give (-10,0). In AllControlsOneRun, (-10,10) and (10,10)
// give (0,10). The single-point contour (50,50) yields no contour.
INSTANTIATE_TEST_SUITE_P(HandMade, OutlineConversion, testing::ValuesIn(kCases),
                         [](const testing::TestParamInfo<OutlineCase>& info) { return info.param.name; });

TEST(OutlineConversion, MalformedOutlineIsAFailedRead) {
  const std::vector<OutlinePoint> loneCubicControl{{0, 0, kOn}, {5, 5, kC}, {10, 0, kOn}};
  // The cubic control appears alone rather than in the pair a cubic piece needs.
  EXPECT_TRUE(Convert(loneCubicControl, {2}).empty());
  // x = 2^32 does not fit in 32 bits.
  const std::vector<OutlinePoint> beyond32Bits{{0, 0, kOn}, {0, 10, kOn}, {1L << 32, 0, kOn}};
  EXPECT_TRUE(Convert(beyond32Bits, {2}).empty());
}

TEST(OutlineConversion, NoContoursGiveAnEmptyBuffer) { EXPECT_TRUE(Convert({}, {}).empty()); }

}  // namespace
