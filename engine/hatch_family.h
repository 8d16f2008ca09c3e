#pragma once
// One glyph's hatch lines of one direction, made band by band: the crossings
// of all contours with a band of scan lines, then the band's lines, then the
// next band. Only one band's crossings are held at a time, so the memory a
// glyph needs does not grow as the pitch shrinks, and the lines come out
// exactly as HatchContour over every contour followed by HatchFinish would
// draw them.

#include <cstdint>
#include <string_view>

#include "engine/direction_memo.h"
#include "engine/drawing_sink.h"
#include "engine/glyph_outline.h"
#include "engine/hatch.h"
#include "engine/hatch_frame.h"
#include "engine/outline_params.h"

// Scan lines per band: enough to make the per-band work negligible, few
// enough that a band's crossings stay within a few megabytes.
inline constexpr std::int32_t kBandLines = 2048;

// In the frame's direction: horizontal lines (no turn) are today's family
// exactly; turned lines cover the whole glyph. `directions` keeps edge
// directions for this frame only.
void HatchGlyphLines(const GlyphOutline& glyph, const OutlineParams& params, const HatchSpacing& spacing,
                     const HatchFrame& frame, DirectionMemo& directions, std::u16string_view layer,
                     DrawingSink& sink, std::int32_t bandLines = kBandLines);
