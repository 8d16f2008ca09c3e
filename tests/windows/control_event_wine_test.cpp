// A console control event while the command writes a large drawing: the
// command ends, its temporary file is gone and the old drawing is as it was.
// Ctrl-C comes as a user's does, through the console. Wine generates no
// Ctrl-Break and sends no close event when a console closes, so those come as
// the system delivers every control event: a thread of the process started at
// the system's control routine with the event as its argument.

#include <gtest/gtest.h>
#include <windows.h>

#include <filesystem>
#include <string>

#include "tests/dxf/temp_dir.h"
#include "tests/windows/command_process.h"
#include "tests/windows/test_console.h"

namespace fs = std::filesystem;

namespace {

constexpr DWORD kStartTimeoutMs = 60000;
constexpr DWORD kEndTimeoutMs = 30000;
const std::string kOldDrawing = "old drawing";

// Tall letters hatched densely: a drawing of some hundred megabytes, written
// for seconds.
std::wstring LongRunArguments(const fs::path& target) {
  return L"--font-file " + std::wstring(kIpaMinchoFile) + L" --height 3000 --hatch --pitch 0.0625 -o \"" +
         target.wstring() + L"\" 看板の切り文字は、遠く";
}

// True once a file other than the target is in the folder with bytes in it:
// the command is writing its drawing.
bool WritingStarted(const fs::path& folder, const fs::path& target) {
  for (const fs::directory_entry& entry : fs::directory_iterator(folder)) {
    std::error_code error;
    if (entry.path() != target && entry.file_size(error) > 0 && !error) return true;
  }
  return false;
}

bool WaitForWriting(const CommandProcess& command, const fs::path& folder, const fs::path& target) {
  const ULONGLONG deadline = GetTickCount64() + kStartTimeoutMs;
  while (GetTickCount64() < deadline && command.Running()) {
    if (WritingStarted(folder, target)) return true;
    Sleep(5);
  }
  return false;
}

// As the console delivers an event: a thread of the process runs the
// system's control routine, which calls the process's handlers in turn.
bool DeliverThroughControlRoutine(HANDLE process, DWORD event) {
  const auto routine = reinterpret_cast<LPTHREAD_START_ROUTINE>(
      reinterpret_cast<void*>(GetProcAddress(GetModuleHandleW(L"kernelbase.dll"), "CtrlRoutine")));
  if (!routine) return false;
  const HANDLE thread =
      CreateRemoteThread(process, nullptr, 0, routine, reinterpret_cast<void*>(UINT_PTR{event}), 0, nullptr);
  if (!thread) return false;
  CloseHandle(thread);
  return true;
}

struct EventCase {
  const char* label;
  DWORD event;
  bool throughConsole;
};

std::ostream& operator<<(std::ostream& out, const EventCase& c) { return out << c.label; }

class ControlEventWhileWriting : public testing::TestWithParam<EventCase> {};

TEST_P(ControlEventWhileWriting, EndsTheCommandAndLeavesOnlyTheOldDrawing) {
  const TestConsole console;
  TempDir dir;
  const fs::path target = dir.Path() / L"看板.dxf";
  WriteFileBytes(target, kOldDrawing);

  const CommandProcess command(LongRunArguments(target), console.Screen());
  ASSERT_TRUE(WaitForWriting(command, dir.Path(), target)) << "the command did not start writing";
  ASSERT_TRUE(command.Running()) << "the command ended before the event";
  const EventCase& c = GetParam();
  ASSERT_TRUE(c.throughConsole ? GenerateConsoleCtrlEvent(c.event, 0)
                               : DeliverThroughControlRoutine(command.Handle(), c.event));
  ASSERT_TRUE(command.WaitForEnd(kEndTimeoutMs)) << "the command did not end";

  std::vector<fs::path> left;
  for (const fs::directory_entry& entry : fs::directory_iterator(dir.Path())) left.push_back(entry.path());
  EXPECT_EQ(left, std::vector<fs::path>{target});
  EXPECT_EQ(ReadFileBytes(target), kOldDrawing);
}

INSTANTIATE_TEST_SUITE_P(Events, ControlEventWhileWriting,
                         testing::Values(EventCase{"CtrlC", CTRL_C_EVENT, true},
                                         EventCase{"CtrlBreak", CTRL_BREAK_EVENT, false},
                                         EventCase{"ConsoleClosed", CTRL_CLOSE_EVENT, false}),
                         [](const auto& info) { return std::string(info.param.label); });

}  // namespace
