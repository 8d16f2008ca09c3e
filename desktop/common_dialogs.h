#pragma once
// The save and open dialogs and the font dialog of the main window.

#include <windows.h>

#include <optional>
#include <string>
#include <string_view>

// Offers the name for a DXF file (filter "*.DXF", default extension "DXF",
// no question before replacing a file); the chosen path, or nothing when the
// user cancels.
std::optional<std::u16string> AskSaveFileName(HWND owner, std::u16string_view offeredName);

// An existing CSV list (filter "*.CSV"); the chosen path, or nothing when
// the user cancels.
std::optional<std::u16string> AskOpenListName(HWND owner);

// The screen fonts with their effects, starting from the initial font; the
// chosen font, or nothing when the user cancels.
std::optional<LOGFONTW> AskFontChoice(HWND owner, const LOGFONTW& initial);
