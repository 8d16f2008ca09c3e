// The region under a tolerance: merged, offset and ringed lettering keeps
// within the tolerance of the true offset of the glyphs' curves, the
// flattening, the round joins and the grid each within their share.

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "engine/region/lettering_region.h"
#include "tests/support/fake_glyph_source.h"
#include "tests/support/recording_progress.h"
#include "tests/support/recording_sink.h"
#include "tests/support/true_curves.h"

namespace {

struct RingCase {
  const char* name;
  std::optional<long double> offset;
  std::vector<long double> borders;
  double tolerance;
  long double expectedDistance;  // of the last drawn contour from the true outline
};

class RegionWithinTolerance : public testing::TestWithParam<RingCase> {};

// The rounded box is convex: the points at a distance d outside it form the
// true offset, so every drawn point lies at d from the true outline within
// the tolerance, and every point of the outline at d from the drawn contour.
TEST_P(RegionWithinTolerance, DrawnContourIsTheTrueOffsetWithinTheTolerance) {
  const RingCase& c = GetParam();
  FakeGlyphSource glyphs;
  glyphs.Set(U'A', {PolygonOutline({{Fx(0, 0), Fx(100, 0), Fx(50, 100)}}), 120});
  glyphs.Set(U'O', {Buffer(kRound), 120});
  RegionOptions options;
  options.unite = true;
  options.offset = c.offset;
  options.borders = c.borders;
  options.tolerance = c.tolerance;
  LetteringRegion region(options);
  RecordingSink sink;
  RecordingProgress progress;
  LayoutContext context{glyphs, sink, progress, u"0", {}, nullptr, nullptr, {}, nullptr, &region};
  OutlineParams params = DeriveOutlineParams({.height = u"300"});
  params.tolerance = c.tolerance;
  params.flatteningShare = static_cast<double>(kRegionFlatteningShare);
  BuildOutlineText(u"O", params, context);
  region.Draw(params, context, nullptr);

  ASSERT_FALSE(sink.entities.empty());
  const std::vector<DrawingPoint>& drawn = sink.entities.back().points;
  const std::vector<DrawingPoint> outline = PlacedSamples(kRound[0], params);
  // The samples' chords stray by a small part of the tolerance.
  const long double slack = c.tolerance * 1.005;
  for (const DrawingPoint& q : AlongEdges(drawn)) {
    const long double d = DistanceTo(q, outline);
    ASSERT_NEAR(d, c.expectedDistance, slack) << q.x << " " << q.y;
  }
  for (const DrawingPoint& p : outline) ASSERT_NEAR(DistanceTo(p, drawn), c.expectedDistance, slack);
}

INSTANTIATE_TEST_SUITE_P(
    Regions, RegionWithinTolerance,
    testing::Values(RingCase{"Union", std::nullopt, {}, 0.05, 0},
                    RingCase{"Offset", 6, {}, 0.05, 6},
                    RingCase{"OffsetFine", 6, {}, 0.005, 6},
                    RingCase{"RingAroundTheOffset", 2, {5}, 0.02, 7},
                    RingCase{"RingAroundTheGlyph", std::nullopt, {12}, 0.1, 12}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
