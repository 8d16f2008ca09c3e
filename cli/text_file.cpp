/*
 * Reads the text to letter into one string. Standard input, pipes and terminals go through
 * ReadStream, which stops as soon as the text passes the limit, while a regular file has its size
 * checked before it is read whole. ReadTextFile then refuses text that is not UTF-8, giving the
 * offset of the first bad byte, and strips a leading byte-order mark and one final line ending.
 * Every failure throws std::runtime_error worded by Named.
 */
#include "cli/text_file.h"

#include <fstream>
#include <iterator>
#include <stdexcept>
#include <string_view>

#include "engine/fields/utf16.h"

namespace {

std::string Named(const std::filesystem::path& file) {
  return file == "-" ? "the text on standard input" : "the text file '" + file.string() + "'";
}

std::runtime_error TooLarge(const std::filesystem::path& file) {
  return std::runtime_error(Named(file) + " is larger than " + std::to_string(kMaxTextFileBytes / 1024) + " KiB");
}

// A pipe or a terminal: read until its end, refused as soon as it passes the limit.
std::string ReadStream(std::istream& in, const std::filesystem::path& file) {
  std::string text;
  char chunk[4096];
  // A short final read fails but still sets gcount, so the loop appends that last piece too; 5000
  // bytes arrive as 4096, then 904, then a read of 0 ends the loop.
  while (in.read(chunk, sizeof chunk) || in.gcount() > 0) {
    text.append(chunk, static_cast<std::size_t>(in.gcount()));
    if (text.size() > kMaxTextFileBytes) throw TooLarge(file);
  }
  if (in.bad()) throw std::runtime_error(Named(file) + " cannot be read");
  return text;
}

std::string ReadNamed(const std::filesystem::path& file) {
  std::error_code error;
  const std::filesystem::file_status status = std::filesystem::status(file, error);
  if (error) throw std::runtime_error(Named(file) + " cannot be read: " + error.message());
  std::ifstream in(file, std::ios::binary);
  if (!in) throw std::runtime_error(Named(file) + " cannot be read");
  if (std::filesystem::is_fifo(status) || std::filesystem::is_character_file(status)) return ReadStream(in, file);
  if (!std::filesystem::is_regular_file(status)) throw std::runtime_error(Named(file) + " is not a regular file");
  if (std::filesystem::file_size(file, error) > kMaxTextFileBytes) throw TooLarge(file);
  std::string text{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
  if (in.bad()) throw std::runtime_error(Named(file) + " cannot be read");
  return text;
}

}  // namespace

std::string ReadTextFile(const std::filesystem::path& file, std::istream& standardInput) {
  std::string text = file == "-" ? ReadStream(standardInput, file) : ReadNamed(file);
  if (const std::size_t bad = FirstNonUtf8(text); bad != std::string_view::npos) {
    throw std::runtime_error(Named(file) + " is not UTF-8 (byte " + std::to_string(bad) + ")");
  }
  // The mark is valid UTF-8, so it passes the check above and is only dropped here.
  if (text.starts_with("\xEF\xBB\xBF")) text.erase(0, 3);
  // At most one line ending goes, "\n" or "\r\n" (or a lone "\r"): "ab\r\n\r\n" becomes "ab\r\n",
  // so inner blank lines survive.
  if (text.ends_with('\n')) text.pop_back();
  if (text.ends_with('\r')) text.pop_back();
  return text;
}
