#pragma once
// The plates of a batch: one per data row of a list, or a given count of
// them, each numbered by the serials and lettered with the template filled
// in. Every plate's text is made and checked once when the list is made, so
// that a bad one is known before anything is drawn.

#include <cstddef>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>

#include "batch/csv_table.h"
#include "batch/plate_template.h"

// More plates than any sheet or folder a cutter takes.
inline constexpr std::size_t kMaxPlates = 100000;

struct SerialNumbers {
  std::int64_t start = 1;
  std::int64_t step = 1;
};

struct Plate {
  std::size_t index = 0;  // from 0, in list order
  std::size_t row = 0;    // the list's row, 0 without a list
  std::int64_t serial = 0;
  std::u16string text;
};

class PlateList {
 public:
  // One plate per row of the table, which the list reads from (and must
  // outlive it). Throws BatchError for a template the header does not fill,
  // no data row, too many rows, or a plate whose text cannot be lettered.
  PlateList(std::u16string_view templateText, CsvTable& table, SerialNumbers serials);
  // `count` plates without a list; the template may not take columns.
  PlateList(std::u16string_view templateText, std::size_t count, SerialNumbers serials);

  std::size_t Count() const { return count_; }
  // The list's column names; none without a list.
  std::span<const std::u16string> Header() const;
  // The fields of the row of the plate Next gave last; none without a list.
  std::span<const std::u16string> RowFields() const { return row_.fields; }

  // The plates from the first, again after each Rewind.
  void Rewind();
  bool Next(Plate& plate);

 private:
  void CheckPlates();

  PlateTemplate template_;
  CsvTable* table_ = nullptr;
  std::size_t count_ = 0;
  SerialNumbers serials_;
  std::size_t next_ = 0;
  CsvRow row_;
};
