#include "engine/hatch_scan_lines.h"

#include <numbers>

#include "engine/plane_geometry.h"

namespace {

// Scan lines reach this far left and right of the pen origin, in cell units.
constexpr long double kLeftReach = 200;
constexpr long double kRightReach = 400;
// Between a scan line and the line that tells which side of it an edge is on.
constexpr double kOffsetDistance = 0.0001;

}  // namespace

ScanLineFamily MakeScanLineFamily(std::int32_t n, long double pitch, const OutlineParams& params) {
  ScanLineFamily family;
  family.n = n;
  family.pitch = pitch;
  family.y0 = params.y0;
  // The family starts a fifth of its span below the origin, where version
  // 1.21b's lines lie; kept so that hatch drawings match its byte for byte.
  family.shift = pitch * n / 5;
  const long double s = params.scale;
  family.startX = params.x0 - kLeftReach * s * params.widthFactor;
  family.endX = params.x0 + kRightReach * s * params.widthFactor;
  return family;
}

std::int32_t ScanLineCount(const ScanLineFamily& family) {
  return (family.n < 0 ? -family.n : family.n) + 1;
}

long double ScanLineY(const ScanLineFamily& family, std::int32_t lineIndex) {
  const long double k = family.n > 0 ? lineIndex + 1 : -(lineIndex + 1);
  return family.y0 + family.pitch * k - family.shift;
}

bool ScanLinesAscend(const ScanLineFamily& family) {
  return (family.pitch > 0) == (family.n > 0);
}

ScanLine ScanLineAt(const ScanLineFamily& family, std::int32_t lineIndex) {
  const long double y = ScanLineY(family, lineIndex);
  return {{family.startX, y, 0}, {family.endX, y, 0}};
}

ScanLine OffsetScanLine(const ScanLine& line) {
  const double angle =
      static_cast<double>(PointAngle(line.start, line.end) + std::numbers::pi_v<long double> / 2);
  return {PolarPoint(line.start, angle, kOffsetDistance), PolarPoint(line.end, angle, kOffsetDistance)};
}
