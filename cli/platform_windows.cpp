// The command on Windows: arguments read as UTF-16 from the system, since the
// ANSI ones hold only what the code page can; glyphs from GDI, faces by their
// Windows names, font files added for this process only.

#include "cli/platform.h"

#include <windows.h>
#include <shellapi.h>

#include "cli/face_choice.h"
#include "engine/utf16.h"
#include "platform/win32/gdi_glyph_source.h"

namespace {

struct ArgvFreer {
  void operator()(wchar_t** argv) const { LocalFree(argv); }
};

}  // namespace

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
