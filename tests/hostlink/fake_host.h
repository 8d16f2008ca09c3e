#pragma once
// A host CAD program on a FakeDesktop: its main window with the command-line
// box, its text window with the prompt line, a history, and replies scripted
// per entry. An entry ends at CR or a blank and is echoed into the history
// after the prompt it answered; an entry that opens an expression with "("
// ends only once its parentheses outside strings are balanced. ESC cancels
// back to the idle prompt.

#include <cstdint>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "tests/hostlink/fake_desktop.h"

class FakeHost {
 public:
  struct Layout {
    std::uint32_t process = 100;
    bool commandLine = true;  // the main window's command-line box exists
    bool textWindow = true;
  };

  explicit FakeHost(FakeDesktop& desktop) : FakeHost(desktop, Layout{}) {}
  FakeHost(FakeDesktop& desktop, Layout layout);

  void SetPrompt(std::u16string prompt);
  std::u16string Prompt();
  // Prints a line into the history.
  void Print(std::u16string line) { history.push_back(std::move(line)); }
  void Close();

  // What the host does after echoing an entry; COPYHIST is built in.
  std::map<std::u16string, std::function<void()>> commands;
  // What the host does with any other entry, given the prompt it answered.
  std::function<void(const std::u16string& entry, const std::u16string& prompt)> otherEntry;
  std::vector<std::u16string> history;
  // Off for a host that ignores COPYHIST and leaves the clipboard alone.
  bool copiesHistory = true;
  // How long after COPYHIST the history reaches the clipboard; 0 is at once.
  int copyDelayMs = 0;

  WindowHandle mainWindow = 0;
  WindowHandle commandBox = 0;
  WindowHandle textWindow = 0;
  WindowHandle promptLine = 0;

 private:
  void BuildMainWindow(const Layout& layout);
  void BuildTextWindow(const Layout& layout);
  void OnChar(char16_t unit);
  void EndEntry();
  void CopyHistory();

  FakeDesktop& desktop_;
  std::u16string entry_;
};
