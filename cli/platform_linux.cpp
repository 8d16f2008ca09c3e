// The command on Linux: arguments and messages are UTF-8 already; glyphs from
// FreeType, faces found by fontconfig.

#include "cli/platform.h"

#include "cli/face_choice.h"
#include "platform/freetype/freetype_glyph_source.h"

#include <ft2build.h>
#include FT_FREETYPE_H

std::string GlyphLibraryVersion() {
  return "FreeType " + std::to_string(FREETYPE_MAJOR) + "." + std::to_string(FREETYPE_MINOR) + "." +
         std::to_string(FREETYPE_PATCH);
}

std::vector<std::string> Utf8Arguments(int argc, char** argv) { return {argv + 1, argv + argc}; }

std::unique_ptr<GlyphSource> OpenGlyphSource(const CliOptions& options, std::FILE* notices) {
  auto glyphs = std::make_unique<FreeTypeGlyphSource>();
  ChooseFace(*glyphs, options, notices);
  return glyphs;
}

void WriteText(std::FILE* stream, std::string_view utf8) { std::fwrite(utf8.data(), 1, utf8.size(), stream); }
