#pragma once
// The simulated IJCAD started as a program of its own, for one test.

#include <windows.h>

#include <string>

class FakeIjcadProcess {
 public:
  // Starts fake_ijcad.exe from this program's folder with the arguments and
  // waits until its main window carries its title. Throws when it does not
  // appear within a minute.
  explicit FakeIjcadProcess(const std::wstring& arguments = L"");
  // Closes the program, or ends it if it does not close.
  ~FakeIjcadProcess();
  FakeIjcadProcess(const FakeIjcadProcess&) = delete;
  FakeIjcadProcess& operator=(const FakeIjcadProcess&) = delete;

  DWORD Id() const { return process_.dwProcessId; }
  HWND MainWindow() const { return main_; }
  // True when the program ended within the time.
  bool Ended(DWORD milliseconds) const;

 private:
  PROCESS_INFORMATION process_{};
  HWND main_ = nullptr;
};

// The text of a window of any process.
std::wstring TextOf(HWND window);
