// The command on Windows: arguments read as UTF-16 from the system, since the
// ANSI ones hold only what the code page can, and messages written to a console
// as UTF-16 for the same reason; glyphs from GDI, faces by their Windows names,
// font files added for this process only.

#include "cli/platform.h"

#include <io.h>
#include <windows.h>
#include <shellapi.h>

#include <algorithm>

#include "cli/face_choice.h"
#include "engine/fields/utf16.h"
#include "platform/win32/gdi_glyph_source.h"

namespace {

struct ArgvFreer {
  void operator()(wchar_t** argv) const { LocalFree(argv); }
};

// The console behind a stream, or null when the stream goes elsewhere.
HANDLE ConsoleOf(std::FILE* stream) {
  const auto handle = reinterpret_cast<HANDLE>(_get_osfhandle(_fileno(stream)));
  DWORD mode = 0;
  return handle != INVALID_HANDLE_VALUE && GetConsoleMode(handle, &mode) ? handle : nullptr;
}

// In parts, since a console takes only so much at once; a part does not end
// between the two halves of a surrogate pair.
void WriteConsoleText(HANDLE console, std::u16string_view text) {
  constexpr std::size_t kPartUnits = 8192;
  while (!text.empty()) {
    std::size_t part = std::min(text.size(), kPartUnits);
    if (part < text.size() && text[part - 1] >= 0xD800 && text[part - 1] < 0xDC00) --part;
    DWORD written = 0;
    if (!WriteConsoleW(console, text.data(), static_cast<DWORD>(part), &written, nullptr) || written == 0) return;
    text.remove_prefix(written);
  }
}

}  // namespace

std::string GlyphLibraryVersion() { return "GDI of Windows (no FreeType)"; }

std::vector<std::string> Utf8Arguments(int, char**) {
  int count = 0;
  const std::unique_ptr<wchar_t*, ArgvFreer> wide(CommandLineToArgvW(GetCommandLineW(), &count));
  std::vector<std::string> args;
  for (int i = 1; wide && i < count; ++i) {
    args.push_back(Utf16ToUtf8(reinterpret_cast<const char16_t*>(wide.get()[i])));
  }
  return args;
}

std::unique_ptr<GlyphSource> OpenGlyphSource(const CliOptions& options, std::FILE* notices) {
  auto glyphs = std::make_unique<GdiGlyphSource>();
  ChooseFace(*glyphs, options, notices);
  return glyphs;
}

void WriteText(std::FILE* stream, std::string_view utf8) {
  const HANDLE console = ConsoleOf(stream);
  if (!console) {
    std::fwrite(utf8.data(), 1, utf8.size(), stream);
    return;
  }
  std::fflush(stream);  // what the stream holds was written before this text
  WriteConsoleText(console, Utf8ToUtf16(utf8));
}
