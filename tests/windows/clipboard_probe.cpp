/*
 * Moves raw bytes between tests and the Windows clipboard. Each function opens the clipboard and
 * closes it before returning, so other programs can use it between calls.
 */
#include "tests/windows/clipboard_probe.h"

#include <cstring>
#include <cwchar>

Bytes BytesOf(const void* data, std::size_t size) {
  const auto* first = static_cast<const std::byte*>(data);
  return Bytes(first, first + size);
}

Bytes UnicodeTextBytes(const std::wstring& text) {
  // The size counts one more unit for the terminating zero.
  return BytesOf(text.c_str(), (text.size() + 1) * sizeof(wchar_t));
}

bool PutOnClipboard(const Formats& formats) {
  if (!OpenClipboard(nullptr)) return false;
  bool placed = EmptyClipboard();
  for (const auto& [format, bytes] : formats) {
    const HGLOBAL memory = GlobalAlloc(GMEM_MOVEABLE, bytes.size());
    std::memcpy(GlobalLock(memory), bytes.data(), bytes.size());
    GlobalUnlock(memory);
    // SetClipboardData comes first in the `&&`, so every format is still set after one fails.
    placed = SetClipboardData(format, memory) && placed;
  }
  CloseClipboard();
  return placed;
}

Bytes ClipboardBytes(UINT format) {
  if (!OpenClipboard(nullptr)) return {};
  Bytes bytes;
  if (const HANDLE memory = GetClipboardData(format)) {
    // GlobalSize can exceed the bytes placed, which is why text readers stop at the first zero.
    bytes = BytesOf(GlobalLock(memory), GlobalSize(memory));
    GlobalUnlock(memory);
  }
  CloseClipboard();
  return bytes;
}

std::wstring ClipboardUnicodeText() {
  const Bytes bytes = ClipboardBytes(CF_UNICODETEXT);
  const auto* units = reinterpret_cast<const wchar_t*>(bytes.data());
  // The scan is bounded by the copied units, so text with no zero ends at the buffer's end.
  return std::wstring(units, wcsnlen(units, bytes.size() / sizeof(wchar_t)));
}
