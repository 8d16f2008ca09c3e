#pragma once
// Numbers read from text without the C locale, the counterpart of
// fixed_format.h: number fields and the numbers in the host's replies. A
// number is an optional sign, digits with the period as decimal separator and
// an optional exponent, with blanks before and after.

#include <string_view>

// False, with value untouched, when the text is not such a number or is out
// of range. Up to 19 significant digits with a decimal exponent within ±27 are
// rounded exactly to the extended type on every platform (the MinGW library's
// from_chars reads long double only to double precision); longer numbers go
// through the standard library's reading.
bool ReadPlainNumber(std::u16string_view text, long double& value);
