#pragma once
// UTF-16 between the core's char16_t strings and the wide-character API:
// wchar_t is a 16-bit unit on Windows, so the units are shared as they are.

#include <string>
#include <string_view>

static_assert(sizeof(wchar_t) == sizeof(char16_t), "Windows wide characters are UTF-16 units");

inline const wchar_t* AsWide(const std::u16string& text) {
  return reinterpret_cast<const wchar_t*>(text.c_str());
}

// A null-terminated copy of a view, for the API's string parameters.
inline std::u16string Terminated(std::u16string_view text) { return std::u16string(text); }

inline std::u16string FromWide(const wchar_t* text, std::size_t units) {
  return std::u16string(reinterpret_cast<const char16_t*>(text), units);
}
