/*
 * Starts fake_ijcad.exe from the test program's folder and polls the top-level windows until one
 * owned by that process carries the main title. If the process ends first, or a minute passes, it
 * throws. A failed constructor terminates the child and closes both handles before rethrowing,
 * since the destructor will not run. The destructor asks the window to close with WM_CLOSE, waits
 * up to twenty seconds, then terminates the process.
 */
#include "tests/windows/fake_ijcad_process.h"

#include <stdexcept>
#include <vector>

#include "tests/windows/process_wait.h"

namespace {

// Compared whole in MatchMainWindow, so a window whose title only starts with this does not count.
constexpr wchar_t kMainTitle[] = L"IJCAD 2024 - [Drawing1.dwg]";
// Starting a program under Wine on a loaded machine can take long.
constexpr ULONGLONG kStartTimeoutMs = 60000;

std::wstring ProgramFolder() {
  wchar_t path[MAX_PATH];
  const DWORD length = GetModuleFileNameW(nullptr, path, MAX_PATH);
  std::wstring folder(path, length);
  // Keeps the trailing separator. With no separator, npos + 1 wraps to 0 and the folder is empty.
  return folder.substr(0, folder.find_last_of(L"\\/") + 1);
}

struct WindowSearch {
  DWORD process;
  HWND found = nullptr;
};

BOOL CALLBACK MatchMainWindow(HWND window, LPARAM context) {
  auto& search = *reinterpret_cast<WindowSearch*>(context);
  DWORD process = 0;
  GetWindowThreadProcessId(window, &process);
  // Returning TRUE continues the enumeration; FALSE stops it at the first match.
  if (process != search.process || TextOf(window) != kMainTitle) return TRUE;
  search.found = window;
  return FALSE;
}

HWND WaitForMainWindow(const PROCESS_INFORMATION& process) {
  const ULONGLONG deadline = GetTickCount64() + kStartTimeoutMs;
  while (GetTickCount64() < deadline) {
    WindowSearch search{process.dwProcessId};
    EnumWindows(MatchMainWindow, reinterpret_cast<LPARAM>(&search));
    if (search.found) return search.found;
    // Also paces the polling at 50 ms, and stops waiting at once if the child has already exited.
    if (WaitForProcessEnd(process.hProcess, 50)) break;
  }
  throw std::runtime_error("the simulated IJCAD did not show its main window");
}

}  // namespace

std::wstring TextOf(HWND window) {
  // One more than the length, for the terminating null; a window with no text yields an empty
  // string.
  std::vector<wchar_t> text(GetWindowTextLengthW(window) + 1, L'\0');
  GetWindowTextW(window, text.data(), static_cast<int>(text.size()));
  return text.data();
}

FakeIjcadProcess::FakeIjcadProcess(const std::wstring& arguments) {
  const std::wstring program = ProgramFolder() + L"fake_ijcad.exe";
  // The program path is quoted so a folder containing blanks stays a single first argument.
  std::wstring commandLine = L"\"" + program + L"\" " + arguments;
  STARTUPINFOW startup{};
  startup.cb = sizeof startup;
  if (!CreateProcessW(program.c_str(), commandLine.data(), nullptr, nullptr, FALSE, 0, nullptr, nullptr,
                      &startup, &process_)) {
    throw std::runtime_error("cannot start fake_ijcad.exe");
  }
  try {
    main_ = WaitForMainWindow(process_);
  } catch (...) {
    TerminateProcess(process_.hProcess, 1);
    CloseHandle(process_.hThread);
    CloseHandle(process_.hProcess);
    throw;
  }
}

FakeIjcadProcess::~FakeIjcadProcess() {
  // Ended(0) only polls, so WM_CLOSE is posted just while the process still runs.
  if (!Ended(0)) PostMessageW(main_, WM_CLOSE, 0, 0);
  if (!Ended(20000)) TerminateProcess(process_.hProcess, 1);
  // Handles are closed only after the process has really ended.
  WaitForSingleObject(process_.hProcess, INFINITE);
  CloseHandle(process_.hThread);
  CloseHandle(process_.hProcess);
}

bool FakeIjcadProcess::Ended(DWORD milliseconds) const { return WaitForProcessEnd(process_.hProcess, milliseconds); }
