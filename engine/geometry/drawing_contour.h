#pragma once
// A closed contour placed in the drawing: its vertices in order, closed
// implicitly from the last back to the first. The layout places every glyph
// contour into one; the glyph shapes, the polygon work and the region's
// output all speak it. (The outline reader's contours are in the font's cell
// units, GlyphContour, until PlaceGlyphPoint maps them here.)

#include <vector>

#include "engine/geometry/drawing_point.h"

using DrawingContour = std::vector<DrawingPoint>;
using DrawingContours = std::vector<DrawingContour>;
