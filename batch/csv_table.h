#pragma once
// A CSV list as the plates read it: the header row's column names, then the
// data rows, decoded from UTF-8 (with or without a byte-order mark) or
// Shift_JIS (code page 932), detected or stated. Empty rows are skipped.

#include <cstddef>
#include <string>
#include <vector>

#include "batch/csv_records.h"
#include "engine/drawing/code_page.h"

enum class CsvEncoding { kDetect, kUtf8, kShiftJis };

struct CsvRow {
  std::size_t row = 0;  // as CsvRecord counts it: the header is row 1
  std::vector<std::u16string> fields;
};

class CsvTable {
 public:
  // Reads every row once, so that a bad one is known before any plate is
  // drawn. Throws BatchError for a list without a header, a row with fewer
  // fields than the header, or a field that is not in the encoding (with
  // its row and column). `shiftJis` decodes code page 932.
  CsvTable(std::string bytes, CsvEncoding encoding, const CodePage& shiftJis);
  CsvTable(const CsvTable&) = delete;  // its records read its own bytes
  CsvTable& operator=(const CsvTable&) = delete;

  const std::vector<std::u16string>& Header() const { return header_; }
  // The data rows that are not empty.
  std::size_t RowCount() const { return rowCount_; }
  // The encoding read: the stated one, or the one detected.
  CsvEncoding Encoding() const { return encoding_; }

  // The data rows from the first, again after each Rewind.
  void Rewind();
  bool Next(CsvRow& row);

 private:
  std::u16string Decode(const std::string& field, std::size_t row, std::size_t column) const;
  bool NextRecord(CsvRecord& record);

  std::string bytes_;
  CsvEncoding encoding_;
  const CodePage& shiftJis_;
  std::vector<std::u16string> header_;
  std::size_t rowCount_ = 0;
  CsvRecords records_;
  CsvRecord record_;
};
