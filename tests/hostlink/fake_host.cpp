/*
 * Builds a fake host's windows on a FakeDesktop and plays its keyboard side. Characters sent to
 * the command-line box and to the prompt line feed the same entry buffer. CR or a blank ends the
 * entry unless it is an unfinished expression. The finished entry is echoed into the history after
 * the current prompt, then dispatched to COPYHIST, a scripted command or otherEntry.
 */
#include "tests/hostlink/fake_host.h"

#include <utility>

#include "hostlink/host_texts.h"

namespace {

// An expression's parentheses outside its strings are not yet balanced.
bool InsideExpression(std::u16string_view entry) {
  // Counts depth only outside quotes. For example, (princ "a)") ends at depth 0 because the quoted
  // ) is skipped, while (setq a "x is still inside its string.
  if (!entry.starts_with(u'(')) return false;
  int depth = 0;
  bool inString = false;
  for (const char16_t unit : entry) {
    if (unit == u'"') inString = !inString;
    if (!inString) depth += unit == u'(' ? 1 : unit == u')' ? -1 : 0;
  }
  return inString || depth > 0;
}

}  // namespace

FakeHost::FakeHost(FakeDesktop& desktop, Layout layout) : desktop_(desktop) {
  BuildMainWindow(layout);
  if (layout.textWindow) BuildTextWindow(layout);
}

void FakeHost::BuildMainWindow(const Layout& layout) {
  mainWindow = desktop_.AddWindow(u"IJCAD 2024 - [Drawing1.dwg]", u"Afx:00400000:8:00010003:0:0",
                                  layout.process);
  if (!layout.commandLine) return;
  // The Edit box is nested as bar, then frame, then Edit, and the history pane is added before the
  // frame.
  const WindowHandle bar = desktop_.AddWindow(u"コマンド ライン", u"Afx:bar", layout.process, mainWindow);
  desktop_.AddWindow(u"", u"Afx:history", layout.process, bar);
  const WindowHandle frame = desktop_.AddWindow(u"", u"Afx:frame", layout.process, bar);
  commandBox = desktop_.AddWindow(u"", u"Edit", layout.process, frame);
  desktop_.At(commandBox).onChar = [this](char16_t unit) { OnChar(unit); };
}

void FakeHost::BuildTextWindow(const Layout& layout) {
  textWindow = desktop_.AddWindow(u"IJCAD テキスト ウィンドウ", u"Afx:00400000:b:00010003:6:0",
                                  layout.process);
  const WindowHandle frame = desktop_.AddWindow(u"", u"Afx:frame", layout.process, textWindow);
  // The prompt line starts at the idle prompt; its title is what Prompt reads and SetPrompt
  // changes.
  promptLine = desktop_.AddWindow(std::u16string(kIdlePrompt), u"Static", layout.process, frame);
  desktop_.At(promptLine).onChar = [this](char16_t unit) { OnChar(unit); };
}

void FakeHost::SetPrompt(std::u16string prompt) { desktop_.At(promptLine).title = std::move(prompt); }

std::u16string FakeHost::Prompt() { return promptLine ? desktop_.At(promptLine).title : u""; }

void FakeHost::Close() {
  desktop_.Destroy(mainWindow);
  if (textWindow) desktop_.Destroy(textWindow);
}

void FakeHost::OnChar(char16_t unit) {
  // ESC discards the unfinished entry and resets the prompt without echoing anything into the
  // history.
  if (unit == kEscape) {
    entry_.clear();
    SetPrompt(std::u16string(kIdlePrompt));
  } else if ((unit == kEnter || unit == u' ') && !InsideExpression(entry_)) {
    EndEntry();
  } else {
    entry_ += unit;
  }
}

void FakeHost::EndEntry() {
  // Empties the buffer before dispatching, so characters sent by a command handler start a new
  // entry.
  const std::u16string entry = std::exchange(entry_, {});
  const std::u16string prompt = Prompt();
  Print(prompt + entry);
  if (entry == u"COPYHIST") {
    if (copyDelayMs == 0) return CopyHistory();
    // A delayed copy runs in the first Sleep that reaches now plus copyDelayMs.
    desktop_.Schedule(desktop_.clockMs + copyDelayMs, [this] { CopyHistory(); });
  } else if (auto command = commands.find(entry); command != commands.end()) {
    command->second();
  } else if (otherEntry) {
    otherEntry(entry, prompt);
  }
}

void FakeHost::CopyHistory() {
  if (!copiesHistory) return;
  std::u16string text;
  // Joins the lines with LF and adds none after the last. The COPYHIST echo is already in the
  // history at this point.
  for (std::size_t i = 0; i < history.size(); ++i) text += (i ? u"\n" : u"") + history[i];
  desktop_.SetClipboardText(text);
}
