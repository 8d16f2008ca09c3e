// A replacement file interrupted by SIGINT, SIGTERM or SIGHUP while it is
// written, in a child process that the signal really ends.

#include "platform/posix/output_file_posix.h"

#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <filesystem>
#include <string>

#include "tests/dxf/temp_dir.h"

namespace fs = std::filesystem;

namespace {

struct InterruptCase {
  const char* label;
  TemporaryKind kind;
  int signal;
};

std::ostream& operator<<(std::ostream& out, const InterruptCase& c) { return out << c.label; }

std::size_t EntryCount(const fs::path& folder) {
  return static_cast<std::size_t>(std::distance(fs::directory_iterator(folder), fs::directory_iterator()));
}

// Child exit statuses that say why it was not ended by the signal.
constexpr int kNoNamedFileSeen = 3;
constexpr int kSurvivedTheSignal = 4;

// Opens the replacement, writes part of it and is ended by the signal.
[[noreturn]] void WriteUntilInterrupted(const fs::path& target, const InterruptCase& c) {
  const auto file = OpenReplacement(target, c.kind);
  file->Write(std::string(100000, 'x'));
  // A named file is in the folder beside the target while it is written.
  if (c.kind == TemporaryKind::Named && EntryCount(target.parent_path()) != 2) _exit(kNoNamedFileSeen);
  raise(c.signal);
  _exit(kSurvivedTheSignal);
}

class InterruptedReplacement : public testing::TestWithParam<InterruptCase> {};

TEST_P(InterruptedReplacement, LeavesNothingBehindAndKeepsTheTarget) {
  TempDir dir;
  const fs::path target = dir.Path() / "out.dxf";
  WriteFileBytes(target, "old drawing");

  const pid_t child = fork();
  ASSERT_NE(child, -1);
  if (child == 0) WriteUntilInterrupted(target, GetParam());
  int status = 0;
  ASSERT_EQ(waitpid(child, &status, 0), child);

  ASSERT_TRUE(WIFSIGNALED(status)) << "child exited with " << WEXITSTATUS(status);
  EXPECT_EQ(WTERMSIG(status), GetParam().signal);
  EXPECT_EQ(EntryCount(dir.Path()), 1u);
  EXPECT_EQ(ReadFileBytes(target), "old drawing");
}

INSTANTIATE_TEST_SUITE_P(
    Signals, InterruptedReplacement,
    testing::Values(InterruptCase{"NamedSigint", TemporaryKind::Named, SIGINT},
                    InterruptCase{"NamedSigterm", TemporaryKind::Named, SIGTERM},
                    InterruptCase{"NamedSighup", TemporaryKind::Named, SIGHUP},
                    InterruptCase{"UnnamedSigint", TemporaryKind::Unnamed, SIGINT},
                    InterruptCase{"UnnamedSigterm", TemporaryKind::Unnamed, SIGTERM}),
    [](const auto& info) { return std::string(info.param.label); });

}  // namespace
