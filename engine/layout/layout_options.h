#pragma once
// How a text is set beyond one line of fixed advances: several lines and
// their alignment, columns top to bottom, the font's own spacing. The
// defaults are the single line of fixed advances every earlier drawing has.

#include <string_view>

enum class LineAlignment { kLeft, kCenter, kRight };

struct LayoutOptions {
  bool kerning = false;       // glyph positions from shaping, with the font's kerning
  bool proportional = false;  // proportional alternates of full-width glyphs
  bool vertical = false;      // each line a column, top to bottom, columns right to left
  double lineSpacing = 1.5;   // baseline to baseline (column to column), in letter heights
  // Along the line: left is the start (the top of a column), right its end.
  LineAlignment alignment = LineAlignment::kLeft;

  // Fixed advances cannot give kerning, proportional alternates or vertical forms.
  bool UsesShaping() const { return kerning || proportional || vertical; }
};

// Readers of the option texts; each throws ConversionError.
// A line spacing is a finite number.
double ReadLineSpacing(std::u16string_view text);
// "left", "center" or "right".
LineAlignment ReadLineAlignment(std::u16string_view text);
