/*
 * Tests for ParseNativeOutline, which reads a native glyph-outline byte buffer into contours of
 * GlyphPoints, turning line, quadratic and cubic records into points with a given number of
 * divisions per curve piece. Each test builds its buffer with native::OutlineBuilder
 * (BeginContour, AddRecord, EndContour, then Take), parses it, and compares the points or their
 * curve marks with a table. The tables cover splitting point runs at implied midpoints, dropping
 * points already seen in the same contour, and ending a contour at the point limit or at malformed
 * bytes. The last tests check LargestDivisionsBelowLimit and the reference height taken from a
 * glyph source.
 */
#include "engine/outline/glyph_outline.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <optional>
#include <string>

#include "tests/support/fake_glyph_source.h"

namespace {

using native::FixedPoint;
using Points = std::vector<FixedPoint>;

// One record as passed to AddRecord: a primitive type code and its points. The type is a raw
// number, so a test can also pass a code the reader does not know, such as 7.
struct Record {
  std::uint16_t type;
  Points points;
};

// Builds a buffer holding one contour from the start point through the records, in the order the
// builder needs: begin, records, end, take.
std::vector<std::uint8_t> OneContour(FixedPoint start, const std::vector<Record>& records) {
  native::OutlineBuilder builder;
  builder.BeginContour(start);
  for (const Record& r : records) builder.AddRecord(r.type, r.points);
  builder.EndContour();
  return builder.Take();
}

// Shorthand for expected contours. GlyphPoint equality ignores the curve mark (see the GlyphPoint
// test below), so these expectations need not set it.
GlyphContour C(std::initializer_list<GlyphPoint> points) { return GlyphContour(points); }

// A case for the reader table: the buffer, the number of divisions per curve piece, and the whole
// outline expected.
struct ReaderCase {
  const char* name;
  std::vector<std::uint8_t> buffer;
  int divisions;
  GlyphOutline expected;
};

// Worked example for the three-point quadratic: from (0,0) the run (0,8),(8,8),(8,0) makes two
// pieces. One has control (0,8) and ends at the midpoint (4,8); the other has control (8,8) and
// ends at (8,0). Two divisions add each piece's point at t = 1/2, (1,6) and (7,6), then its end.
// The closing line back to (0,0) adds nothing. In the cubic case, t = 1/2 gives x = 3·⅛·10 + ⅛·10
// = 5 and y = 3·⅛·10·2 = 7.5.
std::vector<ReaderCase> ReaderCases() {
  const FixedPoint o = Fx(0, 0);
  return {
      {"SquareClosedOnStartKeepsFourPoints",
       OneContour(o, {{native::kPrimLine, {Fx(10, 0), Fx(10, 10), Fx(0, 10), o}}}), 5,
       {C({{0, 0}, {10, 0}, {10, 10}, {0, 10}})}},
      {"QuadraticOfTwoPointsWithOneDivisionAddsItsEnd",
       OneContour(o, {{native::kPrimQSpline, {Fx(10, 20), Fx(20, 0)}}, {native::kPrimLine, {o}}}), 1,
       {C({{0, 0}, {20, 0}})}},
      {"QuadraticOfThreePointsSplitsAtTheImpliedMidpoint",
       OneContour(o, {{native::kPrimQSpline, {Fx(0, 8), Fx(8, 8), Fx(8, 0)}}, {native::kPrimLine, {o}}}), 2,
       {C({{0, 0}, {1, 6}, {4, 8}, {7, 6}, {8, 0}})}},
      {"CubicPieceFlattensToItsEnd",
       OneContour(o, {{native::kPrimCSpline, {Fx(0, 10), Fx(10, 10), Fx(10, 0)}}, {native::kPrimLine, {o}}}), 2,
       {C({{0, 0}, {5, 7.5}, {10, 0}})}},
      {"ZeroDivisionsKeepOnlyStartThenCloseThroughIt",
       OneContour(o, {{native::kPrimQSpline, {Fx(0, 8), Fx(8, 8), Fx(8, 0)}}}), 0,
       {C({{0, 0}, {0, 0}, {8, 0}})}},
      {"OnePointSplineAddsNothingButMovesTheCurrentPoint",
       OneContour(o, {{native::kPrimLine, {Fx(5, 0)}}, {native::kPrimQSpline, {Fx(5, 5)}}}), 5,
       {C({{0, 0}, {5, 0}, {0, 0}, {5, 5}})}},
      {"RepeatedPointWithinAContourIsDropped",
       OneContour(o, {{native::kPrimLine, {Fx(4, 0), Fx(4, 4), Fx(4, 0), Fx(0, 4), o}}}), 5,
       {C({{0, 0}, {4, 0}, {4, 4}, {0, 4}})}},
      {"EarlierVisitKeepsItsPlaceAndLaterVisitsAreDropped",
       OneContour(o, {{native::kPrimLine,
                       {Fx(4, 0), Fx(4, 4), o, Fx(0, 4), Fx(4, 0), Fx(8, 8), Fx(4, 4), Fx(8, 0)}}}), 5,
       {C({{0, 0}, {4, 0}, {4, 4}, {0, 4}, {8, 8}, {8, 0}})}},
      {"SplinePointRevisitedByALineIsDropped",
       OneContour(o, {{native::kPrimLine, {Fx(4, 0)}},
                      {native::kPrimQSpline, {Fx(4, 4), Fx(0, 4)}},
                      {native::kPrimLine, {Fx(3, 3), Fx(6, 6), o}}}), 2,
       {C({{0, 0}, {4, 0}, {3, 3}, {0, 4}, {6, 6}})}},
      {"SplineEndingOnAnEarlierPointAddsNothingOnClosing",
       OneContour(o, {{native::kPrimLine, {Fx(5, 0), Fx(5, 5)}}, {native::kPrimQSpline, {Fx(5, 0)}}}), 5,
       {C({{0, 0}, {5, 0}, {5, 5}})}},
      {"EmptyRecordIsSkipped",
       OneContour(o, {{native::kPrimLine, {}}, {native::kPrimLine, {Fx(3, 0), Fx(3, 3), o}}}), 5,
       {C({{0, 0}, {3, 0}, {3, 3}})}},
      {"UnknownRecordTypeEndsTheContour",
       OneContour(o, {{native::kPrimLine, {Fx(3, 0)}}, {7, {Fx(3, 3)}}, {native::kPrimLine, {Fx(9, 9)}}}), 5,
       {C({{0, 0}, {3, 0}})}},
  };
}

// Lets gtest name a failing case instead of dumping its buffer bytes.
void PrintTo(const ReaderCase& c, std::ostream* os) { *os << c.name; }

class ReaderTable : public testing::TestWithParam<ReaderCase> {};

TEST_P(ReaderTable, FlattensAsExpected) {
  const ReaderCase& c = GetParam();
  EXPECT_EQ(ParseNativeOutline(c.buffer, c.divisions), c.expected);
}

// The name generator turns each case name into the test name, so names must stay unique and made
// of letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(Outlines, ReaderTable, testing::ValuesIn(ReaderCases()),
                         [](const auto& info) { return std::string(info.param.name); });

// Each stored point tells whether the segment ending at it follows a curve
// piece; the first point's segment is the one closing the contour.
struct CurvedCase {
  // Fields: the buffer, the divisions, and one expected curve flag for each stored point in order.
  const char* name;
  std::vector<std::uint8_t> buffer;
  int divisions;
  std::vector<bool> curved;
};

// In QuadraticEndingOnTheStartCurvesTheClose, the quadratic's end is the start point, which is
// already stored. The segment reaching it closes the contour, so the first point's flag is true.
// The line point (20,0) is false and the quadratic's midpoint is true.
std::vector<CurvedCase> CurvedCases() {
  const FixedPoint o = Fx(0, 0);
  return {
      {"LinesAreStraight", OneContour(o, {{native::kPrimLine, {Fx(10, 0), Fx(10, 10), o}}}), 5,
       {false, false, false}},
      {"QuadraticPointsThenAStraightClose",
       OneContour(o, {{native::kPrimQSpline, {Fx(10, 20), Fx(20, 0)}}, {native::kPrimLine, {o}}}), 2,
       {false, true, true}},
      {"QuadraticEndingOnTheStartCurvesTheClose",
       OneContour(o, {{native::kPrimLine, {Fx(20, 0)}}, {native::kPrimQSpline, {Fx(10, 20), o}}}), 2,
       {true, false, true}},
      {"CubicPointsAreCurved",
       OneContour(o, {{native::kPrimLine, {Fx(10, 0)}}, {native::kPrimCSpline, {Fx(10, 10), Fx(0, 10), o}}}), 3,
       {true, false, true, true}},
      {"NoDivisionsDrawNoCurve",
       OneContour(o, {{native::kPrimLine, {Fx(20, 0)}}, {native::kPrimQSpline, {Fx(10, 20), o}}}), 0,
       {false, false}},
      {"ClosingThroughTheStartIsStraight",
       OneContour(o, {{native::kPrimLine, {Fx(5, 0)}}, {native::kPrimQSpline, {Fx(5, 5)}}}), 5,
       {false, false, false, false}},
  };
}

void PrintTo(const CurvedCase& c, std::ostream* os) { *os << c.name; }

class CurvedTable : public testing::TestWithParam<CurvedCase> {};

// Only the curve marks are compared here; the reader table already checks the coordinates.
TEST_P(CurvedTable, MarksThePointsEndingCurveSegments) {
  const CurvedCase& c = GetParam();
  const GlyphOutline outline = ParseNativeOutline(c.buffer, c.divisions);
  ASSERT_EQ(outline.size(), 1u);
  std::vector<bool> curved;
  for (GlyphPoint p : outline[0]) curved.push_back(p.curved);
  EXPECT_EQ(curved, c.curved);
}

INSTANTIATE_TEST_SUITE_P(Outlines, CurvedTable, testing::ValuesIn(CurvedCases()),
                         [](const auto& info) { return std::string(info.param.name); });

// The expected contours in the tables rely on this: they compare points by coordinates alone,
// whatever their marks.
TEST(GlyphPoint, EqualityAndHashIgnoreTheCurveMark) {
  EXPECT_EQ((GlyphPoint{1.5, -2, true}), (GlyphPoint{1.5, -2, false}));
  EXPECT_EQ(GlyphPointHash{}({1.5, -2, true}), GlyphPointHash{}({1.5, -2, false}));
  EXPECT_NE((GlyphPoint{1.5, -2, true}), (GlyphPoint{1.5, 2, true}));
}

TEST(GlyphOutline, QuadraticOfTwoPointsWithFiveDivisionsFollowsTheCurve) {
  const auto buffer = OneContour(Fx(0, 0), {{native::kPrimQSpline, {Fx(10, 20), Fx(20, 0)}}});
  const GlyphOutline outline = ParseNativeOutline(buffer, 5);
  ASSERT_EQ(outline.size(), 1u);
  const GlyphContour& c = outline[0];
  // The start plus one point for each of the five divisions.
  ASSERT_EQ(c.size(), 6u);
  // x = 20t, y = 40t(1 - t) for t = 0.2, 0.4, ..., 1.
  for (int i = 1; i <= 5; ++i) {
    const double t = i / 5.0;
    EXPECT_NEAR(c[i].x, 20 * t, 1e-12);
    EXPECT_NEAR(c[i].y, 40 * t * (1 - t), 1e-12);
  }
  EXPECT_EQ(c.back(), (GlyphPoint{20, 0}));  // the end point exactly
}

TEST(GlyphOutline, EveryDivisionCountEndsEachPieceExactlyOnItsEnd) {
  // Coordinates with a full 16-bit fraction make any inexact end visible.
  const FixedPoint end{0x00123457, -0x0007ABCD};
  // Both the control and the end carry fractions. For every count from 1 to 64, the last point
  // must equal the end's decoded value exactly.
  const auto buffer = OneContour(Fx(0, 0), {{native::kPrimQSpline, {FixedPoint{0x00051111, 0x00300001}, end}}});
  for (int n = 1; n <= 64; ++n) {
    const GlyphContour c = ParseNativeOutline(buffer, n).at(0);
    EXPECT_EQ(c.back(), (GlyphPoint{native::FixedToDouble(end.x), native::FixedToDouble(end.y)})) << n;
  }
}

// Twenty points in one quadratic record make 19 pieces. Points 1 to 19 are controls; each piece
// ends midway between two neighbouring controls, at (4i + 2, 4), except the last, which ends on
// point 20, (80, 0). With one division, each piece adds only its end.
TEST(GlyphOutline, TwentyPointRunGivesNineteenPiecesThroughTheMidpoints) {
  Points run;
  for (int i = 1; i <= 20; ++i) run.push_back(Fx(i * 4, (i % 2) * 8));
  const auto buffer = OneContour(Fx(0, 0), {{native::kPrimQSpline, run}});
  const GlyphContour c = ParseNativeOutline(buffer, 1).at(0);
  ASSERT_EQ(c.size(), 1u + 19u);
  for (int i = 1; i <= 18; ++i) EXPECT_EQ(c[i], (GlyphPoint{i * 4 + 2.0, 4.0})) << i;
  EXPECT_EQ(c[19], (GlyphPoint{80, 0}));
}

// Two identical contours: the seen points are not carried from one contour to the next. Each
// contour keeps three points because its closing point equals its start.
TEST(GlyphOutline, SamePointInAnotherContourIsStoredThere) {
  native::OutlineBuilder b;
  for (int k = 0; k < 2; ++k) {
    b.BeginContour(Fx(0, 0));
    const Points pts{Fx(5, 0), Fx(5, 5), Fx(0, 0)};
    b.AddRecord(native::kPrimLine, pts);
    b.EndContour();
  }
  const auto outline = ParseNativeOutline(b.Take(), 5);
  ASSERT_EQ(outline.size(), 2u);
  EXPECT_EQ(outline[0], outline[1]);
  EXPECT_EQ(outline[1].size(), 3u);
}

// Many visits to few points, some with fractions and below zero: each point
// is kept at its first visit only, in the order of first visits.
TEST(GlyphOutline, LongWalkWithManyRevisitsKeepsEachFirstVisitInOrder) {
  // A linear congruential walk over at most 23 × 19 grid points, so 1000 steps must revisit points
  // many times. The expected contour is built with the same decoding, keeping first visits in
  // order.
  Points walk;
  std::uint32_t state = 12345;
  for (int i = 0; i < 1000; ++i) {
    state = state * 1103515245u + 12345u;
    const int gx = static_cast<int>((state >> 16) % 23), gy = static_cast<int>((state >> 8) % 19);
    walk.push_back(FixedPoint{(gx - 11) * 0x4000, (gy - 9) * 0x18000});
  }
  const GlyphContour c = ParseNativeOutline(OneContour(Fx(0, 0), {{native::kPrimLine, walk}}), 5).at(0);
  GlyphContour expected{{0, 0}};
  for (const FixedPoint& f : walk) {
    const GlyphPoint p{native::FixedToDouble(f.x), native::FixedToDouble(f.y)};
    if (std::find(expected.begin(), expected.end(), p) == expected.end()) expected.push_back(p);
  }
  ASSERT_GT(walk.size(), 2 * expected.size());  // the walk does revisit
  EXPECT_EQ(c, expected);
}

// Builds a long first contour of line points from the origin, with an optional tail record of
// tailType, then a unit square. The square shows that the reader resumes normally after the first
// contour is cut. tailType is ignored when the tail is empty.
std::vector<std::uint8_t> LongContourThenSquare(const Points& firstRecords, std::uint16_t tailType, const Points& tail) {
  native::OutlineBuilder b;
  b.BeginContour(Fx(0, 0));
  b.AddRecord(native::kPrimLine, firstRecords);
  if (!tail.empty()) b.AddRecord(tailType, tail);
  b.EndContour();
  b.BeginContour(Fx(0, 0));
  const Points square{Fx(1, 0), Fx(1, 1), Fx(0, 1), Fx(0, 0)};
  b.AddRecord(native::kPrimLine, square);
  b.EndContour();
  return b.Take();
}

// x grows with i, so every point is distinct and none equals the origin start.
Points DistinctPoints(int count) {
  Points pts;
  for (int i = 1; i <= count; ++i) pts.push_back(Fx(i, i % 7));
  return pts;
}

TEST(GlyphOutline, PointLimitEndsTheContourAndTheNextIsReadNormally) {
  // 1500 distinct line points are more than the limit allows in one contour.
  const auto outline = ParseNativeOutline(LongContourThenSquare(DistinctPoints(1500), 0, {}), 5);
  ASSERT_EQ(outline.size(), 2u);
  EXPECT_EQ(outline[0].size(), kContourPointLimit + 1);  // the last point read was stored: no closing points
  EXPECT_EQ(outline[1].size(), 4u);
}

TEST(GlyphOutline, SplineCutByThePointLimitIsClosedThroughTheStart) {
  // 1099 line points plus the start make 1100; the spline's first point makes 1101.
  const Points tail{Fx(3000, 5), Fx(3010, 0)};
  const auto outline = ParseNativeOutline(LongContourThenSquare(DistinctPoints(1099), native::kPrimQSpline, tail), 5);
  ASSERT_EQ(outline.size(), 2u);
  const GlyphContour& c = outline[0];
  // The 1101 points read, then the start the cut spline is closed through, then the spline's end.
  ASSERT_EQ(c.size(), kContourPointLimit + 3);
  EXPECT_EQ(c[c.size() - 2], (GlyphPoint{0, 0}));
  EXPECT_EQ(c.back(), (GlyphPoint{3010, 0}));
  EXPECT_EQ(outline[1].size(), 4u);
}

// reaches says whether parsing at these divisions hits the point limit. fitting is what
// LargestDivisionsBelowLimit returns: std::nullopt when line points alone reach the limit.
struct DivisionsCase {
  const char* label;
  std::vector<std::uint8_t> buffer;
  int divisions;
  bool reaches;
  std::optional<int> fitting;
};

std::ostream& operator<<(std::ostream& out, const DivisionsCase& c) { return out << c.label; }

class DivisionsBelowLimit : public testing::TestWithParam<DivisionsCase> {};

TEST_P(DivisionsBelowLimit, AreTheLargestCountWhoseContoursStayBelowIt) {
  const DivisionsCase& c = GetParam();
  EXPECT_EQ(ReachesPointLimit(ParseNativeOutline(c.buffer, c.divisions)), c.reaches);
  EXPECT_EQ(LargestDivisionsBelowLimit(c.buffer, c.divisions), c.fitting);
}

// 100 pieces hold 1 + 100 × d points: 10 divisions give 1001, 11 give 1101.
INSTANTIATE_TEST_SUITE_P(
    Cases, DivisionsBelowLimit,
    testing::Values(DivisionsCase{"FiftyDivisions", ZigzagQuadraticOutline(100), 50, true, 10},
                    DivisionsCase{"ElevenDivisions", ZigzagQuadraticOutline(100), 11, true, 10},
                    DivisionsCase{"TenDivisionsFit", ZigzagQuadraticOutline(100), 10, false, 9},
                    DivisionsCase{"OnePieceNeverReaches", ZigzagQuadraticOutline(1), 1000, false, 999},
                    DivisionsCase{"LinesAloneReachIt", LongContourThenSquare(DistinctPoints(1500), 0, {}), 5, true,
                                  std::nullopt}),
    [](const auto& info) { return std::string(info.param.label); });

TEST(GlyphOutline, MalformedBuffersReadNothingOutsideThemselves) {
  const auto square = PolygonOutline({{Fx(0, 0), Fx(2, 0), Fx(2, 2)}});
  const auto full = ParseNativeOutline(square, 5);
  ASSERT_EQ(full.size(), 1u);
  EXPECT_EQ(full[0].size(), 3u);

  // Every truncation either drops the contour (header cut) or ends it early.
  for (std::size_t size = 0; size < square.size(); ++size) {
    // Every prefix shorter than the whole buffer. Below kHeaderBytes no contour can be read; from
    // there on, the contour keeps at most its three points.
    const std::vector<std::uint8_t> cut(square.begin(), square.begin() + size);
    const auto outline = ParseNativeOutline(cut, 5);
    if (size < native::kHeaderBytes) {
      EXPECT_TRUE(outline.empty()) << size;
    } else {
      ASSERT_EQ(outline.size(), 1u) << size;
      EXPECT_LE(outline[0].size(), 3u) << size;
    }
  }

  auto wrongType = square;
  // Byte 4 holds the contour's type; a value the reader refuses drops the whole contour.
  wrongType[4] = 25;
  EXPECT_TRUE(ParseNativeOutline(wrongType, 5).empty());

  // A byte count of zero would never move the walk forward: the walk stops.
  auto zeroCount = square;
  zeroCount[0] = zeroCount[1] = zeroCount[2] = zeroCount[3] = 0;
  EXPECT_TRUE(ParseNativeOutline(zeroCount, 5).empty());

  // A record count that runs past the contour ends the contour at its start.
  auto longRecord = square;
  // The record's count field is raised past what the contour holds, so only the start point is
  // kept.
  longRecord[native::kHeaderBytes + 2] = 200;
  EXPECT_EQ(ParseNativeOutline(longRecord, 5), (GlyphOutline{C({{0, 0}})}));
}

// "A" has two contours, and the highest point of either is the apex at 140.5. "_" lies at or below
// zero, so its height is zero. The space has no outline in the fake source, which gives zero
// height and an empty outline.
TEST(GlyphOutline, ReferenceHeightIsTheHighestPointOrZero) {
  FakeGlyphSource glyphs;
  glyphs.Set(U'A', {PolygonOutline({{Fx(0, 0), Fx(50, 140.5), Fx(100, 0)}, {Fx(40, 20), Fx(60, 20), Fx(50, 40)}}), 120});
  glyphs.Set(U'_', {PolygonOutline({{Fx(0, -20), Fx(100, -20), Fx(100, 0), Fx(0, 0)}}), 100});
  EXPECT_EQ(MeasureReferenceHeight(glyphs, U'A', 5), 140.5);
  EXPECT_EQ(MeasureReferenceHeight(glyphs, U'_', 5), 0.0);
  EXPECT_EQ(MeasureReferenceHeight(glyphs, U' ', 5), 0.0);
  EXPECT_TRUE(ReadGlyphOutline(glyphs, U' ', 5).empty());
}

}  // namespace
