#pragma once
// The clipboard opened for the lifetime of one object, its error, and the
// global memory blocks its data lives in.

#include <windows.h>

#include <cstddef>
#include <memory>
#include <stdexcept>

class ClipboardError : public std::runtime_error {
  using std::runtime_error::runtime_error;
};

class OpenedClipboard {
 public:
  // Throws ClipboardError "Cannot open clipboard" when another program keeps
  // it open for longer than a short retry.
  explicit OpenedClipboard(HWND owner);
  ~OpenedClipboard();
  OpenedClipboard(const OpenedClipboard&) = delete;
  OpenedClipboard& operator=(const OpenedClipboard&) = delete;
};

// A global memory block locked for reading, unlocked on every path.
class LockedGlobal {
 public:
  explicit LockedGlobal(HANDLE memory) : memory_(memory), data_(GlobalLock(memory)) {}
  ~LockedGlobal() {
    if (data_) GlobalUnlock(memory_);
  }
  LockedGlobal(const LockedGlobal&) = delete;
  LockedGlobal& operator=(const LockedGlobal&) = delete;
  // Null when the block cannot be locked.
  const void* Data() const { return data_; }
  std::size_t Bytes() const { return GlobalSize(memory_); }

 private:
  HANDLE memory_;
  void* data_;
};

struct GlobalFreer {
  void operator()(void* memory) const { GlobalFree(memory); }
};
using OwnedGlobal = std::unique_ptr<void, GlobalFreer>;

// A movable global block holding a copy of the bytes. Throws ClipboardError
// when there is no memory for it.
OwnedGlobal GlobalCopy(const void* bytes, std::size_t size);
