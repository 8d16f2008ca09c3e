// The production hatch generator against the step-by-step reference: the same
// crossings and the same AddLine calls, bit for bit, on contours made to hit
// every special case (vertices and edges on scan lines, rings whose inner
// contour starts on a line, mirrored, slanted and upside-down lettering,
// lines exactly at the pen origin's Y, pitches finer than the vertex
// tolerance).

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>
#include <random>
#include <string>
#include <vector>

#include "engine/hatch/hatch_family.h"
#include "engine/geometry/plane_geometry.h"
#include "tests/engine/hatch_compare.h"
#include "tests/engine/hatch_run.h"

namespace {

struct RunSetup {
  std::string name;
  OutlineParams params;
  HatchSpacing spacing;
};

const double kTan15 = std::tan(15 * std::numbers::pi / 180);

// H = 200, P = 2 puts a line on every even Y from -68 to 282, one at Y0.
const RunSetup kSetups[] = {
    {"Plain", Params(1, 1), {200, 2}},
    {"Pitch10", Params(1, 1), {100, 10}},
    {"Pitch5", Params(1, 1), {100, 5}},
    {"OddPitch", Params(0.7, 1.3), {140, 0.3}},
    {"Slanted", Params(1, 1, kTan15), {200, 2}},
    {"Mirrored", Params(1, -1), {200, 2}},
    {"UpsideDown", Params(-1, -1), {-200, 2}},
    {"Turned", Params(-1, 1), {-200, 2}},
    {"NegativePitch", Params(1, 1), {200, -2}},
    {"PenOrigin", Params(1, 1, 0, 333.5, -2), {200, 2}},
    {"PenOriginOffGrid", Params(1, 1, -kTan15, 1234.5678, 0.3), {200, 2}},
    // Lines 1e-6 apart, closer than the vertex tolerance: the previous-edge
    // rule then also compares with crossings of the line before.
    {"PitchBelowTolerance", Params(5e-6, 1), {0.001, 1e-6}},
};

// Even y only: every vertex lies on a line of the H = 200, P = 2 family.
GlyphContour RandomGridPolygon(std::mt19937& rng, int points) {
  std::uniform_int_distribution<int> x(0, 40), y(-10, 60);
  GlyphContour c;
  for (int i = 0; i < points; ++i) c.push_back({x(rng) * 5.0, y(rng) * 2.0});
  return c;
}

GlyphContour RandomPolygon(std::mt19937& rng, int points) {
  std::uniform_real_distribution<double> x(-20, 220), y(-40, 200);
  GlyphContour c;
  for (int i = 0; i < points; ++i) c.push_back({x(rng), y(rng)});
  return c;
}

// A regular polygon whose top and bottom vertices lie on even Y.
GlyphContour Circle(double cx, double cy, double r, int points) {
  GlyphContour c;
  for (int i = 0; i < points; ++i) {
    const double a = 2 * std::numbers::pi * i / points - std::numbers::pi / 2;
    c.push_back({cx + r * std::cos(a), cy + r * std::sin(a)});
  }
  c[0].y = cy - r;
  if (points % 2 == 0) c[points / 2].y = cy + r;
  return c;
}

std::vector<GlyphOutline> AdversarialGlyphs() {
  std::vector<GlyphOutline> glyphs = {
      {Rectangle(0, 0, 100, 100)},
      {Rectangle(0, 0, 100, 100), Rectangle(25, 24, 75, 76)},
      // Inner diamond starting, and another ending, at a vertex on a line.
      {Rectangle(0, 0, 100, 100), {{26, 56}, {50, 30}, {74, 56}, {50, 80}}},
      {Rectangle(0, 0, 100, 100), {{50, 30}, {74, 56}, {50, 80}, {26, 56}}},
      // An inner contour whose first crossing, from its second edge, lies on
      // the outer contour's latest crossing of that line (Y = 26 at pitch 10):
      // the previous-edge rule must compare it with the outer contour's last
      // crossing of all, on its top line.
      {Rectangle(0, 0, 100, 100), {{30, 40}, {30, 50}, {0, 26}}},
      // Apex and notch on lines, horizontal edges along lines.
      {{{0, 0}, {100, 0}, {50, 56}}},
      {{{0, 0}, {100, 0}, {100, 100}, {50, 56}, {0, 100}}},
      {{{0, 0}, {40, 0}, {40, 20}, {60, 20}, {60, 0}, {100, 0}, {100, 40}, {0, 40}}},
      // Zig-zag with alternating touching and passing vertices on lines.
      {{{0, 0}, {10, 20}, {20, 10}, {30, 30}, {40, 20}, {50, 40}, {60, 0}}},
      // Degenerate contours: one point, two points, repeated points.
      {{{10, 10}}, {{20, 10}, {30, 50}}, {{0, 0}, {0, 0}, {50, 0}, {50, 50}, {50, 50}, {0, 50}}},
      {Circle(100, 70, 60, 64), Circle(100, 70, 30, 32)},
      {Circle(-150, 100, 80, 40), Circle(450, 0, 80, 40)},  // beyond the lines' ends
  };
  std::mt19937 rng(20240611);
  for (int g = 0; g < 6; ++g) glyphs.push_back({RandomGridPolygon(rng, 12 + 4 * g), RandomGridPolygon(rng, 7)});
  for (int g = 0; g < 4; ++g) glyphs.push_back({RandomPolygon(rng, 30), RandomPolygon(rng, 9)});
  return glyphs;
}

// How often the corpus met the cases it is meant to: stored crossings that
// coincide (a vertex on a line counted twice), crossings of one line at equal
// distances from its start, and lines drawn.
struct Coverage {
  int coincident = 0;
  int tiedDistances = 0;
  int lines = 0;
};

void Tally(const HatchRun& run, const OutlineParams& params, Coverage& coverage) {
  const auto& e = run.crossings.entries;
  for (std::size_t j = 1; j < e.size(); ++j) {
    if (e[j].scanLine == e[j - 1].scanLine && PointDistance(e[j].point, e[j - 1].point) < 0.00001L) ++coverage.coincident;
  }
  coverage.tiedDistances += CheckTiesHoldOnePoint(e, params);
  coverage.lines += static_cast<int>(run.lines.size());
}

TEST(HatchDifferential, AdversarialContoursGiveTheReferenceOutputBitForBit) {
  Coverage coverage;
  const std::vector<GlyphOutline> glyphs = AdversarialGlyphs();
  for (const RunSetup& setup : kSetups) {
    for (std::size_t g = 0; g < glyphs.size(); ++g) {
      SCOPED_TRACE(setup.name + ", glyph " + std::to_string(g));
      const HatchRun fast = RunHatch(Generator::kProduction, glyphs[g], setup.params, setup.spacing);
      const HatchRun reference = RunHatch(Generator::kReference, glyphs[g], setup.params, setup.spacing);
      ExpectSameCrossings(fast.crossings, reference.crossings);
      ExpectSameLines(fast.lines, reference.lines);
      Tally(reference, setup.params, coverage);
    }
  }
  EXPECT_GT(coverage.coincident, 100);
  EXPECT_GT(coverage.tiedDistances, 100);
  EXPECT_GT(coverage.lines, 10000);
}

// Band by band, with bands so narrow that contours start, end and touch
// across band boundaries everywhere (the previous-edge rule then has to look
// into earlier contours' later bands), the lines are still the reference's.
TEST(HatchDifferential, BandByBandGivesTheReferenceLinesBitForBit) {
  const std::vector<GlyphOutline> glyphs = AdversarialGlyphs();
  for (const RunSetup& setup : kSetups) {
    for (std::size_t g = 0; g < glyphs.size(); ++g) {
      const HatchRun reference = RunHatch(Generator::kReference, glyphs[g], setup.params, setup.spacing);
      for (const std::int32_t bandLines : {1, 2, 7, kBandLines}) {
        SCOPED_TRACE(setup.name + ", glyph " + std::to_string(g) + ", bands of " + std::to_string(bandLines));
        RecordingSink sink;
        HatchFamily(setup.spacing, HatchFrame{}, bandLines).DrawGlyph(glyphs[g], setup.params, kHatchLayer, sink);
        ExpectSameLines(sink.entities, reference.lines);
      }
    }
  }
}

}  // namespace
