#pragma once
// Where a drawing's bytes go as they are produced: a new file that takes its
// target's place only once it is complete, or the process's standard output.
// The platform layer implements both (platform/output_files.h) and the
// front ends hand the file in.

#include <filesystem>
#include <string_view>

class OutputFile {
 public:
  // Before Finish: a new file is removed and its target left as it was.
  virtual ~OutputFile() = default;
  // Appends the bytes; throws FileError naming the target and the system's reason.
  virtual void Write(std::string_view bytes) = 0;
  // Makes everything written the target's contents: on disk first, then in
  // the target's place, so that a power cut leaves the old file or the new
  // one. Throws FileError.
  virtual void Finish() = 0;
};

// For the implementations: a fresh name beside the file for its replacement,
// "<name>.<random hex>.tmp".
std::filesystem::path TemporaryNameBeside(const std::filesystem::path& file);
