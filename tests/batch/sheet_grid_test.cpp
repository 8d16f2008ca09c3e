/*
 * Tests SheetGrid, which lays plates out left to right and then downward. Each cell is the plate
 * box's width and height rounded up to whole units, plus the gap. Offset(i) gives where plate i
 * moves, with rows going toward negative y. It also tests MovedSink, which passes each entity on
 * to another sink with every point shifted by a fixed offset. BoxOf measures a set of points
 * through BoxSink.
 */
#include <gtest/gtest.h>

#include <vector>

#include "batch/moved_sink.h"
#include "batch/plate_box.h"
#include "batch/sheet_grid.h"
#include "tests/support/recording_sink.h"

namespace {

// The layer name plays no part in the box; only the points do.
PlateBox BoxOf(const std::vector<DrawingPoint>& points) {
  BoxSink sink;
  sink.AddPolyline(u"0", points);
  return sink.Box();
}

struct GridCase {
  const char* label;
  PlateBox plates;
  SheetLayout layout;
  std::vector<DrawingPoint> offsets;  // of plates 0, 1, 2 ...
};

std::ostream& operator<<(std::ostream& out, const GridCase& c) { return out << c.label; }

class SheetCells : public testing::TestWithParam<GridCase> {};

// With cells w by h and gap g, plate i sits at column i % columns and row i / columns. Its offset
// is (column·(w+g), -row·(h+g)).
TEST_P(SheetCells, RunLeftToRightThenDownInWholeUnitsPlusTheGap) {
  const GridCase& c = GetParam();
  const SheetGrid grid(c.plates, c.layout);
  for (std::size_t i = 0; i < c.offsets.size(); ++i) {
    EXPECT_EQ(grid.Offset(i).x, c.offsets[i].x) << i;
    EXPECT_EQ(grid.Offset(i).y, c.offsets[i].y) << i;
  }
}

INSTANTIATE_TEST_SUITE_P(
    Layouts, SheetCells,
    testing::Values(
        // A box 100.2 wide and 50.5 high, from (-3, -10.25): cells of 101 by 51.
        GridCase{"OneColumn", BoxOf({{-3, -10.25}, {97.2L, 40.25}}), {1, 200}, {{0, 0}, {0, -251}, {0, -502}}},
        GridCase{"TwoColumns", BoxOf({{-3, -10.25}, {97.2L, 40.25}}), {2, 12.5L},
                 {{0, 0}, {113.5L, 0}, {0, -63.5L}, {113.5L, -63.5L}, {0, -127}}},
        GridCase{"NoGap", BoxOf({{0, 0}, {10, 5}}), {3, 0}, {{0, 0}, {10, 0}, {20, 0}, {0, -5}}},
        GridCase{"NothingDrawn", PlateBox{}, {2, 7}, {{0, 0}, {7, 0}, {0, -7}}}),
    [](const auto& info) { return std::string(info.param.label); });

// Rounding up means any two of nine plates lie at least a box width apart in x or a box height
// apart in y, even with no gap.
TEST(SheetCells, NeverOverlapForAnyPlateInsideTheBox) {
  const PlateBox plates = BoxOf({{-1.5L, -20.75L}, {333.3L, 180.1L}});
  const SheetGrid grid(plates, {3, 0});
  for (std::size_t a = 0; a < 9; ++a) {
    for (std::size_t b = a + 1; b < 9; ++b) {
      const DrawingPoint pa = grid.Offset(a), pb = grid.Offset(b);
      const bool apartInX = std::abs(pa.x - pb.x) >= plates.maxX - plates.minX;
      const bool apartInY = std::abs(pa.y - pb.y) >= plates.maxY - plates.minY;
      EXPECT_TRUE(apartInX || apartInY) << a << " " << b;
    }
  }
}

// The offset (100, -50) is added to every point, while layers and the line/polyline kind pass
// through unchanged. An empty polyline is still forwarded as its own entity.
TEST(MovedPlate, KeepsEveryEntityAndMovesEachPoint) {
  RecordingSink drawing;
  MovedSink moved(drawing, {100, -50});
  const std::vector<DrawingPoint> contour = {{1, 2}, {3.25L, 4}, {-5, 6}};
  moved.AddPolyline(u"A", contour);
  moved.AddLine(u"B", {0, 0}, {-1, 1});
  moved.AddPolyline(u"A", std::vector<DrawingPoint>{});
  ASSERT_EQ(drawing.entities.size(), 3u);
  const std::vector<std::vector<DrawingPoint>> expected = {{{101, -48}, {103.25L, -46}, {95, -44}}, {{100, -50}, {99, -49}}, {}};
  for (std::size_t i = 0; i < expected.size(); ++i) {
    ASSERT_EQ(drawing.entities[i].points.size(), expected[i].size());
    for (std::size_t k = 0; k < expected[i].size(); ++k) {
      EXPECT_EQ(drawing.entities[i].points[k].x, expected[i][k].x);
      EXPECT_EQ(drawing.entities[i].points[k].y, expected[i][k].y);
    }
  }
  EXPECT_EQ(drawing.entities[0].layer, u"A");
  EXPECT_TRUE(drawing.entities[1].isLine);
}

}  // namespace
