/*
 * Turns a Windows error code into the system's text for it, in UTF-8. FormatMessageW allocates the
 * wide text, trailing line ends and spaces are cut off, and the rest is converted.
 */
#include "platform/win32/system_message.h"

#include <memory>
#include <string_view>

namespace {

struct LocalFreer {
  void operator()(wchar_t* text) const { LocalFree(text); }
};

std::string Utf8Of(std::wstring_view text) {
  const int size =
      WideCharToMultiByte(CP_UTF8, 0, text.data(), static_cast<int>(text.size()), nullptr, 0, nullptr, nullptr);
  std::string utf8(static_cast<std::size_t>(size), '\0');
  WideCharToMultiByte(CP_UTF8, 0, text.data(), static_cast<int>(text.size()), utf8.data(), size, nullptr, nullptr);
  return utf8;
}

}  // namespace

std::string SystemMessage(DWORD error) {
  wchar_t* buffer = nullptr;
  const DWORD length =
      FormatMessageW(FORMAT_MESSAGE_FROM_SYSTEM | FORMAT_MESSAGE_IGNORE_INSERTS | FORMAT_MESSAGE_ALLOCATE_BUFFER,
                     nullptr, error, 0, reinterpret_cast<wchar_t*>(&buffer), 0, nullptr);
  // Owning the buffer from here on frees it through LocalFree on both of the returns below.
  const std::unique_ptr<wchar_t, LocalFreer> owned(buffer);
  if (length == 0) return "error " + std::to_string(error);
  std::wstring_view text(buffer, length);
  // System texts end in a line end, and some end in a space before it. This strips both.
  while (!text.empty() && (text.back() == L'\r' || text.back() == L'\n' || text.back() == L' ')) {
    text.remove_suffix(1);
  }
  return Utf8Of(text);
}
