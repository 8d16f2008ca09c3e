#pragma once
// What the main window reports to the application's handlers. Each call runs
// one handler to its end; an exception that leaves it is shown by the window.

#include "app/form.h"

// The three push buttons.
enum class FormButton {
  Create,   // Button2, "作成" / "DXF"
  Convert,  // Button3, "変換"
  Font,     // Button1, "ﾌｫﾝﾄ"
};

class FormEvents {
 public:
  virtual ~FormEvents() = default;
  virtual void FormCreate() = 0;
  virtual void FormDestroy() = 0;
  virtual void ButtonClick(FormButton button) = 0;
  // The user changed the box's state.
  virtual void CheckBoxClick(FormCheck box) = 0;
  // A character typed into a number field; false discards it.
  virtual bool NumberKeyPress(char16_t unit) = 0;
  virtual void About1Click() = 0;
};
