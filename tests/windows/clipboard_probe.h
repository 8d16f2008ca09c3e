#pragma once
// The clipboard as another program uses it: formats put there, and read back.

#include <windows.h>

#include <cstddef>
#include <string>
#include <utility>
#include <vector>

using Bytes = std::vector<std::byte>;
using Formats = std::vector<std::pair<UINT, Bytes>>;

Bytes BytesOf(const void* data, std::size_t size);
// The text with its terminating zero, as CF_UNICODETEXT holds it.
Bytes UnicodeTextBytes(const std::wstring& text);

// Empties the clipboard and puts the formats there, owned by no window; false
// when the clipboard cannot be opened or a format not set.
bool PutOnClipboard(const Formats& formats);
// The format's data on the clipboard; empty when it holds none.
Bytes ClipboardBytes(UINT format);
// The clipboard's Unicode text up to its zero; empty when it holds none.
std::wstring ClipboardUnicodeText();
