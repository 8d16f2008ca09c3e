/*
 * Finds another process's windows by enumerating top-level or child windows, handing a search
 * record to a callback through LPARAM, and drives them with sent or posted messages and
 * synthesized keystrokes. The wait functions poll until a deadline and pump this thread's messages
 * between polls. Linux commands run through sh under Wine, and the appearance of their output file
 * marks that they are done.
 */
#include "tests/windows/window_probe.h"

#include <stdexcept>
#include <vector>

#include "tests/windows/fake_ijcad_process.h"
#include "tests/windows/process_wait.h"

namespace {

// Interval between polls. The deadline is checked only after each search, so a wait can run past
// its time by about this much plus one enumeration.
constexpr DWORD kPollMs = 50;

// Search state for MatchChild. A non-null place selects matching by position; otherwise the
// child's text is matched.
struct ChildSearch {
  HWND parent;
  const wchar_t* className;
  const Place* place;
  std::wstring_view text;
  HWND found = nullptr;
};

// Class names compare as Windows compares them, ignoring case.
bool SameClass(HWND window, const wchar_t* className) {
  const std::wstring name = ClassOf(window);
  return CompareStringOrdinal(name.c_str(), -1, className, -1, TRUE) == CSTR_EQUAL;
}

// EnumChildWindows also visits grandchildren, so the GetParent test keeps only direct children.
// Returning FALSE stops the enumeration at the first match.
BOOL CALLBACK MatchChild(HWND child, LPARAM context) {
  auto& search = *reinterpret_cast<ChildSearch*>(context);
  if (GetParent(child) != search.parent || !SameClass(child, search.className)) return TRUE;
  if (search.place ? PlaceIn(search.parent, child) != *search.place : TextOf(child) != search.text) return TRUE;
  search.found = child;
  return FALSE;
}

// When anyTitle is set the title is not compared. A null className skips the class test.
struct TopLevelSearch {
  DWORD process;
  const wchar_t* className;
  std::wstring_view title;
  bool anyTitle = false;
  HWND found = nullptr;
};

// Windows of other processes and hidden windows are passed over before their text or class is
// read.
BOOL CALLBACK MatchTopLevel(HWND window, LPARAM context) {
  auto& search = *reinterpret_cast<TopLevelSearch*>(context);
  DWORD process = 0;
  GetWindowThreadProcessId(window, &process);
  if (process != search.process || !IsWindowVisible(window)) return TRUE;
  if (!search.anyTitle && TextOf(window) != search.title) return TRUE;
  if (search.className && !SameClass(window, search.className)) return TRUE;
  search.found = window;
  return FALSE;
}

// The title must match exactly. WaitForClass builds its own search so that the title is ignored.
HWND FindTopLevel(DWORD process, const wchar_t* className, std::wstring_view title) {
  TopLevelSearch search{process, className, title};
  EnumWindows(MatchTopLevel, reinterpret_cast<LPARAM>(&search));
  return search.found;
}

// Lets this thread answer messages while it waits.
void Pause() {
  MSG message;
  while (PeekMessageW(&message, nullptr, 0, 0, PM_REMOVE)) DispatchMessageW(&message);
  Sleep(kPollMs);
}

}  // namespace

std::wstring ClassOf(HWND window) {
  wchar_t name[256];
  // GetClassNameW returns the units copied without the terminator, or 0 on failure, which gives an
  // empty string.
  const int units = GetClassNameW(window, name, 256);
  return std::wstring(name, units);
}

std::wstring ControlText(HWND control) {
  // One extra unit holds the terminator, which WM_GETTEXT counts in its buffer size. Returning
  // text.data() stops at the first null, so a shorter reply is trimmed.
  const LRESULT units = SendMessageW(control, WM_GETTEXTLENGTH, 0, 0);
  std::vector<wchar_t> text(units + 1, L'\0');
  SendMessageW(control, WM_GETTEXT, text.size(), reinterpret_cast<LPARAM>(text.data()));
  return text.data();
}

Place PlaceIn(HWND parent, HWND child) {
  RECT rect;
  GetWindowRect(child, &rect);
  // Both corners are mapped from screen to parent client coordinates. For example, a child at
  // screen (110, 220)-(190, 245) under a client origin at (100, 200) gives 10, 20, 80, 25.
  MapWindowPoints(HWND_DESKTOP, parent, reinterpret_cast<POINT*>(&rect), 2);
  return {rect.left, rect.top, rect.right - rect.left, rect.bottom - rect.top};
}

void PrintTo(const Place& place, std::ostream* out) {
  *out << place.left << ", " << place.top << ", " << place.width << " x " << place.height;
}

HWND ChildAt(HWND parent, const wchar_t* className, const Place& place) {
  ChildSearch search{parent, className, &place, {}};
  EnumChildWindows(parent, MatchChild, reinterpret_cast<LPARAM>(&search));
  return search.found;
}

HWND ChildWithText(HWND parent, const wchar_t* className, std::wstring_view text) {
  ChildSearch search{parent, className, nullptr, text};
  EnumChildWindows(parent, MatchChild, reinterpret_cast<LPARAM>(&search));
  return search.found;
}

HWND WaitForTopLevel(DWORD process, const wchar_t* className, std::wstring_view title, DWORD milliseconds) {
  // GetTickCount64 does not wrap, so comparing against this deadline stays valid however long the
  // machine has been up.
  const ULONGLONG deadline = GetTickCount64() + milliseconds;
  for (;;) {
    if (HWND found = FindTopLevel(process, className, title)) return found;
    if (GetTickCount64() > deadline) return nullptr;
    Pause();
  }
}

HWND WaitForClass(DWORD process, const wchar_t* className, DWORD milliseconds) {
  const ULONGLONG deadline = GetTickCount64() + milliseconds;
  for (;;) {
    TopLevelSearch search{process, className, {}, true};
    EnumWindows(MatchTopLevel, reinterpret_cast<LPARAM>(&search));
    if (search.found) return search.found;
    if (GetTickCount64() > deadline) return nullptr;
    Pause();
  }
}

bool WaitUntilGone(DWORD process, const wchar_t* className, std::wstring_view title, DWORD milliseconds) {
  const ULONGLONG deadline = GetTickCount64() + milliseconds;
  // If the window is already gone, this returns true at once without pausing.
  while (FindTopLevel(process, className, title)) {
    if (GetTickCount64() > deadline) return false;
    Pause();
  }
  return true;
}

void Click(HWND button) { SendMessageW(button, BM_CLICK, 0, 0); }

void ClickLater(HWND button) { PostMessageW(button, BM_CLICK, 0, 0); }

void TypeCharacters(HWND control, std::wstring_view text) {
  // An lParam of 1 gives each character a repeat count of one.
  for (const wchar_t unit : text) SendMessageW(control, WM_CHAR, unit, 1);
}

std::wstring MessageBoxText(HWND box) { return TextOf(GetDlgItem(box, 0xFFFF)); }

// Wine starts a Linux program as it starts a Windows one, by its path on the
// Z: drive, which maps the Linux root; but its process handle does not follow
// the program. The output goes to another name, is renamed when complete, and
// the file is waited for.
void RunOnLinux(const std::wstring& command, const std::string& unixOutput) {
  // Each byte is widened to one unit, so only single-byte characters in the path come through
  // unchanged.
  const std::wstring output(unixOutput.begin(), unixOutput.end());
  const std::wstring windowsOutput = L"Z:" + output;
  // A stale file from an earlier run would otherwise end the wait at once.
  DeleteFileW(windowsOutput.c_str());
  // The final name appears only through mv after the command succeeds. A failing command therefore
  // leaves no file, and the wait ends by throwing.
  std::wstring commandLine =
      L"sh -c \"{ " + command + L"; } > '" + output + L".part' && mv '" + output + L".part' '" + output + L"'\"";
  STARTUPINFOW startup{};
  startup.cb = sizeof startup;
  PROCESS_INFORMATION process{};
  if (!CreateProcessW(L"Z:\\bin\\sh", commandLine.data(), nullptr, nullptr, FALSE, 0, nullptr, nullptr, &startup,
                      &process)) {
    throw std::runtime_error("cannot start a Linux command");
  }
  CloseHandle(process.hThread);
  CloseHandle(process.hProcess);
  // The limit is a fixed sixty seconds, whatever the command.
  const ULONGLONG deadline = GetTickCount64() + 60000;
  while (GetFileAttributesW(windowsOutput.c_str()) == INVALID_FILE_ATTRIBUTES) {
    if (GetTickCount64() > deadline) throw std::runtime_error("a Linux command gave no output");
    Pause();
  }
}

bool PressKey(WORD key, WORD heldKey) {
  std::vector<INPUT> inputs;
  auto add = [&](WORD code, DWORD flags) {
    INPUT input{};
    input.type = INPUT_KEYBOARD;
    input.ki.wVk = code;
    input.ki.dwFlags = flags;
    inputs.push_back(input);
  };
  // Events go held key down, key down, key up, held key up. That makes four events with a held
  // key, or two without one.
  if (heldKey != 0) add(heldKey, 0);
  add(key, 0);
  add(key, KEYEVENTF_KEYUP);
  if (heldKey != 0) add(heldKey, KEYEVENTF_KEYUP);
  // SendInput returns how many events it inserted, so a short count means part of the input was
  // blocked.
  return SendInput(static_cast<UINT>(inputs.size()), inputs.data(), sizeof(INPUT)) == inputs.size();
}

// import writes the PNG to standard output, which RunOnLinux captures into the path.
void TakeScreenshot(const std::string& unixPath) { RunOnLinux(L"import -window root png:-", unixPath); }
