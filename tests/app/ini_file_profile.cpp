/*
 * Reads and writes single keys of a sectioned settings file, rereading the whole file on every
 * call. ReadLines decodes the bytes through the code page and splits them into lines, FindKey uses
 * SectionName and KeyAndValue to locate the section, its last key line and the key, and ReadValue
 * and WriteValue act on that place. WriteValue edits the line list and writes the joined text back
 * as one replacement file. Nothing is cached between calls, so each call sees the file as it
 * currently stands.
 */
#include "tests/app/ini_file_profile.h"

#include <algorithm>
#include <fstream>
#include <iterator>
#include <optional>

#include "platform/output_files.h"

namespace {

using Lines = std::vector<std::u16string>;

bool IsBlank(char16_t unit) { return unit == u' ' || unit == u'\t'; }

// Trims only spaces and tabs at both ends; a line of blanks becomes empty.
std::u16string_view WithoutBlanks(std::u16string_view text) {
  while (!text.empty() && IsBlank(text.front())) text.remove_prefix(1);
  while (!text.empty() && IsBlank(text.back())) text.remove_suffix(1);
  return text;
}

// Only A to Z are folded, so full-width or other letters must match exactly.
char16_t AsciiLower(char16_t unit) { return unit >= u'A' && unit <= u'Z' ? unit + (u'a' - u'A') : unit; }

bool SameName(std::u16string_view a, std::u16string_view b) {
  // ranges::equal also compares lengths, so "Key" and "Keys" differ.
  return std::ranges::equal(a, b, [](char16_t x, char16_t y) { return AsciiLower(x) == AsciiLower(y); });
}

// The name of a "[name]" line.
std::optional<std::u16string_view> SectionName(std::u16string_view line) {
  line = WithoutBlanks(line);
  const std::size_t close = line.find(u']');
  // Needs a leading '[' and any ']' after it; text after the ']' is ignored, so "[Main] x" gives
  // "Main".
  if (!line.starts_with(u'[') || close == std::u16string_view::npos) return std::nullopt;
  return WithoutBlanks(line.substr(1, close - 1));
}

// The key of a "key=value" line, and its value.
std::optional<std::pair<std::u16string_view, std::u16string_view>> KeyAndValue(std::u16string_view line) {
  // Splits at the first '=', so the value may itself hold '=': "a = b=c" gives key "a" and value
  // "b=c".
  const std::size_t equals = line.find(u'=');
  if (equals == std::u16string_view::npos) return std::nullopt;
  return std::pair{WithoutBlanks(line.substr(0, equals)), WithoutBlanks(line.substr(equals + 1))};
}

std::u16string_view WithoutQuotes(std::u16string_view value) {
  // Only a matching pair is stripped: "'x\"" and a lone quote are kept as they are.
  if (value.size() >= 2 && (value.front() == u'"' || value.front() == u'\'') && value.back() == value.front()) {
    return value.substr(1, value.size() - 2);
  }
  return value;
}

// Where a key sits: its section's header line, the line after the section's
// last key line, and the key's own line.
struct KeyPlace {
  std::optional<std::size_t> section;
  std::size_t sectionEnd = 0;
  std::optional<std::size_t> key;
};

// Only the first section with the name is searched, since the scan stops at the next header after
// it. Key lines before any matching header are ignored, and when a key appears twice the first one
// wins. Lines without '=' do not move sectionEnd, so blank lines after the last key stay after an
// inserted key.
KeyPlace FindKey(const Lines& lines, std::u16string_view section, std::u16string_view key) {
  KeyPlace place;
  for (std::size_t i = 0; i < lines.size(); ++i) {
    if (const auto name = SectionName(lines[i])) {
      if (place.section) break;
      // sectionEnd starts right after the header, so a key added to an empty section goes directly
      // below its header.
      if (SameName(*name, section)) place = {i, i + 1, std::nullopt};
    } else if (const auto pair = KeyAndValue(lines[i]); place.section && pair) {
      place.sectionEnd = i + 1;
      if (!place.key && SameName(pair->first, key)) place.key = i;
    }
  }
  return place;
}

std::u16string Joined(const Lines& lines) {
  std::u16string text;
  // Every line, the last included, gets CR LF, so a written file always ends with a line break.
  for (const std::u16string& line : lines) text.append(line).append(u"\r\n");
  return text;
}

}  // namespace

std::vector<std::u16string> IniFileProfile::ReadLines() const {
  // A file that cannot be opened reads as no bytes and so no lines; WriteValue then creates the
  // section and key from nothing.
  std::ifstream in(file_, std::ios::binary);
  const std::string bytes{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
  const std::u16string text = codePage_.Decode(bytes);
  Lines lines;
  std::size_t start = 0;
  while (start < text.size()) {
    // A last line without a line break is still kept, and a final LF adds no empty line after it.
    const std::size_t end = std::min(text.find(u'\n', start), text.size());
    std::u16string_view line = std::u16string_view(text).substr(start, end - start);
    if (line.ends_with(u'\r')) line.remove_suffix(1);
    lines.emplace_back(line);
    start = end + 1;
  }
  return lines;
}

std::u16string IniFileProfile::ReadValue(std::u16string_view section, std::u16string_view key,
                                         std::u16string_view fallback) {
  const Lines lines = ReadLines();
  const KeyPlace place = FindKey(lines, section, key);
  if (!place.key) return std::u16string(fallback);
  // KeyAndValue cannot fail here, because FindKey sets key only on a line that it parsed as a
  // pair.
  return std::u16string(WithoutQuotes(KeyAndValue(lines[*place.key])->second));
}

void IniFileProfile::WriteValue(std::u16string_view section, std::u16string_view key, std::u16string_view value) {
  Lines lines = ReadLines();
  const KeyPlace place = FindKey(lines, section, key);
  // The key is written with the caller's spelling, not the case or blanks found in the file, and
  // the value is written unquoted.
  std::u16string line = std::u16string(key) + u"=" + std::u16string(value);
  if (place.key) {
    lines[*place.key] = std::move(line);
  } else if (place.section) {
    lines.insert(lines.begin() + static_cast<std::ptrdiff_t>(place.sectionEnd), std::move(line));
  } else {
    lines.push_back(u"[" + std::u16string(section) + u"]");
    lines.push_back(std::move(line));
  }
  const std::unique_ptr<OutputFile> file = OpenReplacement(file_);
  file->Write(codePage_.Encode(Joined(lines)));
  file->Finish();
}
