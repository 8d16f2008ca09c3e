#pragma once
// The main window's handlers on one application record. The record owns the
// values the handlers share and is given the window, the drawing font, the
// host link, the file operations and the settings file; nothing is global.
//
// One command at a time: while "作成" or "変換" runs (its waits for the host
// let the window handle messages), the window is busy, and a handler that
// would start or change a command returns at once. A click, key or menu
// command that arrives while the window is busy is dropped, never run later.

#include <filesystem>
#include <string>
#include <string_view>

#include "app/app_files.h"
#include "app/app_values.h"
#include "app/form.h"
#include "app/form_events.h"
#include "run/profile.h"
#include "engine/drawing/code_page.h"
#include "engine/outline/glyph_source.h"
#include "hostlink/host_link.h"
#include "run/run_options.h"

// Where the application runs.
struct AppEnvironment {
  // The tool's own path: the temporary drawing is this path with ".dxf".
  std::filesystem::path executable;
  // The system's legacy code page, of the drawing file and its layer names.
  const CodePage& codePage;
  // Shift_JIS (code page 932): a list a spreadsheet saved on a Japanese system.
  const CodePage& shiftJis;
};

class Application final : public FormEvents {
 public:
  Application(Form& form, GlyphSource& glyphs, HostLink& host, AppFiles& files, Profile& settings,
              AppEnvironment environment);

  void WindowCreated() override;
  void WindowClosing() override;
  // "ﾌｫﾝﾄ" chooses the face, "作成" runs the create command, "変換" the convert command.
  void ButtonClick(FormButton button) override;
  // The window has already changed the box's state; the handler reacts.
  void CheckBoxClick(FormCheck box) override;
  // The number fields' key filter: true when the typed key may pass.
  bool NumberKeyPress(char16_t key) override;
  void AboutClick() override;
  // The options dialog; OK keeps its values and the label tells whether any is set.
  void OptionsClick() override;
  // "CSVから一括作成…": a plate per row of a list the user picks, on one sheet.
  void BatchClick() override;

  const AppValues& Values() const { return values_; }

 private:
  class CommandScope;

  // Window rules.
  void ChooseFont();
  void SetCheck(FormCheck box, bool checked);
  void RunCheckHandler(FormCheck box);
  void EnableHatchAngle(bool enabled);
  void UseTextFont(const FaceStyle& font);
  void ShowFaceName(std::u16string_view face);
  void ShowLabel();

  // The create command.
  // Where host mode inserts the lettering: at a point the user picks, or, for
  // the convert command, at the picked TEXT's insertion point.
  enum class CreatePlace { PickedInHost, AtPickedText };
  void RunCreate(CreatePlace place);
  LetteringTexts CurrentLetteringTexts() const;
  bool ChooseOutput(std::u16string_view text);
  bool TakeHostLayer();
  void DrawLettering(std::u16string_view text, RunOptions& options);
  void InsertIntoHost(CreatePlace place);
  void InsertAtText(std::u16string_view path);
  void InsertAtPickedPoint(std::u16string_view path);

  // The batch command.
  void RunBatch();

  // The convert command.
  void RunConvert();
  bool PickText();
  void ReadTextEntity();
  bool ReadStyleFontFile();
  void ConvertTrueTypeStyle();
  void ConvertOtherStyle();
  std::u16string ListFullFontName(FaceStyle& style);
  void FillFieldsFromText();
  void RunConvertedCreate();

  Form& form_;
  GlyphSource& glyphs_;
  HostLink& host_;
  AppFiles& files_;
  Profile& settings_;
  AppEnvironment environment_;
  AppValues values_;
  bool commandRunning_ = false;
};
