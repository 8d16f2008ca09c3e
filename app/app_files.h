#pragma once
// The file operations of the commands, behind a seam: the core names no
// platform call, and tests can give the host another name of a file.

#include <filesystem>
#include <memory>
#include <optional>

#include "dxf/output_file.h"

class AppFiles {
 public:
  virtual ~AppFiles() = default;
  // True for an existing file (not a folder).
  virtual bool Exists(const std::filesystem::path& file) = 0;
  // Deletes the file if it exists; a failure is left to the write that follows.
  virtual void Delete(const std::filesystem::path& file) = 0;
  // Another name of the existing file that holds no blank (the short 8.3 form
  // on Windows); nothing when the system gives none.
  virtual std::optional<std::filesystem::path> BlankFreeName(const std::filesystem::path& file) = 0;
  // A new file beside the target that takes its place once finished; throws
  // FileError naming the target when it cannot be made.
  virtual std::unique_ptr<OutputFile> OpenReplacement(const std::filesystem::path& target) = 0;
};

// The file operations of the standard library; a system without short names
// gives no blank-free name. The replacement file is the platform's.
class PortableAppFiles : public AppFiles {
 public:
  bool Exists(const std::filesystem::path& file) override;
  void Delete(const std::filesystem::path& file) override;
  std::optional<std::filesystem::path> BlankFreeName(const std::filesystem::path& file) override;
};
