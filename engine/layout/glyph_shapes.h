#pragma once
// Where the layout hands every glyph, placed in the drawing, when the
// lettering is merged, offset or bordered as a whole after the run.

#include <cstddef>

#include "engine/outline/glyph_outline.h"
#include "engine/outline/outline_params.h"

// A glyph as its outline in cell units (contours closed implicitly, read
// even-odd) and the numbers that place it: many glyphs of a text share an
// outline, so a receiver can keep each outline once and place it again
// (PlaceGlyphOutline) when it needs the contours.
struct GlyphShape {
  char32_t code = 0;
  GlyphOutline outline;             // turned already when the glyph lies in a column
  OutlineParams params;             // its pen origin and the run's scale
  long double flatteningError = 0;  // how far the placed contours stray from the glyph's curves
  std::size_t line = 0;             // the text's line (column) it lies in, from 0
};

class GlyphShapes {
 public:
  virtual ~GlyphShapes() = default;
  // Whether the shapes take the glyphs' place: the layout then neither draws
  // nor hatches them itself.
  virtual bool ReplacesGlyphs() const = 0;
  // The glyphs come in the layout's order, line after line.
  virtual void Add(GlyphShape glyph) = 0;
};
