// The hatch direction: the angle field's reading, the frame it gives, and
// the generator's lines for angles half a turn apart.

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>
#include <string>

#include "engine/fields/errors.h"
#include "engine/hatch/hatch_frame.h"
#include "engine/hatch/hatch_glyph.h"
#include "tests/engine/hatch_compare.h"
#include "tests/engine/hatch_run.h"
#include "tests/support/recording_sink.h"

namespace {

// The message quotes the text; the front ends name the field.
TEST(HatchAngleField, ReadsNumbersAndQuotesTheTextOtherwise) {
  // Parsed numbers come back as long double, so -30.5 is compared exactly.
  EXPECT_EQ(ParseHatchAngle(u"-30.5"), -30.5L);
  EXPECT_EQ(ParseHatchAngle(u""), 0);
  // Rejected texts with their exact messages: 1e5000 lies beyond even the long double range and
  // reads as invalid, while 1e309 fits a long double but gets the separate message about
  // finiteness.
  const std::pair<std::u16string, std::string> cases[] = {
      {u"x", "'x' is not a valid floating point value"},
      {u"1e5000", "'1e5000' is not a valid floating point value"},
      {u"inf", "'inf' is not a valid floating point value"},
      {u"30°", "'30°' is not a valid floating point value"},
      {u"1e309", "'1e309' is not a finite number"},
  };
  // ADD_FAILURE does not stop the test, so a wrongly accepted text still lets the loop check the
  // remaining cases.
  for (const auto& [text, message] : cases) {
    try {
      ParseHatchAngle(text);
      ADD_FAILURE() << "accepted";
    } catch (const ConversionError& e) {
      EXPECT_EQ(e.what(), message);
    }
  }
}

struct FrameCase {
  long double degrees;
  long double cos;
  long double sin;
};

// Here 90, -90 and 270 all give (0, 1), and 180, -180 and 540 all give (1, 0). Angles half or
// whole turns apart fold to one frame, and the axes come out exact under EXPECT_EQ; even -1e-300
// gives exactly (1, 0).
TEST(HatchFrame, AnglesHalfATurnApartGiveOneFrameAndAxesAreExact) {
  const FrameCase cases[] = {{90, 0, 1},   {-90, 0, 1}, {270, 0, 1}, {180, 1, 0},
                             {-180, 1, 0}, {540, 1, 0}, {-1e-300L, 1, 0}};
  for (const FrameCase& c : cases) {
    const HatchFrame frame = MakeHatchFrame(c.degrees);
    EXPECT_EQ(frame.cos, c.cos) << static_cast<double>(c.degrees);
    EXPECT_EQ(frame.sin, c.sin) << static_cast<double>(c.degrees);
  }
  // 180 folds onto 0 without marking the frame turned, while -150 folds onto 30 degrees (cos 30°,
  // sin 0.5) and is marked turned.
  EXPECT_FALSE(MakeHatchFrame(180).turned);
  const HatchFrame turned = MakeHatchFrame(-150);
  EXPECT_TRUE(turned.turned);
  EXPECT_NEAR(static_cast<double>(turned.cos), std::cos(std::numbers::pi / 6), 1e-15);
  EXPECT_NEAR(static_cast<double>(turned.sin), 0.5, 1e-15);
}

TEST(HatchFrame, PointsComeBackFromTheFrame) {
  const HatchFrame frame = MakeHatchFrame(37);
  const DrawingPoint p{123.25L, -45.5L, 0};
  const DrawingPoint q = IntoFrame(frame, p);
  // Along the lines and across them.
  EXPECT_NEAR(static_cast<double>(q.x), 123.25 * std::cos(37 * std::numbers::pi / 180) - 45.5 * std::sin(37 * std::numbers::pi / 180), 1e-12);
  // With y = -45.5, the expected q.x above is x·cos 37° + y·sin 37°, the coordinate along the
  // lines; OutOfFrame must undo IntoFrame to within 1e-15.
  const DrawingPoint back = OutOfFrame(frame, q);
  EXPECT_NEAR(static_cast<double>(back.x), 123.25, 1e-15);
  EXPECT_NEAR(static_cast<double>(back.y), -45.5, 1e-15);
}

// Spacing is H = 100, P = 3, with slant 0.2 and pen origin x = 40. Every contour goes to
// AfterContour before the single AfterLastContour call that draws their gathered crossings.
std::vector<RecordedEntity> GeneratedLines(const GlyphOutline& glyph, const HatchPattern& pattern) {
  HatchGenerator hatch({100, 3}, pattern);
  RecordingSink sink;
  const OutlineParams params = Params(1, 1.5, 0.2, 40, 0);
  for (const GlyphContour& contour : glyph) hatch.AfterContour(contour, params);
  hatch.AfterLastContour(params, kHatchLayer, sink);
  return sink.entities;
}

TEST(HatchGenerator, AnglesHalfATurnApartDrawTheSameLines) {
  const GlyphOutline ring = {Rectangle(0, 0, 100, 100), {{30, 20}, {70, 50}, {40, 80}}};
  const std::pair<HatchPattern, HatchPattern> same[] = {
      {{0, false}, {180, false}}, {{30, false}, {210, false}}, {{30, true}, {-150, true}}, {{0, true}, {-180, true}}};
  for (const auto& [a, b] : same) {
    SCOPED_TRACE(std::to_string(static_cast<double>(a.degrees)));
    const std::vector<RecordedEntity> lines = GeneratedLines(ring, a);
    // Requiring more than 20 lines keeps the comparison from passing on empty output.
    EXPECT_GT(lines.size(), 20u);
    ExpectSameLines(GeneratedLines(ring, b), lines);
  }
  // Cross-hatching adds the second family after the first.
  const std::vector<RecordedEntity> single = GeneratedLines(ring, {30, false});
  const std::vector<RecordedEntity> cross = GeneratedLines(ring, {30, true});
  ASSERT_GT(cross.size(), single.size());
  // The cross-hatched output must begin with the single family's lines, bit for bit.
  ExpectSameLines({cross.begin(), cross.begin() + static_cast<std::ptrdiff_t>(single.size())}, single);
}

}  // namespace
