#include <hb.h>
#include <polyclipping/clipper.hpp>
#include <release_version.h>

#include "cli/cli_options.h"
#include "cli/platform.h"

// The first line is the one manual page tools read: the program and its version.
std::string CliVersion() {
  return std::string("sorvane ") + kReleaseVersion + "\n" + GlyphLibraryVersion() + " (glyphs)\n" +
         "HarfBuzz " HB_VERSION_STRING " (shaping)\n" + "Clipper " CLIPPER_VERSION " (union, offsets and borders)\n";
}
