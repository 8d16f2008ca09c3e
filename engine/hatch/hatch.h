#pragma once
// Hatch lines: each glyph is filled with lines one pitch apart. In its
// whole-glyph form for horizontal lines, HatchContour intersects every
// contour of the glyph with a fixed family of scan lines and records the
// crossings; HatchFinish orders the crossings of each scan line, pairs them
// from the start of the line (even-odd over all contours of the glyph, so
// counters stay free) and draws one line per pair. The run's generator
// (hatch_glyph.h) draws the same lines band by band, and at any angle.

#include <cstdint>
#include <string_view>
#include <vector>

#include "engine/geometry/drawing_point.h"
#include "engine/drawing/drawing_sink.h"
#include "engine/hatch/direction_memo.h"
#include "engine/outline/glyph_outline.h"
#include "engine/outline/outline_params.h"

// One crossing of a contour with scan line `scanLine` (0 for the first line made).
struct HatchCrossing {
  std::int32_t scanLine = 0;
  DrawingPoint point;
};

// The text height H (sign included) and the pitch P, in drawing units.
struct HatchSpacing {
  long double height = 0;
  long double pitch = 0;
};

// Reads H and P from the height and pitch field texts and checks that the
// scan-line family can be made (see ScanLineN). Throws ConversionError for a
// text that is not a number (an empty height too: hatching needs a number
// there) and ArithmeticError for a family that cannot or should not be made.
// The layout calls it before anything is drawn.
HatchSpacing DeriveHatchSpacing(std::u16string_view heightText, std::u16string_view pitchText);

// More scan lines than this per glyph are refused as absurd work.
inline constexpr std::int64_t kMaxScanLines = 1'000'000;

// N = H / P * 1.75 truncated; the family has |N| + 1 lines. Throws
// ArithmeticError for P = 0, for an N outside 32 bits and for more than
// kMaxScanLines lines.
std::int32_t ScanLineN(const HatchSpacing& spacing);

// The hatch state of one glyph: the crossings in storing order and the family
// of the latest HatchContour call.
struct HatchCrossings {
  std::vector<HatchCrossing> entries;
  std::int32_t n = 0;
  HatchSpacing spacing;
};

// Appends the contour's crossings with every scan line, scan line by scan
// line and edge by edge, and records the family. `directions` keeps the edge
// directions for the contours that follow, in this glyph and later ones.
void HatchContour(const GlyphContour& contour, const OutlineParams& params, const HatchSpacing& spacing,
                  HatchCrossings& crossings, DirectionMemo& directions);

// Draws the glyph's hatch lines: scan lines in order, pairs along each line
// from its start; a line with an odd count gets none, and a pair 0.001 long
// or shorter draws nothing.
void HatchFinish(const HatchCrossings& crossings, const OutlineParams& params,
                 std::u16string_view layer, DrawingSink& sink);
