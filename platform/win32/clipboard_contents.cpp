/*
 * Saves the clipboard's formats as byte vectors and puts them back. CopyFormat reads an enhanced
 * metafile as its bits, skips other handle formats and reads the rest as global memory.
 * PlaceClipboardContents rebuilds each handle through PlaceFormat. Both expect the clipboard to be
 * open, for instance through OpenedClipboard.
 */
#include "platform/win32/clipboard_contents.h"

#include <windows.h>

#include <optional>

#include "platform/win32/clipboard.h"

namespace {

using Bytes = std::vector<std::byte>;

// Formats whose data is a handle of another kind than global memory.
bool IsHandleFormat(UINT format) {
  switch (format) {
    case CF_BITMAP:
    case CF_PALETTE:
    case CF_METAFILEPICT:
    case CF_OWNERDISPLAY:
    case CF_DSPBITMAP:
    case CF_DSPMETAFILEPICT:
    case CF_DSPENHMETAFILE:
      return true;
    default:
      // The private and GDI-object ranges hold handles this code cannot copy as bytes.
      return (format >= CF_PRIVATEFIRST && format <= CF_PRIVATELAST) ||
             (format >= CF_GDIOBJFIRST && format <= CF_GDIOBJLAST);
  }
}

std::optional<Bytes> MetafileBytes(HENHMETAFILE metafile) {
  // A null metafile or a zero size both give nullopt, so the format is dropped.
  const UINT size = metafile ? GetEnhMetaFileBits(metafile, 0, nullptr) : 0;
  if (size == 0) return std::nullopt;
  Bytes bytes(size);
  GetEnhMetaFileBits(metafile, size, reinterpret_cast<BYTE*>(bytes.data()));
  return bytes;
}

std::optional<Bytes> GlobalBytes(HANDLE memory) {
  if (!memory) return std::nullopt;
  // The lock is released when locked goes out of scope, on every return.
  const LockedGlobal locked(memory);
  if (!locked.Data()) return std::nullopt;
  const auto* first = static_cast<const std::byte*>(locked.Data());
  return Bytes(first, first + locked.Bytes());
}

std::optional<Bytes> CopyFormat(UINT format) {
  if (format == CF_ENHMETAFILE) return MetafileBytes(static_cast<HENHMETAFILE>(GetClipboardData(format)));
  if (IsHandleFormat(format)) return std::nullopt;
  return GlobalBytes(GetClipboardData(format));
}

// Places one format; its handle is the clipboard's once placed, freed otherwise.
bool PlaceFormat(const ClipboardFormat& saved) {
  if (saved.format == CF_ENHMETAFILE) {
    const HENHMETAFILE metafile =
        SetEnhMetaFileBits(static_cast<UINT>(saved.data.size()), reinterpret_cast<const BYTE*>(saved.data.data()));
    if (metafile && SetClipboardData(CF_ENHMETAFILE, metafile)) return true;
    if (metafile) DeleteEnhMetaFile(metafile);
    return false;
  }
  // A failed allocation throws ClipboardError from here.
  OwnedGlobal memory = GlobalCopy(saved.data.data(), saved.data.size());
  if (!SetClipboardData(saved.format, memory.get())) return false;
  // Once placed, the block belongs to the clipboard and must not be freed here.
  memory.release();
  return true;
}

}  // namespace

ClipboardContents CopyClipboardContents() {
  ClipboardContents contents;
  // Enumeration starts from 0 and returns 0 after the last format or on failure.
  for (UINT format = EnumClipboardFormats(0); format != 0; format = EnumClipboardFormats(format)) {
    if (auto data = CopyFormat(format)) contents.push_back({format, std::move(*data)});
  }
  return contents;
}

void PlaceClipboardContents(const ClipboardContents& contents) {
  for (const ClipboardFormat& saved : contents) {
    // Stops at the first failure; formats placed before it stay on the clipboard.
    if (!PlaceFormat(saved)) throw ClipboardError("Cannot put the clipboard's contents back");
  }
}
