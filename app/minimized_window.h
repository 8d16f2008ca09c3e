#pragma once
// The main window out of the way while the user works in the host, restored
// however the work ends.

#include "app/form.h"

class MinimizedWindow {
 public:
  explicit MinimizedWindow(Form& form) : form_(form) { form_.Minimize(); }
  ~MinimizedWindow() { form_.Restore(); }
  MinimizedWindow(const MinimizedWindow&) = delete;
  MinimizedWindow& operator=(const MinimizedWindow&) = delete;

 private:
  Form& form_;
};
