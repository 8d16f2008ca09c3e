#pragma once
// A desktop in memory for the host link's tests: windows in Z order, the
// character messages they received, a clipboard with a change counter, and a
// clock that Sleep only advances. The clipboard holds Unicode text in
// `clipboard` and any other formats in `clipboardFormats`.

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
  ClipboardContents SaveClipboard() override;
  void RestoreClipboard(const ClipboardContents& contents) override;
  bool IsEscapeDown() override;
  void Sleep(int milliseconds) override;
  void PumpMessages() override;
  bool QuitRequested() override { return quitRequested; }

  // Runs the action in the first Sleep that reaches the time on the clock.
  void Schedule(std::int64_t atMs, std::function<void()> action);

  // Every character message a live window received, in order.
  std::vector<std::pair<WindowHandle, char16_t>> sentChars;
  std::u16string clipboard;
  ClipboardContents clipboardFormats;  // besides the text
  std::uint32_t clipboardSequence = 0;
  // Reading the clipboard's text throws, as when another program holds it.
  bool clipboardUnreadable = false;
  std::int64_t clockMs = 0;
  int pumps = 0;
  // Set by a test, or by the action run at a pump.
  bool quitRequested = false;
  std::function<void()> onPump;
  // "restore", "sleep <ms>" and "foreground", in the order they happened.
  std::vector<std::string> events;
  WindowHandle foreground = 0;
  // Runs after every sleep: the tests script the host's progress here.
  std::function<void()> afterSleep;
  std::function<bool()> escapeDown;
  // The user's locale collation; exact equality unless a test sets it.
  std::function<bool(std::u16string_view, std::u16string_view)> collation;

 private:
  std::vector<WindowHandle>& Siblings(WindowHandle window);
  bool Alive(WindowHandle window) const;

  std::vector<Window> windows_;  // a handle is its index + 1
  std::vector<std::pair<std::int64_t, std::function<void()>>> scheduled_;
  std::vector<WindowHandle> topLevel_;
};
