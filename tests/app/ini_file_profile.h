#pragma once
// The settings file read and written directly, in the same format as the
// Windows profile functions use: "[section]" lines, then "key=value" lines,
// CR LF line ends, the text in a legacy code page. A file written here reads
// back through the Windows functions, and the other way round.

#include <filesystem>
#include <string>
#include <vector>

#include "run/profile.h"
#include "engine/drawing/code_page.h"

class IniFileProfile final : public Profile {
 public:
  IniFileProfile(std::filesystem::path file, const CodePage& codePage) : file_(std::move(file)), codePage_(codePage) {}

 protected:
  // As the Windows functions read: sections and keys matched without regard
  // to ASCII case, blanks around keys and values dropped, and one pair of
  // matching quotes around a value removed.
  std::u16string ReadValue(std::u16string_view section, std::u16string_view key,
                           std::u16string_view fallback) override;
  // Replaces the key's line, or adds it at the end of its section, or adds the
  // section at the end of the file; the whole file is replaced at once.
  // Throws FileError naming the file.
  void WriteValue(std::u16string_view section, std::u16string_view key, std::u16string_view value) override;

 private:
  std::vector<std::u16string> ReadLines() const;

  std::filesystem::path file_;
  const CodePage& codePage_;
};
