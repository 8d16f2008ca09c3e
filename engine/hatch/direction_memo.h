#pragma once
// The cosine and sine of contour edge directions, kept per contour shape for
// the run: a glyph drawn again mostly has the same edge angles, and a kept
// direction is used only for an angle equal to the one it was made for, so
// it is bit for bit the one DirectionOf would give.

#include <unordered_map>
#include <vector>

#include "engine/outline/glyph_outline.h"
#include "engine/geometry/plane_geometry.h"

class DirectionMemo {
 public:
  // One slot per edge of the contour, kept from its earlier drawings.
  std::vector<PolarDirection>& SlotsFor(const GlyphContour& contour);

  // The direction of `angle`, from the slot when it was made for this angle.
  static const PolarDirection& Direction(PolarDirection& slot, double angle);

  void Clear() { known_.clear(); }

 private:
  struct ContourHash {
    std::size_t operator()(const GlyphContour& contour) const;
  };

  std::unordered_map<GlyphContour, std::vector<PolarDirection>, ContourHash> known_;
};
