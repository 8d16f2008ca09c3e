#pragma once
// Where a drawing's bytes go as they are produced: a new file that takes its
// target's place only once it is complete, or the process's standard output.
// The platform layer implements both.

#include <filesystem>
#include <memory>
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

// A new file beside the target. The target may be absent, a regular file
// (whose permission bits the new file takes) or a symbolic link to either (the
// file it leads to is replaced, the link stays). Anything else, a folder, a
// device, a fifo, is refused with FileError before any file is made. A process
// ended while the file is written by SIGINT, SIGTERM or SIGHUP, or on Windows
// by Ctrl-C, Ctrl-Break or closing its console, leaves no trace of it.
std::unique_ptr<OutputFile> OpenReplacement(const std::filesystem::path& target);

// The process's standard output, written in binary.
std::unique_ptr<OutputFile> OpenStandardOutput();

// For the implementations: a fresh name beside the file for its replacement,
// "<name>.<random hex>.tmp".
std::filesystem::path TemporaryNameBeside(const std::filesystem::path& file);
