#pragma once
// The host link's desktop on Windows: USER for windows and messages (those to
// the host with a time-out), the clipboard, the Escape key state, a sleep
// that answers sent messages and a message pump.

#include <windows.h>

#include "hostlink/desktop.h"

class Win32Desktop final : public Desktop {
 public:
  // Creates the message-only window that owns what this desktop puts on the
  // clipboard. Throws when it cannot.
  Win32Desktop();
  ~Win32Desktop() override;
  Win32Desktop(const Win32Desktop&) = delete;
  Win32Desktop& operator=(const Win32Desktop&) = delete;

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
  // These throw ClipboardError when the clipboard cannot be opened or written.
  std::u16string ClipboardText() override;
  void SetClipboardText(std::u16string_view text) override;
  ClipboardContents SaveClipboard() override;
  void RestoreClipboard(const ClipboardContents& contents) override;
  std::uint32_t ClipboardSequence() override;
  bool IsEscapeDown() override;
  void Sleep(int milliseconds) override;
  void PumpMessages() override;
  bool QuitRequested() override;

 private:
  HWND clipboardOwner_;
  bool quitRequested_ = false;
};
