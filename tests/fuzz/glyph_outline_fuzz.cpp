// Feeds arbitrary bytes to the outline reader as a native outline buffer, at
// the usual division count and at one that reaches the contour point limit.

#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <span>

#include "engine/outline/glyph_outline.h"

namespace {

void ReadAt(std::span<const std::uint8_t> buffer, int divisions) {
  for (const GlyphContour& contour : ParseNativeOutline(buffer, divisions)) {
    // The walk stops at one point past the limit; closing adds at most two.
    if (contour.size() > kContourPointLimit + 3) std::abort();
    for (const GlyphPoint& point : contour) {
      if (!std::isfinite(point.x) || !std::isfinite(point.y)) std::abort();
    }
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::span<const std::uint8_t> buffer(data, size);
  ReadAt(buffer, 8);
  ReadAt(buffer, 50);
  return 0;
}
