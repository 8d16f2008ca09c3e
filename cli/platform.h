#pragma once
// What the command takes from the system it runs on: its arguments as UTF-8,
// the glyph source of the face the options name (FreeType and fontconfig on
// Linux, GDI on Windows), the glyph library's version and the writing of its
// messages. One source file per
// system implements it.

#include <cstdio>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "cli/cli_options.h"
#include "engine/outline/glyph_source.h"

// The library that reads the glyphs, with its version as built: "FreeType
// 2.12.1" on Linux; on Windows the system's GDI.
std::string GlyphLibraryVersion();

// The command line's arguments after the program name, in UTF-8.
std::vector<std::string> Utf8Arguments(int argc, char** argv);

// The glyph source with the face or font file of the options chosen; a face
// the system substitutes is reported on `notices`. Throws FontError when no
// face can be had.
std::unique_ptr<GlyphSource> OpenGlyphSource(const CliOptions& options, std::FILE* notices);

// Writes UTF-8 text to a standard stream so that the user can read it: on a
// Windows console as UTF-16 through the console's own call, since bytes there
// are read in the console's code page; to a file, a pipe or a Linux terminal as
// the UTF-8 bytes.
void WriteText(std::FILE* stream, std::string_view utf8);
