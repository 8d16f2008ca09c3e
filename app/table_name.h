#pragma once
// Names read from the host that are typed back into it.

#include <string_view>

// True for a name that can only be typed as a name: not empty, at most 255
// characters, no control character, no blank (it would end the entry), no
// double quote, parenthesis or backslash (they would end a string or an
// expression), and none of the other characters a table name may not hold
// (< > / : ; ? * | , = `).
bool IsPlainTableName(std::u16string_view name);
