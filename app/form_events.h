#pragma once
// What the main window reports to the application's handlers. Each call runs
// one handler to its end and shows its own errors (app/error_box.h): nothing
// is thrown back into the window.

#include "app/form.h"

class FormEvents {
 public:
  virtual ~FormEvents() = default;
  // The window has been made and is about to show; the settings are read here.
  virtual void WindowCreated() = 0;
  // The window is closing or the session ends; the settings are written here.
  virtual void WindowClosing() = 0;
  virtual void ButtonClick(FormButton button) = 0;
  // The user changed the box's state.
  virtual void CheckBoxClick(FormCheck box) = 0;
  // A character typed into a number field; false discards it.
  virtual bool NumberKeyPress(char16_t unit) = 0;
  // The popup menu's "バージョン情報".
  virtual void AboutClick() = 0;
  // "詳細設定…" from the popup menu or the system menu.
  virtual void OptionsClick() = 0;
  // The popup menu's "CSVから一括作成…".
  virtual void BatchClick() = 0;
};
