#include <charconv>
#include <cmath>
#include <limits>
#include <string>

#include "engine/fields/errors.h"
#include "engine/hatch/hatch.h"
#include "engine/fields/number_field.h"

namespace {

// Lines per pitch over the height. Version 1.21b's factor, kept so that its
// hatch drawings come out byte for byte: the family reaches 1.75 heights
// whatever the glyph, and the edge-reach test skips lines no glyph can touch.
constexpr long double kCountFactor = 1.75L;

// The shortest text that reads back as the same value, without an exponent
// where the number has a reasonable size.
std::string NumberText(long double value) {
  const long double size = std::fabs(value);
  const bool plain = size == 0 || (size >= 1e-6L && size < 1e15L);
  char buffer[128];
  const auto result = std::to_chars(buffer, buffer + sizeof buffer, value,
                                    plain ? std::chars_format::fixed : std::chars_format::general);
  return std::string(buffer, result.ptr);
}

std::string SpacingText(const HatchSpacing& spacing) {
  return "height " + NumberText(spacing.height) + " and pitch " + NumberText(spacing.pitch);
}

}  // namespace

std::int32_t ScanLineN(const HatchSpacing& spacing) {
  if (spacing.pitch == 0) throw ArithmeticError("the hatch pitch is 0");
  const long double n = std::trunc(spacing.height / spacing.pitch * kCountFactor);
  // Written so that an infinite quotient fails the test as well.
  if (!(n >= std::numeric_limits<std::int32_t>::min() && n <= std::numeric_limits<std::int32_t>::max())) {
    throw ArithmeticError("Hatch scan-line count for " + SpacingText(spacing) +
                          " does not fit in a 32-bit integer");
  }
  if (std::fabs(n) + 1 > kMaxScanLines) {
    throw ArithmeticError("Hatch pitch too small: " + SpacingText(spacing) + " give " +
                          std::to_string(static_cast<long long>(std::fabs(n)) + 1) + " scan lines per glyph, more than the limit of " +
                          std::to_string(kMaxScanLines));
  }
  return static_cast<std::int32_t>(n);
}

HatchSpacing DeriveHatchSpacing(std::u16string_view heightText, std::u16string_view pitchText) {
  HatchSpacing spacing;
  spacing.height = ParseFloatField(heightText);
  spacing.pitch = ParseFloatField(pitchText);
  ScanLineN(spacing);
  return spacing;
}
