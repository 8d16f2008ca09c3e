/*
 * Yields a batch's plates one at a time. Next fills the template from the table's next row, or
 * from no fields when there is no table, and gives each plate a serial from start and step. Both
 * constructors check the count, walk every plate once through CheckPlates, then rewind.
 */
#include "batch/plate_list.h"

#include "batch/batch_error.h"
#include "run/text_check.h"

namespace {

void CheckCount(std::size_t count, const char* none) {
  if (count == 0) throw BatchError(none);
  if (count > kMaxPlates) {
    throw BatchError("the batch has " + std::to_string(count) + " plates, more than " + std::to_string(kMaxPlates));
  }
}

}  // namespace

PlateList::PlateList(std::u16string_view templateText, CsvTable& table, SerialNumbers serials)
    : template_(templateText), table_(&table), count_(table.RowCount()), serials_(serials) {
  template_.BindColumns(table.Header());
  CheckCount(count_, "the list has no data row below its header");
  CheckPlates();
}

PlateList::PlateList(std::u16string_view templateText, std::size_t count, SerialNumbers serials)
    : template_(templateText), count_(count), serials_(serials) {
  if (template_.UsesColumns()) throw BatchError("the template takes a list's columns, and no list is given");
  CheckCount(count_, "a count of 0 makes no plate");
  CheckPlates();
}

void PlateList::CheckPlates() {
  Plate plate;
  while (Next(plate)) {
    try {
      CheckLetteringText(plate.text);
    } catch (const std::exception& e) {
      // Any exception from the text check becomes a BatchError with the plate's row. Without a
      // list the row is 0, so the message names no place.
      throw BatchError(e.what(), plate.row);
    }
  }
  Rewind();
}

std::span<const std::u16string> PlateList::Header() const {
  if (!table_) return {};
  return table_->Header();
}

void PlateList::Rewind() {
  next_ = 0;
  if (table_) table_->Rewind();
}

bool PlateList::Next(Plate& plate) {
  if (next_ == count_) return false;
  if (table_ && !table_->Next(row_)) return false;
  plate.index = next_;
  plate.row = table_ ? row_.row : 0;
  // The serial follows the index, not the row: start 100 and step 5 give the third plate 110.
  plate.serial = serials_.start + static_cast<std::int64_t>(next_) * serials_.step;
  plate.text = template_.Fill(row_.fields, plate.serial);
  ++next_;
  return true;
}
