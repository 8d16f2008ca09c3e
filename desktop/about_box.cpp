#include "desktop/about_box.h"

#include <release_version.h>

#include "desktop/controls.h"
#include "desktop/gui_fonts.h"
#include "desktop/modal_loop.h"

namespace {

// The class name of version 1.21b's about box, kept as the main window's is.
constexpr wchar_t kClassName[] = L"TAboutBox";
constexpr SIZE kClient{216, 155};
constexpr ControlPlace kPanel{8, 8, 201, 97};
constexpr int kIcon = 300;

constexpr ControlPlace InPanel(int left, int top, int width = 0, int height = 0) {
  return {kPanel.left + left, kPanel.top + top, width, height};
}

constexpr DWORD kLabel = SS_LEFT | SS_NOPREFIX;

// The texts of version 1.21b's about box, kept as they were: users and their
// documents quote them. The second line, which gave 1.21b's build date, keeps
// "Ver.1.21b" and gives the release's own version in place of the date. The
// labels size themselves to their texts.
constexpr ControlSpec kLabels[] = {
    {301, L"STATIC", InPanel(45, 8), L"Sorvane for IJCAD", kLabel, 0, nullptr},
    {302, L"STATIC", InPanel(48, 26), L"Ver.1.21b (Release " SORVANE_RELEASE_VERSION ")", kLabel, 0, nullptr},
    {303, L"STATIC", InPanel(10, 43), L"TrueType袋文字作成ツール", kLabel, 0, nullptr},
    {304, L"STATIC", InPanel(10, 60), L"Copyright (C) 2022 Sorvane", kLabel, 0, nullptr},
    {305, L"STATIC", InPanel(10, 76), L"IJCADユーザーは無料で使えます", kLabel, 0, nullptr},
};
constexpr ControlSpec kOkButton{IDOK, L"BUTTON", {75, 119, 75, 25}, L"OK", WS_TABSTOP | BS_DEFPUSHBUTTON, 0, nullptr};
// The icon is stretched to its place.
constexpr ControlSpec kIconSpec{kIcon, L"STATIC", InPanel(8, 8, 31, 29), L"", SS_ICON | SS_REALSIZECONTROL, 0,
                                nullptr};

}  // namespace

AboutBox::AboutBox(HWND owner, HICON icon) : owner_(owner), scale_(DpiScale::kDesignDpi) {
  RegisterClassOnce(kClassName, icon);
  Create(kClassName, L"バージョン情報", WS_POPUP | WS_CAPTION | WS_SYSMENU, WS_EX_DLGMODALFRAME | WS_EX_CONTROLPARENT,
         owner);
  scale_ = DpiScale::Of(Window());
  font_ = CreateSmallFont(kSmallFontPixels, scale_);
  CreateControls(icon);
  CentreWithClientSize(scale_.Size(kClient), scale_.Dpi());
}

AboutBox::~AboutBox() {
  if (Window()) DestroyWindow(Window());
}

void AboutBox::CreateControls(HICON icon) {
  for (const ControlSpec& label : kLabels) CreateControl(Window(), Scaled(label), font_.get());
  const HWND iconControl = CreateControl(Window(), Scaled(kIconSpec), nullptr);
  SendMessageW(iconControl, STM_SETICON, reinterpret_cast<WPARAM>(icon), 0);
  // Setting the icon sizes the control to the icon: it is put back at its place.
  PlaceControl(iconControl, scale_.Place(kIconSpec.place), nullptr);
  CreateControl(Window(), Scaled(kOkButton), font_.get());
}

ControlSpec AboutBox::Scaled(const ControlSpec& spec) const {
  ControlSpec scaled = spec;
  scaled.place = scale_.Place(spec.place);
  return scaled;
}

// The box takes the DPI of the monitor its owner is on each time it shows.
void AboutBox::UseDpi(UINT dpi) {
  if (dpi == scale_.Dpi()) return;
  scale_ = DpiScale(dpi);
  OwnedFont font = CreateSmallFont(kSmallFontPixels, scale_);
  for (const ControlSpec& label : kLabels) PlaceControl(GetDlgItem(Window(), label.id), scale_.Place(label.place), font.get());
  PlaceControl(GetDlgItem(Window(), kIconSpec.id), scale_.Place(kIconSpec.place), nullptr);
  PlaceControl(GetDlgItem(Window(), kOkButton.id), scale_.Place(kOkButton.place), font.get());
  font_ = std::move(font);
  InvalidateRect(Window(), nullptr, TRUE);
}

void AboutBox::ShowModal() {
  UseDpi(GetDpiForWindow(owner_));
  CentreWithClientSize(scale_.Size(kClient), scale_.Dpi());
  shown_ = true;
  RunModal(Window(), owner_, GetDlgItem(Window(), IDOK), shown_);
  shown_ = false;
}

void AboutBox::Close() { shown_ = false; }

LRESULT AboutBox::HandleMessage(UINT message, WPARAM wParam, LPARAM lParam) {
  switch (message) {
    case WM_COMMAND:
      if (LOWORD(wParam) == IDOK || LOWORD(wParam) == IDCANCEL) Close();
      return 0;
    case WM_CLOSE:
      Close();
      return 0;
    case WM_DPICHANGED:
      UseDpi(HIWORD(wParam));
      MoveToDpi(scale_.Size(kClient), scale_.Dpi(), *reinterpret_cast<const RECT*>(lParam));
      return 0;
    case WM_PAINT: {
      PAINTSTRUCT paint;
      HDC dc = BeginPaint(Window(), &paint);
      DrawPanelBevel(dc, scale_.Place(kPanel));
      EndPaint(Window(), &paint);
      return 0;
    }
    default:
      return DefWindowProcW(Window(), message, wParam, lParam);
  }
}
