#pragma once
// One glyph's hatch lines of one direction, made band by band: the crossings
// of all contours with a band of scan lines, then the band's lines, then the
// next band. Only one band's crossings are held at a time, so the memory a
// glyph needs does not grow as the pitch shrinks, and the lines come out
// exactly as HatchContour over every contour followed by HatchFinish would
// draw them.

#include <cstdint>
#include <string_view>
#include <vector>

#include "engine/hatch/direction_memo.h"
#include "engine/drawing/drawing_sink.h"
#include "engine/outline/glyph_outline.h"
#include "engine/hatch/hatch.h"
#include "engine/hatch/hatch_frame.h"
#include "engine/outline/outline_params.h"

// Scan lines per band: enough to make the per-band work negligible, few
// enough that a band's crossings stay within a few megabytes.
inline constexpr std::int32_t kBandLines = 2048;

// The lines of one direction for every glyph of a run: horizontal lines (no
// turn) are exactly the whole-glyph generator's; turned lines cover the whole
// glyph.
class HatchFamily {
 public:
  HatchFamily(const HatchSpacing& spacing, const HatchFrame& frame, std::int32_t bandLines = kBandLines)
      : spacing_(spacing), frame_(frame), bandLines_(bandLines) {}

  void DrawGlyph(const GlyphOutline& glyph, const OutlineParams& params, std::u16string_view layer,
                 DrawingSink& sink);
  // The edge directions kept so far are let go.
  void ForgetContourShapes() { directions_.Clear(); }

 private:
  HatchSpacing spacing_;
  HatchFrame frame_;
  std::int32_t bandLines_;
  DirectionMemo directions_;              // the run's edge directions in this frame
  std::vector<HatchCrossing> crossings_;  // one band's, kept from glyph to glyph
};
