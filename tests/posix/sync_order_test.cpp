// The replacement file reaches the disk before the rename that puts it in
// place, and its folder after the rename. This program defines fsync and
// rename itself: the library's calls, linked into it, come here, are noted
// with the file they touch and are passed on to the C library's own functions.

#include <dlfcn.h>
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <cerrno>
#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

#include "dxf/file_error.h"
#include "platform/posix/output_file_posix.h"
#include "tests/dxf/temp_dir.h"

namespace fs = std::filesystem;

namespace {

enum class CallKind { FileSync, FolderSync, Rename };

struct Call {
  CallKind kind;
  dev_t device;
  ino_t inode;
  off_t size;  // of a synced file when it was synced
};

std::vector<Call> calls;
int failFileSyncWith = 0;  // an error every file sync reports instead of syncing

template <typename Function>
Function Real(const char* name) {
  return reinterpret_cast<Function>(dlsym(RTLD_NEXT, name));
}

}  // namespace

extern "C" int fsync(int descriptor) {
  struct stat status {};
  fstat(descriptor, &status);
  const bool folder = S_ISDIR(status.st_mode);
  calls.push_back({folder ? CallKind::FolderSync : CallKind::FileSync, status.st_dev, status.st_ino, status.st_size});
  if (!folder && failFileSyncWith != 0) {
    errno = failFileSyncWith;
    return -1;
  }
  static const auto real = Real<int (*)(int)>("fsync");
  return real(descriptor);
}

extern "C" int rename(const char* from, const char* to) {
  struct stat status {};
  lstat(from, &status);
  calls.push_back({CallKind::Rename, status.st_dev, status.st_ino, 0});
  static const auto real = Real<int (*)(const char*, const char*)>("rename");
  return real(from, to);
}

namespace {

struct Identity {
  dev_t device;
  ino_t inode;
};

Identity IdentityOf(const fs::path& path) {
  struct stat status {};
  EXPECT_EQ(stat(path.c_str(), &status), 0) << path;
  return {status.st_dev, status.st_ino};
}

bool Is(const Call& call, CallKind kind, Identity identity) {
  return call.kind == kind && call.device == identity.device && call.inode == identity.inode;
}

// The index of the first call of that kind on that file; calls.size() when none.
std::size_t FirstCall(CallKind kind, Identity identity) {
  std::size_t i = 0;
  while (i < calls.size() && !Is(calls[i], kind, identity)) ++i;
  return i;
}

struct KindCase {
  const char* label;
  TemporaryKind kind;
};

std::ostream& operator<<(std::ostream& out, const KindCase& c) { return out << c.label; }

class SyncedReplacement : public testing::TestWithParam<KindCase> {
 protected:
  void SetUp() override {
    calls.clear();
    failFileSyncWith = 0;
    WriteFileBytes(target_, "old drawing");
  }
  void TearDown() override { failFileSyncWith = 0; }

  TempDir dir_;
  const fs::path target_ = dir_.Path() / "out.dxf";
  const std::string drawing_ = std::string(300000, 'x') + "EOF\n";
};

TEST_P(SyncedReplacement, SyncsTheCompleteFileBeforeTheRenameAndTheFolderAfterIt) {
  const auto file = OpenReplacement(target_, GetParam().kind);
  file->Write(drawing_);
  file->Finish();

  ASSERT_EQ(ReadFileBytes(target_), drawing_);
  const Identity placed = IdentityOf(target_);
  const std::size_t fileSync = FirstCall(CallKind::FileSync, placed);
  const std::size_t renamed = FirstCall(CallKind::Rename, placed);
  const std::size_t folderSync = FirstCall(CallKind::FolderSync, IdentityOf(dir_.Path()));
  ASSERT_LT(renamed, calls.size()) << "the new file was not renamed into place";
  ASSERT_LT(fileSync, renamed) << "the file was not synced before its rename";
  EXPECT_EQ(calls[fileSync].size, static_cast<off_t>(drawing_.size())) << "synced before it was complete";
  ASSERT_LT(folderSync, calls.size()) << "the folder was not synced";
  EXPECT_GT(folderSync, renamed) << "the folder was synced before the rename";
}

TEST_P(SyncedReplacement, AFailedSyncKeepsTheTargetAndLeavesNothingBehind) {
  failFileSyncWith = EIO;
  {
    const auto file = OpenReplacement(target_, GetParam().kind);
    file->Write(drawing_);
    EXPECT_THROW(file->Finish(), FileError);
  }
  EXPECT_EQ(ReadFileBytes(target_), "old drawing");
  EXPECT_EQ(std::distance(fs::directory_iterator(dir_.Path()), fs::directory_iterator()), 1);
  for (const Call& call : calls) EXPECT_NE(call.kind, CallKind::Rename);
}

INSTANTIATE_TEST_SUITE_P(Temporaries, SyncedReplacement,
                         testing::Values(KindCase{"Named", TemporaryKind::Named},
                                         KindCase{"Unnamed", TemporaryKind::Unnamed}),
                         [](const auto& info) { return std::string(info.param.label); });

}  // namespace
