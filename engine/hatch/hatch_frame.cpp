/*
 * Builds the rotation that makes hatch lines horizontal and applies it both ways. The angle is
 * folded into [0, 180), exact values are used at 0 and 90 degrees, and OutOfFrame undoes
 * IntoFrame.
 */
#include "engine/hatch/hatch_frame.h"

#include <cmath>
#include <string>

#include "engine/fields/errors.h"
#include "engine/fields/number_field.h"

namespace {

constexpr long double kRadiansPerDegree = 0.017453292519943295769L;

// The angle in [0, 180): lines have no sense of direction.
long double HalfTurnAngle(long double degrees) {
  // fmod keeps the sign of its argument, so -30 gives -30 here and 150 after the correction.
  long double a = std::fmod(degrees, 180.0L);
  if (a < 0) a += 180;
  // A tiny negative angle rounds to 180 itself.
  return a >= 180 ? 0 : a;
}

}  // namespace

long double ParseHatchAngle(std::u16string_view text) {
  if (text.empty()) return 0;
  return ParseFiniteField(text);
}

HatchFrame MakeHatchFrame(long double degrees) {
  const long double a = HalfTurnAngle(degrees);
  // The default frame is left unturned, so IntoFrame and OutOfFrame hand points back unchanged.
  if (a == 0) return {};
  if (a == 90) return {0, 1, true};
  const long double radians = a * kRadiansPerDegree;
  return {std::cos(radians), std::sin(radians), true};
}

DrawingPoint IntoFrame(const HatchFrame& frame, const DrawingPoint& p) {
  if (!frame.turned) return p;
  // A rotation by minus the angle; the turned point's z is set to 0.
  return {p.x * frame.cos + p.y * frame.sin, p.y * frame.cos - p.x * frame.sin, 0};
}

DrawingPoint OutOfFrame(const HatchFrame& frame, const DrawingPoint& q) {
  if (!frame.turned) return q;
  return {q.x * frame.cos - q.y * frame.sin, q.x * frame.sin + q.y * frame.cos, 0};
}
