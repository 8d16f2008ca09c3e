/*
 * Builds child controls from ControlSpec records and wraps the few messages the windows send them.
 * CreateControl makes the window and hands it to PlaceControl. PlaceControl sets the font before
 * it measures, so a label with a width of 0 is sized by TextExtent to its text in that font.
 * Tooltips find each control by its handle.
 */
#include "desktop/controls.h"

#include <commctrl.h>

#include <stdexcept>

#include "platform/win32/win32_handles.h"
#include "platform/win32/win32_text.h"

namespace {

// The extent of a control's text in the font, for labels that size themselves.
SIZE TextExtent(HWND control, HFONT font) {
  // The font is selected into the control's DC so the extent is measured in it rather than in the
  // DC's default font.
  const std::u16string text = ControlText(control);
  WindowDc dc(control);
  SelectedObject selected(dc.get(), font);
  SIZE extent{};
  GetTextExtentPoint32W(dc.get(), AsWide(text), static_cast<int>(text.size()), &extent);
  return extent;
}

}  // namespace

HWND CreateControl(HWND parent, const ControlSpec& spec, HFONT font) {
  HWND control = CreateWindowExW(spec.exStyle, spec.windowClass, spec.text, WS_CHILD | WS_VISIBLE | spec.style,
                                 spec.place.left, spec.place.top, spec.place.width, spec.place.height, parent,
                                 reinterpret_cast<HMENU>(static_cast<INT_PTR>(spec.id)),
                                 GetModuleHandleW(nullptr), nullptr);
  if (!control) throw std::runtime_error("Cannot create a control");
  PlaceControl(control, spec.place, font);
  return control;
}

void PlaceControl(HWND control, ControlPlace place, HFONT font) {
  // The font goes on first because a width of 0 below is measured in it; a null font leaves the
  // control's own font in place.
  if (font) SendMessageW(control, WM_SETFONT, reinterpret_cast<WPARAM>(font), TRUE);
  // Both width and height then come from the text, whatever height the place gave.
  if (place.width == 0) {
    const SIZE extent = TextExtent(control, font);
    place.width = extent.cx;
    place.height = extent.cy;
  }
  // Some controls size themselves as they are created (the up-down takes the
  // system's width): each is put back at its place.
  SetWindowPos(control, nullptr, place.left, place.top, place.width, place.height, SWP_NOZORDER | SWP_NOACTIVATE);
}

HWND CreateTooltip(HWND parent) {
  HWND tooltip = CreateWindowExW(WS_EX_TOPMOST, TOOLTIPS_CLASSW, nullptr, WS_POPUP | TTS_NOPREFIX | TTS_ALWAYSTIP,
                                 CW_USEDEFAULT, CW_USEDEFAULT, CW_USEDEFAULT, CW_USEDEFAULT, parent, nullptr,
                                 GetModuleHandleW(nullptr), nullptr);
  if (!tooltip) throw std::runtime_error("Cannot create the tooltip window");
  return tooltip;
}

void AddHint(HWND tooltip, HWND control, const wchar_t* hint) {
  TOOLINFOW tool{};
  tool.cbSize = sizeof tool;
  // With TTF_IDISHWND, uId holds the control's handle. With TTF_SUBCLASS, the tooltip watches the
  // control's mouse messages itself, so the parent need not relay them.
  tool.uFlags = TTF_IDISHWND | TTF_SUBCLASS;
  tool.hwnd = GetParent(control);
  tool.uId = reinterpret_cast<UINT_PTR>(control);
  tool.lpszText = const_cast<wchar_t*>(hint);
  SendMessageW(tooltip, TTM_ADDTOOLW, 0, reinterpret_cast<LPARAM>(&tool));
}

std::u16string ControlText(HWND control) {
  // One extra unit holds the null GetWindowTextW writes; the string is then cut to the units
  // copied, so a length of 5 gives a 6-unit buffer and a 5-unit result.
  std::u16string text(GetWindowTextLengthW(control) + 1, u'\0');
  const int units = GetWindowTextW(control, reinterpret_cast<wchar_t*>(text.data()), static_cast<int>(text.size()));
  text.resize(units);
  return text;
}

// SetWindowTextW needs a null-terminated string, which a string_view need not be.
void SetControlText(HWND control, std::u16string_view text) { SetWindowTextW(control, AsWide(Terminated(text))); }

bool IsChecked(HWND box) { return SendMessageW(box, BM_GETCHECK, 0, 0) == BST_CHECKED; }

void SetChecked(HWND box, bool checked) {
  SendMessageW(box, BM_SETCHECK, checked ? BST_CHECKED : BST_UNCHECKED, 0);
}

void DrawPanelBevel(HDC dc, const ControlPlace& panel) {
  RECT edge{panel.left, panel.top, panel.left + panel.width, panel.top + panel.height};
  DrawEdge(dc, &edge, BDR_SUNKENOUTER | BDR_RAISEDINNER, BF_RECT);
}
