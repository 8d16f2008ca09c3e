// Sorvane.exe: sets the application title, creates the main window (whose
// creation runs FormCreate) with its hidden about box, and runs the message
// loop until the window closes (which runs FormDestroy).

#include <windows.h>
#include <commctrl.h>

#include <exception>

#include "engine/utf16.h"
#include "platform/win32/main_window.h"

namespace {

constexpr char16_t kApplicationTitle[] = u"Sorvane Ver.1.21b";

// The window on its own: the about box from the popup menu, every key passes.
class StandaloneEvents final : public FormEvents {
 public:
  void Attach(Form& form) { form_ = &form; }
  void FormCreate() override {}
  void FormDestroy() override {}
  void ButtonClick(FormButton) override {}
  void CheckBoxClick(FormCheck) override {}
  bool NumberKeyPress(char16_t) override { return true; }
  void About1Click() override { form_->ShowAbout(); }

 private:
  Form* form_ = nullptr;
};

void RegisterControlClasses() {
  const INITCOMMONCONTROLSEX classes{sizeof(INITCOMMONCONTROLSEX),
                                     ICC_STANDARD_CLASSES | ICC_UPDOWN_CLASS | ICC_PROGRESS_CLASS | ICC_BAR_CLASSES};
  InitCommonControlsEx(&classes);
}

int RunMessageLoop(MainWindow& window) {
  MSG message;
  while (GetMessageW(&message, nullptr, 0, 0) > 0) {
    if (window.TranslateDialogKeys(message)) continue;
    TranslateMessage(&message);
    DispatchMessageW(&message);
  }
  return static_cast<int>(message.wParam);
}

}  // namespace

int WINAPI wWinMain(HINSTANCE, HINSTANCE, PWSTR, int showCommand) {
  RegisterControlClasses();
  try {
    StandaloneEvents events;
    MainWindow window(kApplicationTitle, events);
    events.Attach(window);
    window.RunHandler([&] { events.FormCreate(); });
    window.Show(showCommand);
    return RunMessageLoop(window);
  } catch (const std::exception& error) {
    const std::u16string message = Utf8ToUtf16(error.what());
    MessageBoxW(nullptr, reinterpret_cast<const wchar_t*>(message.c_str()),
                reinterpret_cast<const wchar_t*>(kApplicationTitle), MB_OK | MB_ICONERROR);
    return 1;
  }
}
