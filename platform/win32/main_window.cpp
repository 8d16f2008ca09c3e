/*
 * Builds and runs the main window. The constructor creates the icon, the two small fonts, the text
 * field's font and the popup menu, then the window and its controls from the layout table, and
 * last the progress bar wrapper and the about box, which both need the window. Messages arrive at
 * HandleMessage, and at EditProcedure for the subclassed edits; each command becomes a call on
 * events_ through RunHandler, which shows any exception in an error box. While SetBusy has set
 * busy_, commands and closing are ignored and the input controls are disabled. The other methods
 * read and write control state for the application.
 */
#include "platform/win32/main_window.h"

#include <commctrl.h>
#include <imm.h>
#include <windowsx.h>

#include <algorithm>
#include <exception>

#include "engine/utf16.h"
#include "platform/win32/common_dialogs.h"
#include "platform/win32/controls.h"
#include "platform/win32/main_window_layout.h"
#include "platform/win32/gui_fonts.h"
#include "platform/win32/resources/resource_ids.h"
#include "platform/win32/win32_text.h"

namespace {

// The window class name of version 1.21b, kept: other programs find the window by it.
constexpr wchar_t kMainWindowClass[] = L"TForm1";
// Without WS_THICKFRAME or WS_MAXIMIZEBOX the window can be neither resized nor maximised.
// WS_CLIPCHILDREN keeps the panel bevels painted in PaintPanels off the controls.
constexpr DWORD kStyle = WS_OVERLAPPED | WS_CAPTION | WS_SYSMENU | WS_MINIMIZEBOX | WS_CLIPCHILDREN;
// WS_EX_TOPMOST keeps the window above ordinary windows. WS_EX_CONTROLPARENT lets IsDialogMessageW
// move through the children with Tab.
constexpr DWORD kExStyle = WS_EX_TOPMOST | WS_EX_CONTROLPARENT;
// Pixel heights passed to CreateSmallFont: the first for most controls, the second for the hatch
// box.
constexpr int kSmallPixels = 12, kHatchPixels = 13;

// The controls a busy window disables: those that start or change a command.
constexpr int kInputControls[] = {kTextField,  kDxfOutBox, kCreateButton,   kConvertButton,   kFontButton, kHeightField, kWidthField,
                                  kObliqueField,  kDivisionField,     kHatchBox, kNoOutlineBox, kPitchField,   kDivisionUpDown};

// Maps the application's field to its control id. The return after the switch is reached only for
// a value outside the enumerators, and it gives the text field.
int FieldId(FormField field) {
  switch (field) {
    case FormField::Height: return kHeightField;
    case FormField::Width: return kWidthField;
    case FormField::Oblique: return kObliqueField;
    case FormField::Text: return kTextField;
    case FormField::Division: return kDivisionField;
    case FormField::Pitch: return kPitchField;
    case FormField::HatchAngle: return kHatchAngleField;
  }
  return kTextField;
}

// The same mapping for the check boxes; a value outside the enumerators gives the DXF box.
int CheckId(FormCheck box) {
  switch (box) {
    case FormCheck::DxfOut: return kDxfOutBox;
    case FormCheck::Hatch: return kHatchBox;
    case FormCheck::NoOutline: return kNoOutlineBox;
  }
  return kDxfOutBox;
}

// With LR_SHARED the system owns the icon, so nothing here destroys it. LR_DEFAULTSIZE with zero
// sizes loads it at the system's icon size.
HICON ProgramIcon() {
  return static_cast<HICON>(LoadImageW(GetModuleHandleW(nullptr), MAKEINTRESOURCEW(IDI_SORVANE), IMAGE_ICON, 0, 0,
                                       LR_DEFAULTSIZE | LR_SHARED));
}

// If either append fails, the throw destroys the half-built menu through OwnedMenu. The menu holds
// the one about command followed by a separator.
OwnedMenu CreatePopup() {
  OwnedMenu menu(CreatePopupMenu());
  if (!menu || !AppendMenuW(menu.get(), MF_STRING, kAboutCommand, L"バージョン情報") ||
      !AppendMenuW(menu.get(), MF_SEPARATOR, 0, nullptr)) {
    throw std::runtime_error("Cannot create the popup menu");
  }
  return menu;
}

}  // namespace

MainWindow::MainWindow(std::u16string title)
    : title_(std::move(title)),
      icon_(ProgramIcon()),
      smallFont_(CreateSmallFont(kSmallPixels)),
      hatchFont_(CreateSmallFont(kHatchPixels)),
      textFontDescription_(TextFieldFont({u"ＭＳ Ｐ明朝"})),
      popup_(CreatePopup()) {
  // Built in the body from the description the initialiser list already filled, so the order in
  // which the members are declared does not matter here.
  textFont_ = CreateOwnedFont(textFontDescription_);
  RegisterClassOnce(kMainWindowClass, icon_);
  // The window must exist before CreateControls, since every control is its child.
  CreateCentred(kMainWindowClass, AsWide(title_), kStyle, kExStyle, kMainClientSize, nullptr);
  CreateControls();
  // The progress bar exists only once CreateControls has run.
  progress_ = BarProgress(Control(kProgressBar));
  about_ = std::make_unique<AboutBox>(Window(), icon_);
}

MainWindow::~MainWindow() {
  // The about box, created with this window as its owner, goes before the window does.
  about_.reset();
  if (Window()) DestroyWindow(Window());
}

void MainWindow::CreateControls() {
  // One tooltip serves the hints of every control.
  const HWND tooltip = CreateTooltip(Window());
  for (const MainControlSpec& spec : MainWindowControls()) {
    const HFONT font = spec.font == ControlFont::Text    ? textFont_.get()
                       : spec.font == ControlFont::Hatch ? hatchFont_.get()
                                                       : smallFont_.get();
    const HWND control = CreateControl(Window(), spec.control, font);
    if (spec.control.hint) AddHint(tooltip, control, spec.control.hint);
    // A null context with flags 0 detaches the input method from this control, so keys arrive
    // directly as characters.
    if (spec.inputMethodOff) ImmAssociateContextEx(control, nullptr, 0);
    if (spec.control.windowClass == std::wstring_view(L"EDIT")) {
      // The number fields are narrow: no margin beyond the border, so that
      // every pixel of their width shows text.
      SendMessageW(control, EM_SETMARGINS, EC_LEFTMARGIN | EC_RIGHTMARGIN, 0);
      // Subclass id 1 marks a number-only field for EditProcedure, and this as reference data lets
      // the procedure reach the window. The edits are destroyed with the window, so they never
      // outlive it.
      SetWindowSubclass(control, EditProcedure, spec.numberKeysOnly ? 1 : 0, reinterpret_cast<DWORD_PTR>(this));
    }
  }
  // Runs after the loop because the up-down and its field both exist only then.
  BindUpDown();
}

void MainWindow::BindUpDown() {
  const HWND upDown = Control(kDivisionUpDown);
  SendMessageW(upDown, UDM_SETBUDDY, reinterpret_cast<WPARAM>(Control(kDivisionField)), 0);
  // The range's low end goes in wParam and its high end in lParam; the position then starts at the
  // default.
  SendMessageW(upDown, UDM_SETRANGE32, kFewestDivisions, kMostDivisions);
  SendMessageW(upDown, UDM_SETPOS32, 0, kDefaultDivisions);
}

void MainWindow::Show(int showCommand) {
  ShowWindow(Window(), showCommand);
  UpdateWindow(Window());
  SetFocus(Control(kTextField));
}

void MainWindow::RunHandler(const std::function<void()>& handler) {
  // With no events_ the handler is not run at all.
  if (!events_) return;
  try {
    handler();
  } catch (const std::exception& error) {
    // The exception ends here, so the message loop keeps running after the error box.
    ShowError(Utf8ToUtf16(error.what()));
  }
}

// Returns true when IsDialogMessageW handled the message (Tab, arrows, Enter); the caller must
// then not dispatch it again.
bool MainWindow::TranslateDialogKeys(MSG& message) { return IsDialogMessageW(Window(), &message); }

LRESULT MainWindow::HandleMessage(UINT message, WPARAM wParam, LPARAM lParam) {
  switch (message) {
    case WM_COMMAND:
      OnCommand(LOWORD(wParam), HIWORD(wParam));
      return 0;
    case WM_CONTEXTMENU:
      OnContextMenu(lParam);
      return 0;
    case WM_PAINT:
      PaintPanels();
      return 0;
    case WM_ACTIVATE:
      // The focus goes back to the control that had it when the window was left.
      if (LOWORD(wParam) == WA_INACTIVE) {
        focusBeforeDeactivation_ = GetFocus();
      } else if (focusBeforeDeactivation_ && IsChild(Window(), focusBeforeDeactivation_)) {
        SetFocus(focusBeforeDeactivation_);
        // Returning 0 keeps DefWindowProcW from putting the focus on the window itself.
        return 0;
      }
      break;
    case WM_CLOSE:
      OnClose();
      return 0;
    case WM_ENDSESSION:
      // Windows is ending the session: the process ends without WM_CLOSE.
      if (wParam) RunHandler([this] { events_->WindowClosing(); });
      return 0;
    case WM_DESTROY:
      // Destroying the main window ends the message loop.
      PostQuitMessage(0);
      return 0;
  }
  return DefWindowProcW(Window(), message, wParam, lParam);
}

void MainWindow::OnCommand(int id, int code) {
  // While busy, every command is dropped, the menu's included.
  if (busy_) return;
  // Id 200 belongs to no control, and code 0 is what a menu sends.
  if (id == kAboutCommand && code == 0) return RunHandler([this] { events_->AboutClick(); });
  if (code != BN_CLICKED) return;
  switch (id) {
    case kCreateButton: return RunHandler([this] { events_->ButtonClick(FormButton::Create); });
    case kConvertButton: return RunHandler([this] { events_->ButtonClick(FormButton::Convert); });
    case kFontButton: return RunHandler([this] { events_->ButtonClick(FormButton::Font); });
    case kDxfOutBox: return RunHandler([this] { events_->CheckBoxClick(FormCheck::DxfOut); });
    case kHatchBox: return RunHandler([this] { events_->CheckBoxClick(FormCheck::Hatch); });
    case kNoOutlineBox: return RunHandler([this] { events_->CheckBoxClick(FormCheck::NoOutline); });
  }
}

void MainWindow::OnContextMenu(LPARAM position) {
  POINT at{GET_X_LPARAM(position), GET_Y_LPARAM(position)};
  if (position == -1) {  // from the keyboard: open at the window's corner
    at = {0, 0};
    ClientToScreen(Window(), &at);
  }
  // TPM_RIGHTBUTTON lets the right button pick an item. The chosen command reaches this window as
  // WM_COMMAND.
  TrackPopupMenu(popup_.get(), TPM_LEFTALIGN | TPM_RIGHTBUTTON, at.x, at.y, 0, Window(), nullptr);
}

// The settings are written before the window goes. A close that arrives while
// a command waits for the host is refused: the command still uses the window.
void MainWindow::OnClose() {
  if (busy_) return;
  RunHandler([this] { events_->WindowClosing(); });
  // Leads to WM_DESTROY and so to the end of the loop.
  DestroyWindow(Window());
}

void MainWindow::PaintPanels() {
  PAINTSTRUCT paint;
  HDC dc = BeginPaint(Window(), &paint);
  DrawPanelBevel(dc, kLetterPanel);
  DrawPanelBevel(dc, kHatchPanel);
  EndPaint(Window(), &paint);
}

// unit is one UTF-16 code unit from WM_CHAR. If events_ is unset or the filter throws, passes
// stays false and the character is dropped.
bool MainWindow::NumberKeyPasses(WPARAM unit) {
  bool passes = false;
  RunHandler([&] { passes = events_->NumberKeyPress(static_cast<char16_t>(unit)); });
  return passes;
}

// Every edit hands a right-click to the window's popup menu; number fields
// pass typed characters through the application's key filter.
LRESULT CALLBACK MainWindow::EditProcedure(HWND edit, UINT message, WPARAM wParam, LPARAM lParam, UINT_PTR id,
                                           DWORD_PTR self) {
  // self is the this pointer given to SetWindowSubclass.
  auto& window = *reinterpret_cast<MainWindow*>(self);
  switch (message) {
    case WM_CHAR:
      // Returning 0 without DefSubclassProc keeps the character from the edit.
      if (id == 1 && !window.NumberKeyPasses(wParam)) return 0;
      break;
    case WM_CONTEXTMENU:
      window.OnContextMenu(lParam);
      return 0;
    case WM_NCDESTROY:
      // WM_NCDESTROY is the edit's last message, so the subclass is removed here.
      RemoveWindowSubclass(edit, EditProcedure, id);
      break;
  }
  return DefSubclassProc(edit, message, wParam, lParam);
}

std::u16string MainWindow::FieldText(FormField field) const { return ControlText(Control(FieldId(field))); }

void MainWindow::SetFieldText(FormField field, std::u16string_view text) {
  SetControlText(Control(FieldId(field)), text);
}

int MainWindow::DivisionCount() const {
  return static_cast<int>(SendMessageW(Control(kDivisionUpDown), UDM_GETPOS32, 0, 0));
}

// A position outside the range is taken to its nearer end.
void MainWindow::SetDivisionCount(int count) {
  // For example, 0 becomes kFewestDivisions.
  SendMessageW(Control(kDivisionUpDown), UDM_SETPOS32, 0, std::clamp(count, kFewestDivisions, kMostDivisions));
}

// The leading :: calls the free helper, not this member.
bool MainWindow::IsChecked(FormCheck box) const { return ::IsChecked(Control(CheckId(box))); }

void MainWindow::SetChecked(FormCheck box, bool checked) { ::SetChecked(Control(CheckId(box)), checked); }

void MainWindow::SetCreateCaption(std::u16string_view caption) { SetControlText(Control(kCreateButton), caption); }

void MainWindow::SetFontLabel(std::u16string_view text) { SetControlText(Control(kFontNameLabel), text); }

FaceStyle MainWindow::TextFont() const { return FaceStyleOf(textFontDescription_); }

// The new font replaces the old one in the field before the old one is freed.
void MainWindow::SetTextFont(const FaceStyle& font) {
  LOGFONTW description = TextFieldFont(font);
  OwnedFont created = CreateOwnedFont(description);
  // TRUE redraws the field at once. The field holds the new font before the move below frees the
  // old one.
  SendMessageW(Control(kTextField), WM_SETFONT, reinterpret_cast<WPARAM>(created.get()), TRUE);
  textFont_ = std::move(created);
  // Kept so that TextFont reports the font the field now shows.
  textFontDescription_ = description;
}

void MainWindow::Minimize() { ShowWindow(Window(), SW_MINIMIZE); }

void MainWindow::Restore() { ShowWindow(Window(), SW_RESTORE); }

void MainWindow::SetBusy(bool busy) {
  busy_ = busy;
  // Controls outside kInputControls, such as the labels and the progress bar, keep their state.
  for (const int id : kInputControls) EnableWindow(Control(id), !busy);
}

std::optional<std::u16string> MainWindow::AskSaveName(std::u16string_view offeredName) {
  return AskSaveFileName(Window(), offeredName);
}

std::optional<FaceStyle> MainWindow::AskFont(const FaceStyle& initial) {
  // The font dialog starts from initial converted to a LOGFONTW; a cancelled dialog gives
  // std::nullopt.
  const std::optional<LOGFONTW> chosen = AskFontChoice(Window(), TextFieldFont(initial));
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
  // An error box's caption is the window's title.
  MessageBoxW(Window(), AsWide(Terminated(message)), AsWide(title_), MB_OK | MB_ICONERROR);
}

void MainWindow::ShowAbout() { about_->ShowModal(); }
