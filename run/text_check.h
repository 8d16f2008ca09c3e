#pragma once
// The characters a lettering text may hold: a line break (LF, or CR LF as the
// window's field gives it) starts a line; no other control character has a
// glyph or a place in a line, so a text holding one is refused by name.

#include <string_view>

// Throws ConversionError naming the first such character (U+0009, ...) and
// its line, numbered from 1.
void CheckLetteringText(std::u16string_view text);
