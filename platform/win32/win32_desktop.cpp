#include "platform/win32/win32_desktop.h"

#include <cwchar>
#include <exception>
#include <memory>
#include <stdexcept>
#include <vector>

#include "platform/win32/clipboard.h"
#include "platform/win32/clipboard_contents.h"
#include "platform/win32/sent_message_wait.h"
#include "platform/win32/win32_text.h"

namespace {

HWND AsHwnd(WindowHandle window) { return reinterpret_cast<HWND>(window); }
WindowHandle AsHandle(HWND window) { return reinterpret_cast<WindowHandle>(window); }

// EnumWindows runs the visitor from system code, which an exception must not
// cross: it is kept and thrown again once the enumeration has stopped.
struct Enumeration {
  const std::function<bool(WindowHandle)>& visit;
  std::exception_ptr error;
};

BOOL CALLBACK VisitTopLevel(HWND window, LPARAM context) {
  auto& enumeration = *reinterpret_cast<Enumeration*>(context);
  try {
    return enumeration.visit(AsHandle(window)) ? TRUE : FALSE;
  } catch (...) {
    enumeration.error = std::current_exception();
    return FALSE;
  }
}

// How long the host may take to answer a message before it counts as hung;
// a thread that has not taken messages for some seconds fails at once.
constexpr UINT kAnswerMilliseconds = 1000;

// The window's answer to the message, or 0 when the window is dead, hung or
// too slow. The host is another process: the system copies a text back only
// with the answer, so a late answer never writes into a freed buffer.
LRESULT SendBounded(WindowHandle window, UINT message, WPARAM wParam, LPARAM lParam) {
  DWORD_PTR answer = 0;
  if (!SendMessageTimeoutW(AsHwnd(window), message, wParam, lParam, SMTO_NORMAL | SMTO_ABORTIFHUNG,
                           kAnswerMilliseconds, &answer)) {
    return 0;
  }
  return static_cast<LRESULT>(answer);
}

OwnedGlobal GlobalText(std::u16string_view text) {
  const std::u16string terminated(text);
  return GlobalCopy(terminated.c_str(), (terminated.size() + 1) * sizeof(char16_t));
}

// Input meant for a window that takes none while a command runs. Moves and
// clicks outside client areas stay: the window can still be moved.
bool IsUserInput(const MSG& message) {
  const UINT id = message.message;
  return (id >= WM_KEYFIRST && id <= WM_KEYLAST) || (id >= WM_MOUSEFIRST && id <= WM_MOUSELAST) || id == BM_CLICK;
}

}  // namespace

Win32Desktop::Win32Desktop()
    : clipboardOwner_(CreateWindowExW(0, L"STATIC", L"", 0, 0, 0, 0, 0, HWND_MESSAGE, nullptr,
                                      GetModuleHandleW(nullptr), nullptr)) {
  if (!clipboardOwner_) throw std::runtime_error("Cannot create the clipboard owner window");
}

Win32Desktop::~Win32Desktop() { DestroyWindow(clipboardOwner_); }

void Win32Desktop::EnumTopLevelWindows(const std::function<bool(WindowHandle)>& visit) {
  Enumeration enumeration{visit, nullptr};
  EnumWindows(VisitTopLevel, reinterpret_cast<LPARAM>(&enumeration));
  if (enumeration.error) std::rethrow_exception(enumeration.error);
}

std::u16string Win32Desktop::WindowTitle(WindowHandle window) {
  wchar_t buffer[kWindowTextBufferUnits];
  const int units = GetWindowTextW(AsHwnd(window), buffer, kWindowTextBufferUnits);
  return FromWide(buffer, units > 0 ? units : 0);
}

std::u16string Win32Desktop::WindowClass(WindowHandle window) {
  wchar_t buffer[kWindowTextBufferUnits];
  const int units = GetClassNameW(AsHwnd(window), buffer, kWindowTextBufferUnits);
  return FromWide(buffer, units > 0 ? units : 0);
}

std::uint32_t Win32Desktop::WindowProcess(WindowHandle window) {
  DWORD process = 0;
  GetWindowThreadProcessId(AsHwnd(window), &process);
  return process;
}

WindowHandle Win32Desktop::FirstChild(WindowHandle window) {
  return window ? AsHandle(GetWindow(AsHwnd(window), GW_CHILD)) : 0;
}

WindowHandle Win32Desktop::NextSibling(WindowHandle window) {
  return window ? AsHandle(GetWindow(AsHwnd(window), GW_HWNDNEXT)) : 0;
}

WindowHandle Win32Desktop::ChildByName(WindowHandle parent, std::u16string_view name) {
  const std::u16string terminated(name);
  return AsHandle(FindWindowExW(AsHwnd(parent), nullptr, nullptr, AsWide(terminated)));
}

bool Win32Desktop::IsWindow(WindowHandle window) { return ::IsWindow(AsHwnd(window)); }

bool Win32Desktop::CollatesEqual(std::u16string_view a, std::u16string_view b) {
  const std::u16string left(a), right(b);
  return CompareStringW(LOCALE_USER_DEFAULT, 0, AsWide(left), static_cast<int>(left.size()), AsWide(right),
                        static_cast<int>(right.size())) == CSTR_EQUAL;
}

std::intptr_t Win32Desktop::SendGetTextLength(WindowHandle window) {
  return SendBounded(window, WM_GETTEXTLENGTH, 0, 0);
}

std::u16string Win32Desktop::SendGetText(WindowHandle window, std::size_t bufferUnits) {
  std::vector<wchar_t> buffer(bufferUnits + 1, L'\0');
  SendBounded(window, WM_GETTEXT, bufferUnits, reinterpret_cast<LPARAM>(buffer.data()));
  return FromWide(buffer.data(), std::wcslen(buffer.data()));
}

void Win32Desktop::SendChar(WindowHandle window, char16_t unit) { SendBounded(window, WM_CHAR, unit, 0); }

bool Win32Desktop::IsMinimized(WindowHandle window) { return IsIconic(AsHwnd(window)); }

void Win32Desktop::Restore(WindowHandle window) { OpenIcon(AsHwnd(window)); }

void Win32Desktop::BringToForeground(WindowHandle window) { SetForegroundWindow(AsHwnd(window)); }

std::u16string Win32Desktop::ClipboardText() {
  OpenedClipboard clipboard(clipboardOwner_);
  const HANDLE data = GetClipboardData(CF_UNICODETEXT);
  if (!data) return {};
  const LockedGlobal text(data);
  const auto* units = static_cast<const wchar_t*>(text.Data());
  if (!units) return {};
  return FromWide(units, wcsnlen(units, text.Bytes() / sizeof(wchar_t)));
}

void Win32Desktop::SetClipboardText(std::u16string_view text) {
  OwnedGlobal memory = GlobalText(text);
  OpenedClipboard clipboard(clipboardOwner_);
  if (!EmptyClipboard()) throw ClipboardError("Cannot empty the clipboard");
  if (!SetClipboardData(CF_UNICODETEXT, memory.get())) throw ClipboardError("Cannot set the clipboard text");
  memory.release();  // the clipboard owns it now
}

std::uint32_t Win32Desktop::ClipboardSequence() { return GetClipboardSequenceNumber(); }

ClipboardContents Win32Desktop::SaveClipboard() {
  OpenedClipboard clipboard(clipboardOwner_);
  return CopyClipboardContents();
}

void Win32Desktop::RestoreClipboard(const ClipboardContents& contents) {
  OpenedClipboard clipboard(clipboardOwner_);
  if (!EmptyClipboard()) throw ClipboardError("Cannot empty the clipboard");
  PlaceClipboardContents(contents);
}

bool Win32Desktop::IsEscapeDown() { return (GetAsyncKeyState(VK_ESCAPE) & 0x8000) != 0; }

void Win32Desktop::Sleep(int milliseconds) { WaitAnsweringSentMessages(static_cast<DWORD>(milliseconds)); }

void Win32Desktop::PumpMessages() {
  MSG message;
  while (PeekMessageW(&message, nullptr, 0, 0, PM_REMOVE)) {
    if (message.message == WM_QUIT) {
      // Noted for the waits, and left for the application's own message loop
      // to end on.
      quitRequested_ = true;
      PostQuitMessage(static_cast<int>(message.wParam));
      return;
    }
    if (IsUserInput(message)) continue;
    TranslateMessage(&message);
    DispatchMessageW(&message);
  }
}

bool Win32Desktop::QuitRequested() { return quitRequested_; }
