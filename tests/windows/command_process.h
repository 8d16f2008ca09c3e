#pragma once
// The built command, sorvane.exe, started by a test with its standard error
// where the test puts it.

#include <windows.h>

#include <string>

class CommandProcess {
 public:
  // Starts the command with the arguments (the command line after the
  // program's name); its standard output and error go to `standardError`, an
  // inheritable handle. Throws std::runtime_error when it cannot start.
  CommandProcess(const std::wstring& arguments, HANDLE standardError);
  // Ends the command if it still runs.
  ~CommandProcess();
  CommandProcess(const CommandProcess&) = delete;
  CommandProcess& operator=(const CommandProcess&) = delete;

  HANDLE Handle() const { return process_.hProcess; }
  bool Running() const { return WaitForSingleObject(process_.hProcess, 0) == WAIT_TIMEOUT; }
  // True when the command ended within the time.
  bool WaitForEnd(DWORD milliseconds) const;

 private:
  PROCESS_INFORMATION process_{};
};

// An IPA face's file as Wine's drive Z: shows it, for --font-file.
inline constexpr wchar_t kIpaMinchoFile[] = L"Z:/usr/share/fonts/opentype/ipafont-mincho/ipam.ttf";

// Security attributes that make a new handle inheritable.
SECURITY_ATTRIBUTES* Inheritable();
