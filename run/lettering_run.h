#pragma once
// One run: a text lettered with its options into a drawing sink. The command,
// the window's create command in DXF and host modes, and its convert command
// all letter through here.

#include <functional>
#include <string>
#include <string_view>

#include "engine/drawing/drawing_sink.h"
#include "engine/drawing/progress.h"
#include "engine/layout/layout_notices.h"
#include "engine/outline/glyph_source.h"
#include "engine/region/lettering_region.h"
#include "run/run_options.h"

// What a run letters with and into.
struct RunPorts {
  GlyphSource& glyphs;
  DrawingSink& sink;
  ProgressIndicator& progress;
  std::u16string layer = u"0";
  // Runs before every glyph (the window brings the host forward); may be empty.
  std::function<void()> beforeGlyph;
  // What the layout's limits and the region left out; either may be null,
  // and is then not told.
  LayoutNotices* layoutNotices = nullptr;
  RegionNotices* regionNotices = nullptr;
};

// Lays the text out glyph by glyph (a newline starts a line or a column),
// then draws the merged, offset or bordered lettering when the options ask
// for it. Throws OptionError naming the offset or border the region cannot
// hold, before the region draws anything.
void LetterText(std::u16string_view text, RunOptions& options, const RunPorts& ports);

// Whether an offset or border fits the region's grid depends on where the
// glyphs land: they are placed once, drawing nothing, and such a value is
// refused as LetterText would refuse it. Nothing to check without a region.
void CheckRegionFits(std::u16string_view text, const RunOptions& options, GlyphSource& glyphs);

// Whether the outline can follow a tolerance depends on the scale the face's
// "A" gives: such a tolerance is refused as LetterText would refuse it,
// drawing nothing. Nothing to check without a tolerance.
void CheckToleranceFits(const RunOptions& options, GlyphSource& glyphs);
