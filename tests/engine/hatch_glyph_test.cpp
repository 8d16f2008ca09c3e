// The hatch generator at the layout's hatch points: each glyph's lines come
// right after its polylines and from its own crossings only.

#include "engine/hatch/hatch_glyph.h"
#include "engine/drawing/progress.h"

#include <gtest/gtest.h>

#include "tests/support/fake_glyph_source.h"
#include "tests/support/recording_sink.h"

namespace {

TEST(HatchGenerator, EachGlyphGetsItsOwnLinesAfterItsPolylines) {
  // "A" is 140 high, so height 140 gives the scale 1; the second glyph starts at x = 120.
  FakeGlyphSource glyphs;
  glyphs.Set(U'A', {PolygonOutline({{Fx(0, 0), Fx(100, 0), Fx(100, 140), Fx(0, 140)}}), 120});
  OutlineParams params = DeriveOutlineParams({u"140", u"", u"", u"", false, true});
  // N = 24: lines at Y = 10k - 48, fourteen of them (2 ... 132) inside each glyph.
  HatchGenerator hatch(DeriveHatchSpacing(u"140", u"10"));
  RecordingSink sink;
  UnshownProgress progress;
  LayoutContext context{glyphs, sink, progress, u"L", {}, &hatch};
  BuildOutlineText(u"AA", params, context);

  ASSERT_EQ(sink.entities.size(), 2u * (1 + 14));
  for (int glyph = 0; glyph < 2; ++glyph) {
    const std::size_t first = glyph * 15u;
    EXPECT_FALSE(sink.entities[first].isLine);
    for (std::size_t j = first + 1; j < first + 15; ++j) {
      const RecordedEntity& line = sink.entities[j];
      ASSERT_TRUE(line.isLine);
      EXPECT_EQ(line.layer, u"L");
      EXPECT_NEAR(static_cast<double>(line.points[0].x), 120.0 * glyph, 1e-9);
      EXPECT_NEAR(static_cast<double>(line.points[1].x), 120.0 * glyph + 100, 1e-9);
      EXPECT_NEAR(static_cast<double>(line.points[0].y), 2.0 + 10 * static_cast<double>(j - first - 1), 1e-9);
    }
  }
}

}  // namespace
