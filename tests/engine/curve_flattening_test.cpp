// Chords within a tolerance: measured against densely sampled curves, and
// counted against a greedy split that takes each chord as long as it can be.

#include "engine/outline/curve_flattening.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <string>
#include <vector>

namespace {

using Curve = std::function<GlyphPoint(long double)>;

Curve QuadraticCurve(GlyphPoint s, GlyphPoint c, GlyphPoint e) {
  return [=](long double t) {
    const long double u = 1 - t;
    return GlyphPoint{static_cast<double>(u * u * s.x + 2 * t * u * c.x + t * t * e.x),
                      static_cast<double>(u * u * s.y + 2 * t * u * c.y + t * t * e.y)};
  };
}

Curve CubicCurve(GlyphPoint s, GlyphPoint c1, GlyphPoint c2, GlyphPoint e) {
  return [=](long double t) {
    const long double u = 1 - t;
    auto at = [&](long double a, long double b, long double c, long double d) {
      return static_cast<double>(u * u * u * a + 3 * t * u * u * b + 3 * t * t * u * c + t * t * t * d);
    };
    return GlyphPoint{at(s.x, c1.x, c2.x, e.x), at(s.y, c1.y, c2.y, e.y)};
  };
}

long double SegmentDistance(GlyphPoint p, GlyphPoint a, GlyphPoint b) {
  const long double dx = b.x - a.x, dy = b.y - a.y, length2 = dx * dx + dy * dy;
  long double k = length2 > 0 ? ((p.x - a.x) * dx + (p.y - a.y) * dy) / length2 : 0;
  k = std::clamp(k, 0.0L, 1.0L);
  return std::hypot(p.x - (a.x + k * dx), p.y - (a.y + k * dy));
}

constexpr int kSamples = 400;

// Both ways between the arc over [a, b] and the chord joining its ends:
// samples of the arc to the chord, and samples of the chord to the densely
// sampled arc.
long double TwoWayDistance(const Curve& curve, long double a, long double b) {
  const GlyphPoint pa = curve(a), pb = curve(b);
  std::vector<GlyphPoint> arc;
  for (int i = 0; i <= kSamples; ++i) arc.push_back(curve(a + (b - a) * i / kSamples));
  long double worst = 0;
  for (GlyphPoint p : arc) worst = std::max(worst, SegmentDistance(p, pa, pb));
  for (int i = 0; i <= 16; ++i) {
    const long double k = i / 16.0L;
    const GlyphPoint q{static_cast<double>(pa.x + k * (pb.x - pa.x)), static_cast<double>(pa.y + k * (pb.y - pa.y))};
    long double nearest = INFINITY;
    for (std::size_t j = 0; j + 1 < arc.size(); ++j) nearest = std::min(nearest, SegmentDistance(q, arc[j], arc[j + 1]));
    worst = std::max(worst, nearest);
  }
  return worst;
}

// How far the arc over [a, b] strays from the chord joining its ends.
long double ArcToChord(const Curve& curve, long double a, long double b) {
  const GlyphPoint pa = curve(a), pb = curve(b);
  long double worst = 0;
  for (int i = 1; i < kSamples; ++i) worst = std::max(worst, SegmentDistance(curve(a + (b - a) * i / kSamples), pa, pb));
  return worst;
}

// The fewest chords a split of the curve into chords within the tolerance
// can have: each chord as long as it can be, found by bisection.
int GreedyChords(const Curve& curve, long double tolerance) {
  int chords = 0;
  for (long double a = 0; a < 1; ++chords) {
    if (ArcToChord(curve, a, 1) <= tolerance) return chords + 1;
    long double low = a, high = 1;
    for (int k = 0; k < 30; ++k) {
      const long double middle = (low + high) / 2;
      (ArcToChord(curve, a, middle) <= tolerance ? low : high) = middle;
    }
    a = low;
  }
  return chords;
}

struct QuadraticCase {
  const char* name;
  GlyphPoint s, c, e;
};

// Shapes of glyph curves in cell units: gentle and sharp bows, a nearly
// straight one, a piece folding back over itself, a long flat one.
const QuadraticCase kQuadratics[] = {
    {"Bow", {0, 0}, {50, 80}, {100, 0}},
    {"QuarterRound", {100, 50}, {100, 100}, {50, 100}},
    {"Sharp", {0, 0}, {100, 100}, {2, 0}},
    {"Skewed", {0, 0}, {5, 60}, {80, 70}},
    {"NearlyStraight", {0, 0}, {50, 0.01}, {100, 0}},
    {"FoldsBack", {0, 0}, {100, 0}, {40, 0}},
    {"LongFlat", {-3, 2}, {60, 9.5}, {140, 4.25}},
};

const long double kTolerances[] = {0.5L, 0.05L, 0.004L, 0.0002L};

TEST(QuadraticChords, EveryChordKeepsWithinTheToleranceBothWays) {
  for (const QuadraticCase& q : kQuadratics) {
    const Curve curve = QuadraticCurve(q.s, q.c, q.e);
    for (long double tolerance : kTolerances) {
      std::vector<long double> parameters;
      QuadraticChordParameters(q.s, q.c, q.e, tolerance, parameters);
      ASSERT_FALSE(parameters.empty());
      EXPECT_EQ(parameters.back(), 1.0L) << q.name;
      long double previous = 0;
      for (long double t : parameters) {
        EXPECT_GE(t, previous) << q.name;
        // A little over the tolerance for the samples' own rounding.
        EXPECT_LE(TwoWayDistance(curve, previous, t), tolerance * (1 + 1e-9L)) << q.name << " " << tolerance;
        previous = t;
      }
    }
  }
}

// Against the greedy split: piece by piece at most 15 % and two chords more
// (a sharp turn coarsely cut takes a few more), and over all shapes and
// tolerances at most 15 % more.
TEST(QuadraticChords, CountIsCloseToTheFewest) {
  int ours = 0, fewest = 0;
  for (const QuadraticCase& q : kQuadratics) {
    for (long double tolerance : {0.5L, 0.05L, 0.004L}) {
      std::vector<long double> parameters;
      QuadraticChordParameters(q.s, q.c, q.e, tolerance, parameters);
      const int greedy = GreedyChords(QuadraticCurve(q.s, q.c, q.e), tolerance);
      EXPECT_LE(static_cast<int>(parameters.size()), 1.15 * greedy + 2) << q.name << " " << tolerance;
      ours += static_cast<int>(parameters.size());
      fewest += greedy;
    }
  }
  EXPECT_LE(ours, 1.15 * fewest) << ours << " against " << fewest;
}

TEST(QuadraticChords, PointsLieOnTheCurveAndTheLastIsTheEndExactly) {
  const GlyphPoint s{0.25, -3}, c{17.5, 40.125}, e{33.0000152587890625, 1.5};
  const Curve curve = QuadraticCurve(s, c, e);
  for (long double t : {0.0L, 0.3L, 0.999L}) {
    const GlyphPoint p = QuadraticPoint(s, c, e, t), expected = curve(t);
    EXPECT_NEAR(p.x, expected.x, 1e-12);
    EXPECT_NEAR(p.y, expected.y, 1e-12);
    EXPECT_TRUE(p.curved);
  }
  EXPECT_EQ(QuadraticPoint(s, c, e, 1), e);
}

struct CubicCase {
  const char* name;
  GlyphPoint s, c1, c2, e;
};

const CubicCase kCubics[] = {
    {"Arch", {0, 0}, {0, 80}, {100, 80}, {100, 0}},
    {"SCurve", {0, 0}, {90, 10}, {10, 90}, {100, 100}},
    {"Loopish", {0, 0}, {120, 60}, {-20, 60}, {100, 0}},
    {"Quadratic", {0, 0}, {20, 40}, {40, 40}, {60, 0}},
};

// The guiding quadratics join end to start on the cubic, each within its
// tolerance of its part of the cubic (the same parameter range).
TEST(CubicChords, GuidingQuadraticsFollowTheCubicWithinTheirTolerance) {
  for (const CubicCase& k : kCubics) {
    const Curve cubic = CubicCurve(k.s, k.c1, k.c2, k.e);
    for (long double tolerance : {0.5L, 0.05L, 0.004L}) {
      std::vector<QuadraticPiece> pieces;
      CubicAsQuadratics(k.s, k.c1, k.c2, k.e, tolerance, pieces);
      ASSERT_FALSE(pieces.empty());
      EXPECT_EQ(pieces.front().s, k.s);
      EXPECT_EQ(pieces.back().e, k.e);
      const long double m = static_cast<long double>(pieces.size());
      for (std::size_t j = 0; j < pieces.size(); ++j) {
        if (j > 0) {
          EXPECT_EQ(pieces[j].s, pieces[j - 1].e);
        }
        const Curve quadratic = QuadraticCurve(pieces[j].s, pieces[j].c, pieces[j].e);
        long double apart = 0;
        for (int i = 0; i <= kSamples; ++i) {
          const long double t = static_cast<long double>(i) / kSamples;
          const GlyphPoint a = cubic((j + t) / m), b = quadratic(t);
          apart = std::max(apart, std::hypot(static_cast<long double>(a.x) - b.x, static_cast<long double>(a.y) - b.y));
        }
        EXPECT_LE(apart, tolerance * (1 + 1e-9L)) << k.name << " " << tolerance;
      }
    }
  }
}

TEST(CubicChords, EveryChordKeepsWithinTheToleranceBothWays) {
  for (const CubicCase& k : kCubics) {
    const Curve cubic = CubicCurve(k.s, k.c1, k.c2, k.e);
    for (long double tolerance : kTolerances) {
      std::vector<long double> parameters;
      CubicChordParameters(k.s, k.c1, k.c2, k.e, tolerance, parameters);
      ASSERT_FALSE(parameters.empty());
      EXPECT_EQ(parameters.back(), 1.0L);
      long double previous = 0;
      for (long double t : parameters) {
        EXPECT_GE(t, previous) << k.name;
        EXPECT_LE(TwoWayDistance(cubic, previous, t), tolerance * (1 + 1e-9L)) << k.name << " " << tolerance;
        previous = t;
      }
      EXPECT_EQ(CubicPoint(k.s, k.c1, k.c2, k.e, 1), k.e);
    }
  }
}

TEST(CubicChords, CountIsCloseToTheFewest) {
  int ours = 0, fewest = 0;
  for (const CubicCase& k : kCubics) {
    for (long double tolerance : {0.5L, 0.05L, 0.004L}) {
      std::vector<long double> parameters;
      CubicChordParameters(k.s, k.c1, k.c2, k.e, tolerance, parameters);
      const int greedy = GreedyChords(CubicCurve(k.s, k.c1, k.c2, k.e), tolerance);
      EXPECT_LE(static_cast<int>(parameters.size()), 1.15 * greedy + 2) << k.name << " " << tolerance;
      ours += static_cast<int>(parameters.size());
      fewest += greedy;
    }
  }
  EXPECT_LE(ours, 1.15 * fewest) << ours << " against " << fewest;
}

}  // namespace
