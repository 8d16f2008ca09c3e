/*
 * Finds the host's windows by title, class and process on each call, and reads the prompt line
 * through them. FindHostTextWindow runs FindHostWindow first because a text window is accepted
 * only when it belongs to the main window's process. ReadHostPrompt runs the text-window search,
 * so the prompt box is derived anew each time. Results go into HostLink::windows, and a search
 * that matches nothing keeps the old handles.
 */
#include "hostlink/host_windows.h"

#include "hostlink/host_texts.h"

namespace {

bool HasHostClass(std::u16string_view className, std::u16string_view mark) {
  // Both parts must hold: a class starting "Afx:" and containing ":8:" is the main window's, and
  // one containing ":b:" is the text window's.
  return className.starts_with(kHostClassPrefix) && className.find(mark) != std::u16string_view::npos;
}

// The main window's title test compares code units: "IJCAD " with its blank.
bool IsMainWindow(Desktop& desktop, WindowHandle window) {
  const std::u16string title = desktop.WindowTitle(window);
  return title.starts_with(kHostTitlePrefix) &&
         HasHostClass(desktop.WindowClass(window), kMainWindowClassMark);
}

// The text window's title test goes through the user's locale collation, six
// units on each side.
bool HasTextWindowTitle(Desktop& desktop, std::u16string_view title) {
  if (title.size() < kHostTitlePrefix.size()) return false;
  return desktop.CollatesEqual(title.substr(0, kHostTitlePrefix.size()), kHostTitlePrefix) &&
         title.find(kTextWindowTitleMark) != std::u16string_view::npos;
}

bool IsTextWindowOf(Desktop& desktop, WindowHandle window, std::uint32_t process) {
  const std::u16string title = desktop.WindowTitle(window);
  return HasTextWindowTitle(desktop, title) &&
         HasHostClass(desktop.WindowClass(window), kTextWindowClassMark) &&
         desktop.WindowProcess(window) == process;
}

}  // namespace

WindowHandle FindHostWindow(HostLink& host) {
  // The callback returns false at the first match to stop the enumeration, so the earliest
  // matching window in enumeration order wins.
  host.desktop.EnumTopLevelWindows([&host](WindowHandle window) {
    if (!IsMainWindow(host.desktop, window)) return true;
    host.windows.mainWindow = window;
    host.windows.processId = host.desktop.WindowProcess(window);
    return false;
  });
  return host.windows.mainWindow;
}

WindowHandle FindHostTextWindow(HostLink& host) {
  FindHostWindow(host);
  HostWindows& windows = host.windows;
  host.desktop.EnumTopLevelWindows([&](WindowHandle window) {
    if (!IsTextWindowOf(host.desktop, window, windows.processId)) return true;
    windows.textWindow = window;
    return false;
  });
  // The prompt box is the first child of the text window's first child.
  windows.promptBox = host.desktop.FirstChild(host.desktop.FirstChild(windows.textWindow));
  return windows.textWindow;
}

std::u16string ReadWindowText(Desktop& desktop, WindowHandle window) {
  const std::intptr_t length = desktop.SendGetTextLength(window);
  if (length <= 0) return {};
  return desktop.SendGetText(window, static_cast<std::size_t>(length) + 1);
}

std::u16string ReadHostPrompt(HostLink& host) {
  FindHostTextWindow(host);
  return ReadWindowText(host.desktop, host.windows.promptBox);
}

bool IsHostAlive(HostLink& host) { return host.desktop.IsWindow(host.windows.mainWindow); }
