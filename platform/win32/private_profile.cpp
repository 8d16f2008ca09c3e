/*
 * Keeps each setting in a named file through the Windows private profile calls. Every view is
 * passed as a terminated wide string.
 */
#include "platform/win32/private_profile.h"

#include <windows.h>

#include <vector>

#include "dxf/file_error.h"
#include "engine/fields/utf16.h"
#include "platform/win32/win32_text.h"

namespace {

// One unit of the buffer goes to the terminator that the call writes, which is why a value holds
// at most 2047 characters.
constexpr DWORD kValueUnits = 2048;

}  // namespace

std::u16string PrivateProfile::ReadValue(std::u16string_view section, std::u16string_view key,
                                         std::u16string_view fallback) {
  std::vector<wchar_t> value(kValueUnits, L'\0');
  const DWORD units = GetPrivateProfileStringW(AsWide(Terminated(section)), AsWide(Terminated(key)),
                                               AsWide(Terminated(fallback)), value.data(), kValueUnits,
                                               AsWide(file_));
  // Only the units that the call reports are taken, so the zero fill of the buffer stays out of
  // the result.
  return FromWide(value.data(), units);
}

void PrivateProfile::WriteValue(std::u16string_view section, std::u16string_view key, std::u16string_view value) {
  if (!WritePrivateProfileStringW(AsWide(Terminated(section)), AsWide(Terminated(key)), AsWide(Terminated(value)),
                                  AsWide(file_))) {
    // The path goes into the message as UTF-8, because FileError carries a narrow string.
    throw FileError("Unable to write to " + Utf16ToUtf8(file_));
  }
}
