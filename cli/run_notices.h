#pragma once
// The layout's notices of a run, kept until the run has drawn and then told
// on stderr (a progress bar may be on that line meanwhile): the characters
// left out, each glyph whose contour reached the point limit, once, and each
// character an inward offset thinned.

#include <cstdio>
#include <map>
#include <optional>
#include <string>

#include "engine/layout_notices.h"
#include "engine/lettering_region.h"

class RunNotices final : public LayoutNotices, public RegionNotices {
 public:
  void TextCut(std::u16string_view dropped) override { dropped_ = dropped; }
  void ContourCut(char32_t code, std::optional<int> fittingDivisions) override;
  void GlyphThinned(char32_t code, bool vanished) override { thinned_.emplace(code, vanished); }
  void Print(std::FILE* out) const;

 private:
  std::u16string dropped_;
  std::map<char32_t, std::optional<int>> cutGlyphs_;  // in code order
  std::map<char32_t, bool> thinned_;                  // whether the character vanished
};
