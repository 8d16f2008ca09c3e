#pragma once
// The hatch generator at the glyph emitter's two hatch points: the glyph's
// contours are kept as they come, and after the last one its hatch lines are
// drawn, one family after the other.

#include <optional>
#include <string_view>
#include <vector>

#include "engine/hatch/hatch.h"
#include "engine/hatch/hatch_family.h"
#include "engine/layout/text_layout.h"

// The direction of the hatch lines, in degrees counter-clockwise from the
// drawing's +x axis, and whether a second family crosses them at right angles.
struct HatchPattern {
  long double degrees = 0;
  bool cross = false;
};

class HatchGenerator final : public GlyphHatch {
 public:
  // The spacing from DeriveHatchSpacing, made before the run draws anything.
  explicit HatchGenerator(const HatchSpacing& spacing, const HatchPattern& pattern = {});

  void AfterContour(const GlyphContour& contour, const OutlineParams& params) override;
  void AfterLastContour(const OutlineParams& params, std::u16string_view layer, DrawingSink& sink) override;
  void ForgetContourShapes() override;

 private:
  std::vector<HatchFamily> families_;  // the first direction, then the crossing one
  GlyphOutline glyph_;  // the current glyph's contours
};

// The texts of the fields that shape a run's hatch.
struct HatchFields {
  std::u16string_view height;
  std::u16string_view pitch;
  std::u16string_view angle;
  bool cross = false;
};

// The hatch of a run: none unless hatching is wanted; otherwise made from the
// height, pitch and angle field texts before the run draws anything, so that
// a text that is not a number or a spacing DeriveHatchSpacing refuses stops
// the run at once (the height field needs a number here even where the
// layout would take it empty).
std::optional<HatchGenerator> HatchForRun(bool hatchWanted, const HatchFields& fields);
