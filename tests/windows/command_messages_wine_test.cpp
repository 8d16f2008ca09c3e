// The command's messages with Japanese in them: UTF-8 bytes to a file or a
// pipe, the characters themselves on a console (whose code page, 932 here,
// would show UTF-8 bytes as other characters).

#include <gtest/gtest.h>
#include <windows.h>

#include <filesystem>
#include <string>

#include "tests/dxf/temp_dir.h"
#include "tests/windows/command_process.h"
#include "tests/windows/test_console.h"

namespace {

constexpr DWORD kRunTimeoutMs = 60000;
// A refused option: told before any face or file is touched.
const std::wstring kRefusedHeight = L"--height 高さ ABC";
const std::wstring kRefusalText = L"sorvane: --height: '高さ' is not a valid floating point value (see --help)";
// The same line as a file receives it: UTF-8 (as this source's narrow strings
// are), with the C runtime's text-mode line end.
const std::string kRefusalBytes = "sorvane: --height: '高さ' is not a valid floating point value (see --help)\r\n";

std::string ReadToEnd(HANDLE pipe) {
  std::string bytes;
  char buffer[4096];
  DWORD read = 0;
  while (ReadFile(pipe, buffer, sizeof buffer, &read, nullptr) && read > 0) bytes.append(buffer, read);
  return bytes;
}

// What the command writes to its standard error when that is a file.
std::string StandardErrorInAFile(const std::wstring& arguments) {
  TempDir dir;
  const std::filesystem::path log = dir.Path() / "stderr.txt";
  const HANDLE file = CreateFileW(log.c_str(), GENERIC_WRITE, FILE_SHARE_READ, Inheritable(), CREATE_ALWAYS,
                                  FILE_ATTRIBUTE_NORMAL, nullptr);
  EXPECT_NE(file, INVALID_HANDLE_VALUE);
  {
    const CommandProcess command(arguments, file);
    EXPECT_TRUE(command.WaitForEnd(kRunTimeoutMs));
  }
  CloseHandle(file);
  return ReadFileBytes(log);
}

TEST(CommandMessages, ReachAFileAsUtf8) { EXPECT_EQ(StandardErrorInAFile(kRefusedHeight), kRefusalBytes); }

// The system's reason comes in the user's language: Wine's Japanese text here.
TEST(CommandMessages, GiveTheSystemsReasonInUtf8OnOneLine) {
  TempDir dir;
  const std::filesystem::path target = dir.Path() / "missing" / "a.dxf";
  const std::u8string path = target.u8string();
  EXPECT_EQ(
      StandardErrorInAFile(L"--font-file " + std::wstring(kIpaMinchoFile) + L" -o \"" + target.wstring() + L"\" ABC"),
      "sorvane: Cannot create file \"" + std::string(path.begin(), path.end()) + "\": パスが見つかりません。\r\n");
}

TEST(CommandMessages, ReachAPipeAsUtf8) {
  HANDLE reading = nullptr;
  HANDLE writing = nullptr;
  ASSERT_TRUE(CreatePipe(&reading, &writing, Inheritable(), 0));
  SetHandleInformation(reading, HANDLE_FLAG_INHERIT, 0);
  std::string received;
  {
    const CommandProcess command(kRefusedHeight, writing);
    CloseHandle(writing);  // the command holds the only writing end: the reads end with it
    received = ReadToEnd(reading);
    ASSERT_TRUE(command.WaitForEnd(kRunTimeoutMs));
  }
  CloseHandle(reading);
  EXPECT_EQ(received, kRefusalBytes);
}

TEST(CommandMessages, AppearOnAConsoleAsTheirCharacters) {
  const TestConsole console;
  {
    const CommandProcess command(kRefusedHeight, console.Screen());
    ASSERT_TRUE(command.WaitForEnd(kRunTimeoutMs));
  }
  EXPECT_EQ(console.Text(), kRefusalText + L"\n");
}

}  // namespace
