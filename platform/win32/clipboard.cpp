#include "platform/win32/clipboard.h"

namespace {

// Other programs open the clipboard briefly to read or write it; a few
// retries ride that out instead of failing the command.
constexpr int kOpenAttempts = 50;
constexpr DWORD kRetryMilliseconds = 20;

}  // namespace

OpenedClipboard::OpenedClipboard(HWND owner) {
  for (int attempt = 1; !OpenClipboard(owner); ++attempt) {
    if (attempt == kOpenAttempts) throw ClipboardError("Cannot open clipboard");
    ::Sleep(kRetryMilliseconds);
  }
}

OpenedClipboard::~OpenedClipboard() { CloseClipboard(); }
