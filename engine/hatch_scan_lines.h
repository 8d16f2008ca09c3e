#pragma once
// The scan-line family of a glyph: |N| + 1 horizontal segments one pitch
// apart, shifted by P*N/5 against the pen origin's Y, each reaching from 200
// cell units left of the pen origin to 400 right of it (scaled by s*w).

#include <cstdint>

#include "engine/drawing_point.h"
#include "engine/outline_params.h"

struct ScanLine {
  DrawingPoint start;
  DrawingPoint end;
};

struct ScanLineFamily {
  std::int32_t n = 0;
  long double pitch = 0;
  long double y0 = 0;
  long double shift = 0;   // P*N/5, the same for every line
  long double startX = 0;  // X0 - 200*s*w
  long double endX = 0;    // X0 + 400*s*w
};

// N as ScanLineN gives it; the pen origin and s*w from the run's numbers.
ScanLineFamily MakeScanLineFamily(std::int32_t n, long double pitch, const OutlineParams& params);

// |N| + 1.
std::int32_t ScanLineCount(const ScanLineFamily& family);

// Y0 + P*k - P*N/5 with k = lineIndex + 1 for N > 0 and -(lineIndex + 1) otherwise.
long double ScanLineY(const ScanLineFamily& family, std::int32_t lineIndex);

// True when Y grows with the line number (P and N of one sign).
bool ScanLinesAscend(const ScanLineFamily& family);

ScanLine ScanLineAt(const ScanLineFamily& family, std::int32_t lineIndex);

// The line moved 0.0001 to the left of its direction (up when s*w > 0): an
// edge that reaches it lies on that side of a vertex on the scan line.
ScanLine OffsetScanLine(const ScanLine& line);
