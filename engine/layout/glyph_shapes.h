#pragma once
// Where the layout hands every glyph's contours, placed in the drawing, when
// the lettering is merged, offset or bordered as a whole after the run.

#include <vector>

#include "engine/geometry/drawing_contour.h"

struct GlyphShape {
  char32_t code = 0;
  DrawingContours contours;  // each closed implicitly, read even-odd
  long double flatteningError = 0;  // how far the contours stray from the glyph's curves
};

class GlyphShapes {
 public:
  virtual ~GlyphShapes() = default;
  // Whether the shapes take the glyphs' place: the layout then neither draws
  // nor hatches them itself.
  virtual bool ReplacesGlyphs() const = 0;
  virtual void Add(GlyphShape glyph) = 0;
};
