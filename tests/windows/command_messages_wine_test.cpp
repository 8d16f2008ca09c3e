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
// The same line as a file receives it: UTF-8, with the C runtime's text-mode line end.
const std::string kRefusalBytes =
    "sorvane: --height: '\xE9\xAB\x98\xE3\x81\x95' is not a valid floating point value (see --help)\r\n";

std::string ReadToEnd(HANDLE pipe) {
  std::string bytes;
  char buffer[4096];
  DWORD read = 0;
  while (ReadFile(pipe, buffer, sizeof buffer, &read, nullptr) && read > 0) bytes.append(buffer, read);
  return bytes;
}

TEST(CommandMessages, ReachAFileAsUtf8) {
  TempDir dir;
  const std::filesystem::path log = dir.Path() / "stderr.txt";
  const HANDLE file = CreateFileW(log.c_str(), GENERIC_WRITE, FILE_SHARE_READ, Inheritable(), CREATE_ALWAYS,
                                  FILE_ATTRIBUTE_NORMAL, nullptr);
  ASSERT_NE(file, INVALID_HANDLE_VALUE);
  {
    const CommandProcess command(kRefusedHeight, file);
    ASSERT_TRUE(command.WaitForEnd(kRunTimeoutMs));
  }
  CloseHandle(file);
  EXPECT_EQ(ReadFileBytes(log), kRefusalBytes);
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
