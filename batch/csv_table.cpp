/*
 * Turns CSV bytes into decoded rows. The encoding is fixed once, and CsvRecords splits the text
 * without its byte-order mark. Each field is checked and decoded to UTF-16 as its row is read. The
 * constructor reads the header, then walks every data row through Next, which counts it and throws
 * on a bad one, and then rewinds. Rewind restarts the records and steps past the header again.
 * NextRecord skips empty records, so RowCount and Next see only rows with content.
 */
#include "batch/csv_table.h"

#include <algorithm>

#include "batch/batch_error.h"
#include "batch/shift_jis_bytes.h"
#include "engine/fields/utf16.h"

namespace {

constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";

// UTF-8 when the text says so by its mark or reads as UTF-8 throughout;
// otherwise Shift_JIS, as a spreadsheet saves a list on a Japanese system.
CsvEncoding Detected(std::string_view bytes) {
  // Plain ASCII text is valid UTF-8 throughout, so it is taken as UTF-8.
  if (bytes.starts_with(kByteOrderMark) || FirstNonUtf8(bytes) == std::string_view::npos) return CsvEncoding::kUtf8;
  return CsvEncoding::kShiftJis;
}

std::string_view WithoutMark(std::string_view bytes) {
  return bytes.starts_with(kByteOrderMark) ? bytes.substr(kByteOrderMark.size()) : bytes;
}

}  // namespace

// Members initialize in declaration order, so bytes_ holds the moved text before encoding_ and
// records_ read it. records_ views bytes_ rather than holding a copy.
CsvTable::CsvTable(std::string bytes, CsvEncoding encoding, const CodePage& shiftJis)
    : bytes_(std::move(bytes)),
      encoding_(encoding == CsvEncoding::kDetect ? Detected(bytes_) : encoding),
      shiftJis_(shiftJis),
      records_(WithoutMark(bytes_)) {
  if (!NextRecord(record_)) throw BatchError("the list is empty: it needs a header row naming the columns");
  for (std::size_t column = 0; column < record_.fields.size(); ++column) {
    header_.push_back(Decode(record_.fields[column], record_.row, column + 1));
  }
  CsvRow row;
  while (Next(row)) ++rowCount_;
  Rewind();
}

void CsvTable::Rewind() {
  records_ = CsvRecords(WithoutMark(bytes_));
  NextRecord(record_);  // the header, read and checked already
}

bool CsvTable::NextRecord(CsvRecord& record) {
  while (records_.Next(record)) {
    if (!IsEmptyRecord(record)) return true;
  }
  return false;
}

bool CsvTable::Next(CsvRow& row) {
  if (!NextRecord(record_)) return false;
  // Fewer fields than the header throws; extra fields are kept and decoded like the rest.
  if (record_.fields.size() < header_.size()) {
    throw BatchError("the row has " + std::to_string(record_.fields.size()) + " fields, the header " +
                         std::to_string(header_.size()),
                     record_.row);
  }
  row.row = record_.row;
  row.fields.clear();
  for (std::size_t column = 0; column < record_.fields.size(); ++column) {
    row.fields.push_back(Decode(record_.fields[column], record_.row, column + 1));
  }
  return true;
}

std::u16string CsvTable::Decode(const std::string& field, std::size_t row, std::size_t column) const {
  if (encoding_ == CsvEncoding::kUtf8) {
    if (const std::size_t bad = FirstNonUtf8(field); bad != std::string::npos) {
      // The byte is counted from 1 within the field, so a bad third byte reports byte 3.
      throw BatchError("the field is not UTF-8 (its byte " + std::to_string(bad + 1) + ")", row, column);
    }
    return Utf8ToUtf16(field);
  }
  if (const std::size_t bad = FirstNonShiftJis(field); bad != std::string::npos) {
    throw BatchError("the field is not Shift_JIS (its byte " + std::to_string(bad + 1) + ")", row, column);
  }
  std::u16string text = shiftJis_.Decode(field);  // a pair the code page does not define comes out as U+FFFD
  // The position is counted in UTF-16 units of the decoded text, from 1.
  if (const auto bad = std::find(text.begin(), text.end(), u'\uFFFD'); bad != text.end()) {
    throw BatchError("the field is not Shift_JIS (its character " + std::to_string(bad - text.begin() + 1) + ")",
                     row, column);
  }
  return text;
}
