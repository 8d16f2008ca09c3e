#pragma once
// A font file added to GDI for this process only (FR_PRIVATE) and removed
// again when the object ends, with the family name and weight that select
// one of its faces in a logical font.

#include <filesystem>
#include <string>

#include "platform/win32/sfnt_tables.h"

class PrivateFontFile {
 public:
  // Throws FontError naming the file when it cannot be read, is no font,
  // holds no face with this index, or GDI refuses it.
  PrivateFontFile(const std::filesystem::path& file, int faceIndex);
  ~PrivateFontFile();
  PrivateFontFile(const PrivateFontFile&) = delete;
  PrivateFontFile& operator=(const PrivateFontFile&) = delete;

  const std::u16string& Family() const { return family_; }
  const sfnt::Weight& Weight() const { return weight_; }

 private:
  std::filesystem::path file_;
  std::u16string family_;
  sfnt::Weight weight_;
};
