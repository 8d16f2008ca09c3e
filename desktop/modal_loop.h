#pragma once
// A window of our own run as a modal dialog: its owner is disabled and
// messages are pumped, with the dialog keys, until the window says it is done.

#include <windows.h>

// Shows `window` with the focus on `focus` and pumps until `open` turns false;
// then enables `owner` (so that it takes the activation back) and hides the
// window. False when the application is ending: the quit message is left for
// the main loop and `open` is still true.
bool RunModal(HWND window, HWND owner, HWND focus, const bool& open);
