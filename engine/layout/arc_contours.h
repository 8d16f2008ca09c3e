#pragma once
// Contours drawn as circular arcs: the curves are flattened (or the region
// drawn) within a share of the run's tolerance, placed, and arcs are fitted
// to those chords within the rest, so that the arcs keep within the whole
// tolerance of the font's curves, sheared or mirrored letters included.

#include <string_view>
#include <vector>

#include "engine/drawing/drawing_sink.h"
#include "engine/geometry/drawing_contour.h"
#include "engine/outline/glyph_outline.h"
#include "engine/outline/outline_params.h"

// The share of the tolerance the chords under the arcs may use.
inline constexpr double kArcsChordShare = 0.4;

// How far the arcs may stray from the chords they replace.
long double ArcFitTolerance(const OutlineParams& params);

// One placed contour: a polyline of arcs where the run wants arcs (a segment
// may be spanned by one where `arcAllowed` says so for its end point), else
// the chords as they are.
void DrawContour(const DrawingContour& contour, const std::vector<bool>& arcAllowed, const OutlineParams& params,
                 std::u16string_view layer, DrawingSink& sink);

// Which segments of a glyph contour followed a curve piece of the font.
std::vector<bool> CurvedSegments(const GlyphContour& contour);
