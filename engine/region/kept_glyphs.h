#pragma once
// The glyphs of a run as the region keeps them until it draws: each distinct
// outline once, in cell units, and per glyph only what places it. A text
// repeats few outlines many times, so this stays small however long the text
// grows, and placing an outline again gives exactly the contours the layout
// placed.

#include <cstddef>
#include <set>
#include <vector>

#include "engine/layout/glyph_shapes.h"
#include "engine/region/polygon_grid.h"

class KeptGlyphs {
 public:
  // Keeps a glyph with contours; one without any is not kept.
  void Add(GlyphShape glyph);

  std::size_t Size() const { return glyphs_.size(); }
  bool Empty() const { return glyphs_.empty(); }
  DrawingContours Contours(std::size_t i) const;
  const PlaneBounds& Bounds(std::size_t i) const { return glyphs_[i].bounds; }
  char32_t Code(std::size_t i) const { return glyphs_[i].code; }
  std::size_t Line(std::size_t i) const { return glyphs_[i].line; }

  // Of every kept glyph: the bounds of all, the tallest one's height and the
  // largest flattening error.
  const PlaneBounds& AllBounds() const { return allBounds_; }
  long double TallestHeight() const { return tallestHeight_; }
  long double FlatteningError() const { return flatteningError_; }

 private:
  // Orders outlines point by point, so that equal ones are found again.
  struct OutlineOrder {
    bool operator()(const GlyphOutline& a, const GlyphOutline& b) const;
  };
  struct Kept {
    const GlyphOutline* outline;
    OutlineParams params;
    PlaneBounds bounds;
    char32_t code;
    std::size_t line;
  };

  std::set<GlyphOutline, OutlineOrder> outlines_;
  std::vector<Kept> glyphs_;  // in layout order
  PlaneBounds allBounds_;
  long double tallestHeight_ = 0;
  long double flatteningError_ = 0;
};
