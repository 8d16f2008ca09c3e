#pragma once
// Whether bytes are built as Shift_JIS (code page 932) builds its
// characters: single bytes of ASCII and half-width katakana, and pairs of a
// lead and a trail byte. A decoder may quietly put a default character in
// place of what is not, so a list is checked before it is decoded.

#include <cstddef>
#include <string_view>

// The offset of the first byte that starts no character (0x80, 0xA0, 0xFD to
// 0xFF), or of a lead byte without its trail byte; npos when there is none.
std::size_t FirstNonShiftJis(std::string_view bytes);
