#pragma once
// A run's lettering options read from their texts, once, before anything is
// drawn: the numbers of the outline, the hatch, the layout and the region.

#include <optional>
#include <string_view>

#include "engine/hatch/hatch_glyph.h"
#include "engine/layout/layout_options.h"
#include "engine/outline/outline_params.h"
#include "engine/region/region_options.h"
#include "run/lettering_texts.h"
#include "run/option_catalogue.h"

struct RunOptions {
  OutlineParams params;
  std::optional<HatchGenerator> hatch;  // none without hatching
  LayoutOptions layout;
  std::optional<RegionOptions> region;  // none when the lettering is drawn glyph by glyph
};

// Throws OptionError naming the first option, in catalogue order, whose text
// does not read. A blank field keeps version 1.21b's meaning (a blank height
// is the 200-unit cell); ｸﾛｽ and 輪郭線不要 turn hatching on, as the window's
// boxes do.
RunOptions ReadRunOptions(const LetteringTexts& texts);

// The option's text read as the run reads it, throwing ConversionError with
// the problem (not yet naming the option); the command checks each as it parses.
void CheckOptionText(LetteringOption option, std::u16string_view text);
