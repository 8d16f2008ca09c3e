/*
 * Reads and sets the bar control's range and position by messages, and repaints the bar after each
 * new position.
 */
#include "desktop/bar_progress.h"

#include <commctrl.h>

int BarProgress::Maximum() const { return static_cast<int>(SendMessageW(bar_, PBM_GETRANGE, FALSE, 0)); }

int BarProgress::Position() const { return static_cast<int>(SendMessageW(bar_, PBM_GETPOS, 0, 0)); }

void BarProgress::SetPosition(int position) {
  SendMessageW(bar_, PBM_SETPOS, position, 0);
  UpdateWindow(bar_);
}
