#pragma once
// Looking at and driving the windows of another program from outside, the
// way a user would: by caption, by place, by clicks and typed characters.

#include <windows.h>

#include <ostream>
#include <string>
#include <string_view>

std::wstring ClassOf(HWND window);
// The text as the control itself gives it (WM_GETTEXT): GetWindowText does not
// ask a control of another process, and an edit keeps its text to itself.
std::wstring ControlText(HWND control);

// A window's place as left, top, width, height in its parent's client area.
struct Place {
  int left, top, width, height;
  bool operator==(const Place&) const = default;
};
Place PlaceIn(HWND parent, HWND child);
void PrintTo(const Place& place, std::ostream* out);

// The child of the class at exactly that place; nullptr when there is none.
HWND ChildAt(HWND parent, const wchar_t* className, const Place& place);
// The first child of the class with that text; nullptr when there is none.
HWND ChildWithText(HWND parent, const wchar_t* className, std::wstring_view text);

// The process's visible top-level window of the class (any class for
// nullptr) with the title, waited for up to the time; nullptr when none came.
HWND WaitForTopLevel(DWORD process, const wchar_t* className, std::wstring_view title, DWORD milliseconds = 20000);
// The process's first visible top-level window of the class, whatever its
// title, waited for up to the time; nullptr when none came.
HWND WaitForClass(DWORD process, const wchar_t* className, DWORD milliseconds = 20000);
// True when no such window is shown any more within the time.
bool WaitUntilGone(DWORD process, const wchar_t* className, std::wstring_view title, DWORD milliseconds = 20000);

// A click on a button or check box, handled when this returns.
void Click(HWND button);
// A click that may open a modal window: posted, so this returns at once.
void ClickLater(HWND button);
// Each unit as WM_CHAR, handled when this returns.
void TypeCharacters(HWND control, std::wstring_view text);

// A key pressed and let go, with `heldKey` (Shift, Ctrl) held down around it
// unless 0, as the user types it into the window in front; false when the
// input was not all sent.
bool PressKey(WORD key, WORD heldKey = 0);

// The text of a message box: its static control with identifier 0xFFFF.
std::wstring MessageBoxText(HWND box);

// Runs a shell command on the Linux side and waits until its standard output
// is complete in the file.
void RunOnLinux(const std::wstring& command, const std::string& unixOutput);
// A PNG of the whole screen, written by ImageMagick's import on the Linux side.
void TakeScreenshot(const std::string& unixPath);
