#pragma once
// A column of vertical text in runs: most characters stand upright, while the
// half-width Latin letters, digits and signs lie on their side, a quarter turn
// clockwise, as Japanese typesetting sets them.

#include <cstddef>
#include <string_view>
#include <vector>

struct ColumnRun {
  std::size_t begin = 0;  // index of the run's first character
  std::size_t end = 0;    // one past its last
  bool turned = false;
};

// Whether a character lies on its side in a column: the printable ASCII
// range, the blank between two words included. Their full-width forms stand.
bool TurnsInColumn(char32_t c);

// The runs of alternating orientation that cover the line, in order.
std::vector<ColumnRun> SplitColumnRuns(std::u32string_view line);
