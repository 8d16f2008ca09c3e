#include "desktop/options_dialog.h"

#include "run/option_catalogue.h"

#include <span>
#include <string>

#include "desktop/gui_fonts.h"
#include "desktop/modal_loop.h"
#include "platform/win32/win32_text.h"

namespace {

constexpr wchar_t kClassName[] = L"SorvaneOptions";
constexpr SIZE kClient{248, 270};
constexpr ControlPlace kLayoutPanel{4, 4, 240, 76};
constexpr ControlPlace kRegionPanel{4, 84, 240, 110};
constexpr ControlPlace kCurvePanel{4, 198, 240, 32};

enum ControlId : int {
  kVerticalBox = 501,
  kKerningBox,
  kProportionalBox,
  kLineSpacingField,
  kAlignmentList,
  kUnionBox,
  kOffsetField,
  kJoinList,
  kMiterLimitField,
  kBordersField,
  kToleranceField,
  kArcsBox,
  kFirstLabel,
};

constexpr DWORD kBox = WS_TABSTOP | BS_AUTOCHECKBOX;
constexpr DWORD kField = WS_TABSTOP | ES_AUTOHSCROLL;
constexpr DWORD kList = WS_TABSTOP | WS_VSCROLL | CBS_DROPDOWNLIST;
constexpr DWORD kLabel = SS_LEFT | SS_NOPREFIX;
// A drop-down list's place includes its open list.
constexpr int kListHeight = 100;

// Every control in Tab order, each label before its field; the labels size
// themselves to their texts. An option's control and label take its caption
// from the catalogue (kPlacements).
constexpr ControlSpec kControls[] = {
    {kVerticalBox, L"BUTTON", {12, 12, 100, 16}, nullptr, kBox, 0, nullptr},
    {kKerningBox, L"BUTTON", {12, 32, 100, 16}, nullptr, kBox, 0, nullptr},
    {kProportionalBox, L"BUTTON", {12, 52, 100, 16}, nullptr, kBox, 0, nullptr},
    {kFirstLabel, L"STATIC", {130, 15, 0, 0}, nullptr, kLabel, 0, nullptr},
    {kLineSpacingField, L"EDIT", {170, 12, 64, 19}, L"", kField, WS_EX_CLIENTEDGE, L"行の間隔(文字高さの倍数)"},
    {kFirstLabel + 1, L"STATIC", {130, 44, 0, 0}, nullptr, kLabel, 0, nullptr},
    {kAlignmentList, L"COMBOBOX", {170, 41, 64, kListHeight}, L"", kList, 0, nullptr},
    {kUnionBox, L"BUTTON", {12, 92, 100, 16}, nullptr, kBox, 0, nullptr},
    {kFirstLabel + 2, L"STATIC", {12, 119, 0, 0}, nullptr, kLabel, 0, nullptr},
    {kOffsetField, L"EDIT", {70, 116, 56, 19}, L"", kField, WS_EX_CLIENTEDGE, nullptr},
    {kFirstLabel + 3, L"STATIC", {130, 119, 0, 0}, nullptr, kLabel, 0, nullptr},
    {kJoinList, L"COMBOBOX", {170, 115, 64, kListHeight}, L"", kList, 0, nullptr},
    {kFirstLabel + 4, L"STATIC", {12, 145, 0, 0}, nullptr, kLabel, 0, nullptr},
    {kMiterLimitField, L"EDIT", {70, 142, 56, 19}, L"", kField, WS_EX_CLIENTEDGE, nullptr},
    {kFirstLabel + 5, L"STATIC", {12, 171, 0, 0}, nullptr, kLabel, 0, nullptr},
    {kBordersField, L"EDIT", {70, 168, 164, 19}, L"", kField, WS_EX_CLIENTEDGE, nullptr},
    {kFirstLabel + 6, L"STATIC", {12, 209, 0, 0}, nullptr, kLabel, 0, nullptr},
    {kToleranceField, L"EDIT", {70, 206, 56, 19}, L"", kField, WS_EX_CLIENTEDGE,
     L"輪郭と文字の曲線との最大の隔たり(空欄: 曲線分割数)"},
    {kArcsBox, L"BUTTON", {134, 207, 100, 16}, nullptr, kBox, 0, nullptr},
    {IDOK, L"BUTTON", {84, 238, 75, 25}, L"OK", WS_TABSTOP | BS_DEFPUSHBUTTON, 0, nullptr},
    {IDCANCEL, L"BUTTON", {166, 238, 75, 25}, L"キャンセル", WS_TABSTOP, 0, nullptr},
};

// Where each option of the dialog is: its control (a check box for a flag, a
// drop-down list for a choice, a field otherwise) and its label, if any.
struct OptionPlacement {
  LetteringOption option;
  int control;
  int label = 0;
};

constexpr OptionPlacement kPlacements[] = {
    {LetteringOption::kVertical, kVerticalBox},
    {LetteringOption::kKerning, kKerningBox},
    {LetteringOption::kProportional, kProportionalBox},
    {LetteringOption::kUnion, kUnionBox},
    {LetteringOption::kLineSpacing, kLineSpacingField, kFirstLabel},
    {LetteringOption::kAlignment, kAlignmentList, kFirstLabel + 1},
    {LetteringOption::kOffset, kOffsetField, kFirstLabel + 2},
    {LetteringOption::kJoin, kJoinList, kFirstLabel + 3},
    {LetteringOption::kMiterLimit, kMiterLimitField, kFirstLabel + 4},
    {LetteringOption::kBorders, kBordersField, kFirstLabel + 5},
    {LetteringOption::kTolerance, kToleranceField, kFirstLabel + 6},
    {LetteringOption::kArcs, kArcsBox},
};

// Every option the catalogue puts in the dialog has its place here: a new
// row that does not fails to build.
constexpr bool EveryDialogOptionPlaced() {
  for (const OptionRow& row : kOptionCatalogue) {
    if (row.place != OptionPlace::kOptionsDialog) continue;
    bool placed = false;
    for (const OptionPlacement& p : kPlacements) placed = placed || p.option == row.option;
    if (!placed) return false;
  }
  return true;
}
static_assert(EveryDialogOptionPlaced());

// The catalogue's caption of the option a control or label belongs to, or
// the control's own text.
std::u16string CaptionOf(const ControlSpec& spec) {
  for (const OptionPlacement& p : kPlacements) {
    if (p.label == spec.id || (p.control == spec.id && RowOf(p.option).kind == OptionKind::kFlag)) {
      return std::u16string(RowOf(p.option).caption);
    }
  }
  return reinterpret_cast<const char16_t*>(spec.text);
}

// The item of the kept value; -1 (none selected) for a value the list does not offer.
int ChoiceIndex(std::span<const OptionChoice> choices, std::u16string_view value) {
  for (std::size_t i = 0; i < choices.size(); ++i) {
    if (choices[i].value == value) return static_cast<int>(i);
  }
  return -1;
}

}  // namespace

OptionsDialog::OptionsDialog(HWND owner, HICON icon) : owner_(owner), scale_(DpiScale::kDesignDpi) {
  RegisterClassOnce(kClassName, icon);
  Create(kClassName, L"詳細設定", WS_POPUP | WS_CAPTION | WS_SYSMENU, WS_EX_DLGMODALFRAME | WS_EX_CONTROLPARENT,
         owner);
  scale_ = DpiScale::Of(Window());
  font_ = CreateSmallFont(kSmallFontPixels, scale_);
  CreateControls();
  FillChoices();
  CentreWithClientSize(scale_.Size(kClient), scale_.Dpi());
}

OptionsDialog::~OptionsDialog() {
  if (Window()) DestroyWindow(Window());
}

void OptionsDialog::CreateControls() {
  const HWND tooltip = CreateTooltip(Window());
  for (ControlSpec spec : kControls) {
    spec.place = scale_.Place(spec.place);
    const std::u16string caption = CaptionOf(spec);
    spec.text = AsWide(caption);
    const HWND control = CreateControl(Window(), spec, font_.get());
    if (spec.hint) AddHint(tooltip, control, spec.hint);
  }
}

void OptionsDialog::FillChoices() {
  for (const OptionPlacement& p : kPlacements) {
    for (const OptionChoice& choice : RowOf(p.option).choices) {
      const std::u16string caption(choice.caption);
      SendDlgItemMessageW(Window(), p.control, CB_ADDSTRING, 0, reinterpret_cast<LPARAM>(AsWide(caption)));
    }
  }
}

void OptionsDialog::PlaceAll() {
  for (const ControlSpec& spec : kControls) {
    PlaceControl(GetDlgItem(Window(), spec.id), scale_.Place(spec.place), font_.get());
  }
}

// The dialog takes the DPI of the monitor its owner is on each time it shows;
// the controls take the new font before the old one is freed.
void OptionsDialog::UseDpi(UINT dpi) {
  if (dpi == scale_.Dpi()) return;
  scale_ = DpiScale(dpi);
  const OwnedFont previous = std::move(font_);
  font_ = CreateSmallFont(kSmallFontPixels, scale_);
  PlaceAll();
  InvalidateRect(Window(), nullptr, TRUE);
}

void OptionsDialog::Show(const LetteringTexts& options) {
  shown_ = options;
  for (const OptionPlacement& p : kPlacements) {
    const OptionRow& row = RowOf(p.option);
    const HWND control = GetDlgItem(Window(), p.control);
    if (row.kind == OptionKind::kFlag) {
      SetChecked(control, options.*row.flag);
    } else if (row.kind == OptionKind::kChoice) {
      SendMessageW(control, CB_SETCURSEL, ChoiceIndex(row.choices, options.*row.text), 0);
    } else {
      SetControlText(control, options.*row.text);
    }
  }
}

// A list left without a selection keeps the value it was shown with.
LetteringTexts OptionsDialog::Read() const {
  LetteringTexts options = shown_;
  for (const OptionPlacement& p : kPlacements) {
    const OptionRow& row = RowOf(p.option);
    const HWND control = GetDlgItem(Window(), p.control);
    if (row.kind == OptionKind::kFlag) {
      options.*row.flag = IsChecked(control);
    } else if (row.kind == OptionKind::kChoice) {
      const LRESULT index = SendMessageW(control, CB_GETCURSEL, 0, 0);
      if (index >= 0 && index < static_cast<LRESULT>(row.choices.size())) options.*row.text = row.choices[index].value;
    } else {
      options.*row.text = ControlText(control);
    }
  }
  return options;
}

std::optional<LetteringTexts> OptionsDialog::ShowModal(const LetteringTexts& initial) {
  UseDpi(GetDpiForWindow(owner_));
  CentreWithClientSize(scale_.Size(kClient), scale_.Dpi());
  Show(initial);
  open_ = true;
  accepted_ = false;
  // A quit message ends the loop with the dialog still open: nothing is kept.
  const bool accepted = RunModal(Window(), owner_, GetDlgItem(Window(), kVerticalBox), open_) && accepted_;
  open_ = false;
  if (!accepted) return std::nullopt;
  return Read();
}

void OptionsDialog::Close(bool accepted) {
  accepted_ = accepted;
  open_ = false;
}

LRESULT OptionsDialog::HandleMessage(UINT message, WPARAM wParam, LPARAM lParam) {
  switch (message) {
    case WM_COMMAND:
      if (LOWORD(wParam) == IDOK || LOWORD(wParam) == IDCANCEL) Close(LOWORD(wParam) == IDOK);
      return 0;
    case WM_CLOSE:
      Close(false);
      return 0;
    case WM_DPICHANGED:
      UseDpi(HIWORD(wParam));
      MoveToDpi(scale_.Size(kClient), scale_.Dpi(), *reinterpret_cast<const RECT*>(lParam));
      return 0;
    case WM_PAINT: {
      PAINTSTRUCT paint;
      HDC dc = BeginPaint(Window(), &paint);
      DrawPanelBevel(dc, scale_.Place(kLayoutPanel));
      DrawPanelBevel(dc, scale_.Place(kRegionPanel));
      DrawPanelBevel(dc, scale_.Place(kCurvePanel));
      EndPaint(Window(), &paint);
      return 0;
    }
    default:
      return DefWindowProcW(Window(), message, wParam, lParam);
  }
}
