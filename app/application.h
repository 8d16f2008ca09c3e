#pragma once
// The main window's handlers on one application record. The record owns the
// values the handlers share and is given the window, the drawing font, the
// host link, the file operations and the settings file; nothing is global.
//
// One command at a time: while "作成" or "変換" runs (its waits for the host
// let the window handle messages), the window is busy, and a handler that
// would start or change a command returns at once.

#include <filesystem>
#include <functional>
#include <string>
#include <string_view>

#include "app/app_files.h"
#include "app/app_values.h"
#include "app/form.h"
#include "app/profile.h"
#include "engine/glyph_source.h"
#include "hostlink/host_link.h"

// Where the application runs.
struct AppEnvironment {
  // The tool's own path: the temporary drawing is this path with ".dxf".
  std::filesystem::path executable;
  // The system's legacy code page, of the drawing file and its layer names.
  unsigned codePage = 932;
};

class Application {
 public:
  Application(Form& form, GlyphSource& glyphs, HostLink& host, AppFiles& files, Profile& settings,
              AppEnvironment environment);

  void FormCreate();
  void FormDestroy();
  void Button1Click();  // "ﾌｫﾝﾄ"
  void Button2Click();  // "作成": the create command
  void Button3Click();  // "変換": the convert command
  // The window has already changed the box's state; the handler reacts.
  void CheckBox1Click();
  void CheckBox2Click();
  void CheckBox3Click();
  // The number fields' key filter: true when the typed key may pass.
  bool Edit1KeyPress(char16_t key);
  void About1Click();

  const AppValues& Values() const { return values_; }

 private:
  class CommandScope;
  struct RunInputs;

  // Window rules.
  void Guarded(const std::function<void()>& handler);
  void CheckBoxClick(FormCheck box);
  void SetCheck(FormCheck box, bool checked);
  void RunCheckHandler(FormCheck box);
  void UseTextFont(const FaceStyle& font);
  void ShowFaceName(std::u16string_view face);

  // The create command.
  void RunCreate();
  RunInputs ReadRunInputs();
  bool ChooseOutput(std::u16string_view text);
  bool TakeHostLayer();
  void DrawLettering(std::u16string_view text, RunInputs& inputs);
  void InsertIntoHost();
  void InsertAtText(std::u16string_view path);
  void InsertAtPickedPoint(std::u16string_view path);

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
