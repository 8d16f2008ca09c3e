// The hatch spacing read from the field texts, the scan-line family it makes,
// and the spacings refused before anything is drawn.

#include <gtest/gtest.h>

#include <string>
#include <tuple>

#include "engine/fields/errors.h"
#include "engine/hatch/hatch.h"
#include "engine/hatch/hatch_scan_lines.h"

namespace {

TEST(HatchSpacing, InitialFieldsGiveLinesThroughTheLetteringsOrigin) {
  const HatchSpacing spacing = DeriveHatchSpacing(u"200", u"2");
  OutlineParams params;
  const ScanLineFamily family = MakeScanLineFamily(ScanLineN(spacing), spacing.pitch, params);
  EXPECT_EQ(family.n, 175);
  EXPECT_EQ(ScanLineCount(family), 176);
  EXPECT_EQ(ScanLineY(family, 0), -68);
  EXPECT_EQ(ScanLineY(family, 34), 0);
  EXPECT_EQ(ScanLineY(family, 175), 282);
}

// A glyph on another baseline takes the same family's lines over the span
// its own baseline gives, one more where that baseline falls between lines.
TEST(HatchSpacing, AnotherBaselineTakesTheSameFamilysLines) {
  // At y0 7.25 the glyph's span is −60.75 to 289.25, and the lines stay on the even grid through
  // 0, so the first line is −62 and 177 lines reach 290. At y0 −300 both span ends, −368 and −18,
  // fall on the grid, so no extra line is needed.
  const HatchSpacing spacing = DeriveHatchSpacing(u"200", u"2");
  for (const auto& [y0, count, firstY] : {std::tuple{7.25, 177, -62.0L}, std::tuple{-300.0, 176, -368.0L}}) {
    OutlineParams params;
    params.y0 = y0;
    const ScanLineFamily family = MakeScanLineFamily(ScanLineN(spacing), spacing.pitch, params);
    EXPECT_EQ(ScanLineCount(family), count) << y0;
    EXPECT_EQ(ScanLineY(family, 0), firstY) << y0;
    EXPECT_LE(ScanLineY(family, 0), y0 - 68 + 2) << "the first line of the glyph's own span is covered";
    EXPECT_GE(ScanLineY(family, count - 1), y0 + 282) << "and the last";
  }
}

// A negative width factor makes the line start to the right of the pen origin x 10 and end to the
// left of it.
TEST(HatchSpacing, LinesReachFromLeftToRightOfThePenOrigin) {
  OutlineParams params;
  params.scale = 0.5;
  params.widthFactor = -2;
  params.x0 = 10;
  const ScanLine line = ScanLineAt(MakeScanLineFamily(17, 10, params), 0);
  EXPECT_EQ(line.start.x, 10 + 200);
  EXPECT_EQ(line.end.x, 10 - 400);
  // Mirrored lines run leftward; their offset line lies below them.
  EXPECT_EQ(OffsetScanLine(line).start.y, line.start.y - static_cast<long double>(0.0001));
}

// One refused height and pitch pair; name also titles the generated test.
struct RefusedSpacing {
  std::string name;
  std::u16string height, pitch;
  std::string message;  // an empty one: a conversion error
};

// Lets gtest print a case by its name instead of its raw bytes.
void PrintTo(const RefusedSpacing& c, std::ostream* os) { *os << c.name; }

const RefusedSpacing kRefused[] = {
    {"ZeroPitch", u"200", u"0", "the hatch pitch is 0"},
    {"NegativeZeroPitch", u"200", u"-0", "the hatch pitch is 0"},
    {"EmptyHeight", u"", u"2", ""},
    {"EmptyPitch", u"200", u"", ""},
    {"PitchNotANumber", u"200", u"2,5", ""},
    {"NBeyond32Bits", u"200", u"1e-10",
     "Hatch scan-line count for height 200 and pitch 1e-10 does not fit in a 32-bit integer"},
    {"NegativeNBeyond32Bits", u"-2e9", u"1",
     "Hatch scan-line count for height -2000000000 and pitch 1 does not fit in a 32-bit integer"},
    // 571429 * 1.75 = 1000000.75: one line more than the limit.
    {"TooManyLines", u"571429", u"1",
     "Hatch pitch too small: height 571429 and pitch 1 give 1000001 scan lines per glyph, more than the "
     "limit of 1000000"},
    {"TooManyLinesAtGlyphHeight", u"200", u"0.0001",
     "Hatch pitch too small: height 200 and pitch 0.0001 give 3500001 scan lines per glyph, more than the "
     "limit of 1000000"},
};

class RefusedSpacings : public testing::TestWithParam<RefusedSpacing> {};

// A call that returns fails the case. An ArithmeticError must carry the exact message, and a
// ConversionError is right only when no message is given. Any other exception escapes to gtest as
// a failure.
TEST_P(RefusedSpacings, AreRefusedWithAClearError) {
  const RefusedSpacing& c = GetParam();
  try {
    DeriveHatchSpacing(c.height, c.pitch);
    FAIL() << "accepted";
  } catch (const ArithmeticError& e) {
    EXPECT_EQ(e.what(), c.message);
  } catch (const ConversionError&) {
    EXPECT_EQ(c.message, "");
  }
}

// Test names come from the name field, so each must be unique and a valid identifier.
INSTANTIATE_TEST_SUITE_P(Cases, RefusedSpacings, testing::ValuesIn(kRefused),
                         [](const testing::TestParamInfo<RefusedSpacing>& info) { return info.param.name; });

TEST(HatchSpacing, AcceptsExactlyTheLineLimit) {
  // 571428 * 1.75 = 999999: N = 999999, a million lines.
  EXPECT_EQ(ScanLineN(DeriveHatchSpacing(u"571428", u"1")), 999999);
  // A negative height gives a negative N, and it is still accepted at the same size.
  EXPECT_EQ(ScanLineN(DeriveHatchSpacing(u"-571428", u"1")), -999999);
  // Spaces around the height are accepted, and 1 × 1.75 / 2 = 0.875 yields N 0.
  EXPECT_EQ(ScanLineN(DeriveHatchSpacing(u" 1 ", u"2")), 0);
}

// The spacing {200, 0} is built directly, skipping DeriveHatchSpacing, so HatchContour must refuse
// the zero pitch itself and leave crossings empty with n still 0.
TEST(HatchSpacing, AZeroPitchStopsHatchContourBeforeItRecordsAnything) {
  HatchCrossings crossings;
  DirectionMemo directions;
  EXPECT_THROW(HatchContour({{0, 0}, {10, 0}, {10, 10}}, OutlineParams{}, {200, 0}, crossings, directions),
               ArithmeticError);
  EXPECT_TRUE(crossings.entries.empty());
  EXPECT_EQ(crossings.n, 0);
}

}  // namespace
