#pragma once
// What the layout leaves out at its fixed limits, and what the face lacks. The layout tells the front
// end, which decides how the user hears of it; the window stays silent.

#include <cstddef>
#include <optional>
#include <string_view>

class LayoutNotices {
 public:
  virtual ~LayoutNotices() = default;
  // A line of the text (numbered from 1) is longer than the layout's unit
  // limit; `dropped` is the part of it that was not laid out.
  virtual void TextCut(std::size_t line, std::u16string_view dropped) = 0;
  // A contour of the character's glyph reached the point limit, where its walk
  // ends. `fittingDivisions` is the largest division count below the run's at
  // which no contour of the glyph reaches it, if there is one.
  virtual void ContourCut(char32_t code, std::optional<int> fittingDivisions) = 0;
  // The face has no glyph of its own for the character: the face's
  // missing-glyph box stands in its place.
  virtual void GlyphMissing(char32_t code) = 0;
};
