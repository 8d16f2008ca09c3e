// How a drawing reaches its file: streamed into a new file beside the target,
// which takes the target's place whole or not at all.

#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <set>
#include <string>

#include "dxf/dxf_writer.h"
#include "platform/code_page_conversion.h"
#include "platform/output_files.h"
#include "dxf/file_error.h"
#include "tests/dxf/temp_dir.h"

#ifndef _WIN32
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>

#include <csignal>
#endif

namespace fs = std::filesystem;

namespace {

const SystemCodePage kShiftJis(932);

// Everything below the folder: files with their bytes, links with where they
// lead, other kinds by name only (a fifo must not be opened).
std::set<std::string> Snapshot(const fs::path& folder) {
  std::set<std::string> entries;
  for (const auto& entry : fs::recursive_directory_iterator(folder)) {
    const std::string name = entry.path().lexically_relative(folder).generic_string();
    if (entry.is_symlink()) {
      entries.insert(name + " -> " + fs::read_symlink(entry.path()).generic_string());
    } else if (entry.is_directory()) {
      entries.insert(name + "/");
    } else if (entry.is_regular_file()) {
      entries.insert(name + "=" + ReadFileBytes(entry.path()));
    } else {
      entries.insert(name + " (special)");
    }
  }
  return entries;
}

// Hatch lines after BeginDrawing: about 70 bytes each.
void AddLines(DrawingBuffer& buffer, int count) {
  for (int i = 0; i < count; ++i) buffer.AddLine(u"0", {0, i * 1.0L, 0}, {100, i * 1.0L, 0});
}

// The file a drawing of `lines` hatch lines gives.
std::string DrawingOfLines(const fs::path& target, int lines) {
  DrawingBuffer buffer(kShiftJis);
  BeginDrawing(buffer, OpenReplacement(target));
  AddLines(buffer, lines);
  EndDrawing(buffer);
  return ReadFileBytes(target);
}

TEST(EndDrawingFile, ReplacesALongerFileCompletely) {
  TempDir dir;
  const fs::path target = dir.Path() / "drawing.dxf";
  WriteFileBytes(target, std::string(100000, 'x'));

  const std::string drawing = DrawingOfLines(target, 0);

  ASSERT_LT(drawing.size(), 1000u);
  EXPECT_EQ(drawing.substr(drawing.size() - 7), "\r\nEOF\r\n");
  EXPECT_EQ(Snapshot(dir.Path()), (std::set<std::string>{"drawing.dxf=" + drawing}));
}

// Many chunks' worth of lines arrive in order and whole.
TEST(EndDrawingFile, ALargeDrawingIsWrittenWholeAndInOrder) {
  TempDir dir;
  const std::string drawing = DrawingOfLines(dir.Path() / "drawing.dxf", 20000);

  std::size_t at = 0;
  for (int i = 0; i < 20000; ++i) {
    const std::string y = "\r\n 20\r\n" + std::to_string(i) + ".000000\r\n";
    at = drawing.find(y, at);
    ASSERT_NE(at, std::string::npos) << "line " << i;
  }
  EXPECT_EQ(drawing.substr(drawing.size() - 7), "\r\nEOF\r\n");
}

// A run that ends part-way (an exception unwinding past the buffer) leaves the
// folder as it was, though a chunk or more of the drawing had been written.
TEST(EndDrawingFile, ABufferDroppedBeforeTheEndLeavesTheOldFile) {
  TempDir dir;
  const fs::path target = dir.Path() / "drawing.dxf";
  WriteFileBytes(target, "old drawing");
  {
    DrawingBuffer buffer(kShiftJis);
    BeginDrawing(buffer, OpenReplacement(target));
    AddLines(buffer, 5000);
  }
  EXPECT_EQ(Snapshot(dir.Path()), (std::set<std::string>{"drawing.dxf=old drawing"}));
}

struct FailureCase {
  const char* label;
  // Prepares the folder and returns the target path; empty when this system
  // cannot make such a target.
  std::function<fs::path(const fs::path& folder)> arrange;
};

std::ostream& operator<<(std::ostream& out, const FailureCase& c) { return out << c.label; }

class EndDrawingFailure : public testing::TestWithParam<FailureCase> {};

// The error comes before anything is drawn and names the target, and the
// folder is exactly as before: no partial file, no temporary left, whatever was
// at the target still there.
TEST_P(EndDrawingFailure, RefusesAtTheStartNamingThePathAndChangesNothing) {
  TempDir dir;
  WriteFileBytes(dir.Path() / "other.dxf", "keep me");
  const fs::path target = GetParam().arrange(dir.Path());
  if (target.empty()) GTEST_SKIP() << "this system cannot make the target";
  const std::set<std::string> before = Snapshot(dir.Path());

  DrawingBuffer buffer(kShiftJis);
  try {
    BeginDrawing(buffer, OpenReplacement(target));
    FAIL() << "BeginDrawing succeeded";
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
        FailureCase{"TargetIsAFolder",
                    [](const fs::path& folder) {
                      fs::create_directory(folder / "taken.dxf");
                      WriteFileBytes(folder / "taken.dxf" / "inside", "kept");
                      return folder / "taken.dxf";
                    }}),
    [](const auto& info) { return std::string(info.param.label); });

#ifndef _WIN32
// Only a regular file is replaced: a device node or a fifo at the target (as
// /dev/null or a pipe someone reads) is left alone.
INSTANTIATE_TEST_SUITE_P(
    SpecialFiles, EndDrawingFailure,
    testing::Values(FailureCase{"TargetIsAFifo",
                                [](const fs::path& folder) {
                                  const fs::path fifo = folder / "pipe.dxf";
                                  return mkfifo(fifo.c_str(), 0644) == 0 ? fifo : fs::path();
                                }},
                    FailureCase{"TargetIsADeviceNode",
                                [](const fs::path& folder) {
                                  const fs::path node = folder / "null.dxf";
                                  const bool made = mknod(node.c_str(), S_IFCHR | 0666, makedev(1, 3)) == 0;
                                  return made ? node : fs::path();
                                }},
                    FailureCase{"LinkToAFolder",
                                [](const fs::path& folder) {
                                  fs::create_directory(folder / "sub");
                                  fs::create_symlink("sub", folder / "link.dxf");
                                  return folder / "link.dxf";
                                }}),
    [](const auto& info) { return std::string(info.param.label); });

// The replaced file keeps its permission bits, whatever the process's umask
// would give a new one.
class KeptMode : public testing::TestWithParam<fs::perms> {};

TEST_P(KeptMode, ReplacedFileKeepsItsPermissions) {
  TempDir dir;
  const fs::path target = dir.Path() / "drawing.dxf";
  WriteFileBytes(target, "old drawing");
  fs::permissions(target, GetParam());

  const std::string drawing = DrawingOfLines(target, 3);

  EXPECT_EQ(fs::status(target).permissions(), GetParam());
  EXPECT_EQ(Snapshot(dir.Path()), (std::set<std::string>{"drawing.dxf=" + drawing}));
}

INSTANTIATE_TEST_SUITE_P(Modes, KeptMode, testing::Values(fs::perms(0600), fs::perms(0664), fs::perms(0400)));

struct LinkCase {
  const char* label;
  const char* linkText;  // relative to the link's folder
  bool fileExists;
};

std::ostream& operator<<(std::ostream& out, const LinkCase& c) { return out << c.label; }

class ThroughLink : public testing::TestWithParam<LinkCase> {};

// A symbolic link at the target stays a link; the file it leads to gets the drawing.
TEST_P(ThroughLink, WritesTheFileTheLinkLeadsTo) {
  TempDir dir;
  fs::create_directory(dir.Path() / "real");
  if (GetParam().fileExists) WriteFileBytes(dir.Path() / "real" / "drawing.dxf", "old drawing");
  fs::create_symlink(GetParam().linkText, dir.Path() / "link.dxf");

  const std::string drawing = DrawingOfLines(dir.Path() / "link.dxf", 3);

  EXPECT_EQ(Snapshot(dir.Path()),
            (std::set<std::string>{"link.dxf -> " + std::string(GetParam().linkText), "real/",
                                   "real/drawing.dxf=" + drawing}));
}

INSTANTIATE_TEST_SUITE_P(Links, ThroughLink,
                         testing::Values(LinkCase{"ToAFile", "real/drawing.dxf", true},
                                         LinkCase{"ToAFileYetToBe", "real/drawing.dxf", false}),
                         [](const auto& info) { return std::string(info.param.label); });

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

// The drawing goes to its file as it is produced, so the full disk is met
// while entities are added, long before the end.
TEST(EndDrawingFile, WriteFailingPartWayKeepsTheOldFileAndLeavesNoTemporary) {
  TempDir dir;
  const fs::path target = dir.Path() / "drawing.dxf";
  WriteFileBytes(target, "old drawing");

  {
    const FileSizeLimit limit(256 * 1024);
    DrawingBuffer buffer(kShiftJis);
    BeginDrawing(buffer, OpenReplacement(target));
    try {
      AddLines(buffer, 20000);  // about 1.4 MB
      FAIL() << "adding 1.4 MB of lines succeeded";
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
