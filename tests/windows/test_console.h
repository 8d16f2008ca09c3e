#pragma once
// A console of the test's own, made afresh, that the commands it starts share:
// what they write there can be read back, and console control events reach
// them.

#include <windows.h>

#include <string>

class TestConsole {
 public:
  // Throws std::runtime_error when no console can be made.
  TestConsole();
  ~TestConsole();
  TestConsole(const TestConsole&) = delete;
  TestConsole& operator=(const TestConsole&) = delete;

  // The console's screen, inheritable, for a command's standard error.
  HANDLE Screen() const { return screen_; }
  // The text on the screen above the cursor, rows joined by "\n", blanks at
  // the ends of rows dropped.
  std::wstring Text() const;

 private:
  HANDLE screen_ = INVALID_HANDLE_VALUE;
};
