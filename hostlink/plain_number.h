#pragma once
// Numbers as the host prints them, read without the C locale: an optional
// sign, digits with the period as decimal separator, an optional exponent,
// blanks before and after.

#include <string_view>

// False, with value untouched, when the text is not such a number or is out
// of range. Up to 19 significant digits with a decimal exponent within ±27 are
// rounded exactly to the extended type on every platform; longer numbers go
// through the standard library's reading.
bool ReadPlainNumber(std::u16string_view text, long double& value);
