#pragma once
// The main window: a small always-on-top window with the fields,
// check boxes and buttons of a run. It implements the handlers' view of the
// window (Form) and reports the user's actions to the handlers (FormEvents),
// which show their own errors. It lays itself out from its control table at
// the DPI of the monitor it is on, and again whenever that DPI changes.

#include <windows.h>

#include <memory>
#include <set>
#include <string>

#include "app/form.h"
#include "app/form_events.h"
#include "desktop/about_box.h"
#include "desktop/bar_progress.h"
#include "desktop/base_window.h"
#include "desktop/dpi_scale.h"
#include "desktop/main_window_layout.h"
#include "desktop/options_dialog.h"
#include "platform/win32/win32_handles.h"

class MainWindow final : public BaseWindow<MainWindow>, public Form {
 public:
  // Creates the window, its controls and the about box, all hidden, sized for
  // the DPI of the primary monitor.
  explicit MainWindow(std::u16string title);
  ~MainWindow() override;

  // Where the user's actions go from now on; the events must outlive the
  // window. Until then the window reports nothing.
  void Attach(FormEvents& events) { events_ = &events; }
  // Shows the window with the text field focused.
  void Show(int showCommand);
  // Tab, Shift+Tab and the arrow keys move between the controls; Ctrl+Enter
  // starts a line in the text field.
  bool TranslateDialogKeys(MSG& message);

  LRESULT HandleMessage(UINT message, WPARAM wParam, LPARAM lParam);

  std::u16string FieldText(FormField field) const override;
  void SetFieldText(FormField field, std::u16string_view text) override;
  void SetFieldEnabled(FormField field, bool enabled) override;
  int DivisionCount() const override;
  void SetDivisionCount(int count) override;
  bool IsChecked(FormCheck box) const override;
  void SetChecked(FormCheck box, bool checked) override;
  void SetCreateCaption(std::u16string_view caption) override;
  void SetFontLabel(std::u16string_view text) override;
  FaceStyle TextFont() const override;
  void SetTextFont(const FaceStyle& font) override;
  ProgressIndicator& Progress() override { return progress_; }
  void Minimize() override;
  void Restore() override;
  void SetBusy(bool busy) override;
  std::optional<std::u16string> AskSaveName(std::u16string_view offeredName) override;
  std::optional<std::u16string> AskListName() override;
  std::optional<FaceStyle> AskFont(const FaceStyle& initial) override;
  void ShowMessage(std::u16string_view text, std::u16string_view caption) override;
  bool AskYesNo(std::u16string_view text, std::u16string_view caption) override;
  void ShowError(std::u16string_view message) override;
  void ShowAbout() override;
  std::optional<LetteringTexts> AskLetteringOptions(const LetteringTexts& initial) override;

 private:
  static LRESULT CALLBACK EditProcedure(HWND edit, UINT message, WPARAM wParam, LPARAM lParam, UINT_PTR id,
                                        DWORD_PTR self);

  // The fonts of the controls at the window's DPI.
  struct Fonts {
    OwnedFont small, hatch, text;
    HFONT For(ControlFont font) const;
  };

  HWND Control(WindowControl control) const { return GetDlgItem(Window(), ControlId(control)); }
  Fonts CreateFonts() const;
  void CreateControls();
  void BindUpDown();
  void PlaceControls(const Fonts& fonts);
  void OnDpiChanged(UINT dpi, const RECT& suggested);
  void OnCommand(int id, int code);
  void OnContextMenu(LPARAM position);
  void AddOptionsToSystemMenu();
  void OnClose();
  void PaintPanels();
  bool NumberKeyPasses(WPARAM unit);
  bool TakesInput(const ControlFacts& facts) const;

  std::u16string title_;
  FormEvents* events_ = nullptr;
  HICON icon_;
  DpiScale scale_;
  FaceStyle textFace_;
  Fonts fonts_;
  OwnedMenu popup_;
  BarProgress progress_;
  std::unique_ptr<AboutBox> about_;
  std::unique_ptr<OptionsDialog> options_;
  HWND focusBeforeDeactivation_ = nullptr;
  bool busy_ = false;
  std::set<FormField> fieldsOff_;  // turned off by the handlers
};
