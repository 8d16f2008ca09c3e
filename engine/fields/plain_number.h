#pragma once
// Numbers read from text without the C locale, the counterpart of
// fixed_format.h: number fields and the numbers in the host's replies. A
// number is an optional sign, digits with the period as decimal separator and
// an optional exponent, with blanks before and after.

#include <string_view>

// False, with value untouched, when the text is not such a number or is out
// of the extended type's range. Up to 19 significant digits with a decimal
// exponent within ±27 are rounded exactly by one multiplication or division;
// other numbers by the C library's strtold on a text without a decimal
// separator, which rounds to the extended type on glibc and MinGW alike (the
// MinGW library's from_chars reads long double only to double precision).
bool ReadPlainNumber(std::u16string_view text, long double& value);
