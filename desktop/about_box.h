#pragma once
// The about box: created hidden with the main window as its owner, shown
// modally on request at the owner's DPI, closed with its OK button, Enter,
// Escape or its close button.

#include <windows.h>

#include "desktop/base_window.h"
#include "desktop/controls.h"
#include "desktop/dpi_scale.h"
#include "platform/win32/win32_handles.h"

class AboutBox final : public BaseWindow<AboutBox> {
 public:
  AboutBox(HWND owner, HICON icon);
  ~AboutBox();

  // Returns when the box is closed; the owner is disabled meanwhile.
  void ShowModal();

  LRESULT HandleMessage(UINT message, WPARAM wParam, LPARAM lParam);

 private:
  void CreateControls(HICON icon);
  ControlSpec Scaled(const ControlSpec& spec) const;
  void UseDpi(UINT dpi);
  void Close();

  HWND owner_;
  DpiScale scale_;
  OwnedFont font_;
  bool shown_ = false;
};
