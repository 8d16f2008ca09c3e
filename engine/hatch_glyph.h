#pragma once
// The hatch generator at the glyph emitter's two hatch points: the crossings
// of every contour of a glyph, then the glyph's lines, then a fresh start for
// the next glyph.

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
