#pragma once
// Integer division rounded as the font engines round scaled metrics.

// numerator / denominator rounded to the nearest, halves away from zero; the
// denominator is positive.
inline long long RoundedQuotient(long long numerator, long long denominator) {
  const long long magnitude = (2 * (numerator < 0 ? -numerator : numerator) + denominator) / (2 * denominator);
  return numerator < 0 ? -magnitude : magnitude;
}
