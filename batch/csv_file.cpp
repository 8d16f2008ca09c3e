/*
 * Reads a list file whole into memory, after the file's status shows that it is a regular file no
 * larger than kMaxCsvBytes. Each refusal is a BatchError that names the file.
 */
#include "batch/csv_file.h"

#include <fstream>
#include <iterator>

#include "batch/batch_error.h"

namespace {

std::string Named(const std::filesystem::path& file) {
  const std::u8string name = file.u8string();
  return "the list '" + std::string(name.begin(), name.end()) + "'";
}

}  // namespace

std::string ReadCsvFile(const std::filesystem::path& file) {
  std::error_code error;
  const std::filesystem::file_status status = std::filesystem::status(file, error);
  if (error) throw BatchError(Named(file) + " cannot be read: " + error.message());
  if (!std::filesystem::is_regular_file(status)) throw BatchError(Named(file) + " is not a regular file");
  if (std::filesystem::file_size(file, error) > kMaxCsvBytes) {
    // The limit is shown in MiB, so 16 * 1024 * 1024 bytes reads as 16.
    throw BatchError(Named(file) + " is larger than " + std::to_string(kMaxCsvBytes / (1024 * 1024)) + " MiB");
  }
  // Binary mode keeps the bytes as they are, CR LF included, for CsvRecords to split.
  std::ifstream in(file, std::ios::binary);
  std::string bytes{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
  if (!in.good() && !in.eof()) throw BatchError(Named(file) + " cannot be read");
  return bytes;
}
