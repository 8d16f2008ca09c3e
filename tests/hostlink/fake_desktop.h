#pragma once
// A desktop in memory for the host link's tests: windows in Z order, the
// character messages they received, a clipboard with a change counter, and a
// clock that Sleep only advances.

#include <cstdint>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "hostlink/desktop.h"

class FakeDesktop final : public Desktop {
 public:
  struct Window {
    std::u16string title;
    std::u16string className;
    std::uint32_t process = 0;
    WindowHandle parent = 0;
    std::vector<WindowHandle> children;  // top of the Z order first
    bool alive = true;
    bool minimized = false;
    std::function<void(char16_t)> onChar;
  };

  // A new window goes below its existing siblings (top-level ones included).
  WindowHandle AddWindow(std::u16string title, std::u16string className, std::uint32_t process,
                         WindowHandle parent = 0);
  Window& At(WindowHandle window);
  // Destroys the window and its children.
  void Destroy(WindowHandle window);

  void EnumTopLevelWindows(const std::function<bool(WindowHandle)>& visit) override;
  std::u16string WindowTitle(WindowHandle window) override;
  std::u16string WindowClass(WindowHandle window) override;
  std::uint32_t WindowProcess(WindowHandle window) override;
  WindowHandle FirstChild(WindowHandle window) override;
  WindowHandle NextSibling(WindowHandle window) override;
  WindowHandle ChildByName(WindowHandle parent, std::u16string_view name) override;
  bool IsWindow(WindowHandle window) override;
  bool CollatesEqual(std::u16string_view a, std::u16string_view b) override;
  std::intptr_t SendGetTextLength(WindowHandle window) override;
  std::u16string SendGetText(WindowHandle window, std::size_t bufferUnits) override;
  void SendChar(WindowHandle window, char16_t unit) override;
  bool IsMinimized(WindowHandle window) override;
  void Restore(WindowHandle window) override;
  void BringToForeground(WindowHandle window) override;
  std::u16string ClipboardText() override;
  void SetClipboardText(std::u16string_view text) override;
  std::uint32_t ClipboardSequence() override;
  bool IsEscapeDown() override;
  void Sleep(int milliseconds) override;
  void PumpMessages() override;

  // Every character message a live window received, in order.
  std::vector<std::pair<WindowHandle, char16_t>> sentChars;
  std::u16string clipboard;
  std::uint32_t clipboardSequence = 0;
  std::int64_t clockMs = 0;
  int pumps = 0;
  // "restore", "sleep <ms>" and "foreground", in the order they happened.
  std::vector<std::string> events;
  WindowHandle foreground = 0;
  // Runs after every sleep: the tests script the host's progress here.
  std::function<void()> afterSleep;
  std::function<bool()> escapeDown;
  // Runs at every message pump: the tests script the user's clicks here.
  std::function<void()> onPump;
  // The user's locale collation; exact equality unless a test sets it.
  std::function<bool(std::u16string_view, std::u16string_view)> collation;

 private:
  std::vector<WindowHandle>& Siblings(WindowHandle window);
  bool Alive(WindowHandle window) const;

  std::vector<Window> windows_;  // a handle is its index + 1
  std::vector<WindowHandle> topLevel_;
};
