#pragma once
// The options dialog ("詳細設定"): the lettering's layout and whole-lettering
// options. Created hidden with the main window as its owner, shown modally at
// the owner's DPI; OK keeps what the user typed, キャンセル, Escape or the
// close button keep nothing. The values stay texts: the run checks them.

#include <windows.h>

#include <optional>

#include "app/lettering_options.h"
#include "platform/win32/base_window.h"
#include "platform/win32/controls.h"
#include "platform/win32/dpi_scale.h"
#include "platform/win32/win32_handles.h"

class OptionsDialog final : public BaseWindow<OptionsDialog> {
 public:
  OptionsDialog(HWND owner, HICON icon);
  ~OptionsDialog();

  // Returns when the dialog is closed; the owner is disabled meanwhile.
  std::optional<LetteringOptionTexts> ShowModal(const LetteringOptionTexts& initial);

  LRESULT HandleMessage(UINT message, WPARAM wParam, LPARAM lParam);

 private:
  void CreateControls();
  void FillChoices();
  void PlaceAll();
  void UseDpi(UINT dpi);
  void Show(const LetteringOptionTexts& options);
  LetteringOptionTexts Read() const;
  void Close(bool accepted);

  HWND owner_;
  DpiScale scale_;
  OwnedFont font_;
  LetteringOptionTexts shown_;
  bool open_ = false;
  bool accepted_ = false;
};
