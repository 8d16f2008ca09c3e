/*
 * Builds a batch from the command's options: a CSV list read and decoded, or a plain count, is
 * turned into plates with their serials, and then into either a file name for each plate or a
 * sheet's layout.
 */
#include "cli/batch_plates.h"

#include <stdexcept>

#include "batch/csv_file.h"
#include "batch/plate_files.h"
#include "cli/utf8_path.h"
#include "engine/fields/number_field.h"
#include "engine/fields/utf16.h"

namespace {

// Any other name, the empty one included, leaves the encoding to be detected.
CsvEncoding EncodingNamed(const std::string& name) {
  if (name == "utf-8") return CsvEncoding::kUtf8;
  if (name == "cp932") return CsvEncoding::kShiftJis;
  return CsvEncoding::kDetect;
}

// The gap as given, or the letters' height.
long double GapOf(const CliOptions& options) {
  // Without --gap the height text decides; a given gap must parse as a finite number of 0 or more,
  // and its error is prefixed with --gap.
  if (!options.gap) return SheetGap(options.lettering.height);
  long double gap = 0;
  try {
    gap = ParseFiniteField(Utf8ToUtf16(*options.gap));
  } catch (const std::exception& e) {
    throw std::invalid_argument(std::string("--gap: ") + e.what());
  }
  if (gap < 0) throw std::invalid_argument("--gap: needs 0 or more, not '" + *options.gap + "'");
  return gap;
}

}  // namespace

BatchPlates::BatchPlates(const CliOptions& options, const std::u16string& templateText) {
  const SerialNumbers serials{options.serialStart, options.serialStep};
  if (options.csv) {
    // table_ is filled before plates_, which is built from *table_; shiftJis_, declared first,
    // already exists when it is handed to the table.
    table_.emplace(ReadCsvFile(Utf8Path(*options.csv)), EncodingNamed(options.csvEncoding), shiftJis_);
    plates_.emplace(templateText, *table_, serials);
  } else {
    // Without --csv, --count must hold a value here.
    plates_.emplace(templateText, *options.count, serials);
  }
  // File names are made only with --each, and the sheet's layout only without it.
  if (options.each) {
    fileNames_ = PlateFileNames(*plates_, Utf8ToUtf16(*options.output));
  } else {
    layout_ = {options.grid, GapOf(options)};
  }
}
