#pragma once
// Child controls created from small argument records, and the few messages
// the windows send them.

#include <windows.h>

#include <string>
#include <string_view>

// Where a control sits, in pixels of its parent's client area.
struct ControlPlace {
  int left, top, width, height;
};

struct ControlSpec {
  int id;
  const wchar_t* windowClass;
  ControlPlace place;  // a width of 0 sizes a label to its text in its font
  const wchar_t* text;
  DWORD style;    // added to WS_CHILD | WS_VISIBLE
  DWORD exStyle;
  const wchar_t* hint;  // the tooltip, or nullptr
};

// Creates the control at its place (already scaled to the parent's DPI) with
// the font; throws when it cannot.
HWND CreateControl(HWND parent, const ControlSpec& spec, HFONT font);
// Gives the control the font and puts it at the place; a width of 0 sizes it
// to its text in that font.
void PlaceControl(HWND control, ControlPlace place, HFONT font);

// A tooltip window for the parent's controls; AddHint registers one control.
HWND CreateTooltip(HWND parent);
void AddHint(HWND tooltip, HWND control, const wchar_t* hint);

std::u16string ControlText(HWND control);
void SetControlText(HWND control, std::u16string_view text);
bool IsChecked(HWND box);
void SetChecked(HWND box, bool checked);

// The bevel of a panel: a raised inner and a lowered outer edge.
void DrawPanelBevel(HDC dc, const ControlPlace& panel);
