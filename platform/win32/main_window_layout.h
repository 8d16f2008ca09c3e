#pragma once
// The controls of the main window: place, caption or initial text, hint and
// font of each, in the order the Tab key visits them.

#include <span>

#include "platform/win32/controls.h"

enum MainControl : int {
  kTextField = 100,
  kDxfOutBox,
  kCreateButton,
  kConvertButton,
  kFontButton,
  kHeightField,
  kWidthField,
  kObliqueField,
  kDivisionField,
  kHatchBox,
  kNoOutlineBox,
  kPitchField,
  kHatchAngleField,
  kDivisionUpDown,
  kHeightLabel,
  kWidthLabel,
  kObliqueLabel,
  kDivisionLabel,
  kPitchLabel,
  kHatchAngleLabel,
  kFontNameLabel,
  kProgressBar,
};

// The popup menu's one command.
inline constexpr int kAboutCommand = 200;

inline constexpr SIZE kMainClientSize{236, 206};
inline constexpr ControlPlace kLetterPanel{2, 2, 113, 97};
inline constexpr ControlPlace kHatchPanel{118, 2, 111, 97};

enum class ControlFont {
  Small,  // "ＭＳ Ｐゴシック" 12 px
  Hatch,  // the same at 13 px
  Text,   // Edit4's font
};

struct MainControlSpec {
  ControlSpec control;
  ControlFont font;
  bool numberKeysOnly;  // typed characters pass the application's key filter
  bool inputMethodOff;
};

std::span<const MainControlSpec> MainWindowControls();
