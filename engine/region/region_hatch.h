#pragma once
// Hatching a whole region (the merged or offset lettering) as one glyph:
// its contours go through the glyph hatch's two points, so they are filled
// even-odd on the run's own scan lines.

#include <string_view>

#include "engine/drawing/drawing_sink.h"
#include "engine/outline/outline_params.h"
#include "engine/region/polygon_ops.h"
#include "engine/layout/text_layout.h"

void HatchRegion(const DrawingContours& region, const OutlineParams& run, GlyphHatch& hatch,
                 std::u16string_view layer, DrawingSink& sink);
