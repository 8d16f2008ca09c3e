#pragma once
// Laying a line of text out along the baseline and emitting every character as
// hollow lettering: one closed polyline per contour, then the glyph's hatch.

#include <functional>
#include <string>
#include <string_view>

#include "engine/drawing/drawing_sink.h"
#include "engine/fields/errors.h"
#include "engine/outline/glyph_outline.h"
#include "engine/layout/glyph_shapes.h"
#include "engine/outline/glyph_source.h"
#include "engine/layout/layout_notices.h"
#include "engine/layout/layout_options.h"
#include "engine/layout/line_placement.h"
#include "engine/outline/outline_params.h"
#include "engine/drawing/progress.h"
#include "engine/layout/text_shaper.h"

// The two hatch points of a glyph's emission: after each contour and after the
// last one. An implementation keeps one glyph's crossings and starts afresh
// after AfterLastContour.
class GlyphHatch {
 public:
  virtual ~GlyphHatch() = default;
  virtual void AfterContour(const GlyphContour& contour, const OutlineParams& params) = 0;
  virtual void AfterLastContour(const OutlineParams& params, std::u16string_view layer, DrawingSink& sink) = 0;
  // Contours that will not come again (a merged region's) need not be
  // remembered for the rest of the run.
  virtual void ForgetContourShapes() {}
};

// What a run draws with and into.
struct LayoutContext {
  GlyphSource& glyphs;
  DrawingSink& sink;
  ProgressIndicator& progress;
  std::u16string layer = u"0";
  // Runs before every glyph (the window brings the host forward); may be empty.
  std::function<void()> beforeGlyph;
  // Required when the run's params want hatching.
  GlyphHatch* hatch = nullptr;
  // Told what the limits leave out; may be null.
  LayoutNotices* notices = nullptr;
  // Several lines, columns, the font's own spacing; the defaults set one line
  // by fixed advances.
  LayoutOptions options{};
  // Required when the options ask for shaping.
  TextShaper* shaper = nullptr;
  // Given every glyph's placed contours when the lettering is reshaped as a
  // whole; null draws the glyphs as they are.
  GlyphShapes* shapes = nullptr;
};

// The line spacing would put a line beyond the range of the drawing's coordinates.
class LineSpacingError : public ArithmeticError {
  using ArithmeticError::ArithmeticError;
};

// Scales so that the reference "A" gets the typed height; returns the height
// of "A" in cell units. Throws ArithmeticError when "A" has no height, and
// ToleranceError for a tolerance finer than the outline can follow at the
// scale.
double ScaleToReferenceHeight(OutlineParams& params, GlyphSource& glyphs);

// Scales so that the reference "A" gets the typed height, then emits the text
// glyph by glyph; a newline starts a new line (a new column). Throws
// ArithmeticError when "A" has no height.
void BuildOutlineText(std::u16string_view text, OutlineParams& params, LayoutContext& context);
