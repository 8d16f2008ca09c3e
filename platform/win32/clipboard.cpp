#include "platform/win32/clipboard.h"

#include <cstring>

#include "platform/win32/sent_message_wait.h"

namespace {

// Other programs open the clipboard briefly to read or write it; a few
// retries ride that out instead of failing the command. The program holding
// it may be waiting on us meanwhile (emptying it asks its owner), so the
// retries answer what is sent to us.
constexpr int kOpenAttempts = 50;
constexpr DWORD kRetryMilliseconds = 20;

}  // namespace

OpenedClipboard::OpenedClipboard(HWND owner) {
  for (int attempt = 1; !OpenClipboard(owner); ++attempt) {
    if (attempt == kOpenAttempts) throw ClipboardError("Cannot open clipboard");
    WaitAnsweringSentMessages(kRetryMilliseconds);
  }
}

OpenedClipboard::~OpenedClipboard() { CloseClipboard(); }

OwnedGlobal GlobalCopy(const void* bytes, std::size_t size) {
  OwnedGlobal memory(GlobalAlloc(GMEM_MOVEABLE, size));
  if (!memory) throw ClipboardError("Out of memory for the clipboard's data");
  void* data = GlobalLock(memory.get());
  if (!data) throw ClipboardError("Cannot lock the clipboard's data");
  if (size) std::memcpy(data, bytes, size);
  GlobalUnlock(memory.get());
  return memory;
}
