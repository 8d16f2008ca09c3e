/*
 * Starts the built command as a child process, with its standard output and error on a handle the
 * test gives, and ends it when the object is destroyed. The PROCESS_INFORMATION kept here is what
 * Running, WaitForEnd and the destructor all wait on.
 */
#include "tests/windows/command_process.h"

#include <stdexcept>

namespace {

// The built program, on the Z: drive through which Wine sees the Linux tree.
std::wstring BuiltCommand() {
  // The build supplies a Unix path. For example, "/build/sorvane.exe" becomes
  // "Z:\build\sorvane.exe".
  const std::string unixPath = SORVANE_COMMAND_PATH;
  std::wstring path = L"Z:" + std::wstring(unixPath.begin(), unixPath.end());
  for (wchar_t& unit : path) {
    if (unit == L'/') unit = L'\\';
  }
  return path;
}

}  // namespace

SECURITY_ATTRIBUTES* Inheritable() {
  static SECURITY_ATTRIBUTES attributes{sizeof(SECURITY_ATTRIBUTES), nullptr, TRUE};
  return &attributes;
}

CommandProcess::CommandProcess(const std::wstring& arguments, HANDLE standardError) {
  const std::wstring program = BuiltCommand();
  // The quotes keep a program path that has blanks as one argument. CreateProcessW needs a
  // writable command line, hence `data()`.
  std::wstring commandLine = L"\"" + program + L"\" " + arguments;
  STARTUPINFOW startup{};
  startup.cb = sizeof startup;
  startup.dwFlags = STARTF_USESTDHANDLES;
  startup.hStdInput = nullptr;
  startup.hStdOutput = standardError;
  startup.hStdError = standardError;
  // Handle inheritance must be on, or the child would not receive the test's handle.
  if (!CreateProcessW(program.c_str(), commandLine.data(), nullptr, nullptr, TRUE, 0, nullptr, nullptr, &startup,
                      &process_)) {
    throw std::runtime_error("cannot start sorvane.exe");
  }
}

CommandProcess::~CommandProcess() {
  // The destructor waits after terminating so the handles are closed only once the process has
  // ended.
  if (Running()) TerminateProcess(process_.hProcess, 1);
  WaitForSingleObject(process_.hProcess, INFINITE);
  CloseHandle(process_.hThread);
  CloseHandle(process_.hProcess);
}

bool CommandProcess::WaitForEnd(DWORD milliseconds) const {
  return WaitForSingleObject(process_.hProcess, milliseconds) == WAIT_OBJECT_0;
}
