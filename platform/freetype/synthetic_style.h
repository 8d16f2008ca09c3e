#pragma once
// Bold and italic that a face lacks, synthesised on its outline as the Windows
// font engine does: emboldening and a shear.

#include <ft2build.h>
#include FT_FREETYPE_H

struct SyntheticStyle {
  bool embolden = false;
  bool slant = false;
};

// What of the style asked for the face itself does not provide.
SyntheticStyle SyntheticStyleFor(FT_Face face, bool bold, bool italic);

// Applies the synthesised style to an outline in 16.16 cell units; the
// emboldening strength grows with the size of the em.
void ApplySyntheticStyle(FT_Outline& outline, SyntheticStyle style, int pixelsPerEm);
