#include "engine/hatch_glyph.h"

#include <utility>

void HatchGenerator::AfterContour(const Contour& contour, const OutlineParams& params) {
  HatchContour(contour, params, spacing_, crossings_);
}

void HatchGenerator::AfterLastContour(const OutlineParams& params, std::u16string_view layer, DrawingSink& sink) {
  // Taken out first, so that the next glyph starts empty whatever happens here.
  const HatchCrossings glyph = std::exchange(crossings_, {});
  HatchFinish(glyph, params, layer, sink);
}

std::optional<HatchGenerator> HatchForRun(bool hatchWanted, std::u16string_view heightText,
                                          std::u16string_view pitchText) {
  if (!hatchWanted) return std::nullopt;
  return HatchGenerator(DeriveHatchSpacing(heightText, pitchText));
}
