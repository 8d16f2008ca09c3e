#pragma once
// The decimal expansion both number formats start from: a value's first 18
// significant digits, then rounded to fewer with halves away from zero.

#include <string>

// magnitude = d0.d1d2...d17 × 10^exponent.
struct DecimalExpansion {
  std::string digits;  // exactly 18 digits, the first not 0 unless the value is 0
  int exponent = 0;
};

// The 18 significant digits of a finite, non-negative value, correctly rounded
// (as "%.17Le" writes them).
DecimalExpansion ExpandDecimal(long double magnitude);

// The first `kept` digits, rounded half away from zero on the next one; zeros
// appended when more digits are kept than there are, "0" when none are kept.
// A carry out of the first digit makes the result one digit longer.
std::string KeepLeadingDigits(std::string digits, long long kept);
