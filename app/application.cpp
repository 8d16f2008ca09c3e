#include "app/application.h"

#include <optional>
#include <utility>

#include "app/app_texts.h"
#include "app/error_box.h"
#include "app/option_settings.h"
#include "app/settings.h"

// The window is busy and the record refuses a second command while one runs.
// What reached the window while the command ran, outside its waits' pumping,
// is handled before the window turns idle: under the busy rules, which drop
// it, rather than as a new command once this one has ended.
class Application::CommandScope {
 public:
  explicit CommandScope(Application& app) : app_(app) {
    app_.commandRunning_ = true;
    app_.form_.SetBusy(true);
  }
  ~CommandScope() {
    app_.host_.desktop.PumpMessages();
    app_.form_.SetBusy(false);
    app_.commandRunning_ = false;
  }
  CommandScope(const CommandScope&) = delete;
  CommandScope& operator=(const CommandScope&) = delete;

 private:
  Application& app_;
};

Application::Application(Form& form, GlyphSource& glyphs, HostLink& host, AppFiles& files, Profile& settings,
                         AppEnvironment environment)
    : form_(form),
      glyphs_(glyphs),
      host_(host),
      files_(files),
      settings_(settings),
      environment_(std::move(environment)) {}

void Application::WindowCreated() {
  ShowingErrors(form_, [this] {
    values_.dxfMode = false;
    UseTextFont(form_.TextFont());
    ReadSettings(settings_, form_, [this](FormCheck box, bool checked) { SetCheck(box, checked); });
    values_.options = ReadDialogSettings(settings_);
    EnableHatchAngle(form_.IsChecked(FormCheck::Hatch));
    UseTextFont(form_.TextFont());
    ShowFaceName(form_.TextFont().face);
  });
}

void Application::WindowClosing() {
  ShowingErrors(form_, [this] {
    WriteSettings(settings_, form_);
    WriteDialogSettings(settings_, values_.options);
  });
}

void Application::ButtonClick(FormButton button) {
  if (commandRunning_) return;
  ShowingErrors(form_, [this, button] {
    switch (button) {
      case FormButton::Font:
        return ChooseFont();
      case FormButton::Create: {
        CommandScope scope(*this);
        return RunCreate(CreatePlace::PickedInHost);
      }
      case FormButton::Convert: {
        CommandScope scope(*this);
        return RunConvert();
      }
    }
  });
}

void Application::ChooseFont() {
  const std::optional<FaceStyle> chosen = form_.AskFont(form_.TextFont());
  if (!chosen) return;
  // Face and style only: the field keeps its size, the drawing font its cell height.
  UseTextFont(*chosen);
  ShowFaceName(chosen->face);
}

// A click while a command runs is undone: the running command keeps the
// states it started with.
void Application::CheckBoxClick(FormCheck box) {
  if (commandRunning_) {
    form_.SetChecked(box, !form_.IsChecked(box));
    return;
  }
  ShowingErrors(form_, [this, box] { RunCheckHandler(box); });
}

// Setting a box from code behaves as a click: its handler runs when, and only
// when, its state changes.
void Application::SetCheck(FormCheck box, bool checked) {
  if (form_.IsChecked(box) == checked) return;
  form_.SetChecked(box, checked);
  RunCheckHandler(box);
}

// "輪郭線不要" and "ｸﾛｽ" imply "ﾊｯﾁﾝｸﾞする": checking either checks it,
// clearing it clears both. The angle field follows "ﾊｯﾁﾝｸﾞする"; the
// pitch field stays open, as it always has.
void Application::RunCheckHandler(FormCheck box) {
  const bool checked = form_.IsChecked(box);
  switch (box) {
    case FormCheck::DxfOut:
      values_.dxfMode = checked;
      form_.SetCreateCaption(checked ? kCreateCaptionDxf : kCreateCaptionHost);
      break;
    case FormCheck::NoOutline:
    case FormCheck::CrossHatch:
      if (checked) SetCheck(FormCheck::Hatch, true);
      break;
    case FormCheck::Hatch:
      if (!checked) {
        SetCheck(FormCheck::NoOutline, false);
        SetCheck(FormCheck::CrossHatch, false);
      }
      EnableHatchAngle(checked);
      break;
  }
}

void Application::EnableHatchAngle(bool enabled) {
  form_.SetFieldEnabled(FormField::HatchAngle, enabled);
}

bool Application::NumberKeyPress(char16_t key) {
  constexpr char16_t kBackspace = 8;
  if (commandRunning_) return false;
  return (key >= u'0' && key <= u'9') || key == u'.' || key == u'-' || key == kBackspace;
}

void Application::AboutClick() { form_.ShowAbout(); }

// The values are kept as typed: the next run checks them.
void Application::OptionsClick() {
  if (commandRunning_) return;
  ShowingErrors(form_, [this] {
    const std::optional<LetteringTexts> chosen = form_.AskLetteringOptions(values_.options);
    if (!chosen) return;
    values_.options = *chosen;
    ShowLabel();
  });
}

void Application::BatchClick() {
  if (commandRunning_) return;
  ShowingErrors(form_, [this] {
    CommandScope scope(*this);
    RunBatch();
  });
}

// The text field's font and the drawing font always carry the same face and style.
void Application::UseTextFont(const FaceStyle& font) {
  glyphs_.SetFace(font);
  form_.SetTextFont(font);
}

void Application::ShowFaceName(std::u16string_view face) {
  values_.labelFace = face;
  ShowLabel();
}

// The label names the face; a suffix tells that options are set.
void Application::ShowLabel() {
  std::u16string label = std::u16string(kFontLabelPrefix) + values_.labelFace;
  if (AnyDialogOptionSet(values_.options)) label += kOptionsSetSuffix;
  form_.SetFontLabel(label);
}
