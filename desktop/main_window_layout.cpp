#include "desktop/main_window_layout.h"

#include <commctrl.h>

namespace {

using enum WindowControl;

// Places inside a panel, shifted to the window's client area.
constexpr ControlPlace In(const ControlPlace& panel, int left, int top, int width = 0, int height = 0) {
  return {panel.left + left, panel.top + top, width, height};
}

constexpr DWORD kNumberEdit = WS_TABSTOP | ES_RIGHT | ES_AUTOHSCROLL;
constexpr DWORD kCheckBox = WS_TABSTOP | BS_AUTOCHECKBOX;
constexpr DWORD kButton = WS_TABSTOP | BS_PUSHBUTTON;
// SS_NOTIFY lets a label take the mouse, so its tooltip shows.
constexpr DWORD kLabel = SS_LEFT | SS_NOPREFIX | SS_NOTIFY;
constexpr DWORD kEdge = WS_EX_CLIENTEDGE;
constexpr ControlFont kSmall = ControlFont::Small;

// At 96 DPI the window is the one users of version 1.21b know: these places,
// and the hatch box's font one pixel larger than the rest. The text field
// holds several lines (Ctrl+Enter starts one) and scrolls to the caret.
constexpr ControlLayout kLayout[] = {
    {TextField, L"EDIT", {4, 146, 229, 45}, WS_TABSTOP | ES_AUTOHSCROLL | ES_MULTILINE | ES_AUTOVSCROLL, kEdge,
     ControlFont::Text, nullptr, false},
    {DxfOutBox, L"BUTTON", {6, 106, 67, 17}, kCheckBox, 0, kSmall, L"R12形式のDXFﾌｧｲﾙを作成", false},
    {CreateButton, L"BUTTON", {79, 104, 49, 20}, kButton, 0, kSmall, L"DXFﾌｧｲﾙまたは IJCAD上に袋文字を作成", false},
    {ConvertButton, L"BUTTON", {130, 103, 49, 21}, kButton, 0, kSmall, L"IJCAD上のTEXTを袋文字に変換", false},
    {FontButton, L"BUTTON", {180, 104, 49, 21}, kButton, 0, kSmall, L"TrueTypeﾌｫﾝﾄを変更", false},
    {HeightField, L"EDIT", In(kLetterPanel, 68, 6, 39, 20), kNumberEdit, kEdge, kSmall, L"\"A\"を基準、ﾏｲﾅｽで上下逆", true},
    {WidthField, L"EDIT", In(kLetterPanel, 68, 28, 39, 20), kNumberEdit, kEdge, kSmall, L"ﾏｲﾅｽで左右逆", true},
    {ObliqueField, L"EDIT", In(kLetterPanel, 68, 50, 39, 20), kNumberEdit, kEdge, kSmall, L"角度°", true},
    {DivisionField, L"EDIT", In(kLetterPanel, 68, 72, 25, 20), kNumberEdit, kEdge, kSmall, nullptr, true},
    {HatchBox, L"BUTTON", In(kHatchPanel, 8, 26, 89, 17), kCheckBox, 0, ControlFont::Hatch, L"ﾊｯﾁﾝｸﾞする", false},
    {NoOutlineBox, L"BUTTON", In(kHatchPanel, 8, 6, 97, 17), kCheckBox, 0, kSmall, L"輪郭線を描かない", false},
    {PitchField, L"EDIT", In(kHatchPanel, 66, 48, 39, 20), kNumberEdit, kEdge, kSmall, L"ﾊｯﾁﾝｸﾞ線の間隔", true},
    // A check box drawn as a button that stays pressed: the room left of the
    // angle's label is narrower than a box with its text beside it.
    {CrossHatchBox, L"BUTTON", In(kHatchPanel, 4, 70, 28, 20), kCheckBox | BS_PUSHLIKE, 0, kSmall,
     L"直交するﾊｯﾁﾝｸﾞ線を加える", false},
    {HatchAngleField, L"EDIT", In(kHatchPanel, 66, 70, 39, 20), kNumberEdit, kEdge, kSmall, L"ﾊｯﾁﾝｸﾞ線の角度", true},
    // The up-down follows its buddy, the division field, which must exist first.
    {DivisionUpDown, UPDOWN_CLASSW, In(kLetterPanel, 93, 72, 15, 20), UDS_SETBUDDYINT | UDS_ARROWKEYS | UDS_NOTHOUSANDS,
     0, kSmall, nullptr, false},
    {HeightLabel, L"STATIC", In(kLetterPanel, 11, 10), kLabel, 0, kSmall, L"文字の高さ", false},
    {WidthLabel, L"STATIC", In(kLetterPanel, 11, 32), kLabel, 0, kSmall, L"文字の横幅係数", false},
    {ObliqueLabel, L"STATIC", In(kLetterPanel, 11, 54), kLabel, 0, kSmall, L"文字の傾斜角度", false},
    {DivisionLabel, L"STATIC", In(kLetterPanel, 6, 76), kLabel, 0, kSmall, L"曲線->直線変換の分割数", false},
    {PitchLabel, L"STATIC", In(kHatchPanel, 34, 52), kLabel, 0, kSmall, nullptr, false},
    {HatchAngleLabel, L"STATIC", In(kHatchPanel, 34, 74), kLabel, 0, kSmall, nullptr, false},
    // The face name label reaches to the right margin: it shows names of any length.
    {FontNameLabel, L"STATIC", {4, 130, 229, 12}, kLabel, 0, kSmall, L"TrueTypeﾌｫﾝﾄの名前", false},
    {ProgressBar, PROGRESS_CLASSW, {4, 194, 229, 9}, 0, 0, kSmall, nullptr, false},
};

// Keyed by the control table: one entry for each control, in its order.
constexpr bool InTableOrder() {
  for (std::size_t i = 0; i < std::size(kLayout); ++i) {
    if (static_cast<std::size_t>(kLayout[i].control) != i) return false;
  }
  return std::size(kLayout) == static_cast<std::size_t>(ProgressBar) + 1;
}
static_assert(InTableOrder());

}  // namespace

std::span<const ControlLayout> MainWindowLayout() { return kLayout; }
