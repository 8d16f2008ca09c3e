/*
 * Keeps each glyph as a pointer into a set of distinct outlines plus its placement. Bounds,
 * tallest height and largest flattening error are updated as glyphs arrive, and Contours places
 * the stored outline again when asked.
 */
#include "engine/region/kept_glyphs.h"

#include <algorithm>

namespace {

bool PointBefore(const GlyphPoint& a, const GlyphPoint& b) { return a.x < b.x || (a.x == b.x && a.y < b.y); }

bool ContourBefore(const GlyphContour& a, const GlyphContour& b) {
  return std::ranges::lexicographical_compare(a, b, PointBefore);
}

}  // namespace

bool KeptGlyphs::OutlineOrder::operator()(const GlyphOutline& a, const GlyphOutline& b) const {
  return std::ranges::lexicographical_compare(a, b, ContourBefore);
}

void KeptGlyphs::Add(GlyphShape glyph) {
  const DrawingContours contours = PlaceGlyphOutline(glyph.outline, glyph.params);
  if (contours.empty()) return;
  const PlaneBounds bounds = BoundsOf(contours);
  // The first kept glyph's bounds replace the default allBounds_ rather than being united with it.
  allBounds_ = glyphs_.empty() ? bounds : Union(allBounds_, bounds);
  tallestHeight_ = std::max(tallestHeight_, bounds.Height());
  flatteningError_ = std::max(flatteningError_, glyph.flatteningError);
  // Set elements never move, so the pointer stays valid; an equal outline that is already kept is
  // reused.
  const GlyphOutline& outline = *outlines_.insert(std::move(glyph.outline)).first;
  glyphs_.push_back({&outline, glyph.params, bounds, glyph.code, glyph.line});
}

DrawingContours KeptGlyphs::Contours(std::size_t i) const {
  return PlaceGlyphOutline(*glyphs_[i].outline, glyphs_[i].params);
}
