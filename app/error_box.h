#pragma once
// The one place where an error becomes the error box: the work that raised it
// ends, the message is shown in the form's error box, and the window stays
// usable. Every handler and the window's own work in its message loop run
// through it, so no exception reaches the window system.

#include <functional>

#include "app/form.h"

void ShowingErrors(Form& form, const std::function<void()>& work);
