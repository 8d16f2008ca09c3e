#pragma once
// UTF-8 at the edges (command line, messages), UTF-16 inside the core.

#include <string>
#include <string_view>

// Invalid UTF-8 sequences become U+FFFD.
std::u16string Utf8ToUtf16(std::string_view text);
// Lone surrogates become U+FFFD.
std::string Utf16ToUtf8(std::u16string_view text);
// One Unicode scalar value, as one unit or a surrogate pair.
void AppendUtf16(std::u16string& out, char32_t code);
// One Unicode scalar value in UTF-8.
std::string CodePointToUtf8(char32_t code);
// The byte offset of the first malformed UTF-8 sequence (overlong forms,
// surrogates and values beyond U+10FFFF included), or npos when there is none.
std::size_t FirstNonUtf8(std::string_view text);
