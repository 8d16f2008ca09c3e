/*
 * Checks that TerminalProgress draws only on a terminal: a temporary file gets no bytes, while the
 * slave end of a pseudo-terminal gets a 40-cell bar redrawn after a carriage return, with
 * positions above 100 held at 100.
 */
#include "cli/terminal_progress.h"

#include <gtest/gtest.h>
#include <pty.h>
#include <unistd.h>

#include <cstdio>
#include <string>

namespace {

std::string ReadAll(std::FILE* f) {
  // The progress wrote at the file's end, so rewinding is what lets the read see every byte.
  std::rewind(f);
  std::string text;
  for (int c; (c = std::fgetc(f)) != EOF;) text += static_cast<char>(c);
  return text;
}

TEST(TerminalProgress, DrawsNothingWhenStderrIsNotATerminal) {
  std::FILE* file = std::tmpfile();
  TerminalProgress progress(file);
  progress.SetPosition(50);
  progress.SetPosition(0);
  EXPECT_EQ(ReadAll(file), "");
  std::fclose(file);
}

TEST(TerminalProgress, DrawsABarInPlaceOnATerminalAndClampsLikeAWindowsBar) {
  int master = -1, slave = -1;
  ASSERT_EQ(openpty(&master, &slave, nullptr, nullptr, nullptr), 0);
  std::FILE* terminal = fdopen(slave, "w");
  TerminalProgress progress(terminal);
  progress.SetPosition(50);
  progress.SetPosition(132);
  EXPECT_EQ(progress.Position(), 100);
  std::fclose(terminal);
  // One read may return part of what was written; with the other end closed,
  // the reads end with an error once everything is read.
  std::string shown;
  char buffer[512];
  for (ssize_t n; (n = read(master, buffer, sizeof buffer)) > 0;) shown.append(buffer, static_cast<std::size_t>(n));
  close(master);
  // At 50 the 40 cells split into 20 '#' and 20 '.'; the percent is padded to three places, so 50
  // follows two spaces and 100 one.
  EXPECT_NE(shown.find("\r[" + std::string(20, '#') + std::string(20, '.') + "]  50%"), std::string::npos);
  EXPECT_NE(shown.find("\r[" + std::string(40, '#') + "] 100%"), std::string::npos);
}

}  // namespace
