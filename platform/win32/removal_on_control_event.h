#pragma once
// Files that Ctrl-C, Ctrl-Break or closing the console must not leave behind.
// While a guard lives, the console's control handler removes its file, and the
// process then ends as it would have: the handler passes every event on to
// the next, in the end to the system's own. A Ctrl-C the process ignores never
// reaches the handler. The handler runs on a thread of its own, so putting a
// file in place and removing it exclude each other.

#include <filesystem>
#include <functional>

class RemovalOnControlEvent {
 public:
  // Throws std::runtime_error once an event has come: a file made after the
  // handler ran would stay behind when the process ends.
  explicit RemovalOnControlEvent(std::filesystem::path path);
  ~RemovalOnControlEvent();
  RemovalOnControlEvent(const RemovalOnControlEvent&) = delete;
  RemovalOnControlEvent& operator=(const RemovalOnControlEvent&) = delete;

  // Runs `place`, which gives the file its final name, and ends the guard;
  // an event meanwhile waits, then finds nothing to remove. When an event has
  // removed the file already, `place` is not run and the result is false.
  bool Place(const std::function<void()>& place);

 private:
  std::filesystem::path path_;
  bool guarded_ = true;
};
