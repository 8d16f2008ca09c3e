// The output files on POSIX: descriptors written directly, the replacement
// linked or renamed into place once complete and on disk.

#include "platform/posix/output_file_posix.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <optional>
#include <string>
#include <system_error>

#include "dxf/file_error.h"
#include "platform/posix/interrupt_removal.h"

namespace fs = std::filesystem;

namespace {

constexpr int kMaxLinkHops = 40;
// Permission bits only: a replaced file's set-user-ID and set-group-ID bits
// are not given to a new file.
constexpr mode_t kPermissionBits = 0777;

std::string Reason(int error) { return std::generic_category().message(error); }

// Every byte written, or the error that stopped it.
int WriteAll(int descriptor, std::string_view bytes) {
  while (!bytes.empty()) {
    const ssize_t written = write(descriptor, bytes.data(), bytes.size());
    if (written < 0 && errno == EINTR) continue;
    if (written < 0) return errno;
    bytes.remove_prefix(static_cast<std::size_t>(written));
  }
  return 0;
}

// The file a target leads to: the target itself, or where its chain of
// symbolic links ends (which need not exist yet).
fs::path FollowLinks(const fs::path& target) {
  fs::path path = target;
  for (int hop = 0; hop < kMaxLinkHops; ++hop) {
    struct stat status {};
    if (lstat(path.c_str(), &status) != 0 || !S_ISLNK(status.st_mode)) return path;
    std::error_code error;
    const fs::path next = fs::read_symlink(path, error);
    if (error) throw FileErrorAbout("Cannot write file", target, error.message());
    path = next.is_absolute() ? next : path.parent_path() / next;
  }
  throw FileErrorAbout("Cannot write file", target, Reason(ELOOP));
}

const char* KindName(mode_t mode) {
  if (S_ISDIR(mode)) return "a folder";
  if (S_ISCHR(mode)) return "a character device";
  if (S_ISBLK(mode)) return "a block device";
  if (S_ISFIFO(mode)) return "a fifo";
  if (S_ISSOCK(mode)) return "a socket";
  return "a special file";
}

// The permission bits of the regular file being replaced; empty when there is
// none yet. Refuses anything else before a file is made.
std::optional<mode_t> ReplacedMode(const fs::path& file, const fs::path& target) {
  struct stat status {};
  if (stat(file.c_str(), &status) != 0) return std::nullopt;  // absent, or creating it will say why
  if (!S_ISREG(status.st_mode)) {
    throw FileErrorAbout("Cannot write file", target,
                         std::string("it is ") + KindName(status.st_mode) + ", not a regular file");
  }
  return status.st_mode & kPermissionBits;
}

fs::path FolderOf(const fs::path& file) { return file.has_parent_path() ? file.parent_path() : fs::path("."); }

// Puts the folder's entries on disk, so that the rename survives a power cut.
// The new drawing is in place already: a file system that cannot sync a
// folder leaves it as durable as that system makes renames, and is no error.
void SyncFolder(const fs::path& folder) {
  const int descriptor = open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (descriptor < 0) return;
  fsync(descriptor);
  close(descriptor);
}

class ReplacementFile final : public OutputFile {
 public:
  ReplacementFile(const fs::path& target, TemporaryKind preferred);
  ~ReplacementFile() override;
  ReplacementFile(const ReplacementFile&) = delete;
  ReplacementFile& operator=(const ReplacementFile&) = delete;

  void Write(std::string_view bytes) override;
  void Finish() override;

 private:
  bool OpenUnnamed();
  void OpenNamed();
  void NameUnnamed();
  void Sync();
  void Close();
  void Discard();

  fs::path target_;     // as given, for messages
  fs::path file_;       // the file replaced: the target or where its links end
  fs::path temporary_;  // the new file's own name, once it has one
  std::optional<RemovalOnInterrupt> removal_;
  int descriptor_ = -1;
  bool placed_ = false;
};

ReplacementFile::ReplacementFile(const fs::path& target, TemporaryKind preferred)
    : target_(target), file_(FollowLinks(target)) {
  const std::optional<mode_t> mode = ReplacedMode(file_, target_);
  if (preferred == TemporaryKind::Named || !OpenUnnamed()) OpenNamed();
  if (mode && fchmod(descriptor_, *mode) != 0) {
    const int error = errno;
    Discard();
    throw FileErrorAbout("Cannot create file", target_, Reason(error));
  }
}

ReplacementFile::~ReplacementFile() { Discard(); }

// Closes and removes the new file unless it has taken the target's place.
void ReplacementFile::Discard() {
  if (descriptor_ >= 0) close(descriptor_);
  descriptor_ = -1;
  if (!placed_ && !temporary_.empty()) unlink(temporary_.c_str());
  temporary_.clear();
}

// False where the system offers no unnamed file in that folder; linking one
// into place needs /proc.
bool ReplacementFile::OpenUnnamed() {
#ifdef O_TMPFILE
  if (access("/proc/self/fd", X_OK) != 0) return false;
  descriptor_ = open(FolderOf(file_).c_str(), O_TMPFILE | O_WRONLY | O_CLOEXEC, 0666);
  return descriptor_ >= 0;
#else
  return false;
#endif
}

void ReplacementFile::OpenNamed() {
  do {
    temporary_ = TemporaryNameBeside(file_);
    removal_.emplace(temporary_);  // guarded before it exists, so no moment goes unguarded
    descriptor_ = open(temporary_.c_str(), O_CREAT | O_EXCL | O_WRONLY | O_CLOEXEC, 0666);
  } while (descriptor_ < 0 && errno == EEXIST);
  if (descriptor_ < 0) {
    const int error = errno;
    temporary_.clear();
    removal_.reset();
    throw FileErrorAbout("Cannot create file", target_, Reason(error));
  }
}

// The complete unnamed file gets a name beside its target, guarded like a
// named one for the moment until the rename.
void ReplacementFile::NameUnnamed() {
  const std::string self = "/proc/self/fd/" + std::to_string(descriptor_);
  int error = 0;
  do {
    temporary_ = TemporaryNameBeside(file_);
    removal_.emplace(temporary_);
    error = linkat(AT_FDCWD, self.c_str(), AT_FDCWD, temporary_.c_str(), AT_SYMLINK_FOLLOW) == 0 ? 0 : errno;
  } while (error == EEXIST);
  if (error != 0) {
    temporary_.clear();
    removal_.reset();
    throw FileErrorAbout("Cannot write file", target_, Reason(error));
  }
}

void ReplacementFile::Write(std::string_view bytes) {
  if (const int error = WriteAll(descriptor_, bytes)) throw FileErrorAbout("Cannot write file", target_, Reason(error));
}

// The contents reach the disk before the name does: a power cut after the
// rename must find the new drawing, not an empty file under the target's name.
void ReplacementFile::Sync() {
  if (fsync(descriptor_) != 0) throw FileErrorAbout("Cannot write file", target_, Reason(errno));
}

// A file system may report a failed write only when the file is closed.
void ReplacementFile::Close() {
  const int closed = close(descriptor_);
  descriptor_ = -1;
  if (closed != 0) throw FileErrorAbout("Cannot write file", target_, Reason(errno));
}

void ReplacementFile::Finish() {
  Sync();
  if (temporary_.empty()) NameUnnamed();
  Close();
  if (rename(temporary_.c_str(), file_.c_str()) != 0) {
    throw FileErrorAbout("Cannot replace file", target_, Reason(errno));
  }
  placed_ = true;
  removal_.reset();
  SyncFolder(FolderOf(file_));
}

class StandardOutput final : public OutputFile {
 public:
  void Write(std::string_view bytes) override {
    if (const int error = WriteAll(STDOUT_FILENO, bytes)) {
      throw FileError("Cannot write to standard output: " + Reason(error));
    }
  }
  void Finish() override {}
};

}  // namespace

std::unique_ptr<OutputFile> OpenReplacement(const fs::path& target, TemporaryKind preferred) {
  return std::make_unique<ReplacementFile>(target, preferred);
}

std::unique_ptr<OutputFile> OpenReplacement(const fs::path& target) {
  return OpenReplacement(target, TemporaryKind::Unnamed);
}

std::unique_ptr<OutputFile> OpenStandardOutput() { return std::make_unique<StandardOutput>(); }
