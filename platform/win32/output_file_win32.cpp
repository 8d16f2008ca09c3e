// The output files on Windows: handles written directly, the replacement
// moved over its target once complete and on disk.

#include <windows.h>

#include <algorithm>
#include <iterator>
#include <optional>
#include <string>

#include "dxf/file_error.h"
#include "platform/output_files.h"
#include "platform/win32/removal_on_control_event.h"
#include "platform/win32/system_message.h"

namespace fs = std::filesystem;

namespace {

// Every byte written, or the error that stopped it.
DWORD WriteAll(HANDLE handle, std::string_view bytes) {
  while (!bytes.empty()) {
    const DWORD part = static_cast<DWORD>(std::min<std::size_t>(bytes.size(), 1u << 30));
    DWORD written = 0;
    if (!WriteFile(handle, bytes.data(), part, &written, nullptr)) return GetLastError();
    bytes.remove_prefix(written);
  }
  return 0;
}

// An open handle to an existing file, following links; closed on scope exit.
class ExistingFile {
 public:
  explicit ExistingFile(const fs::path& path)
      : handle_(CreateFileW(path.c_str(), 0, FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE, nullptr,
                            OPEN_EXISTING, FILE_FLAG_BACKUP_SEMANTICS, nullptr)) {}
  ~ExistingFile() {
    if (handle_ != INVALID_HANDLE_VALUE) CloseHandle(handle_);
  }
  ExistingFile(const ExistingFile&) = delete;
  ExistingFile& operator=(const ExistingFile&) = delete;

  bool Exists() const { return handle_ != INVALID_HANDLE_VALUE; }
  HANDLE Handle() const { return handle_; }

 private:
  HANDLE handle_;
};

// The file a target leads to: itself, or where its links end. Refuses a
// folder or a device before a file is made.
fs::path ReplacedFile(const fs::path& target) {
  const ExistingFile existing(target);
  if (!existing.Exists()) return target;
  BY_HANDLE_FILE_INFORMATION information{};
  if (GetFileType(existing.Handle()) != FILE_TYPE_DISK) {
    throw FileErrorAbout("Cannot write file", target, "it is a device, not a regular file");
  }
  if (GetFileInformationByHandle(existing.Handle(), &information) &&
      (information.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY) != 0) {
    throw FileErrorAbout("Cannot write file", target, "it is a folder, not a regular file");
  }
  if ((GetFileAttributesW(target.c_str()) & FILE_ATTRIBUTE_REPARSE_POINT) == 0) return target;
  wchar_t final[32768];
  const DWORD length = GetFinalPathNameByHandleW(existing.Handle(), final, std::size(final), FILE_NAME_NORMALIZED);
  if (length == 0 || length >= std::size(final)) {
    throw FileErrorAbout("Cannot write file", target, SystemMessage(GetLastError()));
  }
  return fs::path(std::wstring(final, length));
}

class ReplacementFile final : public OutputFile {
 public:
  explicit ReplacementFile(const fs::path& target);
  ~ReplacementFile() override;
  ReplacementFile(const ReplacementFile&) = delete;
  ReplacementFile& operator=(const ReplacementFile&) = delete;

  void Write(std::string_view bytes) override;
  void Finish() override;

 private:
  void Flush();
  void Close();
  void MoveIntoPlace();

  fs::path target_;  // as given, for messages
  fs::path file_;    // the file replaced: the target or where its links end
  fs::path temporary_;
  std::optional<RemovalOnControlEvent> removal_;
  HANDLE handle_ = INVALID_HANDLE_VALUE;
  bool placed_ = false;
};

// The new file may be deleted while it is open: the console's control handler
// removes it that way.
ReplacementFile::ReplacementFile(const fs::path& target) : target_(target), file_(ReplacedFile(target)) {
  do {
    temporary_ = TemporaryNameBeside(file_);
    removal_.emplace(temporary_);  // guarded before it exists, so no moment goes unguarded
    handle_ = CreateFileW(temporary_.c_str(), GENERIC_WRITE, FILE_SHARE_DELETE, nullptr, CREATE_NEW,
                          FILE_ATTRIBUTE_NORMAL, nullptr);
  } while (handle_ == INVALID_HANDLE_VALUE && GetLastError() == ERROR_FILE_EXISTS);
  if (handle_ == INVALID_HANDLE_VALUE) {
    throw FileErrorAbout("Cannot create file", target_, SystemMessage(GetLastError()));
  }
}

ReplacementFile::~ReplacementFile() {
  if (handle_ != INVALID_HANDLE_VALUE) CloseHandle(handle_);
  if (!placed_) DeleteFileW(temporary_.c_str());
}

void ReplacementFile::Write(std::string_view bytes) {
  if (const DWORD error = WriteAll(handle_, bytes)) {
    throw FileErrorAbout("Cannot write file", target_, SystemMessage(error));
  }
}

// The contents reach the disk before the name does: a power cut after the
// move must find the new drawing, not an empty file under the target's name.
void ReplacementFile::Flush() {
  if (!FlushFileBuffers(handle_)) throw FileErrorAbout("Cannot write file", target_, SystemMessage(GetLastError()));
}

void ReplacementFile::Close() {
  const BOOL closed = CloseHandle(handle_);
  handle_ = INVALID_HANDLE_VALUE;
  if (!closed) throw FileErrorAbout("Cannot write file", target_, SystemMessage(GetLastError()));
}

// Write-through: the move itself is on disk when the call returns.
void ReplacementFile::MoveIntoPlace() {
  if (!MoveFileExW(temporary_.c_str(), file_.c_str(), MOVEFILE_REPLACE_EXISTING | MOVEFILE_WRITE_THROUGH)) {
    throw FileErrorAbout("Cannot replace file", target_, SystemMessage(GetLastError()));
  }
}

void ReplacementFile::Finish() {
  Flush();
  Close();
  if (!removal_->Place([this] { MoveIntoPlace(); })) {
    throw FileErrorAbout("Cannot replace file", target_, "the run was interrupted");
  }
  placed_ = true;
}

class StandardOutput final : public OutputFile {
 public:
  void Write(std::string_view bytes) override {
    if (const DWORD error = WriteAll(GetStdHandle(STD_OUTPUT_HANDLE), bytes)) {
      throw FileError("Cannot write to standard output: " + SystemMessage(error));
    }
  }
  void Finish() override {}
};

}  // namespace

std::unique_ptr<OutputFile> OpenReplacement(const fs::path& target) {
  return std::make_unique<ReplacementFile>(target);
}

std::unique_ptr<OutputFile> OpenStandardOutput() { return std::make_unique<StandardOutput>(); }
