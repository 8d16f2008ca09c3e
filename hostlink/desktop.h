#pragma once
// The window system as the host link sees it: the few USER and clipboard calls
// it makes, and nothing else. The Win32 build implements it on USER; the tests
// implement it with a simulated desktop.

#include <cstddef>
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

// A window handle as a plain number; 0 is the null window.
using WindowHandle = std::uintptr_t;

// Window titles and class names are read into buffers of this many UTF-16
// units, so at most one less is read.
inline constexpr std::size_t kWindowTextBufferUnits = 256;

// One format of the clipboard's contents, its data copied out.
struct ClipboardFormat {
  std::uint32_t format = 0;
  std::vector<std::byte> data;
  friend bool operator==(const ClipboardFormat&, const ClipboardFormat&) = default;
};
using ClipboardContents = std::vector<ClipboardFormat>;

class Desktop {
 public:
  virtual ~Desktop() = default;

  // Calls visit once per top-level window, top of the Z order first, hidden
  // windows included, until visit returns false.
  virtual void EnumTopLevelWindows(const std::function<bool(WindowHandle)>& visit) = 0;
  // Title and class name read into kWindowTextBufferUnits-unit buffers; empty
  // for a dead window.
  virtual std::u16string WindowTitle(WindowHandle window) = 0;
  virtual std::u16string WindowClass(WindowHandle window) = 0;
  // The process that owns the window; 0 for a dead window.
  virtual std::uint32_t WindowProcess(WindowHandle window) = 0;
  // The child at the top of the window's Z order, and the window below this
  // one among its siblings; 0 when there is none.
  virtual WindowHandle FirstChild(WindowHandle window) = 0;
  virtual WindowHandle NextSibling(WindowHandle window) = 0;
  // A direct child of parent with exactly this window text, any class; with
  // parent 0, a top-level window of that text. 0 when there is none.
  virtual WindowHandle ChildByName(WindowHandle parent, std::u16string_view name) = 0;
  virtual bool IsWindow(WindowHandle window) = 0;
  // True when the two texts are equal under the user's default locale
  // collation with case distinguished.
  virtual bool CollatesEqual(std::u16string_view a, std::u16string_view b) = 0;

  // The three messages wait a bounded time for the window's answer: a window
  // whose thread hangs or does not answer in time counts as one without text.
  // WM_GETTEXTLENGTH; 0 for a null, dead or hung window.
  virtual std::intptr_t SendGetTextLength(WindowHandle window) = 0;
  // WM_GETTEXT into a buffer of bufferUnits units; the text up to its zero,
  // empty for a null, dead or hung window.
  virtual std::u16string SendGetText(WindowHandle window, std::size_t bufferUnits) = 0;
  // WM_CHAR with the unit as wParam and lParam 0; returns once it is handled,
  // or once the time is up (a slow window still gets it later, a hung one not).
  virtual void SendChar(WindowHandle window, char16_t unit) = 0;

  virtual bool IsMinimized(WindowHandle window) = 0;
  virtual void Restore(WindowHandle window) = 0;
  virtual void BringToForeground(WindowHandle window) = 0;

  // The clipboard's Unicode text; empty when it holds none.
  virtual std::u16string ClipboardText() = 0;
  // Empties the clipboard and places the text (an empty text included).
  virtual void SetClipboardText(std::u16string_view text) = 0;
  // A number that changes whenever anyone writes the clipboard.
  virtual std::uint32_t ClipboardSequence() = 0;
  // A copy of every format on the clipboard whose data can be copied; formats
  // that another program renders only on request may be left out.
  virtual ClipboardContents SaveClipboard() = 0;
  // Empties the clipboard and places the saved formats on it again.
  virtual void RestoreClipboard(const ClipboardContents& contents) = 0;

  virtual bool IsEscapeDown() = 0;
  // Waits the time. What other programs send to the tool's windows meanwhile
  // is answered at once, so that no program waiting on the tool is held up
  // (the clipboard's next writer waits for its owner); posted messages wait
  // for PumpMessages.
  virtual void Sleep(int milliseconds) = 0;
  // Lets the tool's own windows handle their pending messages. Pumping
  // happens only while a command keeps the window busy, so the user's input
  // met here (keys, mouse buttons and moves over a window's client area, a
  // button's simulated click) is dropped, never kept for when the window
  // takes input again.
  virtual void PumpMessages() = 0;
  // True once pumping met a request to quit (the tool's window closed or the
  // system asked it to quit); stays true. The request is kept for the
  // application's own message loop.
  virtual bool QuitRequested() = 0;
};
