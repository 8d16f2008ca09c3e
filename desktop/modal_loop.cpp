/*
 * Runs a window as a modal dialog: the owner is disabled and messages are pumped, with the dialog
 * keys, until the caller's flag turns false or the application quits.
 */
#include "desktop/modal_loop.h"

bool RunModal(HWND window, HWND owner, HWND focus, const bool& open) {
  EnableWindow(owner, FALSE);
  ShowWindow(window, SW_SHOW);
  SetFocus(focus);
  bool quitting = false;
  MSG message;
  while (open) {
    if (GetMessageW(&message, nullptr, 0, 0) <= 0) {
      // The quit message is posted again so that the main loop also sees it and ends.
      PostQuitMessage(static_cast<int>(message.wParam));
      quitting = true;
      break;
    }
    if (IsDialogMessageW(window, &message)) continue;
    TranslateMessage(&message);
    DispatchMessageW(&message);
  }
  EnableWindow(owner, TRUE);
  ShowWindow(window, SW_HIDE);
  return !quitting;
}
