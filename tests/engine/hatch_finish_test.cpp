// HatchFinish on crossings given directly: the length threshold at its exact
// value, and the order of crossings whose distances from the line start tie.

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "engine/geometry/plane_geometry.h"
#include "tests/engine/hatch_compare.h"
#include "tests/engine/hatch_run.h"

namespace {

// The line scanLine = 9 of H = 100, P = 10 (N = 17) lies at Y = 66; with the
// default numbers it starts at x = -200.
constexpr long double kY = 66;

HatchCrossings OnOneLine(std::vector<long double> xs) {
  HatchCrossings crossings;
  crossings.n = 17;
  crossings.spacing = {100, 10};
  for (long double x : xs) crossings.entries.push_back({9, {x, kY, 0}});
  return crossings;
}

std::vector<RecordedEntity> Finish(Generator generator, const HatchCrossings& crossings) {
  RecordingSink sink;
  if (generator == Generator::kProduction) {
    HatchFinish(crossings, OutlineParams{}, kHatchLayer, sink);
  } else {
    ReferenceHatchFinish(crossings, OutlineParams{}, kHatchLayer, sink);
  }
  return sink.entities;
}

TEST(HatchFinish, APairExactlyTheMinimumLongDrawsNothingButTheNextPairDraws) {
  const std::vector<RecordedEntity> lines = Finish(Generator::kProduction, OnOneLine({20, 0.001L, 10, 0}));
  ASSERT_EQ(lines.size(), 1u);
  EXPECT_EQ(lines[0].points[0].x, 10);
  EXPECT_EQ(lines[0].points[1].x, 20);
}

TEST(HatchFinish, APairJustOverTheMinimumDraws) {
  const long double justOver = std::nextafter(0.001L, 1.0L);
  const std::vector<RecordedEntity> lines = Finish(Generator::kProduction, OnOneLine({justOver, 0}));
  ASSERT_EQ(lines.size(), 1u);
  EXPECT_EQ(lines[0].points[0].x, 0);
  EXPECT_EQ(lines[0].points[1].x, justOver);
}

TEST(HatchFinish, ALineWithAnOddCountDrawsNothing) {
  EXPECT_TRUE(Finish(Generator::kProduction, OnOneLine({0, 10, 20})).empty());
}

// 250 and the next value above it are both 450 from the line start once the
// difference is rounded: equal distances, different points. The exchange sort
// takes 10 past 250.000...1 to the front, which leaves 250 ahead of it.
TEST(HatchFinish, TiedDistancesOfDifferentPointsComeOutAsTheExchangeSortLeavesThem) {
  const long double above = std::nextafter(250.0L, 300.0L);
  ASSERT_EQ(PointDistance({250, kY, 0}, {-200, kY, 0}), PointDistance({above, kY, 0}, {-200, kY, 0}));
  const HatchCrossings crossings = OnOneLine({above, 250, 10, 300});
  const std::vector<RecordedEntity> lines = Finish(Generator::kProduction, crossings);
  ASSERT_EQ(lines.size(), 2u);
  EXPECT_TRUE(SameBits(lines[0].points[1].x, 250));
  EXPECT_TRUE(SameBits(lines[1].points[0].x, above));
  const std::vector<RecordedEntity> reference = Finish(Generator::kReference, crossings);
  ASSERT_EQ(reference.size(), 2u);
  for (std::size_t j = 0; j < 2; ++j) {
    EXPECT_TRUE(SamePoint(lines[j].points[0], reference[j].points[0]) && SamePoint(lines[j].points[1], reference[j].points[1]));
  }
}

TEST(HatchFinish, LinesComeInScanLineOrderAndAlongEachLineWhateverTheStoringOrder) {
  HatchCrossings crossings = OnOneLine({});
  const HatchCrossing stored[] = {{5, {60, 0, 0}}, {2, {30, 0, 0}}, {5, {50, 0, 0}},
                           {2, {20, 0, 0}}, {2, {-5, 0, 0}}, {2, {-7, 0, 0}}};
  crossings.entries.assign(std::begin(stored), std::end(stored));
  const std::vector<RecordedEntity> lines = Finish(Generator::kProduction, crossings);
  const long double expected[][2] = {{-7, -5}, {20, 30}, {50, 60}};
  ASSERT_EQ(lines.size(), std::size(expected));
  for (std::size_t j = 0; j < lines.size(); ++j) {
    EXPECT_EQ(lines[j].points[0].x, expected[j][0]);
    EXPECT_EQ(lines[j].points[1].x, expected[j][1]);
  }
}

}  // namespace
