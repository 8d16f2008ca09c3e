#pragma once
// The hatch generator at the glyph emitter's two hatch points: the crossings
// of every contour of a glyph, then the glyph's lines, then a fresh start for
// the next glyph.

#include <optional>
#include <string_view>

#include "engine/hatch.h"
#include "engine/text_layout.h"

class HatchGenerator final : public GlyphHatch {
 public:
  // The spacing from DeriveHatchSpacing, made before the run draws anything.
  explicit HatchGenerator(const HatchSpacing& spacing) : spacing_(spacing) {}

  void AfterContour(const Contour& contour, const OutlineParams& params) override;
  void AfterLastContour(const OutlineParams& params, std::u16string_view layer, DrawingSink& sink) override;

 private:
  HatchSpacing spacing_;
  HatchCrossings crossings_;  // the current glyph's
  DirectionMemo directions_;  // the run's
};

// The hatch of a run: none unless hatching is wanted; otherwise made from the
// height and pitch field texts before the run draws anything, so that a text
// that is not a number or a spacing DeriveHatchSpacing refuses stops the run
// at once (the height field needs a number here even where the layout would
// take it empty).
std::optional<HatchGenerator> HatchForRun(bool hatchWanted, std::u16string_view heightText,
                                          std::u16string_view pitchText);
