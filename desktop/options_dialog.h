#pragma once
// The options dialog ("詳細設定"): the lettering's layout and whole-lettering
// options. Created hidden with the main window as its owner, shown modally at
// the owner's DPI; OK keeps what the user typed, キャンセル, Escape or the
// close button keep nothing. The values stay texts: the run checks them.

#include <windows.h>

#include <optional>

#include "run/lettering_texts.h"
#include "desktop/base_window.h"
#include "desktop/controls.h"
#include "desktop/dpi_scale.h"
#include "platform/win32/win32_handles.h"

class OptionsDialog final : public BaseWindow<OptionsDialog> {
 public:
  OptionsDialog(HWND owner, HICON icon);
  ~OptionsDialog();

  // Returns when the dialog is closed; the owner is disabled meanwhile.
  std::optional<LetteringTexts> ShowModal(const LetteringTexts& initial);

  LRESULT HandleMessage(UINT message, WPARAM wParam, LPARAM lParam);

 private:
  void CreateControls();
  void FillChoices();
  void PlaceAll();
  void UseDpi(UINT dpi);
  void Show(const LetteringTexts& options);
  LetteringTexts Read() const;
  void Close(bool accepted);

  HWND owner_;
  DpiScale scale_;
  OwnedFont font_;
  LetteringTexts shown_;
  bool open_ = false;
  bool accepted_ = false;
};
