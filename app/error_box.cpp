#include "app/error_box.h"

#include <exception>

#include "engine/utf16.h"

void ShowingErrors(Form& form, const std::function<void()>& work) {
  try {
    work();
  } catch (const std::exception& error) {
    form.ShowError(Utf8ToUtf16(error.what()));
  }
}
