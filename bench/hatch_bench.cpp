// The hatch generator on 40 characters of Japanese text in IPAPMincho
// (division count 5) at height 200 with pitch 1/16, i.e. 5601 scan lines per
// glyph, hatch and outlines on: the production generator against the
// step-by-step reference. The glyphs are read and placed once by the layout
// itself (its pen advance, its scale from the reference "A"); the timed loop
// then draws them as the glyph emitter does: each contour's polyline and
// crossings, then the glyph's lines. The reference run also checks that both
// drew the same lines (a hash of their bits).

#include <benchmark/benchmark.h>

#include <cstring>
#include <vector>

#include "engine/hatch/hatch.h"
#include "engine/layout/text_layout.h"
#include "engine/drawing/progress.h"
#include "platform/freetype/freetype_glyph_source.h"
#include "tests/engine/hatch_reference.h"

namespace {

constexpr char16_t kText[] = u"吾輩は猫である。名前はまだ無い。どこで生れたかとんと見当がつかぬ。何でも薄暗いじ";
const OutlineFields kFields{u"200", u"", u"", u"5", false, true};
constexpr char16_t kPitch[] = u"0.0625";

// One glyph as the emitter hands it to the hatch points.
struct PlacedGlyph {
  GlyphOutline contours;
  OutlineParams params;
};

// Keeps what reaches the hatch points instead of hatching.
class GlyphCapture : public GlyphHatch {
 public:
  void AfterContour(const GlyphContour& contour, const OutlineParams&) override { current_.push_back(contour); }
  void AfterLastContour(const OutlineParams& params, std::u16string_view, DrawingSink&) override {
    glyphs.push_back({std::move(current_), params});
    current_.clear();
  }
  std::vector<PlacedGlyph> glyphs;

 private:
  GlyphOutline current_;
};

// Folds every line's bits into a hash, so that two runs can be compared
// without the cost of keeping hundreds of thousands of lines.
class HashingSink : public DrawingSink {
 public:
  void AddPolyline(std::u16string_view, std::span<const DrawingPoint> vertices) override {
    polylinePoints += vertices.size();
  }
  void AddArcPolyline(std::u16string_view, std::span<const BulgeVertex> vertices) override {
    polylinePoints += vertices.size();
  }
  void AddLine(std::u16string_view, const DrawingPoint& p1, const DrawingPoint& p2) override {
    for (const DrawingPoint* p : {&p1, &p2}) {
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

std::vector<PlacedGlyph> LaidOutText() {
  FreeTypeGlyphSource source;
  source.SetFace({u"IPAPMincho", false, false});
  GlyphCapture capture;
  HashingSink ignored;
  UnshownProgress progress;
  LayoutContext context{source, ignored, progress, u"0", {}, &capture};
  OutlineParams params = DeriveOutlineParams(kFields);
  BuildOutlineText(kText, params, context);
  return capture.glyphs;
}

template <typename ContourStep, typename FinishStep>
HashingSink Draw(const std::vector<PlacedGlyph>& glyphs, const HatchSpacing& spacing, ContourStep contourStep,
                 FinishStep finishStep) {
  HashingSink sink;
  for (const PlacedGlyph& glyph : glyphs) {
    HatchCrossings crossings;
    for (const GlyphContour& contour : glyph.contours) {
      std::vector<DrawingPoint> vertices;
      for (const GlyphPoint& p : contour) vertices.push_back(PlaceGlyphPoint(p, glyph.params));
      sink.AddPolyline(u"0", vertices);
      contourStep(contour, glyph.params, spacing, crossings);
    }
    finishStep(crossings, glyph.params, u"0", sink);
  }
  return sink;
}

HashingSink DrawFast(const std::vector<PlacedGlyph>& glyphs, const HatchSpacing& spacing) {
  DirectionMemo directions;  // one run's
  const auto contourStep = [&directions](const GlyphContour& contour, const OutlineParams& params,
                                         const HatchSpacing& spacing, HatchCrossings& crossings) {
    HatchContour(contour, params, spacing, crossings, directions);
  };
  return Draw(glyphs, spacing, contourStep, HatchFinish);
}

void SetCounters(benchmark::State& state, const std::vector<PlacedGlyph>& glyphs, const HashingSink& sink) {
  std::size_t points = 0;
  for (const PlacedGlyph& g : glyphs) {
    for (const GlyphContour& c : g.contours) points += c.size();
  }
  state.counters["glyphs"] = static_cast<double>(glyphs.size());
  state.counters["points"] = static_cast<double>(points);
  state.counters["lines"] = static_cast<double>(sink.lines);
}

void BM_HatchFast(benchmark::State& state) {
  const std::vector<PlacedGlyph> glyphs = LaidOutText();
  const HatchSpacing spacing = DeriveHatchSpacing(kFields.height, kPitch);
  HashingSink sink;
  for (auto _ : state) {
    sink = DrawFast(glyphs, spacing);
    benchmark::DoNotOptimize(sink.hash);
  }
  SetCounters(state, glyphs, sink);
}
BENCHMARK(BM_HatchFast)->Unit(benchmark::kMillisecond);

void BM_HatchReference(benchmark::State& state) {
  const std::vector<PlacedGlyph> glyphs = LaidOutText();
  const HatchSpacing spacing = DeriveHatchSpacing(kFields.height, kPitch);
  const HashingSink fast = DrawFast(glyphs, spacing);
  for (auto _ : state) {
    const HashingSink sink = Draw(glyphs, spacing, ReferenceHatchContour, ReferenceHatchFinish);
    if (sink.lines != fast.lines || sink.hash != fast.hash) state.SkipWithError("the generators drew different lines");
  }
  SetCounters(state, glyphs, fast);
}
BENCHMARK(BM_HatchReference)->Unit(benchmark::kMillisecond)->Iterations(1);

}  // namespace

BENCHMARK_MAIN();
