// Sorvane.exe: sets the application title, creates the main window (whose
// creation is followed by the application reading its settings) with its
// hidden about box, and runs the message loop until the window closes (which
// writes the settings).

#include <windows.h>
#include <commctrl.h>

#include <exception>
#include <filesystem>

#include "app/application.h"
#include "app/settings.h"
#include "engine/fields/utf16.h"
#include "hostlink/host_link.h"
#include "platform/code_page_conversion.h"
#include "platform/win32/gdi_glyph_source.h"
#include "desktop/main_window.h"
#include "desktop/module_path.h"
#include "platform/win32/private_profile.h"
#include "desktop/win32_app_files.h"
#include "platform/win32/win32_desktop.h"

namespace {

// Registers the common control classes once, from wWinMain, before any window is created.
constexpr char16_t kApplicationTitle[] = u"Sorvane Ver.1.21b";

void RegisterControlClasses() {
  const INITCOMMONCONTROLSEX classes{sizeof(INITCOMMONCONTROLSEX),
                                     ICC_STANDARD_CLASSES | ICC_UPDOWN_CLASS | ICC_PROGRESS_CLASS | ICC_BAR_CLASSES};
  InitCommonControlsEx(&classes);
}

// GetMessageW returns 0 for WM_QUIT and -1 on failure, so both end the loop; a message
// TranslateDialogKeys consumes is neither translated nor dispatched.
int RunMessageLoop(MainWindow& window) {
  MSG message;
  while (GetMessageW(&message, nullptr, 0, 0) > 0) {
    if (window.TranslateDialogKeys(message)) continue;
    TranslateMessage(&message);
    DispatchMessageW(&message);
  }
  // After WM_QUIT, wParam holds the exit code given to PostQuitMessage.
  return static_cast<int>(message.wParam);
}

int Run(int showCommand) {
  const std::filesystem::path executable(ExecutablePath());
  MainWindow window(kApplicationTitle);
  GdiGlyphSource glyphs;
  Win32Desktop desktop;
  HostLink host{desktop};
  Win32AppFiles files;
  // The settings file's path is derived from the executable's path.
  PrivateProfile settings(SettingsFilePath(executable).u16string());
  const SystemCodePage codePage(GetACP());
  // Two conversions: the system's ANSI code page, and Shift-JIS fixed at 932 whatever the system
  // uses.
  const SystemCodePage shiftJis(932);
  Application application(window, glyphs, host, files, settings, {executable, codePage, shiftJis});
  // The window is attached to the application before WindowCreated runs and before the window is
  // shown.
  window.Attach(application);
  application.WindowCreated();
  window.Show(showCommand);
  return RunMessageLoop(window);
}

}  // namespace

int WINAPI wWinMain(HINSTANCE, HINSTANCE, PWSTR, int showCommand) {
  RegisterControlClasses();
  // An exception from Run has already destroyed Run's objects, the window among them, so the
  // message box has no owner; what() is read as UTF-8.
  try {
    return Run(showCommand);
  } catch (const std::exception& error) {
    const std::u16string message = Utf8ToUtf16(error.what());
    MessageBoxW(nullptr, reinterpret_cast<const wchar_t*>(message.c_str()),
                reinterpret_cast<const wchar_t*>(kApplicationTitle), MB_OK | MB_ICONERROR);
    return 1;
  }
}
