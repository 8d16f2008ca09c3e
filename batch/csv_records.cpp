/*
 * Splits CSV bytes into records by moving one position, pos_, through the text. Next reads fields
 * with ReadField or ReadQuoted until no comma follows, then steps over one line break. Each call
 * counts one record, so a quoted field holding line breaks takes several file lines but only one
 * row number.
 */
#include "batch/csv_records.h"

#include "batch/batch_error.h"

bool CsvRecords::Next(CsvRecord& record) {
  // Text that ends in a line break gives no extra empty record, because the record before it
  // already consumed the break.
  if (pos_ >= bytes_.size()) return false;
  record.row = ++row_;
  record.fields.clear();
  for (std::size_t column = 1;; ++column) {
    record.fields.push_back(ReadField(record.row, column));
    if (pos_ < bytes_.size() && bytes_[pos_] == ',') {
      ++pos_;
      continue;
    }
    SkipLineBreak();
    return true;
  }
}

bool CsvRecords::AtRecordEnd() const {
  return pos_ >= bytes_.size() || bytes_[pos_] == ',' || bytes_[pos_] == '\r' || bytes_[pos_] == '\n';
}

bool CsvRecords::SkipLineBreak() {
  if (pos_ >= bytes_.size()) return false;
  if (bytes_[pos_] == '\r') {
    ++pos_;
    if (pos_ < bytes_.size() && bytes_[pos_] == '\n') ++pos_;
    return true;
  }
  if (bytes_[pos_] == '\n') {
    ++pos_;
    return true;
  }
  return false;
}

std::string CsvRecords::ReadField(std::size_t row, std::size_t column) {
  if (pos_ < bytes_.size() && bytes_[pos_] == '"') return ReadQuoted(row, column);
  const std::size_t start = pos_;
  while (!AtRecordEnd()) ++pos_;  // a quote inside an unquoted field is kept as it is
  // An unquoted field runs from start up to the comma, line break or end that stopped the loop.
  return std::string(bytes_.substr(start, pos_ - start));
}

std::string CsvRecords::ReadQuoted(std::size_t row, std::size_t column) {
  ++pos_;  // the opening quote
  std::string field;
  while (true) {
    if (pos_ >= bytes_.size()) throw BatchError("the quoted field is not closed", row, column);
    const char c = bytes_[pos_];
    if (c == '"' && pos_ + 1 < bytes_.size() && bytes_[pos_ + 1] == '"') {
      field += '"';
      pos_ += 2;
    } else if (c == '"') {
      ++pos_;
      break;
    } else if (SkipLineBreak()) {
      field += '\n';
    } else {
      field += c;
      ++pos_;
    }
  }
  // Only a comma, a line break or the end may follow the closing quote: "ab"c throws with this
  // field's row and column.
  if (!AtRecordEnd()) throw BatchError("text follows the closing quote of the field", row, column);
  return field;
}

bool IsEmptyRecord(const CsvRecord& record) {
  for (const std::string& field : record.fields) {
    if (!field.empty()) return false;
  }
  return true;
}
