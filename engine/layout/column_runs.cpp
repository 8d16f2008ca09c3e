/*
 * Splits a line into runs of turned and upright characters using the printable-ASCII test.
 */
#include "engine/layout/column_runs.h"

bool TurnsInColumn(char32_t c) { return c >= 0x20 && c <= 0x7E; }

std::vector<ColumnRun> SplitColumnRuns(std::u32string_view line) {
  std::vector<ColumnRun> runs;
  for (std::size_t i = 0; i < line.size(); ++i) {
    const bool turned = TurnsInColumn(line[i]);
    // An empty line gives no runs, and each change of orientation opens a new one.
    if (runs.empty() || runs.back().turned != turned) runs.push_back({i, i, turned});
    runs.back().end = i + 1;
  }
  return runs;
}
