#pragma once
// Finding the host's windows and reading its prompt line. Every operation but
// IsHostAlive searches afresh; nothing is cached beyond HostLink::windows.

#include <string>

#include "hostlink/host_link.h"

// The main window after a fresh search: the first top-level window whose title
// begins "IJCAD " and whose class begins "Afx:" and contains ":8:".
WindowHandle FindHostWindow(HostLink& host);

// The text window after a fresh search for both windows: the first top-level window
// of the main window's process titled "IJCAD ...テキスト ウィンドウ..." with
// ":b:" in its "Afx:" class. Sets the prompt box too.
WindowHandle FindHostTextWindow(HostLink& host);

// The window's text; empty when it has none or the window is dead.
std::u16string ReadWindowText(Desktop& desktop, WindowHandle window);

// The prompt line's text after a fresh search, not trimmed.
std::u16string ReadHostPrompt(HostLink& host);

// True when the remembered main window is a window; no search.
bool IsHostAlive(HostLink& host);
