#pragma once
// The small text routines the host replies are cut with. All comparisons are
// by UTF-16 code unit.

#include <string>
#include <string_view>
#include <vector>

// Without leading and trailing units of code 32 or below.
std::u16string_view Trimmed(std::u16string_view text);

// Splits text at every unit that is one of delimiters (a surrogate unit never
// is); n delimiters give n + 1 lines, empty ones included.
void SplitText(std::u16string_view delimiters, std::u16string_view text,
               std::vector<std::u16string>& lines);

// The trimmed text between the first start marker and the first end marker
// after it; empty when either is missing.
std::u16string TextBetween(std::u16string_view start, std::u16string_view end,
                           std::u16string_view source);
