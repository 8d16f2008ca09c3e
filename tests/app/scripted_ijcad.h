#pragma once
// The simulated IJCAD the application's commands are tried against: the
// host of tests/hostlink with the answers the create and convert commands
// need, and a user who picks after a few polls. It asks for system
// variables, points, selections, entity lists, the STYLE table and the
// "-STYLE" listing, inserts drawing files (reading the file at that moment)
// and erases the previous selection.

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "tests/hostlink/fake_desktop.h"
#include "tests/hostlink/fake_host.h"

class ScriptedIjcad {
 public:
  explicit ScriptedIjcad(FakeDesktop& desktop);

  // CLAYER as the SETVAR prompt shows it, quotes included.
  std::u16string layerShown = u"\"0\"";
  // When set, the layer shown from the second query on.
  std::optional<std::u16string> layerShownLater;

  // What the user does at a pick (a point or a selection), after this many polls.
  enum class UserAnswer { Reply, Escape };
  UserAnswer answer = UserAnswer::Reply;
  int pollsBeforeAnswer = 3;
  // Printed when the user answers a point request, and a selection request.
  std::u16string pointReply = u"(12.5 30.0 0.0)";
  std::u16string selectionReply = u"1";

  // Printed for "(entget (ssname ss 0))", wrapped at this many characters a line.
  std::u16string entityList;
  std::size_t historyWidth = 48;
  // Printed for the STYLE table request.
  std::u16string styleEntry;
  // Shown after "完全なフォント名 = " in the "-STYLE" listing; none when empty.
  std::u16string fullFontName;

  struct Insertion {
    std::u16string blockName;  // as typed, after the "*"
    std::u16string point;
    std::u16string scale;
    std::u16string rotation;
    std::string drawing;  // the file's bytes when the host read it
  };
  std::vector<Insertion> insertions;
  // Names the host could not open as a drawing.
  std::vector<std::u16string> missingDrawings;
  int erasures = 0;
  std::vector<std::u16string> styleRequests;

  // Every character typed into the host, in order.
  std::u16string Received() const;

  FakeHost host;

 private:
  void OnEntry(const std::u16string& entry, const std::u16string& prompt);
  void OnCommand(const std::u16string& entry);
  void OnAnswer(const std::u16string& entry, const std::u16string& prompt);
  void OpenDrawing(const std::u16string& name);
  void UserActs();
  void PrintWrapped(std::u16string_view text);
  void Idle();

  FakeDesktop& desktop_;
  Insertion pending_;
  int pollsWaited_ = 0;
  bool escapeDown_ = false;
};
