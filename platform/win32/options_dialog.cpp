/*
 * Builds the options dialog from a control table at design DPI, scaled to the window's DPI when
 * created and again whenever ShowModal or WM_DPICHANGED brings a new one. Three binding tables tie
 * check boxes, fields and drop-down lists to members of LetteringOptionTexts through member
 * pointers, so Show copies values into the controls and Read copies them back in the same way.
 * ShowModal runs the modal loop until Close clears open_; only OK sets accepted_, and only then is
 * Read's result returned.
 */
#include "platform/win32/options_dialog.h"

#include <span>
#include <string>

#include "platform/win32/gui_fonts.h"
#include "platform/win32/modal_loop.h"
#include "platform/win32/win32_text.h"

namespace {

constexpr wchar_t kClassName[] = L"SorvaneOptions";
constexpr SIZE kClient{248, 234};
constexpr ControlPlace kLayoutPanel{4, 4, 240, 76};
constexpr ControlPlace kRegionPanel{4, 84, 240, 110};

// Ids run from 501 to 510, then the labels take kFirstLabel upward (511 to 516). None of them
// collides with IDOK (1) or IDCANCEL (2).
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
  kFirstLabel,
};

constexpr DWORD kBox = WS_TABSTOP | BS_AUTOCHECKBOX;
constexpr DWORD kField = WS_TABSTOP | ES_AUTOHSCROLL;
// No CBS_SORT: items keep the order they are added in, so a list's index equals its choice's
// index.
constexpr DWORD kList = WS_TABSTOP | WS_VSCROLL | CBS_DROPDOWNLIST;
constexpr DWORD kLabel = SS_LEFT | SS_NOPREFIX;
// A drop-down list's place includes its open list.
constexpr int kListHeight = 100;

// Every control in Tab order, each label before its field; the labels size
// themselves to their texts.
constexpr ControlSpec kControls[] = {
    {kVerticalBox, L"BUTTON", {12, 12, 100, 16}, L"縦書き", kBox, 0, nullptr},
    {kKerningBox, L"BUTTON", {12, 32, 100, 16}, L"カーニング", kBox, 0, nullptr},
    {kProportionalBox, L"BUTTON", {12, 52, 100, 16}, L"ﾌﾟﾛﾎﾟｰｼｮﾅﾙ", kBox, 0, nullptr},
    {kFirstLabel, L"STATIC", {130, 15, 0, 0}, L"行間", kLabel, 0, nullptr},
    {kLineSpacingField, L"EDIT", {170, 12, 64, 19}, L"", kField, WS_EX_CLIENTEDGE, L"行の間隔(文字高さの倍数)"},
    {kFirstLabel + 1, L"STATIC", {130, 44, 0, 0}, L"揃え", kLabel, 0, nullptr},
    {kAlignmentList, L"COMBOBOX", {170, 41, 64, kListHeight}, L"", kList, 0, nullptr},
    {kUnionBox, L"BUTTON", {12, 92, 100, 16}, L"結合", kBox, 0, nullptr},
    {kFirstLabel + 2, L"STATIC", {12, 119, 0, 0}, L"ｵﾌｾｯﾄ", kLabel, 0, nullptr},
    {kOffsetField, L"EDIT", {70, 116, 56, 19}, L"", kField, WS_EX_CLIENTEDGE, nullptr},
    {kFirstLabel + 3, L"STATIC", {130, 119, 0, 0}, L"角", kLabel, 0, nullptr},
    {kJoinList, L"COMBOBOX", {170, 115, 64, kListHeight}, L"", kList, 0, nullptr},
    {kFirstLabel + 4, L"STATIC", {12, 145, 0, 0}, L"留め限度", kLabel, 0, nullptr},
    {kMiterLimitField, L"EDIT", {70, 142, 56, 19}, L"", kField, WS_EX_CLIENTEDGE, nullptr},
    {kFirstLabel + 5, L"STATIC", {12, 171, 0, 0}, L"縁取り", kLabel, 0, nullptr},
    {kBordersField, L"EDIT", {70, 168, 164, 19}, L"", kField, WS_EX_CLIENTEDGE, nullptr},
    {IDOK, L"BUTTON", {84, 202, 75, 25}, L"OK", WS_TABSTOP | BS_DEFPUSHBUTTON, 0, nullptr},
    {IDCANCEL, L"BUTTON", {166, 202, 75, 25}, L"キャンセル", WS_TABSTOP, 0, nullptr},
};

// A control id and the member of LetteringOptionTexts it shows, used by Show and Read alike.
struct CheckBinding {
  int id;
  bool LetteringOptionTexts::*value;
};
struct FieldBinding {
  int id;
  std::u16string LetteringOptionTexts::*value;
};
struct ListBinding {
  int id;
  std::u16string LetteringOptionTexts::*value;
  std::span<const OptionChoice> choices;
};

constexpr CheckBinding kChecks[] = {{kVerticalBox, &LetteringOptionTexts::vertical},
                                    {kKerningBox, &LetteringOptionTexts::kerning},
                                    {kProportionalBox, &LetteringOptionTexts::proportional},
                                    {kUnionBox, &LetteringOptionTexts::unite}};
constexpr FieldBinding kFields[] = {{kLineSpacingField, &LetteringOptionTexts::lineSpacing},
                                    {kOffsetField, &LetteringOptionTexts::offset},
                                    {kMiterLimitField, &LetteringOptionTexts::miterLimit},
                                    {kBordersField, &LetteringOptionTexts::borders}};
constexpr ListBinding kLists[] = {{kAlignmentList, &LetteringOptionTexts::alignment, kAlignmentChoices},
                                  {kJoinList, &LetteringOptionTexts::join, kJoinChoices}};

// The item of the kept value; -1 (none selected) for a value the list does not offer.
int ChoiceIndex(std::span<const OptionChoice> choices, std::u16string_view value) {
  // The first match wins, so a value listed twice maps to its first item.
  for (std::size_t i = 0; i < choices.size(); ++i) {
    if (choices[i].value == value) return static_cast<int>(i);
  }
  return -1;
}

}  // namespace

// scale_ starts at design DPI only because the window does not exist yet; it is replaced right
// after Create.
OptionsDialog::OptionsDialog(HWND owner, HICON icon) : owner_(owner), scale_(DpiScale::kDesignDpi) {
  RegisterClassOnce(kClassName, icon);
  Create(kClassName, L"詳細設定", WS_POPUP | WS_CAPTION | WS_SYSMENU, WS_EX_DLGMODALFRAME | WS_EX_CONTROLPARENT,
         owner);
  scale_ = DpiScale::Of(Window());
  font_ = CreateSmallFont(kSmallFontPixels, scale_);
  CreateControls();
  FillChoices();
  // Centred with the client size scaled; ShowModal centres it again each time it opens.
  CentreWithClientSize(scale_.Size(kClient), scale_.Dpi());
}

OptionsDialog::~OptionsDialog() {
  if (Window()) DestroyWindow(Window());
}

void OptionsDialog::CreateControls() {
  const HWND tooltip = CreateTooltip(Window());
  // spec is a copy, so scaling its place leaves the table at design DPI.
  for (ControlSpec spec : kControls) {
    spec.place = scale_.Place(spec.place);
    const HWND control = CreateControl(Window(), spec, font_.get());
    if (spec.hint) AddHint(tooltip, control, spec.hint);
  }
}

void OptionsDialog::FillChoices() {
  for (const ListBinding& list : kLists) {
    for (const OptionChoice& choice : list.choices) {
      // The copy gives AsWide a terminated string. Items are added in choice order, which
      // ChoiceIndex and Read both rely on.
      const std::u16string caption(choice.caption);
      SendDlgItemMessageW(Window(), list.id, CB_ADDSTRING, 0, reinterpret_cast<LPARAM>(AsWide(caption)));
    }
  }
}

void OptionsDialog::PlaceAll() {
  for (const ControlSpec& spec : kControls) {
    // Each control is found by its id and moved to its place at the current scale.
    PlaceControl(GetDlgItem(Window(), spec.id), scale_.Place(spec.place), font_.get());
  }
}

// The dialog takes the DPI of the monitor its owner is on each time it shows;
// the controls take the new font before the old one is freed.
void OptionsDialog::UseDpi(UINT dpi) {
  // An unchanged DPI keeps the controls and font as they are.
  if (dpi == scale_.Dpi()) return;
  scale_ = DpiScale(dpi);
  // previous keeps the old font alive until the function returns, after PlaceAll has given the
  // controls the new one.
  const OwnedFont previous = std::move(font_);
  font_ = CreateSmallFont(kSmallFontPixels, scale_);
  PlaceAll();
  // Erases and repaints, so the bevels are drawn at the new scale.
  InvalidateRect(Window(), nullptr, TRUE);
}

void OptionsDialog::Show(const LetteringOptionTexts& options) {
  // Kept so that Read can start from these values.
  shown_ = options;
  for (const CheckBinding& c : kChecks) SetChecked(GetDlgItem(Window(), c.id), options.*c.value);
  for (const FieldBinding& f : kFields) SetControlText(GetDlgItem(Window(), f.id), options.*f.value);
  for (const ListBinding& l : kLists) {
    // A value the list lacks gives -1, which clears the selection.
    SendDlgItemMessageW(Window(), l.id, CB_SETCURSEL, ChoiceIndex(l.choices, options.*l.value), 0);
  }
}

// A list left without a selection keeps the value it was shown with.
LetteringOptionTexts OptionsDialog::Read() const {
  // Starting from shown_ means a member that no control sets comes back as it was shown.
  LetteringOptionTexts options = shown_;
  for (const CheckBinding& c : kChecks) options.*c.value = IsChecked(GetDlgItem(Window(), c.id));
  for (const FieldBinding& f : kFields) options.*f.value = ControlText(GetDlgItem(Window(), f.id));
  for (const ListBinding& l : kLists) {
    const LRESULT index = SendDlgItemMessageW(Window(), l.id, CB_GETCURSEL, 0, 0);
    // CB_GETCURSEL gives CB_ERR (-1) when nothing is selected; the bounds check keeps such an
    // index out of choices.
    if (index >= 0 && index < static_cast<LRESULT>(l.choices.size())) options.*l.value = l.choices[index].value;
  }
  return options;
}

std::optional<LetteringOptionTexts> OptionsDialog::ShowModal(const LetteringOptionTexts& initial) {
  // The owner's DPI decides the scale before anything is shown.
  UseDpi(GetDpiForWindow(owner_));
  CentreWithClientSize(scale_.Size(kClient), scale_.Dpi());
  Show(initial);
  open_ = true;
  // Cleared so that an earlier OK does not carry over into this showing.
  accepted_ = false;
  // A quit message ends the loop with the dialog still open: nothing is kept.
  const bool accepted = RunModal(Window(), owner_, GetDlgItem(Window(), kVerticalBox), open_) && accepted_;
  open_ = false;
  if (!accepted) return std::nullopt;
  return Read();
}

void OptionsDialog::Close(bool accepted) {
  // Clearing open_, the flag passed to RunModal, ends the modal loop.
  accepted_ = accepted;
  open_ = false;
}

LRESULT OptionsDialog::HandleMessage(UINT message, WPARAM wParam, LPARAM lParam) {
  switch (message) {
    case WM_COMMAND:
      // Any other command, such as a check box click or an edit change, is absorbed with 0.
      if (LOWORD(wParam) == IDOK || LOWORD(wParam) == IDCANCEL) Close(LOWORD(wParam) == IDOK);
      return 0;
    case WM_CLOSE:
      Close(false);
      return 0;
    case WM_DPICHANGED:
      // The high word of wParam holds the vertical DPI, which Windows keeps equal to the
      // horizontal one.
      UseDpi(HIWORD(wParam));
      // lParam points to the rectangle Windows suggests for the new DPI.
      MoveToDpi(scale_.Size(kClient), scale_.Dpi(), *reinterpret_cast<const RECT*>(lParam));
      return 0;
    case WM_PAINT: {
      PAINTSTRUCT paint;
      HDC dc = BeginPaint(Window(), &paint);
      // The panels are drawn at the current scale so they match the scaled controls.
      DrawPanelBevel(dc, scale_.Place(kLayoutPanel));
      DrawPanelBevel(dc, scale_.Place(kRegionPanel));
      EndPaint(Window(), &paint);
      return 0;
    }
    default:
      return DefWindowProcW(Window(), message, wParam, lParam);
  }
}
