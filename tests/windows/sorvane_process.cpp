/*
 * Gives each test its own folder in the build tree, which Windows reaches through the Z: drive,
 * and runs Sorvane.exe from a copy placed in that folder. TestFolder derives a Unix path and a Z:
 * path from one unique name, and it empties the folder when it is made and when it is destroyed.
 * SorvaneProcess needs a live TestFolder. It copies the program in, writes the font replacements
 * into Wine's registry, starts the copy, and holds its handles and main window until Close or
 * destruction.
 */
#include "tests/windows/sorvane_process.h"

#include <atomic>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <stdexcept>

#include "tests/windows/process_wait.h"
#include "tests/windows/window_probe.h"

namespace {

// Starting a program under Wine on a loaded machine can take long.
constexpr DWORD kStartTimeoutMs = 60000;

// In the build folder, so that Linux programs can read the files too.
std::string UniqueFolderName() {
  // The process id and a per-process count keep names apart between parallel test programs and
  // within one; e.g. process 4120's second folder ends in "4120-2".
  static std::atomic<int> counter{0};
  return std::string(SORVANE_TEST_RUN_DIR) + "/" + std::to_string(GetCurrentProcessId()) + "-" +
         std::to_string(++counter);
}

std::wstring OnDriveZ(const std::string& unixPath) {
  // Each byte becomes one wide unit unchanged, then slashes turn round: "/tmp/run/7" becomes
  // "Z:\tmp\run\7".
  std::wstring path = L"Z:" + std::wstring(unixPath.begin(), unixPath.end());
  for (wchar_t& unit : path) {
    if (unit == L'/') unit = L'\\';
  }
  return path;
}

// The built program, on the Z: drive through which Wine sees the Linux tree.
std::wstring BuiltProgram() { return OnDriveZ(SORVANE_EXE_PATH); }

// Wine has no Windows Japanese faces: the windows' faces are replaced by
// faces of the same widths, as a Japanese system would show them.
void MapJapaneseFaces() {
  HKEY key;
  if (RegCreateKeyExW(HKEY_CURRENT_USER, L"Software\\Wine\\Fonts\\Replacements", 0, nullptr, 0, KEY_SET_VALUE,
                      nullptr, &key, nullptr) != ERROR_SUCCESS) {
    throw std::runtime_error("cannot open Wine's font replacements");
  }
  for (const auto& [face, replacement] : kStandInFaces) {
    RegSetValueExW(key, face, 0, REG_SZ, reinterpret_cast<const BYTE*>(replacement),
                   static_cast<DWORD>((wcslen(replacement) + 1) * sizeof(wchar_t)));
  }
  RegCloseKey(key);
}

}  // namespace

// path_ is built from unixPath_, which works because unixPath_ is declared first and so is
// initialised first.
TestFolder::TestFolder() : unixPath_(UniqueFolderName()), path_(OnDriveZ(unixPath_)) {
  // Clears leftovers from an earlier run that reached the same process id and count.
  std::filesystem::remove_all(path_);
  std::filesystem::create_directories(path_);
}

TestFolder::~TestFolder() {
  std::error_code ignored;
  // The error_code overload, so the destructor cannot throw; on failure the folder stays.
  std::filesystem::remove_all(path_, ignored);
}

bool TestFolder::Has(const std::wstring& name) const { return std::filesystem::exists(Path(name)); }

std::string TestFolder::Read(const std::wstring& name) const {
  std::ifstream file(std::filesystem::path(Path(name)), std::ios::binary);
  // A file that cannot be opened reads as end of input, giving an empty string.
  return {std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
}

void TestFolder::Write(const std::wstring& name, const std::string& bytes) const {
  std::ofstream(std::filesystem::path(Path(name)), std::ios::binary) << bytes;
}

std::wstring FromCodePage932(const std::string& bytes) {
  // One byte gives at most one UTF-16 unit, so the byte count is room enough. The text is then cut
  // to the units written, and it becomes empty when the conversion returns 0.
  std::wstring text(bytes.size(), L'\0');
  text.resize(MultiByteToWideChar(932, 0, bytes.data(), static_cast<int>(bytes.size()), text.data(),
                                  static_cast<int>(text.size())));
  return text;
}

std::string ToCodePage932(const std::wstring& text) {
  // A UTF-16 unit takes at most two bytes in code page 932, so twice the length suffices.
  std::string bytes(text.size() * 2, '\0');
  bytes.resize(WideCharToMultiByte(932, 0, text.data(), static_cast<int>(text.size()), bytes.data(),
                                   static_cast<int>(bytes.size()), nullptr, nullptr));
  return bytes;
}

SorvaneProcess::SorvaneProcess(const TestFolder& folder) {
  const std::wstring program = folder.Path(L"Sorvane.exe");
  // A second start in the same folder runs the copy already there.
  if (!std::filesystem::exists(program)) std::filesystem::copy_file(BuiltProgram(), program);
  MapJapaneseFaces();
  // CreateProcessW may write into the command line, hence a mutable buffer through data().
  std::wstring commandLine = L"\"" + program + L"\"";
  STARTUPINFOW startup{};
  startup.cb = sizeof startup;
  if (!CreateProcessW(program.c_str(), commandLine.data(), nullptr, nullptr, FALSE, 0, nullptr, nullptr, &startup,
                      &process_)) {
    throw std::runtime_error("cannot start Sorvane.exe");
  }
  main_ = WaitForTopLevel(process_.dwProcessId, L"TForm1", kSorvaneTitle, kStartTimeoutMs);
  // A throwing constructor runs no destructor, so the half-started process is ended and its
  // handles closed here.
  if (!main_) {
    TerminateProcess(process_.hProcess, 1);
    CloseHandle(process_.hThread);
    CloseHandle(process_.hProcess);
    throw std::runtime_error("Sorvane.exe did not show its main window");
  }
}

SorvaneProcess::~SorvaneProcess() {
  // The infinite wait lets termination finish before the handles are closed.
  if (!WaitForProcessEnd(process_.hProcess, 0)) TerminateProcess(process_.hProcess, 1);
  WaitForSingleObject(process_.hProcess, INFINITE);
  CloseHandle(process_.hThread);
  CloseHandle(process_.hProcess);
}

bool SorvaneProcess::Close(DWORD milliseconds) {
  PostMessageW(main_, WM_CLOSE, 0, 0);
  return WaitForProcessEnd(process_.hProcess, milliseconds);
}
