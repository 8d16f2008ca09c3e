/*
 * Runs the simulated command line as a state machine. OnChar collects typed units into entry_
 * until an entry ends. EndEntry then echoes the entry after the current prompt into history_ and
 * dispatches on state_. RunCommand either prints an answer, asks for more input through Ask, or
 * starts the host's single timer through Wait. OnTimer finishes each timed state, mostly by
 * printing and returning to the idle prompt. ESC cancels from any state.
 */
#include "tests/windows/fake_ijcad_commands.h"

#include <utility>

namespace {

constexpr wchar_t kIdlePrompt[] = L"コマンド: ";

std::wstring AsciiUpper(std::wstring text) {
  for (wchar_t& unit : text) {
    // Only a to z are raised, so "setvar" and "SetVar" both match SETVAR while non-ASCII units
    // pass through unchanged.
    if (unit >= L'a' && unit <= L'z') unit = static_cast<wchar_t>(unit - L'a' + L'A');
  }
  return text;
}

}  // namespace

CommandLine::CommandLine(HostScreen& screen, HostScript script) : screen_(screen), script_(std::move(script)) {}

void CommandLine::Start() { BackToIdle(); }

void CommandLine::OnChar(wchar_t unit) {
  // Checked before any state test, so ESC also cancels the timed states, whose typing is otherwise
  // dropped.
  if (unit == L'\x1b') return Cancel();
  // In More only CR counts: it prints the rest of the listing, and any other unit is discarded
  // without being stored.
  if (state_ == State::More) {
    if (unit == L'\r') {
      Print(L"  画層: 0");
      BackToIdle();
    }
    return;
  }
  const bool typing = state_ == State::Idle || state_ == State::AskName || state_ == State::AskValue ||
                      state_ == State::AskStyle || state_ == State::AskStyleFont;
  // This covers Busy, Picking, Selecting, Quitting and Copying.
  if (!typing) return;  // busy: what is typed now is dropped
  if (EndsEntry(unit)) return EndEntry();
  entry_ += unit;
}

void CommandLine::OnTimer() {
  // Stopped first because the host has one timer and every timed state ends here.
  screen_.StopTimer();
  if (state_ == State::Busy) {
    Print(L"再作図が完了しました。");
    BackToIdle();
  } else if (state_ == State::Picking) {
    Print(script_.pick);
    BackToIdle();
  } else if (state_ == State::Selecting) {
    Print(script_.entityList.empty() ? L"nil" : L"1");
    BackToIdle();
  } else if (state_ == State::Quitting) {
    screen_.Quit();
  } else if (state_ == State::Copying) {
    // Set back before copying, so typing resumes. prompt_ is still the idle prompt, because
    // CopyHistoryLater never changed it.
    state_ = State::Idle;
    CopyHistory();
  }
}

// A blank inside an expression belongs to it.
bool CommandLine::EndsEntry(wchar_t unit) const {
  // For example, "setvar " ends at the blank, but "(getpoint " keeps the blank, so "(getpoint
  // \"p\")" ends only at CR.
  return unit == L'\r' || (unit == L' ' && !entry_.starts_with(L'('));
}

void CommandLine::EndEntry() {
  // entry_ is cleared after the move because a moved-from string's content is unspecified.
  const std::wstring entry = std::move(entry_);
  entry_.clear();
  // Echoed with prompt_ before dispatch replaces it, so the history shows the prompt that was
  // answered.
  Print(prompt_ + entry);
  if (state_ == State::Idle) {
    RunCommand(entry);
  } else if (state_ == State::AskName) {
    AskValueOf(entry);
  } else if (state_ == State::AskStyle) {
    ListStyle(entry);
  } else if (state_ == State::AskStyleFont) {
    BackToIdle();
  } else {
    // Only AskValue reaches here. An empty answer keeps the current layer, as accepting the shown
    // default does.
    if (!entry.empty()) script_.layer = entry;
    BackToIdle();
  }
}

void CommandLine::RunCommand(const std::wstring& entry) {
  const std::wstring command = AsciiUpper(entry);
  if (command == L"COPYHIST" && script_.copyAfterMs) {
    CopyHistoryLater();
  } else if (command == L"COPYHIST") {
    CopyHistory();
  } else if (command == L"'SETVAR" || command == L"SETVAR") {
    Ask(State::AskName, L"変数名を入力 または [?]: ");
  } else if (command == L"ACADVER") {
    Print(L"ACADVER = \"R24.1\" (読み込み専用)");
  } else if (command == L"REGEN") {
    Wait(State::Busy, L"図面を再作図中...", script_.busyMs);
  } else if (command == L"LIST") {
    Print(L"  図形: 線分");
    Ask(State::More, L"続けるには［Enter］キーを押してください: ");
  } else if (command == L"HANG") {
    screen_.Hang(script_.hangMs);
  } else if (command == L"QUIT") {
    Wait(State::Quitting, L"終了しています...", script_.busyMs);
  } else if (command.starts_with(L"(GETPOINT")) {
    Wait(State::Picking, L"点を指定: ", script_.pickAfterMs);
  } else if (command.starts_with(L"(IF (SETQ SS (SSGET ")) {
    Wait(State::Selecting, L"オブジェクトを選択: ", script_.pickAfterMs);
  } else if (command == L"(ENTGET (SSNAME SS 0))") {
    Print(script_.entityList.empty() ? L"nil" : script_.entityList);
  } else if (command.starts_with(L"(ENTGET (TBLOBJNAME \"STYLE\" ")) {
    Print(script_.styleEntry.empty() ? L"nil" : script_.styleEntry);
  } else if (command == L"-STYLE") {
    Ask(State::AskStyle, L"文字スタイル名を入力 または [?] <Standard>: ");
  } else if (!command.empty()) {
    Print(L"不明なコマンド \"" + entry + L"\"。");
  }
}

void CommandLine::AskValueOf(const std::wstring& name) {
  if (AsciiUpper(name) != L"CLAYER") {
    Print(L"そのような変数はありません。");
    return BackToIdle();
  }
  // The shown default is the current layer, so an empty answer keeps it.
  Ask(State::AskValue, L"CLAYER の新しい値を入力 <\"" + script_.layer + L"\">: ");
}

// The listing of a style names its font file and, for a TrueType font, the
// face; then the host asks for a new font, which the tool cancels.
void CommandLine::ListStyle(const std::wstring& name) {
  Print(L"スタイル名: " + name + L"  フォント ファイル: msgothic.ttc");
  if (!script_.fullFontName.empty()) Print(L"  完全なフォント名 = " + script_.fullFontName + L"  ");
  Ask(State::AskStyleFont, L"フォント名を入力 <msgothic.ttc>: ");
}

void CommandLine::Wait(State state, const std::wstring& prompt, unsigned milliseconds) {
  Ask(state, prompt);
  screen_.StartTimer(milliseconds);
}

void CommandLine::Ask(State state, const std::wstring& prompt) {
  state_ = state;
  prompt_ = prompt;
  screen_.ShowPrompt(prompt_);
}

void CommandLine::Cancel() {
  screen_.StopTimer();
  entry_.clear();
  // From Idle nothing is echoed, only the half-typed entry is dropped.
  if (state_ != State::Idle) Print(prompt_ + L"*キャンセル*");
  BackToIdle();
}

void CommandLine::BackToIdle() { Ask(State::Idle, kIdlePrompt); }

// The command returns at once and the prompt stays idle; the copy comes from
// the timer. What is typed meanwhile is dropped.
void CommandLine::CopyHistoryLater() {
  state_ = State::Copying;
  screen_.StartTimer(script_.copyAfterMs);
}

// The whole history, lines separated by LF, the capture's own echo last.
void CommandLine::CopyHistory() {
  std::wstring text;
  // For "a" and "b" this gives "a\nb", with no trailing LF. The COPYHIST echo is last because
  // EndEntry prints it before RunCommand runs.
  for (std::size_t i = 0; i < history_.size(); ++i) text += (i ? L"\n" : L"") + history_[i];
  screen_.CopyToClipboard(text);
}
