#pragma once
// The general number format of numbers typed into the host: the same on every
// platform and under every locale.

#include <string>

// At most 15 significant digits, rounded with halves away from zero from the
// value's 18-digit expansion; no trailing zeros, no decimal point for a whole
// value, the period as decimal separator, a leading minus sign for a negative
// value (none for minus zero). Plain notation for a rounded magnitude from 0.0001
// up to below 1e15 (zero is "0"); otherwise the first digit, the period and
// the remaining digits if any, "E", a minus sign for a negative exponent and
// the exponent without leading zeros ("1.5E20", "1E-5"). Throws
// std::invalid_argument for an infinity or NaN.
std::string FormatGeneral(long double value);
