#pragma once
// Fixed-point text of extended-precision values, the same on every platform and
// under every locale: the "%.6f" of DXF coordinates and the "%.1f" / "%.2f" of
// numbers typed into the host.

#include <cstddef>
#include <string>

// The longest text WriteFixed gives with this many decimals: a minus sign, the
// 4933 integer digits of the largest extended value, the period, the decimals.
constexpr std::size_t MaxFixedLength(int decimals) { return 4935 + static_cast<std::size_t>(decimals); }

// The value is first expanded to 18 significant decimal digits (correctly
// rounded, as "%.17Le" does), and that decimal text is rounded to `decimals`
// decimals with halves away from zero. The period is the decimal separator,
// there is never an exponent, and a value that rounds to zero carries no minus
// sign. Infinities and NaN are written as std::to_chars writes them ("inf",
// "-inf", "nan"). Writes at `out`, which must have room for
// MaxFixedLength(decimals) characters, and returns the end of the text.
// Throws std::invalid_argument for negative `decimals`.
char* WriteFixed(char* out, long double value, int decimals);

// The same text as a string.
std::string FormatFixed(long double value, int decimals);
