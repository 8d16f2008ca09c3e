#pragma once
// Bit-for-bit comparison of two generators' crossings and lines (gtest
// assertions; call inside a test).

#include <gtest/gtest.h>

#include <cstring>
#include <map>
#include <vector>

#include "engine/hatch/hatch.h"
#include "engine/geometry/plane_geometry.h"
#include "tests/support/recording_sink.h"

// The 80 bits of the extended value (the rest of its storage is padding).
inline bool SameBits(long double a, long double b) { return std::memcmp(&a, &b, 10) == 0; }

inline bool SamePoint(const DrawingPoint& a, const DrawingPoint& b) {
  return SameBits(a.x, b.x) && SameBits(a.y, b.y) && SameBits(a.z, b.z);
}

inline void ExpectSameCrossings(const HatchCrossings& got, const HatchCrossings& want) {
  EXPECT_EQ(got.n, want.n);
  ASSERT_EQ(got.entries.size(), want.entries.size());
  for (std::size_t j = 0; j < got.entries.size(); ++j) {
    ASSERT_EQ(got.entries[j].scanLine, want.entries[j].scanLine) << "entry " << j;
    ASSERT_TRUE(SamePoint(got.entries[j].point, want.entries[j].point)) << "entry " << j;
  }
}

inline void ExpectSameLines(const std::vector<RecordedEntity>& got, const std::vector<RecordedEntity>& want) {
  ASSERT_EQ(got.size(), want.size());
  for (std::size_t j = 0; j < got.size(); ++j) {
    ASSERT_EQ(got[j].isLine, want[j].isLine);
    ASSERT_EQ(got[j].layer, want[j].layer);
    ASSERT_EQ(got[j].points.size(), want[j].points.size());
    for (std::size_t k = 0; k < got[j].points.size(); ++k) {
      ASSERT_TRUE(SamePoint(got[j].points[k], want[j].points[k])) << "entity " << j;
    }
  }
}

// Crossings of one line at equal distances from its start. The finish may
// order such a group any way only because it holds one point several times
// (it falls back to the exchange sort otherwise): checks that generated
// crossings are like that, and gives the number of tied pairs.
inline int CheckTiesHoldOnePoint(const std::vector<HatchCrossing>& entries, const OutlineParams& params) {
  std::map<std::int32_t, std::vector<DrawingPoint>> byLine;
  for (const HatchCrossing& e : entries) byLine[e.scanLine].push_back(e.point);
  const long double startX = params.x0 - 200.0L * params.scale * params.widthFactor;
  int ties = 0;
  for (const auto& [lineIndex, points] : byLine) {
    const DrawingPoint start{startX, points[0].y, 0};
    for (std::size_t a = 0; a < points.size(); ++a) {
      for (std::size_t b = a + 1; b < points.size(); ++b) {
        if (PointDistance(points[a], start) != PointDistance(points[b], start)) continue;
        ++ties;
        EXPECT_TRUE(SamePoint(points[a], points[b])) << "line " << lineIndex;
      }
    }
  }
  return ties;
}
