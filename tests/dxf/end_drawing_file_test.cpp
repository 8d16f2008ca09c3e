// How EndDrawing puts the file in place: whole or not at all.

#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <set>
#include <string>

#include "dxf/dxf_writer.h"
#include "dxf/file_error.h"
#include "tests/dxf/temp_dir.h"

#ifndef _WIN32
#include <sys/resource.h>

#include <csignal>
#endif

namespace fs = std::filesystem;

namespace {

// Everything below the folder, with the bytes of each file.
std::set<std::string> Snapshot(const fs::path& folder) {
  std::set<std::string> entries;
  for (const auto& entry : fs::recursive_directory_iterator(folder)) {
    const std::string name = fs::relative(entry.path(), folder).generic_string();
    entries.insert(entry.is_directory() ? name + "/" : name + "=" + ReadFileBytes(entry.path()));
  }
  return entries;
}

// A drawing of many hatch lines, some kilobytes long.
void FillDrawing(DrawingBuffer& buffer) {
  BeginDrawing(buffer);
  for (int i = 0; i < 200; ++i) buffer.AddLine(u"0", {0, i * 1.0L, 0}, {100, i * 1.0L, 0});
}

TEST(EndDrawingFile, ReplacesALongerFileCompletely) {
  TempDir dir;
  const fs::path target = dir.Path() / "drawing.dxf";
  WriteFileBytes(target, std::string(100000, 'x'));

  DrawingBuffer buffer;
  BeginDrawing(buffer);
  EndDrawing(buffer, target);

  ASSERT_LT(buffer.Bytes().size(), 1000u);
  EXPECT_EQ(Snapshot(dir.Path()), (std::set<std::string>{"drawing.dxf=" + buffer.Bytes()}));
}

struct FailureCase {
  const char* label;
  // Prepares the folder and returns the target path.
  std::function<fs::path(const fs::path& folder)> arrange;
};

std::ostream& operator<<(std::ostream& out, const FailureCase& c) { return out << c.label; }

class EndDrawingFailure : public testing::TestWithParam<FailureCase> {};

// The error names the target, and the folder is exactly as before: no partial
// file, no temporary left, whatever was at the target still there.
TEST_P(EndDrawingFailure, RaisesNamingThePathAndChangesNothing) {
  TempDir dir;
  WriteFileBytes(dir.Path() / "other.dxf", "keep me");
  const fs::path target = GetParam().arrange(dir.Path());
  const std::set<std::string> before = Snapshot(dir.Path());

  DrawingBuffer buffer;
  FillDrawing(buffer);
  try {
    EndDrawing(buffer, target);
    FAIL() << "EndDrawing succeeded";
  } catch (const FileError& error) {
    EXPECT_NE(std::string(error.what()).find(target.string()), std::string::npos) << error.what();
  }
  EXPECT_EQ(Snapshot(dir.Path()), before);
}

INSTANTIATE_TEST_SUITE_P(
    Targets, EndDrawingFailure,
    testing::Values(
        FailureCase{"FolderMissing", [](const fs::path& folder) { return folder / "missing" / "out.dxf"; }},
        FailureCase{"ParentIsAFile",
                    [](const fs::path& folder) {
                      WriteFileBytes(folder / "plain", "not a folder");
                      return folder / "plain" / "out.dxf";
                    }},
        // The new file is complete but cannot take the target's place.
        FailureCase{"TargetIsAFolder",
                    [](const fs::path& folder) {
                      fs::create_directory(folder / "taken.dxf");
                      WriteFileBytes(folder / "taken.dxf" / "inside", "kept");
                      return folder / "taken.dxf";
                    }}),
    [](const auto& info) { return std::string(info.param.label); });

#ifndef _WIN32
// Limits the size of files this process may write, as a full disk would.
class FileSizeLimit {
 public:
  explicit FileSizeLimit(rlim_t bytes) {
    getrlimit(RLIMIT_FSIZE, &saved_);
    previousHandler_ = std::signal(SIGXFSZ, SIG_IGN);
    const rlimit limited{bytes, saved_.rlim_max};
    setrlimit(RLIMIT_FSIZE, &limited);
  }
  ~FileSizeLimit() {
    setrlimit(RLIMIT_FSIZE, &saved_);
    std::signal(SIGXFSZ, previousHandler_);
  }
  FileSizeLimit(const FileSizeLimit&) = delete;
  FileSizeLimit& operator=(const FileSizeLimit&) = delete;

 private:
  rlimit saved_{};
  void (*previousHandler_)(int) = SIG_DFL;
};

TEST(EndDrawingFile, WriteFailingPartWayKeepsTheOldFileAndLeavesNoTemporary) {
  TempDir dir;
  const fs::path target = dir.Path() / "drawing.dxf";
  WriteFileBytes(target, "old drawing");
  DrawingBuffer buffer;
  FillDrawing(buffer);

  {
    const FileSizeLimit limit(4096);
    try {
      EndDrawing(buffer, target);
      FAIL() << "EndDrawing succeeded";
    } catch (const FileError& error) {
      const std::string message = error.what();
      EXPECT_NE(message.find(target.string()), std::string::npos) << message;
      EXPECT_NE(message.find("File too large"), std::string::npos) << message;
    }
  }
  EXPECT_EQ(Snapshot(dir.Path()), (std::set<std::string>{"drawing.dxf=old drawing"}));
}
#endif

}  // namespace
