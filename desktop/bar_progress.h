#pragma once
// A run's progress shown in a progress bar control (range 0 to 100).

#include <windows.h>

#include "engine/drawing/progress.h"

class BarProgress final : public ProgressIndicator {
 public:
  explicit BarProgress(HWND bar = nullptr) : bar_(bar) {}
  int Maximum() const override;
  int Position() const override;
  // Repaints at once: the glyph loop does not return to the message loop.
  void SetPosition(int position) override;

 private:
  HWND bar_;
};
