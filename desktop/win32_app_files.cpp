#include "desktop/win32_app_files.h"

#include <windows.h>

#include <string>

#include "platform/output_files.h"

// A volume without short names gives the long name back, which is no help
// when it holds a blank.
std::optional<std::filesystem::path> Win32AppFiles::BlankFreeName(const std::filesystem::path& file) {
  const std::wstring longName = file.wstring();
  const DWORD units = GetShortPathNameW(longName.c_str(), nullptr, 0);
  if (units == 0) return std::nullopt;
  std::wstring shortName(units, L'\0');
  const DWORD written = GetShortPathNameW(longName.c_str(), shortName.data(), units);
  if (written == 0 || written >= units) return std::nullopt;
  shortName.resize(written);
  if (shortName.find(L' ') != std::wstring::npos) return std::nullopt;
  return std::filesystem::path(shortName);
}

std::unique_ptr<OutputFile> Win32AppFiles::OpenReplacement(const std::filesystem::path& target) {
  return ::OpenReplacement(target);
}
