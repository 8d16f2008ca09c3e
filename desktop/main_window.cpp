#include "desktop/main_window.h"

#include <commctrl.h>
#include <imm.h>
#include <windowsx.h>

#include <algorithm>

#include "app/error_box.h"
#include "desktop/common_dialogs.h"
#include "desktop/controls.h"
#include "desktop/gui_fonts.h"
#include "desktop/resources/resource_ids.h"
#include "platform/win32/win32_text.h"

namespace {

// The window class name of version 1.21b, kept: other programs find the window by it.
constexpr wchar_t kMainWindowClass[] = L"TForm1";
constexpr DWORD kStyle = WS_OVERLAPPED | WS_CAPTION | WS_SYSMENU | WS_MINIMIZEBOX | WS_CLIPCHILDREN;
constexpr DWORD kExStyle = WS_EX_TOPMOST | WS_EX_CONTROLPARENT;
HICON ProgramIcon() {
  return static_cast<HICON>(LoadImageW(GetModuleHandleW(nullptr), MAKEINTRESOURCEW(IDI_SORVANE), IMAGE_ICON, 0, 0,
                                       LR_DEFAULTSIZE | LR_SHARED));
}

constexpr wchar_t kOptionsMenuText[] = L"詳細設定…";
constexpr wchar_t kBatchMenuText[] = L"CSVから一括作成…";

// The edits' subclass identifiers: number fields filter keys, the text field
// answers the dialog keys as a single-line field.
constexpr UINT_PTR kNumberFieldSubclass = 1;
constexpr UINT_PTR kTextFieldSubclass = 2;

// The text field's lines are CR LF apart in the control, LF apart to the handlers.
std::u16string WithLineFeeds(std::u16string text) {
  for (std::size_t at = text.find(u"\r\n"); at != std::u16string::npos; at = text.find(u"\r\n", at)) text.erase(at, 1);
  return text;
}

std::u16string WithCarriageReturns(std::u16string_view text) {
  std::u16string control;
  for (std::size_t i = 0; i < text.size(); ++i) {
    if (text[i] == u'\n' && (i == 0 || text[i - 1] != u'\r')) control += u'\r';
    control += text[i];
  }
  return control;
}

OwnedMenu CreatePopup() {
  OwnedMenu menu(CreatePopupMenu());
  if (!menu || !AppendMenuW(menu.get(), MF_STRING, kAboutCommand, L"バージョン情報") ||
      !AppendMenuW(menu.get(), MF_STRING, kOptionsCommand, kOptionsMenuText) ||
      !AppendMenuW(menu.get(), MF_STRING, kBatchCommand, kBatchMenuText) ||
      !AppendMenuW(menu.get(), MF_SEPARATOR, 0, nullptr)) {
    throw std::runtime_error("Cannot create the popup menu");
  }
  return menu;
}

}  // namespace

MainWindow::MainWindow(std::u16string title)
    : title_(std::move(title)), icon_(ProgramIcon()), scale_(DpiScale::kDesignDpi), popup_(CreatePopup()) {
  RegisterClassOnce(kMainWindowClass, icon_);
  Create(kMainWindowClass, AsWide(title_), kStyle, kExStyle, nullptr);
  scale_ = DpiScale::Of(Window());
  textFace_ = FaceStyleOf(TextFieldFont({std::u16string(kDefaultFace)}, scale_));
  fonts_ = CreateFonts();
  CreateControls();
  CentreWithClientSize(scale_.Size(kMainClientSize), scale_.Dpi());
  progress_ = BarProgress(Control(WindowControl::ProgressBar));
  about_ = std::make_unique<AboutBox>(Window(), icon_);
  options_ = std::make_unique<OptionsDialog>(Window(), icon_);
  AddOptionsToSystemMenu();
}

void MainWindow::AddOptionsToSystemMenu() {
  const HMENU menu = GetSystemMenu(Window(), FALSE);
  if (!menu || !AppendMenuW(menu, MF_SEPARATOR, 0, nullptr) ||
      !AppendMenuW(menu, MF_STRING, kOptionsCommand, kOptionsMenuText)) {
    throw std::runtime_error("Cannot extend the system menu");
  }
}

MainWindow::~MainWindow() {
  options_.reset();
  about_.reset();
  if (Window()) DestroyWindow(Window());
}

HFONT MainWindow::Fonts::For(ControlFont font) const {
  switch (font) {
    case ControlFont::Small: return small.get();
    case ControlFont::Hatch: return hatch.get();
    case ControlFont::Text: return text.get();
  }
  return small.get();
}

MainWindow::Fonts MainWindow::CreateFonts() const {
  return {CreateSmallFont(kSmallFontPixels, scale_), CreateSmallFont(kHatchFontPixels, scale_),
          CreateOwnedFont(TextFieldFont(textFace_, scale_))};
}

void MainWindow::CreateControls() {
  const HWND tooltip = CreateTooltip(Window());
  for (const ControlLayout& layout : MainWindowLayout()) {
    const ControlFacts& facts = FactsOf(layout.control);
    const std::u16string text(facts.text);
    const ControlSpec spec{ControlId(layout.control), layout.windowClass, scale_.Place(layout.place), AsWide(text),
                           layout.style, layout.exStyle, layout.hint};
    const HWND control = CreateControl(Window(), spec, fonts_.For(layout.font));
    if (layout.hint) AddHint(tooltip, control, layout.hint);
    if (layout.inputMethodOff) ImmAssociateContextEx(control, nullptr, 0);
    if (layout.windowClass == std::wstring_view(L"EDIT")) {
      // The number fields are narrow: no margin beyond the border, so that
      // every pixel of their width shows text.
      SendMessageW(control, EM_SETMARGINS, EC_LEFTMARGIN | EC_RIGHTMARGIN, 0);
      const UINT_PTR subclass = facts.numberKeysOnly                             ? kNumberFieldSubclass
                                : layout.control == WindowControl::TextField ? kTextFieldSubclass
                                                                             : 0;
      SetWindowSubclass(control, EditProcedure, subclass, reinterpret_cast<DWORD_PTR>(this));
    }
  }
  BindUpDown();
}

void MainWindow::BindUpDown() {
  const HWND upDown = Control(WindowControl::DivisionUpDown);
  SendMessageW(upDown, UDM_SETBUDDY, reinterpret_cast<WPARAM>(Control(WindowControl::DivisionField)), 0);
  SendMessageW(upDown, UDM_SETRANGE32, kFewestDivisions, kMostDivisions);
  SendMessageW(upDown, UDM_SETPOS32, 0, DefaultDivisionCount());
}

void MainWindow::PlaceControls(const Fonts& fonts) {
  for (const ControlLayout& layout : MainWindowLayout()) {
    PlaceControl(Control(layout.control), scale_.Place(layout.place), fonts.For(layout.font));
  }
}

// The controls take their new fonts before the old ones are freed.
void MainWindow::OnDpiChanged(UINT dpi, const RECT& suggested) {
  scale_ = DpiScale(dpi);
  Fonts fonts = CreateFonts();
  PlaceControls(fonts);
  fonts_ = std::move(fonts);
  MoveToDpi(scale_.Size(kMainClientSize), dpi, suggested);
  InvalidateRect(Window(), nullptr, TRUE);
}

void MainWindow::Show(int showCommand) {
  ShowWindow(Window(), showCommand);
  UpdateWindow(Window());
  SetFocus(Control(WindowControl::TextField));
}

// Ctrl+Enter in the text field starts a line there before the dialog keys
// are looked at.
bool MainWindow::TranslateDialogKeys(MSG& message) {
  const HWND text = Control(WindowControl::TextField);
  if (message.hwnd == text && message.message == WM_KEYDOWN && message.wParam == VK_RETURN &&
      (GetKeyState(VK_CONTROL) & 0x8000)) {
    SendMessageW(text, EM_REPLACESEL, TRUE, reinterpret_cast<LPARAM>(L"\r\n"));
    return true;
  }
  return IsDialogMessageW(Window(), &message);
}

LRESULT MainWindow::HandleMessage(UINT message, WPARAM wParam, LPARAM lParam) {
  switch (message) {
    case WM_COMMAND:
      OnCommand(LOWORD(wParam), HIWORD(wParam));
      return 0;
    case WM_CONTEXTMENU:
      OnContextMenu(lParam);
      return 0;
    case WM_SYSCOMMAND:
      if ((wParam & 0xFFF0) == kOptionsCommand) {
        OnCommand(kOptionsCommand, 0);
        return 0;
      }
      break;
    case WM_PAINT:
      PaintPanels();
      return 0;
    case WM_ACTIVATE:
      // The focus goes back to the control that had it when the window was left.
      if (LOWORD(wParam) == WA_INACTIVE) {
        focusBeforeDeactivation_ = GetFocus();
      } else if (focusBeforeDeactivation_ && IsChild(Window(), focusBeforeDeactivation_)) {
        SetFocus(focusBeforeDeactivation_);
        return 0;
      }
      break;
    case WM_DPICHANGED:
      ShowingErrors(*this, [&] { OnDpiChanged(HIWORD(wParam), *reinterpret_cast<const RECT*>(lParam)); });
      return 0;
    case WM_CLOSE:
      OnClose();
      return 0;
    case WM_ENDSESSION:
      // Windows is ending the session: the process ends without WM_CLOSE.
      if (wParam && events_) events_->WindowClosing();
      return 0;
    case WM_DESTROY:
      PostQuitMessage(0);
      return 0;
  }
  return DefWindowProcW(Window(), message, wParam, lParam);
}

void MainWindow::OnCommand(int id, int code) {
  if (busy_ || !events_) return;
  if (id == kAboutCommand && code == 0) return events_->AboutClick();
  if (id == kOptionsCommand && code == 0) return events_->OptionsClick();
  if (id == kBatchCommand && code == 0) return events_->BatchClick();
  const int index = id - kFirstControlId;
  if (code != BN_CLICKED || index < 0 || index >= static_cast<int>(WindowControls().size())) return;
  const ControlFacts& facts = WindowControls()[index];
  if (facts.button) events_->ButtonClick(*facts.button);
  if (facts.check) events_->CheckBoxClick(*facts.check);
}

void MainWindow::OnContextMenu(LPARAM position) {
  POINT at{GET_X_LPARAM(position), GET_Y_LPARAM(position)};
  if (position == -1) {  // from the keyboard: open at the window's corner
    at = {0, 0};
    ClientToScreen(Window(), &at);
  }
  TrackPopupMenu(popup_.get(), TPM_LEFTALIGN | TPM_RIGHTBUTTON, at.x, at.y, 0, Window(), nullptr);
}

// The settings are written before the window goes. A close that arrives while
// a command waits for the host is refused: the command still uses the window.
void MainWindow::OnClose() {
  if (busy_) return;
  if (events_) events_->WindowClosing();
  DestroyWindow(Window());
}

void MainWindow::PaintPanels() {
  PAINTSTRUCT paint;
  HDC dc = BeginPaint(Window(), &paint);
  DrawPanelBevel(dc, scale_.Place(kLetterPanel));
  DrawPanelBevel(dc, scale_.Place(kHatchPanel));
  EndPaint(Window(), &paint);
}

bool MainWindow::NumberKeyPasses(WPARAM unit) { return events_ && events_->NumberKeyPress(static_cast<char16_t>(unit)); }

// Every edit hands a right-click to the window's popup menu; number fields
// pass typed characters through the application's key filter.
LRESULT CALLBACK MainWindow::EditProcedure(HWND edit, UINT message, WPARAM wParam, LPARAM lParam, UINT_PTR id,
                                           DWORD_PTR self) {
  auto& window = *reinterpret_cast<MainWindow*>(self);
  switch (message) {
    case WM_CHAR:
      if (id == kNumberFieldSubclass && !window.NumberKeyPasses(wParam)) return 0;
      break;
    case WM_GETDLGCODE:
      // The text field answers the dialog keys as a single-line field does,
      // so that Tab and Enter keep their ways.
      if (id == kTextFieldSubclass) {
        return DefSubclassProc(edit, message, wParam, lParam) & ~(DLGC_WANTALLKEYS | DLGC_WANTTAB);
      }
      break;
    case WM_CONTEXTMENU:
      window.OnContextMenu(lParam);
      return 0;
    case WM_NCDESTROY:
      RemoveWindowSubclass(edit, EditProcedure, id);
      break;
  }
  return DefSubclassProc(edit, message, wParam, lParam);
}

std::u16string MainWindow::FieldText(FormField field) const {
  return WithLineFeeds(ControlText(Control(FieldControl(field).control)));
}

void MainWindow::SetFieldText(FormField field, std::u16string_view text) {
  SetControlText(Control(FieldControl(field).control), WithCarriageReturns(text));
}

int MainWindow::DivisionCount() const {
  return static_cast<int>(SendMessageW(Control(WindowControl::DivisionUpDown), UDM_GETPOS32, 0, 0));
}

// A position outside the range is taken to its nearer end.
void MainWindow::SetDivisionCount(int count) {
  SendMessageW(Control(WindowControl::DivisionUpDown), UDM_SETPOS32, 0, std::clamp(count, kFewestDivisions, kMostDivisions));
}

bool MainWindow::IsChecked(FormCheck box) const { return ::IsChecked(Control(CheckControl(box).control)); }

void MainWindow::SetChecked(FormCheck box, bool checked) { ::SetChecked(Control(CheckControl(box).control), checked); }

void MainWindow::SetCreateCaption(std::u16string_view caption) {
  SetControlText(Control(WindowControl::CreateButton), caption);
}

void MainWindow::SetFontLabel(std::u16string_view text) { SetControlText(Control(WindowControl::FontNameLabel), text); }

FaceStyle MainWindow::TextFont() const { return textFace_; }

// The face as the font description keeps it (at most 31 units). The new font
// replaces the old one in the field before the old one is freed.
void MainWindow::SetTextFont(const FaceStyle& font) {
  const LOGFONTW description = TextFieldFont(font, scale_);
  OwnedFont created = CreateOwnedFont(description);
  SendMessageW(Control(WindowControl::TextField), WM_SETFONT, reinterpret_cast<WPARAM>(created.get()), TRUE);
  fonts_.text = std::move(created);
  textFace_ = FaceStyleOf(description);
}

void MainWindow::Minimize() { ShowWindow(Window(), SW_MINIMIZE); }

void MainWindow::Restore() { ShowWindow(Window(), SW_RESTORE); }

void MainWindow::SetFieldEnabled(FormField field, bool enabled) {
  if (enabled) {
    fieldsOff_.erase(field);
  } else {
    fieldsOff_.insert(field);
  }
  const ControlFacts& facts = FieldControl(field);
  EnableWindow(Control(facts.control), TakesInput(facts));
}

void MainWindow::SetBusy(bool busy) {
  busy_ = busy;
  for (const ControlFacts& facts : WindowControls()) {
    if (facts.disabledWhileBusy) EnableWindow(Control(facts.control), TakesInput(facts));
  }
}

// A control refuses input while the window is busy, if it is one of those
// that start or change a command, and while the handlers keep its field off.
bool MainWindow::TakesInput(const ControlFacts& facts) const {
  if (busy_ && facts.disabledWhileBusy) return false;
  return !facts.field || !fieldsOff_.contains(*facts.field);
}

std::optional<std::u16string> MainWindow::AskSaveName(std::u16string_view offeredName) {
  return AskSaveFileName(Window(), offeredName);
}

std::optional<std::u16string> MainWindow::AskListName() { return AskOpenListName(Window()); }

std::optional<FaceStyle> MainWindow::AskFont(const FaceStyle& initial) {
  const std::optional<LOGFONTW> chosen = AskFontChoice(Window(), TextFieldFont(initial, scale_));
  if (!chosen) return std::nullopt;
  return FaceStyleOf(*chosen);
}

void MainWindow::ShowMessage(std::u16string_view text, std::u16string_view caption) {
  MessageBoxW(Window(), AsWide(Terminated(text)), AsWide(Terminated(caption)), MB_OK);
}

bool MainWindow::AskYesNo(std::u16string_view text, std::u16string_view caption) {
  return MessageBoxW(Window(), AsWide(Terminated(text)), AsWide(Terminated(caption)), MB_YESNO) == IDYES;
}

void MainWindow::ShowError(std::u16string_view message) {
  MessageBoxW(Window(), AsWide(Terminated(message)), AsWide(title_), MB_OK | MB_ICONERROR);
}

void MainWindow::ShowAbout() { about_->ShowModal(); }

std::optional<LetteringTexts> MainWindow::AskLetteringOptions(const LetteringTexts& initial) {
  return options_->ShowModal(initial);
}
