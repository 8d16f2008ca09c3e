#pragma once
// The command line of the simulated IJCAD: what it does with the characters
// typed into it. CR ends an entry, so does a blank outside an expression; ESC
// cancels. Every entry is echoed into the history after the prompt it
// answered.

#include <string>
#include <vector>

// What the commands do to the program's windows, the clipboard and its timer.
class HostScreen {
 public:
  virtual ~HostScreen() = default;
  virtual void ShowPrompt(const std::wstring& prompt) = 0;
  virtual void CopyToClipboard(const std::wstring& text) = 0;
  // One timer at a time; its end calls CommandLine::OnTimer.
  virtual void StartTimer(unsigned milliseconds) = 0;
  virtual void StopTimer() = 0;
  virtual void Quit() = 0;
  // Takes no message at all for that long, as a hung program does.
  virtual void Hang(unsigned milliseconds) = 0;
};

// What the test asked the simulated host to answer, from its arguments.
struct HostScript {
  std::wstring layer = L"0";          // --layer: the current layer
  std::wstring pick = L"nil";         // --pick: what a point request prints
  unsigned pickAfterMs = 500;         // --pick-after: when the user picks
  unsigned busyMs = 1000;             // --busy: how long REGEN and QUIT take
  unsigned hangMs = 20000;            // --hang: how long HANG stops the program
  // --copy-after: how long after COPYHIST the history is copied, as a host
  // that runs typed commands from its own queue does; 0 copies at once.
  unsigned copyAfterMs = 0;
  // --convert FILE: a picked TEXT, from a UTF-8 file of three lines: its
  // entity list, its style's table entry, and the face name the style
  // listing shows. Without it nothing is selected.
  std::wstring entityList;
  std::wstring styleEntry;
  std::wstring fullFontName;
};

class CommandLine {
 public:
  CommandLine(HostScreen& screen, HostScript script);
  // Shows the idle prompt.
  void Start();
  void OnChar(wchar_t unit);
  void OnTimer();

 private:
  enum class State {
    Idle, AskName, AskValue, Busy, More, Picking, Selecting, AskStyle, AskStyleFont, Quitting, Copying
  };

  bool EndsEntry(wchar_t unit) const;
  void EndEntry();
  void RunCommand(const std::wstring& command);
  void AskValueOf(const std::wstring& name);
  void ListStyle(const std::wstring& name);
  void Wait(State state, const std::wstring& prompt, unsigned milliseconds);
  void Ask(State state, const std::wstring& prompt);
  void Cancel();
  void BackToIdle();
  void Print(const std::wstring& line) { history_.push_back(line); }
  void CopyHistory();
  void CopyHistoryLater();

  HostScreen& screen_;
  HostScript script_;
  State state_ = State::Idle;
  std::wstring prompt_;
  std::wstring entry_;
  std::vector<std::wstring> history_;
};
