#pragma once
// The records of a CSV text, field by field, still in the file's bytes:
// fields apart by commas, records by CR LF, LF or CR. A quoted field may hold
// commas, doubled quotes (one quote each) and line breaks, which come out as
// LF. The bytes may be UTF-8 or Shift_JIS: neither puts a quote, a comma or a
// line break inside a character.

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

struct CsvRecord {
  std::size_t row = 0;  // the record's number, from 1, counting empty ones
  std::vector<std::string> fields;
};

class CsvRecords {
 public:
  explicit CsvRecords(std::string_view bytes) : bytes_(bytes) {}
  // The next record; false at the end of the text. Throws BatchError (with
  // the row and column) for a quote left open or text after a closing quote.
  bool Next(CsvRecord& record);

 private:
  std::string ReadField(std::size_t row, std::size_t column);
  std::string ReadQuoted(std::size_t row, std::size_t column);
  // Past the line break at pos_, if there is one; true when there was.
  bool SkipLineBreak();
  bool AtRecordEnd() const;

  std::string_view bytes_;
  std::size_t pos_ = 0;
  std::size_t row_ = 0;
};

// True when the record has no field with anything in it: a blank line, or a
// spreadsheet's empty row of commas only.
bool IsEmptyRecord(const CsvRecord& record);
