// Code page conversion through the system's own tables, for the Windows build.

#include <windows.h>

#include <stdexcept>
#include <string>
#include <system_error>

#include "platform/code_page_conversion.h"

namespace {

bool IsHighSurrogate(char16_t unit) { return unit >= 0xD800 && unit <= 0xDBFF; }
bool IsLowSurrogate(char16_t unit) { return unit >= 0xDC00 && unit <= 0xDFFF; }
bool IsSurrogate(char16_t unit) { return unit >= 0xD800 && unit <= 0xDFFF; }

bool IsUnicodeCodePage(unsigned codePage) { return codePage == CP_UTF7 || codePage == CP_UTF8; }

// The code pages whose conversion refuses every flag.
bool TakesNoFlags(unsigned codePage) {
  return IsUnicodeCodePage(codePage) || codePage == 42 || (codePage >= 50220 && codePage <= 50229) ||
         (codePage >= 57002 && codePage <= 57011);
}

struct Converted {
  std::string bytes;
  bool replaced = false;  // the code page lacks a character
};

// Converts UTF-16 units; a character the code page lacks becomes '?', never a
// look-alike ("best fit"). The Unicode code pages take no default character.
Converted Convert(std::u16string_view units, unsigned codePage) {
  const auto* wide = reinterpret_cast<const wchar_t*>(units.data());
  const int count = static_cast<int>(units.size());
  const DWORD flags = TakesNoFlags(codePage) ? 0 : WC_NO_BEST_FIT_CHARS;
  const bool unicode = IsUnicodeCodePage(codePage);
  BOOL replaced = FALSE;
  const char* defaultChar = unicode ? nullptr : "?";
  BOOL* usedDefault = unicode ? nullptr : &replaced;
  const int size = WideCharToMultiByte(codePage, flags, wide, count, nullptr, 0, defaultChar, usedDefault);
  if (size <= 0) throw std::system_error(static_cast<int>(GetLastError()), std::system_category(),
                                         "Code page conversion failed");
  Converted result{std::string(static_cast<std::size_t>(size), '\0')};
  WideCharToMultiByte(codePage, flags, wide, count, result.bytes.data(), size, defaultChar, usedDefault);
  result.replaced = replaced;
  return result;
}

// A surrogate pair is one character: the system would write one default
// character per unit.
std::string ConvertPair(std::u16string_view pair, unsigned codePage) {
  try {
    Converted converted = Convert(pair, codePage);
    return converted.replaced ? "?" : converted.bytes;
  } catch (const std::system_error&) {
    return "?";
  }
}

// The length of the run of units from the start that holds no surrogate.
std::size_t PlainRun(std::u16string_view text) {
  std::size_t length = 0;
  while (length < text.size() && !IsSurrogate(text[length])) ++length;
  return length;
}

}  // namespace

std::string EncodeToCodePage(std::u16string_view text, unsigned codePage) {
  if (!IsValidCodePage(codePage)) {
    throw std::runtime_error("Code page " + std::to_string(codePage) + " is not supported on this system");
  }
  std::string out;
  while (!text.empty()) {
    if (const std::size_t run = PlainRun(text)) {
      out += Convert(text.substr(0, run), codePage).bytes;
      text.remove_prefix(run);
    } else if (text.size() >= 2 && IsHighSurrogate(text[0]) && IsLowSurrogate(text[1])) {
      out += ConvertPair(text.substr(0, 2), codePage);
      text.remove_prefix(2);
    } else {
      out += '?';  // a lone surrogate
      text.remove_prefix(1);
    }
  }
  return out;
}
