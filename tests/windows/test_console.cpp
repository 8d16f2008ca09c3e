/*
 * Gives the test a fresh console and reads back what the commands it starts print there. The
 * constructor leaves any current console, makes a new one, and keeps control events from ending
 * the test. It then opens an inheritable screen handle. The destructor undoes these steps in
 * reverse.
 */
#include "tests/windows/test_console.h"

#include <stdexcept>

#include "tests/windows/command_process.h"

namespace {

// Control events sent to the whole console reach this program too: it lives on.
BOOL WINAPI KeepRunning(DWORD) { return TRUE; }

}  // namespace

TestConsole::TestConsole() {
  FreeConsole();
  if (!AllocConsole()) throw std::runtime_error("cannot make a console");
  SetConsoleCtrlHandler(KeepRunning, TRUE);
  screen_ = CreateFileW(L"CONOUT$", GENERIC_READ | GENERIC_WRITE, FILE_SHARE_READ | FILE_SHARE_WRITE, Inheritable(),
                        OPEN_EXISTING, 0, nullptr);
  if (screen_ == INVALID_HANDLE_VALUE) throw std::runtime_error("cannot open the console's screen");
}

TestConsole::~TestConsole() {
  CloseHandle(screen_);
  SetConsoleCtrlHandler(KeepRunning, FALSE);
  FreeConsole();
}

std::wstring TestConsole::Text() const {
  CONSOLE_SCREEN_BUFFER_INFO screen{};
  if (!GetConsoleScreenBufferInfo(screen_, &screen)) return L"";
  std::wstring text;
  for (SHORT row = 0; row <= screen.dwCursorPosition.Y; ++row) {
    std::wstring line(static_cast<std::size_t>(screen.dwSize.X), L' ');
    DWORD read = 0;
    ReadConsoleOutputCharacterW(screen_, line.data(), static_cast<DWORD>(line.size()), COORD{0, row}, &read);
    line.resize(read);
    // For an all-blank row, npos + 1 wraps to 0 and the row becomes empty.
    line.erase(line.find_last_not_of(L' ') + 1);
    if (row > 0) text += L'\n';
    text += line;
  }
  return text;
}
