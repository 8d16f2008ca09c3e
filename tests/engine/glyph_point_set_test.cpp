#include "engine/outline/glyph_point_set.h"

#include <gtest/gtest.h>

namespace {

TEST(GlyphPointSet, FindsEveryPointOnceThroughManyGrowths) {
  GlyphPointSet set;
  // Points on a fine grid collide in their low bits; 2000 of them grow the table several times.
  auto point = [](int i) { return GlyphPoint{(i % 50) / 64.0 - 0.25, (i / 50) * 1.5 - 20}; };
  for (int i = 0; i < 2000; ++i) EXPECT_TRUE(set.Insert(point(i))) << i;
  for (int i = 0; i < 2000; ++i) {
    EXPECT_TRUE(set.Contains(point(i))) << i;
    EXPECT_FALSE(set.Insert(point(i))) << i;
  }
  EXPECT_FALSE(set.Contains({0.5, 1e6}));
}

TEST(GlyphPointSet, ComparesExactlyWithZeroEqualToMinusZero) {
  GlyphPointSet set;
  ASSERT_TRUE(set.Insert({0.0, 3.0}));
  EXPECT_FALSE(set.Insert({-0.0, 3.0}));
  EXPECT_TRUE(set.Contains({-0.0, 3.0}));
  EXPECT_FALSE(set.Contains({0.0, 3.0000000000000004}));
  EXPECT_TRUE(set.Insert({0.0, 3.0000000000000004}));
}

TEST(GlyphPointSet, ClearedSetForgetsEveryPointAndTakesThemAgain) {
  GlyphPointSet set;
  auto point = [](int i) { return GlyphPoint{i * 0.125, -i * 3.0}; };
  for (int i = 0; i < 500; ++i) ASSERT_TRUE(set.Insert(point(i)));
  set.Clear();
  for (int i = 0; i < 500; ++i) EXPECT_FALSE(set.Contains(point(i))) << i;
  // Every other point again, after the table grew: those alone are found,
  // and a probe run passes the forgotten slots by.
  for (int i = 0; i < 500; i += 2) EXPECT_TRUE(set.Insert(point(i))) << i;
  for (int i = 0; i < 500; ++i) {
    EXPECT_EQ(set.Contains(point(i)), i % 2 == 0) << i;
    EXPECT_EQ(set.Insert(point(i)), i % 2 == 1) << i;
  }
}

}  // namespace
