#include "hostlink/host_keys.h"

#include "hostlink/host_texts.h"
#include "hostlink/host_windows.h"

namespace {

// The main window's "コマンド ライン" child, then its first child, that
// child's next sibling and the sibling's first child.
WindowHandle CommandLineBox(HostLink& host) {
  Desktop& desktop = host.desktop;
  const WindowHandle bar = desktop.ChildByName(host.windows.mainWindow, kCommandLineName);
  return desktop.FirstChild(desktop.NextSibling(desktop.FirstChild(bar)));
}

WindowHandle TypingTarget(HostLink& host) {
  FindHostWindow(host);
  const WindowHandle box = CommandLineBox(host);
  if (host.desktop.IsWindow(box)) return box;
  FindHostTextWindow(host);
  return host.windows.promptBox;
}

// The first top-level window of the class (hidden ones included); 0 when none.
WindowHandle FirstTopLevelOfClass(Desktop& desktop, std::u16string_view className) {
  WindowHandle found = 0;
  desktop.EnumTopLevelWindows([&](WindowHandle window) {
    if (desktop.WindowClass(window) != className) return true;
    found = window;
    return false;
  });
  return found;
}

// The first direct child of the class; 0 when none.
WindowHandle FirstChildOfClass(Desktop& desktop, WindowHandle parent, std::u16string_view className) {
  for (WindowHandle child = desktop.FirstChild(parent); child != 0; child = desktop.NextSibling(child)) {
    if (desktop.WindowClass(child) == className) return child;
  }
  return 0;
}

// Opening a minimised window takes a moment before it can take the foreground.
constexpr int kRestoreSettleMilliseconds = 100;

}  // namespace

bool SendToHost(HostLink& host, std::u16string_view text) {
  const WindowHandle target = TypingTarget(host);
  if (!host.desktop.IsWindow(target)) return false;
  for (const char16_t unit : text) host.desktop.SendChar(target, unit);
  return true;
}

bool ActivateHost(HostLink& host) {
  const WindowHandle main = FindHostWindow(host);
  Desktop& desktop = host.desktop;
  if (!desktop.IsWindow(main)) return false;
  if (desktop.IsMinimized(main)) {
    desktop.Restore(main);
    desktop.Sleep(kRestoreSettleMilliseconds);
  }
  desktop.BringToForeground(main);
  return true;
}

void BringHostFrameForward(Desktop& desktop) {
  const WindowHandle frame = FirstTopLevelOfClass(desktop, kApplicationFrameClass);
  if (!desktop.IsWindow(frame)) return;
  if (desktop.IsWindow(FirstChildOfClass(desktop, frame, kDocumentAreaClass))) desktop.BringToForeground(frame);
}
