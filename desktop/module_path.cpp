#include "desktop/module_path.h"

#include <windows.h>

#include <stdexcept>
#include <vector>

#include "platform/win32/win32_text.h"

std::u16string ExecutablePath() {
  // Paths may be longer than MAX_PATH: grow the buffer until the path fits.
  for (std::vector<wchar_t> path(MAX_PATH);; path.resize(path.size() * 2)) {
    const DWORD units = GetModuleFileNameW(nullptr, path.data(), static_cast<DWORD>(path.size()));
    if (units == 0) throw std::runtime_error("Cannot read the executable's path");
    if (units < path.size()) return FromWide(path.data(), units);
  }
}
