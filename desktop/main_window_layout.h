#pragma once
// Where and how the main window shows each control of its table
// (app/window_controls.h): place at 96 DPI, window class, style, font and
// hint. The caption or starting text, the identity and the input rules come
// from that table.

#include <span>

#include "app/window_controls.h"
#include "desktop/controls.h"

// The control identifiers are the table's order from here on.
inline constexpr int kFirstControlId = 100;
inline constexpr int ControlId(WindowControl control) { return kFirstControlId + static_cast<int>(control); }

// The popup menu's commands; the options dialog's is on the system menu too,
// where a command's low four bits must be clear.
inline constexpr int kAboutCommand = 200;
inline constexpr int kBatchCommand = 201;
inline constexpr int kOptionsCommand = 0x0100;

inline constexpr SIZE kMainClientSize{236, 206};
inline constexpr ControlPlace kLetterPanel{2, 2, 113, 97};
inline constexpr ControlPlace kHatchPanel{118, 2, 111, 97};

enum class ControlFont {
  Small,  // the small UI font at kSmallFontPixels
  Hatch,  // the same at kHatchFontPixels
  Text,   // the text field's font in the chosen face
};

inline constexpr int kHatchFontPixels = 13;

struct ControlLayout {
  WindowControl control;
  const wchar_t* windowClass;
  ControlPlace place;  // at 96 DPI; a width of 0 sizes a label to its text
  DWORD style;         // added to WS_CHILD | WS_VISIBLE
  DWORD exStyle;
  ControlFont font;
  const wchar_t* hint;  // the tooltip, or nullptr
  bool inputMethodOff;  // number fields take no input method
};

// Every control, in the table's order.
std::span<const ControlLayout> MainWindowLayout();
