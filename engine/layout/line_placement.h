#pragma once
// Where the glyphs of one line go: by the fixed advances of the glyph source
// (every drawing's layout unless shaping is asked for), or by a shaping
// engine's positions, along a baseline or down a column.

#include <cstdint>
#include <optional>
#include <string_view>
#include <vector>

#include "engine/outline/glyph_source.h"
#include "engine/layout/layout_options.h"
#include "engine/outline/outline_params.h"
#include "engine/layout/text_shaper.h"

// At most this many UTF-16 units of a line are laid out.
inline constexpr std::size_t kMaxLayoutUnits = 255;

struct PlacedGlyph {
  char32_t code = 0;                   // the character; the first of its cluster when shaped
  std::optional<std::uint32_t> glyph;  // the face's glyph index when shaped; otherwise read by code
  bool drawn = true;                   // a blank only moves the pen
  bool turned = false;                 // lies a quarter turn clockwise in a column
  double x0 = 0;                       // the glyph's origin in the drawing
  double y0 = 0;
};

struct PlacedLine {
  std::vector<PlacedGlyph> glyphs;
  // Where the pen ends, in the drawing: its X for a line, its Y for a column.
  double end = 0;
  std::u16string_view dropped;  // what the unit limit leaves out
};

// Fixed advances from the pen origin of `params`: each character starts where
// the previous one's advance, scaled, ends; one without advance moves the pen
// by the width of "A".
PlacedLine PlaceByAdvances(std::u16string_view line, const OutlineParams& params, GlyphSource& glyphs);

// The shaping engine's positions from the pen origin of `params`.
PlacedLine PlaceShaped(std::u16string_view line, const OutlineParams& params, TextShaper& shaper,
                       const LayoutOptions& options);
