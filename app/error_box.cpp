/*
 * Runs work and shows an OptionError or standard exception it throws in the form's error box.
 */
#include "app/error_box.h"

#include <exception>

#include "engine/fields/utf16.h"
#include "run/option_error.h"

void ShowingErrors(Form& form, const std::function<void()>& work) {
  try {
    work();
  } catch (const OptionError& error) {
    // Caught before std::exception so an option's error shows its WindowMessage text rather than
    // what().
    form.ShowError(WindowMessage(error));
  } catch (const std::exception& error) {
    form.ShowError(Utf8ToUtf16(error.what()));
  }
}
