#pragma once
// Fixed-point text of extended-precision values, the same on every platform and
// under every locale: the "%.6f" of DXF coordinates and the "%.1f" / "%.2f" of
// numbers typed into the host.

#include <string>

// The value is first expanded to 18 significant decimal digits (correctly
// rounded, as "%.17Le" does), and that decimal text is rounded to `decimals`
// decimals with halves away from zero. The period is the decimal separator,
// there is never an exponent, and a value that rounds to zero carries no minus
// sign. Infinities and NaN are written as std::to_chars writes them ("inf",
// "-inf", "nan"). Throws std::invalid_argument for negative `decimals`.
std::string FormatFixed(long double value, int decimals);
