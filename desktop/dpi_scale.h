#pragma once
// Sizes laid out at 96 DPI, scaled to the DPI of the window that shows them.
// The windows are declared aware of each monitor's DPI (per-monitor v2, in the
// manifest): they draw every size themselves, and at 96 DPI every size is the
// table's own.

#include <windows.h>

#include "desktop/controls.h"

class DpiScale {
 public:
  static constexpr UINT kDesignDpi = USER_DEFAULT_SCREEN_DPI;

  explicit DpiScale(UINT dpi) : dpi_(dpi) {}
  // The DPI of the monitor the window is on.
  static DpiScale Of(HWND window) { return DpiScale(GetDpiForWindow(window)); }

  UINT Dpi() const { return dpi_; }
  int Pixels(int designPixels) const { return MulDiv(designPixels, static_cast<int>(dpi_), kDesignDpi); }
  SIZE Size(SIZE design) const { return {Pixels(design.cx), Pixels(design.cy)}; }
  // The edges are scaled, not the width and height: controls that touch at
  // 96 DPI still touch, and none overlaps its neighbour, at any scale.
  ControlPlace Place(const ControlPlace& design) const {
    const int left = Pixels(design.left), top = Pixels(design.top);
    return {left, top, Pixels(design.left + design.width) - left, Pixels(design.top + design.height) - top};
  }

 private:
  UINT dpi_;
};
