#pragma once
// The clipboard opened for the lifetime of one object, and its error.

#include <windows.h>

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
