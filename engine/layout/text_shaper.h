#pragma once
// The shaping seam: a run of text turned into the face's glyphs and their
// positions, with the font's own spacing (kerning, proportional alternates)
// and vertical forms. The layout sees only these records; one file outside the
// engine implements it on a shaping library.

#include <cstdint>
#include <string_view>
#include <vector>

#include "engine/outline/glyph_outline.h"

enum class RunDirection { kLeftToRight, kTopToBottom };

struct ShapingFeatures {
  bool kerning = false;       // the font's pair adjustments (GPOS kern/vkrn, the kern table)
  bool proportional = false;  // proportional alternates of full-width glyphs (palt/vpal)
};

// One glyph of a shaped run. Units are those of the 200-unit cell; Y is up,
// so a top-to-bottom run advances by a negative y.
struct ShapedGlyph {
  std::uint32_t glyph = 0;  // the glyph's index in the face
  std::uint32_t cluster = 0;  // index in the run of the first character it stands for
  GlyphPoint offset;        // from the pen to the glyph's horizontal origin
  GlyphPoint advance;       // how far the pen moves after it
  friend bool operator==(const ShapedGlyph&, const ShapedGlyph&) = default;
};

class TextShaper {
 public:
  virtual ~TextShaper() = default;

  // Shapes one run of a single direction; a top-to-bottom run takes the
  // glyphs' vertical forms, advances and origins.
  virtual std::vector<ShapedGlyph> Shape(std::u32string_view run, RunDirection direction,
                                         const ShapingFeatures& features) = 0;

  // The middle of the face's em box above the baseline, in cell units: where a
  // glyph turned into a column has its centre line.
  virtual double EmBoxMiddle() const = 0;
};
