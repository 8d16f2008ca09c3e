#pragma once
// The command's batch: its list read and checked, its plates, and where they
// go (a sheet's layout, or a file per plate), all known before anything is
// drawn or written.

#include <optional>
#include <string>
#include <vector>

#include "batch/csv_table.h"
#include "batch/plate_list.h"
#include "batch/sheet_grid.h"
#include "cli/cli_options.h"
#include "platform/code_page_conversion.h"

class BatchPlates {
 public:
  // Throws BatchError or std::invalid_argument with the problem.
  BatchPlates(const CliOptions& options, const std::u16string& templateText);
  BatchPlates(const BatchPlates&) = delete;
  BatchPlates& operator=(const BatchPlates&) = delete;

  PlateList& Plates() { return *plates_; }
  const SheetLayout& Layout() const { return layout_; }
  // The file of each plate with --each, in list order.
  const std::vector<std::u16string>& FileNames() const { return fileNames_; }

 private:
  SystemCodePage shiftJis_{932};
  std::optional<CsvTable> table_;
  std::optional<PlateList> plates_;
  SheetLayout layout_;
  std::vector<std::u16string> fileNames_;
};
