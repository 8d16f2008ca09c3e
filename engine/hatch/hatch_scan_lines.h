#pragma once
// The scan-line family of a glyph: parallel segments one pitch apart, the
// line with number k at P*k - P*N/5 from the lettering's origin, so that the
// lines of every glyph, line and column continue each other. Horizontal
// lines (MakeScanLineFamily) are numbered k = 1 ... |N| + 1 with the sign of
// N, counted from the glyph's baseline, and reach from 200 cell units left of
// the pen origin to 400 right of it (scaled by s*w). A turned family is laid in the frame of its hatch
// direction (see hatch_frame.h), where its lines are horizontal too, and
// holds every k whose line can reach the glyph, from end to end of it.

#include <cstdint>

#include "engine/geometry/drawing_point.h"
#include "engine/outline/outline_params.h"

struct ScanLine {
  DrawingPoint start;
  DrawingPoint end;
};

struct ScanLineFamily {
  std::int32_t n = 0;
  long double pitch = 0;
  long double y0 = 0;
  long double shift = 0;   // P*N/5, the same for every line
  long double startX = 0;  // X0 - 200*s*w for horizontal lines
  long double endX = 0;    // X0 + 400*s*w for horizontal lines
  std::int64_t firstK = 1;  // k of line 0
  std::int32_t step = 1;    // k grows by this from one line to the next
  std::int32_t count = 1;
};

// N as ScanLineN gives it; the pen origin and s*w from the run's numbers.
ScanLineFamily MakeScanLineFamily(std::int32_t n, long double pitch, const OutlineParams& params);

// The extent of a glyph's edges in the frame of its hatch direction.
struct FrameExtent {
  long double minX = 0;
  long double maxX = 0;
  long double minY = 0;
  long double maxY = 0;
};

// The family of pitch P in a turned frame whose baseline anchor lies at
// `anchorY`: every line that can reach `extent`, numbered upward in Y, each
// running from a little left of the extent to a little right of it. Throws
// ArithmeticError when the glyph needs more lines than a 32-bit count holds.
ScanLineFamily MakeTurnedFamily(std::int32_t n, long double pitch, long double anchorY, const FrameExtent& extent);

// The number of lines.
std::int32_t ScanLineCount(const ScanLineFamily& family);

// Y0 + P*k - P*N/5 with k = firstK + step * lineIndex.
long double ScanLineY(const ScanLineFamily& family, std::int32_t lineIndex);

// True when Y grows with the line number.
bool ScanLinesAscend(const ScanLineFamily& family);

ScanLine ScanLineAt(const ScanLineFamily& family, std::int32_t lineIndex);

// The line moved 0.0001 to the left of its direction (up when s*w > 0): an
// edge that reaches it lies on that side of a vertex on the scan line.
ScanLine OffsetScanLine(const ScanLine& line);
