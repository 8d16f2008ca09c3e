#pragma once
// The glyph outlines of one run flattened to its tolerance, each once: the
// flattening searches the fewest chords of every curve piece, and a text
// repeats few outlines many times. The run's cell tolerance is the same for
// every glyph, so an outline's native buffer alone tells it apart.

#include <cstdint>
#include <map>
#include <span>
#include <vector>

#include "engine/outline/curve_tolerance.h"
#include "engine/outline/glyph_outline.h"

class FlattenedOutlines {
 public:
  const GlyphOutline& Of(std::span<const std::uint8_t> buffer, const OutlineParams& params) {
    std::vector<std::uint8_t> key(buffer.begin(), buffer.end());
    auto found = outlines_.find(key);
    if (found == outlines_.end()) {
      found = outlines_.emplace(std::move(key), ParseNativeOutlineWithin(buffer, CellTolerance(params))).first;
    }
    return found->second;
  }

 private:
  std::map<std::vector<std::uint8_t>, GlyphOutline> outlines_;
};
