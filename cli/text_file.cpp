#include "cli/text_file.h"

#include <fstream>
#include <iterator>
#include <stdexcept>
#include <string_view>

namespace {

// The length of the well-formed UTF-8 sequence at `i`, 0 when there is none
// (overlong forms, surrogates and values beyond U+10FFFF included).
std::size_t Utf8SequenceAt(std::string_view s, std::size_t i) {
  const auto byte = [&](std::size_t k) { return static_cast<unsigned char>(s[k]); };
  const unsigned char lead = byte(i);
  if (lead < 0x80) return 1;
  std::size_t length = 0;
  unsigned char low = 0x80, high = 0xBF;  // the range of the second byte
  if (lead >= 0xC2 && lead <= 0xDF) {
    length = 2;
  } else if (lead >= 0xE0 && lead <= 0xEF) {
    length = 3;
    if (lead == 0xE0) low = 0xA0;
    if (lead == 0xED) high = 0x9F;
  } else if (lead >= 0xF0 && lead <= 0xF4) {
    length = 4;
    if (lead == 0xF0) low = 0x90;
    if (lead == 0xF4) high = 0x8F;
  } else {
    return 0;
  }
  if (i + length > s.size() || byte(i + 1) < low || byte(i + 1) > high) return 0;
  for (std::size_t k = 2; k < length; ++k) {
    if (byte(i + k) < 0x80 || byte(i + k) > 0xBF) return 0;
  }
  return length;
}

// The byte offset of the first malformed sequence, or npos.
std::size_t FirstNonUtf8(std::string_view s) {
  for (std::size_t i = 0; i < s.size();) {
    const std::size_t length = Utf8SequenceAt(s, i);
    if (length == 0) return i;
    i += length;
  }
  return std::string_view::npos;
}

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
  if (text.starts_with("\xEF\xBB\xBF")) text.erase(0, 3);
  if (text.ends_with('\n')) text.pop_back();
  if (text.ends_with('\r')) text.pop_back();
  return text;
}
