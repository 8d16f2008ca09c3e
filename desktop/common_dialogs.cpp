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

// One file dialog: the offered name in a buffer the dialog may fill, the
// filter's first pair chosen; `ask` shows it (open or save).
template <typename Ask>
std::optional<std::u16string> AskFileName(HWND owner, std::u16string_view offeredName, const wchar_t* filter,
                                          const wchar_t* defaultExtension, DWORD flags, Ask ask) {
  std::vector<wchar_t> path(kPathUnits, L'\0');
  std::copy_n(offeredName.begin(), std::min(offeredName.size(), kPathUnits - 1), path.begin());
  OPENFILENAMEW dialog{};
  dialog.lStructSize = sizeof dialog;
  dialog.hwndOwner = owner;
  dialog.lpstrFilter = filter;
  dialog.nFilterIndex = 1;
  dialog.lpstrFile = path.data();
  dialog.nMaxFile = static_cast<DWORD>(path.size());
  dialog.lpstrDefExt = defaultExtension;
  dialog.Flags = OFN_EXPLORER | OFN_HIDEREADONLY | OFN_ENABLESIZING | flags;
  if (!ask(&dialog)) return std::nullopt;
  return FromWide(path.data(), wcsnlen(path.data(), path.size()));
}

}  // namespace

std::optional<std::u16string> AskSaveFileName(HWND owner, std::u16string_view offeredName) {
  return AskFileName(owner, offeredName, kDxfFilter, L"DXF", 0, GetSaveFileNameW);
}

std::optional<std::u16string> AskOpenListName(HWND owner) {
  return AskFileName(owner, u"", kListFilter, nullptr, OFN_FILEMUSTEXIST | OFN_PATHMUSTEXIST, GetOpenFileNameW);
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
