#include "platform/win32/win32_desktop.h"

#include <cwchar>
#include <exception>
#include <memory>
#include <stdexcept>
#include <vector>

#include "platform/win32/clipboard.h"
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

// A global memory block locked for reading, unlocked on every path.
class LockedGlobal {
 public:
  explicit LockedGlobal(HANDLE memory) : memory_(memory), data_(GlobalLock(memory)) {}
  ~LockedGlobal() {
    if (data_) GlobalUnlock(memory_);
  }
  LockedGlobal(const LockedGlobal&) = delete;
  LockedGlobal& operator=(const LockedGlobal&) = delete;
  const wchar_t* Text() const { return static_cast<const wchar_t*>(data_); }
  std::size_t Units() const { return GlobalSize(memory_) / sizeof(wchar_t); }

 private:
  HANDLE memory_;
  void* data_;
};

struct GlobalFreer {
  void operator()(void* memory) const { GlobalFree(memory); }
};
using OwnedGlobal = std::unique_ptr<void, GlobalFreer>;

OwnedGlobal GlobalText(std::u16string_view text) {
  OwnedGlobal memory(GlobalAlloc(GMEM_MOVEABLE, (text.size() + 1) * sizeof(wchar_t)));
  if (!memory) throw ClipboardError("Out of memory for the clipboard text");
  auto* units = static_cast<char16_t*>(GlobalLock(memory.get()));
  if (!units) throw ClipboardError("Cannot lock the clipboard text");
  text.copy(units, text.size());
  units[text.size()] = u'\0';
  GlobalUnlock(memory.get());
  return memory;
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
  return SendMessageW(AsHwnd(window), WM_GETTEXTLENGTH, 0, 0);
}

std::u16string Win32Desktop::SendGetText(WindowHandle window, std::size_t bufferUnits) {
  std::vector<wchar_t> buffer(bufferUnits + 1, L'\0');
  SendMessageW(AsHwnd(window), WM_GETTEXT, bufferUnits, reinterpret_cast<LPARAM>(buffer.data()));
  return FromWide(buffer.data(), std::wcslen(buffer.data()));
}

void Win32Desktop::SendChar(WindowHandle window, char16_t unit) {
  SendMessageW(AsHwnd(window), WM_CHAR, unit, 0);
}

bool Win32Desktop::IsMinimized(WindowHandle window) { return IsIconic(AsHwnd(window)); }

void Win32Desktop::Restore(WindowHandle window) { OpenIcon(AsHwnd(window)); }

void Win32Desktop::BringToForeground(WindowHandle window) { SetForegroundWindow(AsHwnd(window)); }

std::u16string Win32Desktop::ClipboardText() {
  OpenedClipboard clipboard(clipboardOwner_);
  const HANDLE data = GetClipboardData(CF_UNICODETEXT);
  if (!data) return {};
  const LockedGlobal text(data);
  if (!text.Text()) return {};
  return FromWide(text.Text(), wcsnlen(text.Text(), text.Units()));
}

void Win32Desktop::SetClipboardText(std::u16string_view text) {
  OwnedGlobal memory = GlobalText(text);
  OpenedClipboard clipboard(clipboardOwner_);
  if (!EmptyClipboard()) throw ClipboardError("Cannot empty the clipboard");
  if (!SetClipboardData(CF_UNICODETEXT, memory.get())) throw ClipboardError("Cannot set the clipboard text");
  memory.release();  // the clipboard owns it now
}

std::uint32_t Win32Desktop::ClipboardSequence() { return GetClipboardSequenceNumber(); }

bool Win32Desktop::IsEscapeDown() { return (GetAsyncKeyState(VK_ESCAPE) & 0x8000) != 0; }

void Win32Desktop::Sleep(int milliseconds) { ::Sleep(static_cast<DWORD>(milliseconds)); }

void Win32Desktop::PumpMessages() {
  MSG message;
  while (PeekMessageW(&message, nullptr, 0, 0, PM_REMOVE)) {
    if (message.message == WM_QUIT) {
      // Left for the application's own message loop to end on.
      PostQuitMessage(static_cast<int>(message.wParam));
      return;
    }
    TranslateMessage(&message);
    DispatchMessageW(&message);
  }
}
