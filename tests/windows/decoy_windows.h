#pragma once
// Top-level windows of the test program itself, each missing one mark of the
// host's windows, put at the top of the Z order so that every search meets
// them first.

#include <windows.h>

#include <vector>

class DecoyWindows {
 public:
  DecoyWindows();
  ~DecoyWindows();
  DecoyWindows(const DecoyWindows&) = delete;
  DecoyWindows& operator=(const DecoyWindows&) = delete;

  // True when every decoy comes before window in the enumeration order.
  bool AllBefore(HWND window) const;

 private:
  std::vector<HWND> windows_;
};
