#pragma once
// A file of the system's temporary folder that holds bytes a run writes out
// of order: it is written while the run draws, read back once, and removed
// when it goes out of scope, errors included.

#include <filesystem>
#include <fstream>
#include <functional>
#include <string_view>

class ScratchFile {
 public:
  ScratchFile();
  ~ScratchFile();
  ScratchFile(const ScratchFile&) = delete;
  ScratchFile& operator=(const ScratchFile&) = delete;

  // Appends the bytes; throws std::runtime_error when the system refuses them.
  void Write(std::string_view bytes);
  bool Empty() const { return size_ == 0; }
  // Hands everything written to `take`, a chunk at a time.
  void ReadBack(const std::function<void(std::string_view)>& take);

 private:
  std::filesystem::path path_;
  std::fstream stream_;
  std::uintmax_t size_ = 0;
};
