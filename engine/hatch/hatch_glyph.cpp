/*
 * Collects a glyph's contours as they arrive and, after the last one, hands the whole glyph to
 * each hatch family in turn. A crossing pattern adds a second family turned a further 90 degrees.
 */
#include "engine/hatch/hatch_glyph.h"

#include <utility>


HatchGenerator::HatchGenerator(const HatchSpacing& spacing, const HatchPattern& pattern) {
  families_.emplace_back(spacing, MakeHatchFrame(pattern.degrees));
  if (pattern.cross) families_.emplace_back(spacing, MakeHatchFrame(pattern.degrees + 90));
}

void HatchGenerator::AfterContour(const GlyphContour& contour, const OutlineParams&) { glyph_.push_back(contour); }

void HatchGenerator::AfterLastContour(const OutlineParams& params, std::u16string_view layer, DrawingSink& sink) {
  // Taken out first, so that the next glyph starts empty whatever happens here.
  const GlyphOutline glyph = std::move(glyph_);
  // A moved-from vector's contents are unspecified, so clearing it makes the empty start certain.
  glyph_.clear();
  for (HatchFamily& family : families_) family.DrawGlyph(glyph, params, layer, sink);
}

void HatchGenerator::ForgetContourShapes() {
  for (HatchFamily& family : families_) family.ForgetContourShapes();
}

std::optional<HatchGenerator> HatchForRun(bool hatchWanted, const HatchFields& fields) {
  if (!hatchWanted) return std::nullopt;
  const HatchSpacing spacing = DeriveHatchSpacing(fields.height, fields.pitch);
  // The spacing is derived before the angle field is read, so a height or pitch failure is raised
  // ahead of an angle failure.
  return HatchGenerator(spacing, {ParseHatchAngle(fields.angle), fields.cross});
}
