/*
 * Measures what shrinking one glyph by a negative delta takes away. The glyph is united on its
 * own, shrunk, grown back with miter joins by tolerance minus delta, and subtracted from the
 * original; what remains are the lost thin parts.
 */
#include "engine/region/glyph_loss.h"

#include <algorithm>
#include <array>

#include "engine/region/contour_measure.h"

namespace {

long double TotalArea(const DrawingContours& region) {
  long double sum = 0;
  for (const DrawingContour& c : region) sum += SignedArea(c);
  return sum;
}

std::size_t OuterCount(const DrawingContours& region) {
  return std::ranges::count_if(region, [](const DrawingContour& c) { return SignedArea(c) > 0; });
}

}  // namespace

GlyphLoss LossOf(const DrawingContours& shape, long double delta, const OffsetStyle& style, const PolygonGrid& grid,
                 long double tolerance, long double minPartArea) {
  const std::array<DrawingContours, 1> one{shape};
  const DrawingContours region = UniteShapes(one, grid);
  const DrawingContours shrunk = OffsetRegion(region, delta, style, grid);
  // Nothing survived, so every outer contour counts as a lost part and the whole area is lost.
  if (shrunk.empty()) return {OuterCount(region), 1, true};
  const OffsetStyle back{OffsetJoin::kMiter, kRegrowthMiterLimit, style.arcTolerance};
  const DrawingContours removed = RegionDifference(region, OffsetRegion(shrunk, tolerance - delta, back, grid), grid);
  // For example, delta = -0.1 ignores parts of area 0.01 or less, unless minPartArea is larger.
  const long double smallest = std::max(delta * delta, minPartArea);
  GlyphLoss loss;
  for (const DrawingContour& part : removed) {
    const long double area = SignedArea(part);
    if (area <= smallest) continue;
    ++loss.partsRemoved;
    loss.areaShare += area;
  }
  loss.areaShare /= TotalArea(region);
  return loss;
}
