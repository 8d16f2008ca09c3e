#include "engine/hatch_glyph.h"

#include <utility>

void HatchGenerator::AfterContour(const Contour& contour, const OutlineParams& params) {
  HatchContour(contour, params, spacing_, crossings_, directions_);
}

void HatchGenerator::AfterLastContour(const OutlineParams& params, std::u16string_view layer, DrawingSink& sink) {
  // Taken out first, so that the next glyph starts empty whatever happens here.
  HatchCrossings glyph = std::exchange(crossings_, {});
  HatchFinish(glyph, params, layer, sink);
  // The next glyph's crossings reuse the memory: a dense hatch stores tens of
  // thousands per glyph.
  glyph.entries.clear();
  crossings_.entries.swap(glyph.entries);
}

std::optional<HatchGenerator> HatchForRun(bool hatchWanted, std::u16string_view heightText,
                                          std::u16string_view pitchText) {
  if (!hatchWanted) return std::nullopt;
  return HatchGenerator(DeriveHatchSpacing(heightText, pitchText));
}
