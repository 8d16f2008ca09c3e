#include "engine/hatch/hatch_scan_lines.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <numbers>
#include <string>

#include "engine/fields/errors.h"
#include "engine/geometry/plane_geometry.h"

namespace {

// Scan lines reach this far left and right of the pen origin, in cell units.
constexpr long double kLeftReach = 200;
constexpr long double kRightReach = 400;
// Between a scan line and the line that tells which side of it an edge is on.
constexpr double kOffsetDistance = 0.0001;

// A turned line starts and ends this share of the glyph's length beyond it,
// and at least this far: a crossing at the very start would be excluded as
// the line's near end.
constexpr long double kTurnedOverhang = 0.125L;
constexpr long double kLeastOverhang = 1;

}  // namespace

// The lines are those of the one family anchored at the lettering's origin.
// A glyph takes the |N| + 1 lines version 1.21b drew from its own baseline
// (kept so that a line of text matches its drawings byte for byte), moved to
// the family's nearest lines: on the first baseline they are those very
// lines; on another, where the baseline falls between two lines of the
// family, one more line covers the same span.
ScanLineFamily MakeScanLineFamily(std::int32_t n, long double pitch, const OutlineParams& params) {
  ScanLineFamily family;
  family.n = n;
  family.pitch = pitch;
  family.y0 = 0;
  // The family starts a fifth of its span below the origin, where version
  // 1.21b's lines lie; kept so that hatch drawings match its byte for byte.
  family.shift = pitch * n / 5;
  const long double s = params.scale;
  family.startX = params.x0 - kLeftReach * s * params.widthFactor;
  family.endX = params.x0 + kRightReach * s * params.widthFactor;
  family.step = n > 0 ? 1 : -1;
  // A glyph without contours has no spacing yet: its family is empty anyway.
  const long double baselineK = pitch != 0 ? params.y0 / pitch : 0;
  const long double nearK = family.step > 0 ? std::floor(baselineK) : std::ceil(baselineK);
  if (!(std::fabs(nearK) < 0x1p62L)) {
    throw ArithmeticError("Hatch pitch too small: the lettering's lines lie more than 2^62 pitches apart");
  }
  family.firstK = family.step + static_cast<std::int64_t>(nearK);
  family.count = (n < 0 ? -n : n) + 1 + (nearK == baselineK ? 0 : 1);
  return family;
}

ScanLineFamily MakeTurnedFamily(std::int32_t n, long double pitch, long double anchorY, const FrameExtent& extent) {
  ScanLineFamily family;
  family.n = n;
  family.pitch = pitch;
  family.y0 = anchorY;
  family.shift = pitch * n / 5;
  // The k of the lines through the extent's bottom and top, one more each
  // way against rounding: a line that reaches nothing costs one empty pass.
  const long double a = (extent.minY - anchorY + family.shift) / pitch;
  const long double b = (extent.maxY - anchorY + family.shift) / pitch;
  const long double lowK = std::floor(std::min(a, b)) - 1, highK = std::ceil(std::max(a, b)) + 1;
  // Written so that an infinite or NaN bound fails the test as well.
  const long double kLimit = std::numeric_limits<std::int32_t>::max();
  if (!(highK - lowK < kLimit && std::fabs(lowK) < 0x1p62L && std::fabs(highK) < 0x1p62L)) {
    throw ArithmeticError("Hatch pitch too small: a glyph at this hatch angle needs more than " +
                          std::to_string(std::numeric_limits<std::int32_t>::max()) + " lines");
  }
  family.step = pitch > 0 ? 1 : -1;
  family.firstK = static_cast<std::int64_t>(pitch > 0 ? lowK : highK);
  family.count = static_cast<std::int32_t>(highK - lowK) + 1;
  const long double length = extent.maxX - extent.minX;
  const long double size = std::max(std::fabs(extent.minX), std::fabs(extent.maxX));
  const long double overhang = std::max(length * kTurnedOverhang, kLeastOverhang) + size * 1e-12L;
  family.startX = extent.minX - overhang;
  family.endX = extent.maxX + overhang;
  return family;
}

std::int32_t ScanLineCount(const ScanLineFamily& family) { return family.count; }

long double ScanLineY(const ScanLineFamily& family, std::int32_t lineIndex) {
  const long double k = family.firstK + std::int64_t{family.step} * lineIndex;
  return family.y0 + family.pitch * k - family.shift;
}

bool ScanLinesAscend(const ScanLineFamily& family) {
  return (family.pitch > 0) == (family.step > 0);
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
