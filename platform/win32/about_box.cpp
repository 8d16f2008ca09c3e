/*
 * Builds and runs a modal about box. The constructor registers the window class, creates a popup
 * centred on the owner and lays out the labels, the icon and the OK button; the labels and icon
 * are placed relative to kPanel, which the paint handler draws as a bevel. ShowModal disables the
 * owner and pumps messages until shown_ is cleared. HandleMessage clears it through Close on OK,
 * Cancel or WM_CLOSE.
 */
#include "platform/win32/about_box.h"

#include "platform/win32/controls.h"
#include "platform/win32/gui_fonts.h"

namespace {

constexpr wchar_t kClassName[] = L"TAboutBox";
constexpr SIZE kClient{216, 155};
constexpr ControlPlace kPanel{8, 8, 201, 97};
constexpr int kIcon = 300;

// Offsets a place by the panel's corner, e.g. InPanel(45, 8) gives {53, 16, 0, 0}.
constexpr ControlPlace InPanel(int left, int top, int width = 0, int height = 0) {
  return {kPanel.left + left, kPanel.top + top, width, height};
}

constexpr DWORD kLabel = SS_LEFT | SS_NOPREFIX;

constexpr ControlSpec kLabels[] = {
    {-1, L"STATIC", InPanel(45, 8), L"Sorvane for IJCAD", kLabel, 0, nullptr},
    {-1, L"STATIC", InPanel(48, 26), L"Ver.1.21b (Builed 2022.07.27)", kLabel, 0, nullptr},
    {-1, L"STATIC", InPanel(10, 43), L"TrueType袋文字作成ツール", kLabel, 0, nullptr},
    {-1, L"STATIC", InPanel(10, 60), L"Copyright (C) 2022 Sorvane", kLabel, 0, nullptr},
    {-1, L"STATIC", InPanel(10, 76), L"IJCADユーザーは無料で使えます", kLabel, 0, nullptr},
};
constexpr ControlSpec kOkButton{IDOK, L"BUTTON", {75, 119, 75, 25}, L"OK", WS_TABSTOP | BS_DEFPUSHBUTTON, 0, nullptr};
// The icon is stretched to its place.
constexpr ControlSpec kIconSpec{kIcon, L"STATIC", InPanel(8, 8, 31, 29), L"", SS_ICON | SS_REALSIZECONTROL, 0,
                                nullptr};

}  // namespace

// The class must be registered before the window is created, and the controls need that window as
// their parent.
AboutBox::AboutBox(HWND owner, HICON icon) : owner_(owner), font_(CreateSmallFont(12)) {
  RegisterClassOnce(kClassName, icon);
  CreateCentred(kClassName, L"バージョン情報", WS_POPUP | WS_CAPTION | WS_SYSMENU, WS_EX_DLGMODALFRAME | WS_EX_CONTROLPARENT,
                kClient, owner);
  CreateControls(icon);
}

AboutBox::~AboutBox() {
  if (Window()) DestroyWindow(Window());
}

void AboutBox::CreateControls(HICON icon) {
  for (const ControlSpec& label : kLabels) CreateControl(Window(), label, font_.get());
  // The place from kIconSpec is applied again once the icon is set, so the control keeps the size
  // the icon is stretched to.
  const HWND iconControl = CreateControl(Window(), kIconSpec, nullptr);
  SendMessageW(iconControl, STM_SETICON, reinterpret_cast<WPARAM>(icon), 0);
  SetWindowPos(iconControl, nullptr, kIconSpec.place.left, kIconSpec.place.top, kIconSpec.place.width,
               kIconSpec.place.height, SWP_NOZORDER | SWP_NOACTIVATE);
  CreateControl(Window(), kOkButton, font_.get());
}

void AboutBox::ShowModal() {
  // With the owner disabled, only this box takes input until the loop ends.
  EnableWindow(owner_, FALSE);
  shown_ = true;
  ShowWindow(Window(), SW_SHOW);
  SetFocus(GetDlgItem(Window(), IDOK));
  MSG message;
  while (shown_) {
    // A result of −1, an error, ends the loop the same way as WM_QUIT.
    if (GetMessageW(&message, nullptr, 0, 0) <= 0) {
      // The application is ending: leave the quit message for the main loop.
      PostQuitMessage(static_cast<int>(message.wParam));
      break;
    }
    // This gives the box its dialog keys: Tab moves between controls, Enter presses the default OK
    // button and Esc sends IDCANCEL.
    if (IsDialogMessageW(Window(), &message)) continue;
    TranslateMessage(&message);
    DispatchMessageW(&message);
  }
  // The owner is enabled before the box hides, so that it takes the activation back.
  EnableWindow(owner_, TRUE);
  ShowWindow(Window(), SW_HIDE);
  shown_ = false;
}

// Only the flag changes; the loop in ShowModal ends after the current message has been dispatched.
void AboutBox::Close() { shown_ = false; }

LRESULT AboutBox::HandleMessage(UINT message, WPARAM wParam, LPARAM lParam) {
  switch (message) {
    case WM_COMMAND:
      if (LOWORD(wParam) == IDOK || LOWORD(wParam) == IDCANCEL) Close();
      return 0;
    case WM_CLOSE:
      Close();
      return 0;
    case WM_PAINT: {
      PAINTSTRUCT paint;
      // BeginPaint and EndPaint validate the dirty region; without them WM_PAINT would keep
      // arriving.
      HDC dc = BeginPaint(Window(), &paint);
      DrawPanelBevel(dc, kPanel);
      EndPaint(Window(), &paint);
      return 0;
    }
    default:
      return DefWindowProcW(Window(), message, wParam, lParam);
  }
}
