// Decoding from a code page through the system's own tables, for the Windows build.

#include <windows.h>

#include <stdexcept>
#include <string>
#include <system_error>

#include "platform/code_page_conversion.h"

// MultiByteToWideChar without MB_ERR_INVALID_CHARS writes the code page's
// default character for an undefined sequence.
std::u16string DecodeFromCodePage(std::string_view bytes, unsigned codePage) {
  if (!IsValidCodePage(codePage)) {
    throw std::runtime_error("Code page " + std::to_string(codePage) + " is not supported on this system");
  }
  if (bytes.empty()) return {};
  const int count = static_cast<int>(bytes.size());
  const int size = MultiByteToWideChar(codePage, 0, bytes.data(), count, nullptr, 0);
  if (size <= 0) {
    throw std::system_error(static_cast<int>(GetLastError()), std::system_category(), "Code page conversion failed");
  }
  std::u16string text(static_cast<std::size_t>(size), u'\0');
  MultiByteToWideChar(codePage, 0, bytes.data(), count, reinterpret_cast<wchar_t*>(text.data()), size);
  return text;
}
