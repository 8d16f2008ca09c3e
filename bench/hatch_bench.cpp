// The hatch generator on a line of 40 glyph-like characters at height 200
// with pitch 1/16 (5601 scan lines per glyph), hatch and outlines on: the
// production generator against the step-by-step reference. The reference run
// also checks that both drew the same lines (a hash of their bits).

#include <benchmark/benchmark.h>

#include <cmath>
#include <cstring>
#include <numbers>
#include <random>
#include <vector>

#include "engine/hatch.h"
#include "tests/engine/hatch_reference.h"

namespace {

constexpr int kGlyphCount = 40;
constexpr int kDivisions = 5;
// Scale that makes a 140-unit "A" 200 drawing units high.
constexpr double kScale = 200.0 / 140.0;
constexpr int kAdvance = 200;
const HatchSpacing kSpacing{200, 0.0625};

// Folds every line's bits into a hash, so that two runs can be compared
// without the cost of keeping hundreds of thousands of lines.
class HashingSink : public DrawingSink {
 public:
  void AddPolyline(std::u16string_view, std::span<const TAcadPoint> vertices) override {
    polylinePoints += vertices.size();
  }
  void AddLine(std::u16string_view, const TAcadPoint& p1, const TAcadPoint& p2) override {
    for (const TAcadPoint* p : {&p1, &p2}) {
      Fold(p->x);
      Fold(p->y);
    }
    ++lines;
  }
  std::size_t polylinePoints = 0;
  std::size_t lines = 0;
  std::uint64_t hash = 14695981039346656037u;

 private:
  // The 64-bit mantissa and the 16-bit sign and exponent of the extended value.
  void Fold(long double v) {
    std::uint64_t mantissa = 0;
    std::uint16_t exponent = 0;
    std::memcpy(&mantissa, &v, 8);
    std::memcpy(&exponent, reinterpret_cast<const char*>(&v) + 8, 2);
    hash = (hash ^ mantissa) * 1099511628211u;
    hash = (hash ^ exponent) * 1099511628211u;
  }
};

// A brush stroke: a rectangle whose corners are quarter circles, each
// flattened the way a quadratic piece is (kDivisions segments per piece, two
// pieces per quarter).
Contour Stroke(double left, double bottom, double right, double top, double radius) {
  const double cx[] = {right - radius, left + radius, left + radius, right - radius};
  const double cy[] = {bottom + radius, bottom + radius, top - radius, top - radius};
  Contour c;
  for (int corner = 0; corner < 4; ++corner) {
    const double start = (corner + 3) % 4 * std::numbers::pi / 2;
    for (int k = 0; k <= 2 * kDivisions; ++k) {
      const double a = start + std::numbers::pi / 2 * k / (2 * kDivisions);
      c.push_back({cx[(corner + 0) % 4] + radius * std::cos(a), cy[corner] + radius * std::sin(a)});
    }
  }
  return c;
}

// Eight to fourteen horizontal and vertical strokes in the character cell,
// like the strokes of a kanji.
GlyphOutline KanjiLikeGlyph(std::mt19937& rng) {
  std::uniform_int_distribution<int> strokes(8, 14), along(10, 170), length(30, 160), width(8, 16);
  GlyphOutline glyph;
  const int count = strokes(rng);
  for (int s = 0; s < count; ++s) {
    const double a = along(rng), b = along(rng) - 20, l = std::min(length(rng), 180 - static_cast<int>(a));
    const double w = width(rng);
    glyph.push_back(s % 2 ? Stroke(a, b, a + w, b + l, w / 3) : Stroke(b, a, b + l, a + w, w / 3));
  }
  return glyph;
}

std::vector<GlyphOutline> Text() {
  std::mt19937 rng(40);
  std::vector<GlyphOutline> glyphs;
  for (int g = 0; g < kGlyphCount; ++g) glyphs.push_back(KanjiLikeGlyph(rng));
  return glyphs;
}

// The emitter's loop: pen advanced per glyph, polylines, then hatch.
template <typename ContourStep, typename FinishStep>
void DrawText(const std::vector<GlyphOutline>& glyphs, HashingSink& sink, ContourStep contourStep,
              FinishStep finishStep) {
  OutlineParams params;
  params.scale = kScale;
  params.hatchWanted = true;
  for (const GlyphOutline& glyph : glyphs) {
    HatchCrossings crossings;
    for (const Contour& contour : glyph) {
      std::vector<TAcadPoint> vertices;
      for (const GlyphPoint& p : contour) vertices.push_back(PlaceGlyphPoint(p, params));
      sink.AddPolyline(u"0", vertices);
      contourStep(contour, params, kSpacing, crossings);
    }
    finishStep(crossings, params, u"0", sink);
    params.x0 = params.x0 + kAdvance * params.scale * params.widthFactor;
  }
}

HashingSink DrawFast(const std::vector<GlyphOutline>& glyphs) {
  HashingSink sink;
  DrawText(glyphs, sink, HatchContour, HatchFinish);
  return sink;
}

void BM_HatchFast(benchmark::State& state) {
  const std::vector<GlyphOutline> glyphs = Text();
  std::size_t lines = 0;
  for (auto _ : state) {
    const HashingSink sink = DrawFast(glyphs);
    lines = sink.lines;
    benchmark::DoNotOptimize(sink.hash);
  }
  state.counters["lines"] = static_cast<double>(lines);
}
BENCHMARK(BM_HatchFast)->Unit(benchmark::kMillisecond);

void BM_HatchReference(benchmark::State& state) {
  const std::vector<GlyphOutline> glyphs = Text();
  const HashingSink fast = DrawFast(glyphs);
  for (auto _ : state) {
    HashingSink sink;
    DrawText(glyphs, sink, ReferenceHatchContour, ReferenceHatchFinish);
    if (sink.lines != fast.lines || sink.hash != fast.hash) state.SkipWithError("the generators drew different lines");
  }
  state.counters["lines"] = static_cast<double>(fast.lines);
}
BENCHMARK(BM_HatchReference)->Unit(benchmark::kMillisecond)->Iterations(1);

}  // namespace

BENCHMARK_MAIN();
