#include "desktop/common_dialogs.h"

#include <commdlg.h>

#include <algorithm>
#include <vector>

#include "platform/win32/win32_text.h"

namespace {

// Long enough for any path the dialog can return; an offered name longer
// than this is cut.
constexpr std::size_t kPathUnits = 32768;

// The filter's pairs end with an empty string.
constexpr wchar_t kDxfFilter[] = L"DXFファイル(*.DXF)\0*.DXF\0";
constexpr wchar_t kListFilter[] = L"CSVファイル(*.CSV)\0*.CSV\0";

}  // namespace

std::optional<std::u16string> AskSaveFileName(HWND owner, std::u16string_view offeredName) {
  std::vector<wchar_t> path(kPathUnits, L'\0');
  std::copy_n(offeredName.begin(), std::min(offeredName.size(), kPathUnits - 1), path.begin());
  OPENFILENAMEW dialog{};
  dialog.lStructSize = sizeof dialog;
  dialog.hwndOwner = owner;
  dialog.lpstrFilter = kDxfFilter;
  dialog.nFilterIndex = 1;
  dialog.lpstrFile = path.data();
  dialog.nMaxFile = static_cast<DWORD>(path.size());
  dialog.lpstrDefExt = L"DXF";
  dialog.Flags = OFN_EXPLORER | OFN_HIDEREADONLY | OFN_ENABLESIZING;
  if (!GetSaveFileNameW(&dialog)) return std::nullopt;
  return FromWide(path.data(), wcsnlen(path.data(), path.size()));
}

std::optional<std::u16string> AskOpenListName(HWND owner) {
  std::vector<wchar_t> path(kPathUnits, L'\0');
  OPENFILENAMEW dialog{};
  dialog.lStructSize = sizeof dialog;
  dialog.hwndOwner = owner;
  dialog.lpstrFilter = kListFilter;
  dialog.nFilterIndex = 1;
  dialog.lpstrFile = path.data();
  dialog.nMaxFile = static_cast<DWORD>(path.size());
  dialog.Flags = OFN_EXPLORER | OFN_HIDEREADONLY | OFN_ENABLESIZING | OFN_FILEMUSTEXIST | OFN_PATHMUSTEXIST;
  if (!GetOpenFileNameW(&dialog)) return std::nullopt;
  return FromWide(path.data(), wcsnlen(path.data(), path.size()));
}

std::optional<LOGFONTW> AskFontChoice(HWND owner, const LOGFONTW& initial) {
  LOGFONTW chosen = initial;
  CHOOSEFONTW dialog{};
  dialog.lStructSize = sizeof dialog;
  dialog.hwndOwner = owner;
  dialog.lpLogFont = &chosen;
  dialog.Flags = CF_SCREENFONTS | CF_EFFECTS | CF_INITTOLOGFONTSTRUCT;
  dialog.rgbColors = GetSysColor(COLOR_WINDOWTEXT);
  if (!ChooseFontW(&dialog)) return std::nullopt;
  return chosen;
}
