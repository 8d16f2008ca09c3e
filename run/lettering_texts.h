#pragma once
// Every lettering option of a run as the user gave it: the window's fields
// and the options dialog's values alike, kept as texts and flags. Nothing is
// read until a run starts (ReadRunOptions), so that a bad value is refused
// by the run, naming its option, before anything is written or typed.

#include <string>

struct LetteringTexts {
  // The main window's fields and boxes.
  std::u16string height;
  std::u16string width;
  std::u16string oblique;
  std::u16string division;
  bool hatch = false;
  bool noOutline = false;
  std::u16string pitch;
  std::u16string hatchAngle;
  bool crossHatch = false;
  // The options dialog's: how the lines are set.
  bool vertical = false;
  bool kerning = false;
  bool proportional = false;
  std::u16string lineSpacing;
  std::u16string alignment;
  // The options dialog's: the lettering as a whole.
  bool unite = false;
  std::u16string offset;
  std::u16string join;
  std::u16string miterLimit;
  std::u16string borders;  // distances apart by commas or blanks
  // The options dialog's: how the curves are drawn.
  std::u16string tolerance;  // blank: the division count
  bool arcs = false;

  bool operator==(const LetteringTexts&) const = default;
};
