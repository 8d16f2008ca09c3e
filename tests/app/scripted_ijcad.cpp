/*
 * Simulates the host program that the application's commands run against, as a prompt-driven state
 * machine wrapped around a FakeHost. The constructor hooks the host and the desktop so that typed
 * entries reach OnEntry and each sleep of the tool reaches UserActs. An entry typed at the idle
 * prompt is a command, which OnCommand answers by printing or by setting the next prompt. Any
 * other entry is an answer that OnAnswer matches against the prompt in force, so the current
 * prompt is the only record of where a dialogue stands. An insertion collects its block name,
 * point, scale and rotation in pending_ across four prompts and is only recorded at the last one.
 * Idle ends each dialogue by putting the idle prompt back.
 */
#include "tests/app/scripted_ijcad.h"

#include <filesystem>
#include <fstream>
#include <iterator>
#include <utility>

#include "hostlink/host_texts.h"

namespace {

// The prompts the host shows while it asks.
constexpr std::u16string_view kVariableNamePrompt = u"変数名を入力 または [?]: ";
// This is only the middle of the value prompt: OnAnswer puts the variable name before it and
// layerShown plus ">: " after it.
constexpr std::u16string_view kVariableValuePrompt = u"の新しい値を入力 <";
constexpr std::u16string_view kBlockNamePrompt = u"ブロック名を入力 または [?]: ";
constexpr std::u16string_view kInsertPointPrompt = u"挿入基点を指定: ";
constexpr std::u16string_view kScalePrompt = u"尺度を指定 <1>: ";
constexpr std::u16string_view kRotationPrompt = u"回転角度を指定 <0>: ";
constexpr std::u16string_view kPointPrompt = u"作成点(左下)を指示 : ";
constexpr std::u16string_view kSelectPrompt = u"オブジェクトを選択: ";
constexpr std::u16string_view kStyleNamePrompt = u"文字スタイル名を入力 または [?] <Standard>: ";
constexpr std::u16string_view kStyleFontPrompt = u"フォント名を入力 <msgothic.ttc>: ";
constexpr std::u16string_view kErasePrompt = u"オブジェクトを選択 [SINGLE]: ";

// Matched as a prefix, so a request for any style name is answered with the same styleEntry.
constexpr std::u16string_view kStyleRequestStart = u"(entget (tblobjname \"STYLE\" ";

}  // namespace

// desktop_ is kept so that Received can read the characters the desktop recorded.
ScriptedIjcad::ScriptedIjcad(FakeDesktop& desktop) : host(desktop), desktop_(desktop) {
  // The application frame the layout brings forward per glyph.
  const WindowHandle frame = desktop.AddWindow(u"IJCAD 2024", u"IntelliCADApplicationWindow", 100);
  // The client window is added with the frame's handle.
  desktop.AddWindow(u"", u"MDIClient", 100, frame);
  // Each entry the host passes to otherEntry arrives at OnEntry together with the prompt that was
  // showing when it was typed.
  host.otherEntry = [this](const std::u16string& entry, const std::u16string& prompt) { OnEntry(entry, prompt); };
  // Every sleep of the tool counts as one poll, and UserActs may answer a pending pick at that
  // poll.
  desktop.afterSleep = [this] { UserActs(); };
  // The key is seen down at one poll.
  desktop.escapeDown = [this] { return std::exchange(escapeDown_, false); };
}

// Joins the unit of every sentChars record in the order they were recorded, whichever window each
// one went to.
std::u16string ScriptedIjcad::Received() const {
  std::u16string text;
  for (const auto& [window, unit] : desktop_.sentChars) text += unit;
  return text;
}

// Idle sets the idle prompt from host_texts.h, which makes OnEntry treat the next entry as a
// command.
void ScriptedIjcad::Idle() { host.SetPrompt(std::u16string(kIdlePrompt)); }

// The prompt at the moment of typing decides the branch, so a command typed while a question is
// open goes to OnAnswer instead.
void ScriptedIjcad::OnEntry(const std::u16string& entry, const std::u16string& prompt) {
  if (prompt == kIdlePrompt) {
    OnCommand(entry);
  } else {
    OnAnswer(entry, prompt);
  }
}

void ScriptedIjcad::OnCommand(const std::u16string& entry) {
  if (entry == u"'SETVAR") {
    host.SetPrompt(std::u16string(kVariableNamePrompt));
  } else if (entry == u"-INSERT") {
    host.SetPrompt(std::u16string(kBlockNamePrompt));
  } else if (entry.starts_with(u"(getpoint ")) {
    // The poll count restarts with each point request, so every pick waits the full
    // pollsBeforeAnswer polls.
    pollsWaited_ = 0;
    host.SetPrompt(std::u16string(kPointPrompt));
  } else if (entry.starts_with(u"(if (setq ss (ssget ")) {
    pollsWaited_ = 0;
    host.SetPrompt(std::u16string(kSelectPrompt));
  } else if (entry == u"(entget (ssname ss 0))") {
    // PrintWrapped ends in Idle, so the listing is the whole reply and no prompt follows it.
    PrintWrapped(entityList);
  } else if (entry.starts_with(kStyleRequestStart)) {
    // The request is recorded before the reply, so a test can check every style name that was
    // asked for, duplicates included.
    styleRequests.push_back(entry);
    PrintWrapped(styleEntry);
  } else if (entry == u"-STYLE") {
    host.SetPrompt(std::u16string(kStyleNamePrompt));
  } else if (entry == u"ERASE") {
    host.SetPrompt(std::u16string(kErasePrompt));
  } else {
    // An unknown command only prints an error and leaves the idle prompt in place.
    host.Print(u"; エラー: 未定義のコマンドです: " + entry);
  }
}

void ScriptedIjcad::OnAnswer(const std::u16string& entry, const std::u16string& prompt) {
  if (prompt == kVariableNamePrompt) {
    // For example, the entry CLAYER with the default layerShown gives "CLAYER " + the value prompt
    // + "\"0\">: ".
    host.SetPrompt(entry + u" " + std::u16string(kVariableValuePrompt) + layerShown + u">: ");
    // The first query has already used the old text by this point, so the later layer shows from
    // the second query onward and then stays.
    if (layerShownLater) layerShown = *std::exchange(layerShownLater, std::nullopt);
  } else if (prompt == kBlockNamePrompt) {
    OpenDrawing(entry);
  } else if (prompt == kInsertPointPrompt) {
    pending_.point = entry;
    host.SetPrompt(std::u16string(kScalePrompt));
  } else if (prompt == kScalePrompt) {
    pending_.scale = entry;
    host.SetPrompt(std::u16string(kRotationPrompt));
  } else if (prompt == kRotationPrompt) {
    pending_.rotation = entry;
    // The exchange records the finished insertion and empties pending_ for the next -INSERT.
    insertions.push_back(std::exchange(pending_, {}));
    Idle();
  } else if (prompt == kStyleNamePrompt) {
    host.Print(u"スタイル名: " + entry + u"  フォント ファイル: msgothic.ttc");
    if (!fullFontName.empty()) host.Print(u"  完全なフォント名 = " + fullFontName + u"  ");
    host.SetPrompt(std::u16string(kStyleFontPrompt));
  } else if (prompt == kErasePrompt && entry == u"P") {
    ++erasures;
    Idle();
  }
}

// "*" inserts the drawing exploded; the host reads the file as the name is
// entered.
void ScriptedIjcad::OpenDrawing(const std::u16string& name) {
  // Drops one leading '*'. For example, "*a.dwg" opens a.dwg and is recorded under that name
  // without the star.
  const std::u16string file = name.starts_with(u'*') ? name.substr(1) : name;
  // The file is read in binary at the moment the name is entered, so Insertion::drawing holds its
  // bytes as they were then, even if the file changes later.
  std::ifstream in(std::filesystem::path(file), std::ios::binary);
  if (!in) {
    // When the file cannot be opened, the name is recorded and the dialogue returns to idle
    // without asking for an insertion point.
    missingDrawings.push_back(file);
    host.Print(u"図面ファイルが見つかりません: " + file);
    Idle();
    return;
  }
  // The block name and the whole content of the file are set now. Point, scale and rotation start
  // empty and are filled by the next three prompts.
  pending_ = {file, {}, {}, {}, {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()}};
  host.SetPrompt(std::u16string(kInsertPointPrompt));
}

// The user answers a pick once the tool has polled a few times.
void ScriptedIjcad::UserActs() {
  const std::u16string prompt = host.Prompt();
  const bool picking = prompt == kPointPrompt;
  // Only a point or selection prompt is answered. At every other prompt the poll passes with
  // nothing done.
  if (!picking && prompt != kSelectPrompt) return;
  // With pollsBeforeAnswer at 3, the first and second polls return here and the third poll
  // answers.
  if (++pollsWaited_ < pollsBeforeAnswer) return;
  if (answer == UserAnswer::Escape) {
    // The escape flag is read and cleared by escapeDown, so exactly one later poll sees the key
    // down.
    escapeDown_ = true;
    host.Print(u"*キャンセル*");
  } else {
    host.Print(picking ? pointReply : selectionReply);
  }
  // Going idle in both cases leaves the pick prompt, so later polls do nothing until a new request
  // comes.
  Idle();
}

// The host wraps long replies over several history lines.
void ScriptedIjcad::PrintWrapped(std::u16string_view text) {
  // Cuts the text into pieces of historyWidth characters. For example, 100 characters at width 48
  // print as lines of 48, 48 and 4; empty text prints nothing.
  for (std::size_t at = 0; at < text.size(); at += historyWidth) {
    host.Print(std::u16string(text.substr(at, historyWidth)));
  }
  Idle();
}
