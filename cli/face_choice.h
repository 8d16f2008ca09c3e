#pragma once
// Choosing the face of the options on a system's glyph source: a font file,
// or a family, with a notice when the system substitutes another.

#include <cstdio>

#include "cli/cli_options.h"
#include "cli/print_text.h"
#include "cli/utf8_path.h"
#include "engine/fields/utf16.h"

template <typename Source>
void ChooseFace(Source& glyphs, const CliOptions& o, std::FILE* notices) {
  if (o.fontFile) {
    glyphs.SetFontFile(Utf8Path(*o.fontFile), o.faceIndex, o.bold, o.italic);
    return;
  }
  glyphs.SetFace({Utf8ToUtf16(o.face), o.bold, o.italic});
  if (!glyphs.UsedFaceMatchesRequest()) {
    PrintText(notices, "sorvane: face \"%s\" not found; using %s\n", o.face.c_str(),
              glyphs.UsedFaceDescription().c_str());
  }
}
