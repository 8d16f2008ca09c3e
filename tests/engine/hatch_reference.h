#pragma once
// The hatch generator written out step by step: every scan line, every edge,
// the edge's points placed and extended anew each time, and a whole scan of
// the crossing list per line in the finish with the exchange sort. Slow by
// design; the production generator must give the same lines bit for bit.
// Expects a spacing that DeriveHatchSpacing accepted.

#include <string_view>

#include "engine/drawing/drawing_sink.h"
#include "engine/outline/glyph_outline.h"
#include "engine/hatch/hatch.h"
#include "engine/outline/outline_params.h"

void ReferenceHatchContour(const GlyphContour& contour, const OutlineParams& params, const HatchSpacing& spacing,
                           HatchCrossings& crossings);

void ReferenceHatchFinish(const HatchCrossings& crossings, const OutlineParams& params,
                          std::u16string_view layer, DrawingSink& sink);
