#pragma once
// Number fields read without the C locale: the period is the decimal separator
// everywhere. Blanks around the number are allowed.

#include <cstdint>
#include <string_view>

// Throws ConversionError "'<text>' is not a valid floating point value".
long double ParseFloatField(std::u16string_view text);
// A number within the range of a double, which the geometry computes in:
// throws ConversionError as ParseFloatField does, or "'<text>' is not a
// finite number" for one beyond that range.
long double ParseFiniteField(std::u16string_view text);
// Throws ConversionError "'<text>' is not a valid integer value".
std::int32_t ParseIntegerField(std::u16string_view text);
// The same reading without the error: false, with value untouched, when the
// text is not a whole decimal number within 32 bits.
bool ReadIntegerText(std::u16string_view text, std::int32_t& value);
