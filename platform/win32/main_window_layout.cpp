/*
 * Holds the main window's control table, which MainWindowControls hands out in array order; the
 * window creates the controls in that order. Each entry gives id, class, place, initial text,
 * styles, extended styles and hint, followed by font, number filter and input method flags.
 * Controls inside the two panels are placed relative to their panel through In, the rest in client
 * coordinates.
 */
#include "platform/win32/main_window_layout.h"

#include <commctrl.h>

namespace {

// Places inside a panel, shifted to the window's client area.
constexpr ControlPlace In(const ControlPlace& panel, int left, int top, int width = 0, int height = 0) {
  // For example, In(kLetterPanel, 68, 6, 39, 20) gives {70, 8, 39, 20}. Width and height pass
  // through unchanged, and are 0 when left out, as the labels leave them.
  return {panel.left + left, panel.top + top, width, height};
}

// ES_RIGHT aligns numbers to the right; ES_AUTOHSCROLL lets text run past the narrow field.
constexpr DWORD kNumberEdit = WS_TABSTOP | ES_RIGHT | ES_AUTOHSCROLL;
// BS_AUTOCHECKBOX toggles on each click, so the click handler only reads the state.
constexpr DWORD kCheckBox = WS_TABSTOP | BS_AUTOCHECKBOX;
constexpr DWORD kButton = WS_TABSTOP | BS_PUSHBUTTON;
// SS_NOTIFY lets a label take the mouse, so its tooltip shows.
constexpr DWORD kLabel = SS_LEFT | SS_NOPREFIX | SS_NOTIFY;
// The sunken border the edits use.
constexpr DWORD kEdge = WS_EX_CLIENTEDGE;

// Height, width, oblique and pitch are filtered and have the input method off. The division field
// has the input method off but no filter. The hatch angle field is filtered but created disabled,
// and it is not in the main window's busy list.
constexpr MainControlSpec kControls[] = {
    {{kTextField, L"EDIT", {4, 146, 229, 45}, L"IJCAD", WS_TABSTOP | ES_AUTOHSCROLL, kEdge, nullptr},
     ControlFont::Text, false, false},
    {{kDxfOutBox, L"BUTTON", {6, 106, 67, 17}, L"DXFOUT", kCheckBox, 0, L"R12形式のDXFﾌｧｲﾙを作成"},
     ControlFont::Small, false, false},
    {{kCreateButton, L"BUTTON", {79, 104, 49, 20}, L"作成", kButton, 0, L"DXFﾌｧｲﾙまたは IJCAD上に袋文字を作成"},
     ControlFont::Small, false, false},
    {{kConvertButton, L"BUTTON", {130, 103, 49, 21}, L"変換", kButton, 0, L"IJCAD上のTEXTを袋文字に変換"},
     ControlFont::Small, false, false},
    {{kFontButton, L"BUTTON", {180, 104, 49, 21}, L"ﾌｫﾝﾄ", kButton, 0, L"TrueTypeﾌｫﾝﾄを変更"},
     ControlFont::Small, false, false},
    {{kHeightField, L"EDIT", In(kLetterPanel, 68, 6, 39, 20), L"200.0", kNumberEdit, kEdge, L"\"A\"を基準、ﾏｲﾅｽで上下逆"},
     ControlFont::Small, true, true},
    {{kWidthField, L"EDIT", In(kLetterPanel, 68, 28, 39, 20), L"1.0", kNumberEdit, kEdge, L"ﾏｲﾅｽで左右逆"},
     ControlFont::Small, true, true},
    {{kObliqueField, L"EDIT", In(kLetterPanel, 68, 50, 39, 20), L"0.0", kNumberEdit, kEdge, L"角度°"},
     ControlFont::Small, true, true},
    {{kDivisionField, L"EDIT", In(kLetterPanel, 68, 72, 25, 20), L"5", kNumberEdit, kEdge, nullptr},
     ControlFont::Small, false, true},
    {{kHatchBox, L"BUTTON", In(kHatchPanel, 8, 26, 89, 17), L"ﾊｯﾁﾝｸﾞする", kCheckBox, 0, L"ﾊｯﾁﾝｸﾞする"},
     ControlFont::Hatch, false, false},
    {{kNoOutlineBox, L"BUTTON", In(kHatchPanel, 8, 6, 97, 17), L"輪郭線不要", kCheckBox, 0, L"輪郭線を描かない"},
     ControlFont::Small, false, false},
    {{kPitchField, L"EDIT", In(kHatchPanel, 66, 48, 39, 20), L"2.0", kNumberEdit, kEdge, L"ﾊｯﾁﾝｸﾞ線の間隔"},
     ControlFont::Small, true, true},
    {{kHatchAngleField, L"EDIT", In(kHatchPanel, 66, 70, 39, 20), L"0", kNumberEdit | WS_DISABLED, kEdge, L"ﾊｯﾁﾝｸﾞ線の角度"},
     ControlFont::Small, true, false},
    // The up-down follows its buddy Edit5, which must exist first.
    {{kDivisionUpDown, UPDOWN_CLASSW, In(kLetterPanel, 93, 72, 15, 20), L"", UDS_SETBUDDYINT | UDS_ARROWKEYS | UDS_NOTHOUSANDS,
      0, nullptr},
     ControlFont::Small, false, false},
    {{kHeightLabel, L"STATIC", In(kLetterPanel, 11, 10), L"文字高さ", kLabel, 0, L"文字の高さ"}, ControlFont::Small, false, false},
    {{kWidthLabel, L"STATIC", In(kLetterPanel, 11, 32), L"横幅係数", kLabel, 0, L"文字の横幅係数"}, ControlFont::Small, false, false},
    {{kObliqueLabel, L"STATIC", In(kLetterPanel, 11, 54), L"傾斜角度", kLabel, 0, L"文字の傾斜角度"}, ControlFont::Small, false, false},
    {{kDivisionLabel, L"STATIC", In(kLetterPanel, 6, 76), L"曲線分割数", kLabel, 0, L"曲線->直線変換の分割数"},
     ControlFont::Small, false, false},
    {{kPitchLabel, L"STATIC", In(kHatchPanel, 34, 52), L"ﾋﾟｯﾁ", kLabel, 0, nullptr}, ControlFont::Small, false, false},
    {{kHatchAngleLabel, L"STATIC", In(kHatchPanel, 34, 74), L"角度", kLabel, 0, nullptr}, ControlFont::Small, false, false},
    // Label4 grows with the face name it shows: it reaches to the right margin.
    {{kFontNameLabel, L"STATIC", {4, 130, 229, 12}, L"FontName : ", kLabel, 0, L"TrueTypeﾌｫﾝﾄの名前"},
     ControlFont::Small, false, false},
    {{kProgressBar, PROGRESS_CLASSW, {4, 194, 229, 9}, L"", 0, 0, nullptr}, ControlFont::Small, false, false},
};

}  // namespace

// A span over a static array, so it stays valid for the whole run.
std::span<const MainControlSpec> MainWindowControls() { return kControls; }
