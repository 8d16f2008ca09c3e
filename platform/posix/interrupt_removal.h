#pragma once
// Files that SIGINT, SIGTERM or SIGHUP (the terminal closed) must not leave
// behind. While a guard lives, the signal's handler removes its path before
// the signal ends the process as it would have. A signal the process ignores
// or handles itself is left alone.

#include <filesystem>

class RemovalOnInterrupt {
 public:
  // Throws std::length_error for a path longer than the handler can hold and
  // std::runtime_error when too many paths are guarded at once.
  explicit RemovalOnInterrupt(const std::filesystem::path& path);
  ~RemovalOnInterrupt();
  RemovalOnInterrupt(const RemovalOnInterrupt&) = delete;
  RemovalOnInterrupt& operator=(const RemovalOnInterrupt&) = delete;

 private:
  int slot_;
};
