// The create command ("作成"): the text field's text as hollow lettering into a
// DXF file the user names, or into the host at a point the user picks there,
// or, for the convert command, at the picked text's place.

#include <algorithm>
#include <optional>
#include <string>

#include "app/app_texts.h"
#include "app/application.h"
#include "app/host_path.h"
#include "app/minimized_window.h"
#include "app/window_controls.h"
#include "dxf/general_format.h"
#include "engine/drawing/layer_name.h"
#include "engine/fields/utf16.h"
#include "hostlink/host_history.h"
#include "hostlink/host_keys.h"
#include "hostlink/host_text.h"
#include "hostlink/host_variable.h"
#include "hostlink/host_wait.h"
#include "hostlink/host_windows.h"
#include "hostlink/reply_parse.h"
#include "run/drawing_file.h"
#include "run/lettering_run.h"
#include "run/region_report.h"
#include "run/text_check.h"

namespace {

// The pick may take the user a long time. The limits here and in the convert
// command are in seconds though they read like milliseconds: version 1.21b's
// values, kept (30000 s is over eight hours); Escape, the host's prompt or
// the host going away end such a wait long before.
constexpr std::int32_t kPickPollMs = 200;
constexpr std::int32_t kPickLimitSeconds = 30000;

// The host shows the layer in double quotes; a reply too short to hold a name
// gives none.
std::u16string LayerFromReply(std::u16string_view reply) {
  if (reply.size() < 3) return {};
  return std::u16string(reply.substr(1, reply.size() - 2));
}

// The insert command up to the insertion point: the path ends the block name,
// the point "x,y" is ended by CR; the Z is never typed.
std::u16string InsertCommand(std::u16string_view path, const DrawingPoint& point) {
  return std::u16string(kInsertCommand) + std::u16string(path) + u"\r" + Utf8ToUtf16(FormatGeneral(point.x)) +
         u"," + Utf8ToUtf16(FormatGeneral(point.y)) + u"\r";
}

// The point in the pick's reply "(x y z)"; nothing for "nil", for a reply
// without a parenthesis, or one that does not read as a point.
std::optional<DrawingPoint> PickedPoint(std::u16string reply) {
  if (reply.find(kNoPointReply) != std::u16string::npos || reply.find(u'(') == std::u16string::npos) {
    return std::nullopt;
  }
  if (reply.starts_with(u'(')) reply = reply.substr(1, reply.size() - 2);
  std::ranges::replace(reply, u' ', u',');
  DrawingPoint point;
  if (!ParsePointText(reply, point)) return std::nullopt;
  return point;
}

// The text followed by ".DXF"; a line break, which no file name holds,
// becomes a blank.
std::u16string OfferedSaveName(std::u16string_view text) {
  std::u16string name(text);
  std::ranges::replace_if(name, [](char16_t unit) { return unit == u'\r' || unit == u'\n'; }, u' ');
  return name + std::u16string(kSaveNameSuffix);
}

// The report's lines, naming each option as the window's error boxes do.
std::u16string ReportText(const RegionReport& report) {
  const auto windowName = [](LetteringOption option) { return Utf16ToUtf8(RowOf(option).windowName); };
  std::u16string text;
  for (const std::string& line : report.Lines(windowName)) text += (text.empty() ? u"" : u"\r\n") + Utf8ToUtf16(line);
  return text;
}

}  // namespace

// The options are read first, before any output is chosen or the host is
// touched, so that a field that is not a number ends the command at once.
void Application::RunCreate(CreatePlace place) {
  RunOptions options = ReadRunOptions(CurrentLetteringTexts());
  const std::u16string text = form_.FieldText(FormField::Text);
  if (Trimmed(text).empty()) return;
  CheckLetteringText(text);
  CheckToleranceFits(options, glyphs_);
  CheckRegionFits(text, options, glyphs_);
  if (!ChooseOutput(text)) return;
  files_.Delete(values_.outputPath);
  DrawLettering(text, options);
  if (values_.dxfMode) {
    if (files_.Exists(values_.outputPath)) form_.ShowMessage(kCreatedMessage, kCreatedCaption);
    return;
  }
  InsertIntoHost(place);
}

// The window's fields and boxes with the options dialog's values.
LetteringTexts Application::CurrentLetteringTexts() const {
  LetteringTexts texts = values_.options;
  ReadWindowOptions(form_, texts);
  return texts;
}

// The file and the layer: a name from the save dialog and layer "0", or the
// temporary drawing on the host's current layer. False when the run ends here.
bool Application::ChooseOutput(std::u16string_view text) {
  if (values_.dxfMode) {
    const std::optional<std::u16string> chosen =
        form_.AskSaveName(OfferedSaveName(text));
    if (!chosen) return false;
    values_.outputPath = std::filesystem::path(*chosen);
    values_.currentLayer = kDxfModeLayer;
    return true;
  }
  if (!TakeHostLayer()) return false;
  values_.outputPath = std::filesystem::path(environment_.executable)
                           .replace_extension(std::filesystem::path(std::u16string(kTemporaryDrawingExtension)));
  return true;
}

// The host's current layer without its quotes, in plain and convert runs
// alike; a name the drawing cannot carry ends the run with an error naming
// it. False, quietly, when no host runs: nothing could be inserted.
bool Application::TakeHostLayer() {
  FindHostWindow(host_);
  if (!IsHostAlive(host_)) return false;
  std::u16string layer = LayerFromReply(QueryHostVariable(host_, kLayerVariable));
  CheckLayerName(layer, environment_.codePage);
  values_.currentLayer = std::move(layer);
  return true;
}

// In host mode the host's frame is brought forward before every glyph. What
// the region left out is shown once the drawing is written, in both modes.
void Application::DrawLettering(std::u16string_view text, RunOptions& options) {
  RegionReport report;
  WriteDrawingFile(files_.OpenReplacement(values_.outputPath), environment_.codePage, [&](DrawingSink& sink) {
    RunPorts ports{glyphs_, sink, form_.Progress(), values_.currentLayer, {}, nullptr};
    if (!values_.dxfMode) ports.beforeGlyph = [this] { BringHostFrameForward(host_.desktop); };
    ports.regionNotices = &report;
    LetterText(text, options, ports);
  });
  const std::u16string told = ReportText(report);
  if (!told.empty()) form_.ShowMessage(told, kRegionReportCaption);
}

void Application::InsertIntoHost(CreatePlace place) {
  if (!ActivateHost(host_)) return;
  if (!files_.Exists(values_.outputPath)) {
    form_.ShowMessage(kMissingFileMessage, kMissingFileCaption);
    return;
  }
  const std::u16string path = HostTypedPath(files_, values_.outputPath);
  if (place == CreatePlace::AtPickedText) {
    InsertAtText(path);
  } else {
    InsertAtPickedPoint(path);
  }
}

// At the picked text's insertion point, scale 1, rotation 0 ended by CR; then
// the picked text, the host's previous selection, is erased. Nothing waits.
void Application::InsertAtText(std::u16string_view path) {
  const std::u16string rotation = Utf8ToUtf16(FormatGeneral(0)) + u"\r";
  SendToHost(host_, InsertCommand(path, values_.sourceText.insertPoint) + std::u16string(kConvertScale) +
                        rotation);
  SendToHost(host_, kEraseCommand);
}

// The user picks the lower-left point in the host; the window is out of the
// way meanwhile. The layer is asked for again as the host expects, but the
// drawing is written: its reply is not kept.
void Application::InsertAtPickedPoint(std::u16string_view path) {
  const MinimizedWindow minimized(form_);
  QueryHostVariable(host_, kLayerVariable);
  ActivateHost(host_);
  SendToHost(host_, kPointRequest);
  if (WaitForHostIdle(host_, kPickPollMs, kPickLimitSeconds) != WaitResult::Idle) return;
  if (const std::optional<DrawingPoint> point = PickedPoint(LastHostReply(host_))) {
    SendToHost(host_, InsertCommand(path, *point) + std::u16string(kPlainScaleAndRotation));
  }
}
