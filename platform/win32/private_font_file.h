#pragma once
// A face of a font file added to GDI for this process only and removed again
// when the object ends. It is added under a family name of its own, so that
// a logical font of that name selects this face and no installed face of the
// file's family: GDI synthesises the bold or italic the face lacks from the
// face itself.

#include <filesystem>
#include <string>

#include <windows.h>

#include "platform/win32/sfnt_tables.h"

class PrivateFontFile {
 public:
  // Throws FontError naming the file when it cannot be read, is no font,
  // holds no face with this index, or GDI refuses it.
  PrivateFontFile(const std::filesystem::path& file, int faceIndex);
  ~PrivateFontFile();
  PrivateFontFile(const PrivateFontFile&) = delete;
  PrivateFontFile& operator=(const PrivateFontFile&) = delete;

  // The family name the file gives the face, for messages.
  const std::u16string& Family() const { return family_; }
  // The family name the face is added under, for a logical font.
  const std::u16string& SelectionName() const { return selectionName_; }
  const sfnt::Weight& Weight() const { return weight_; }

 private:
  std::u16string family_;
  std::u16string selectionName_;
  sfnt::Weight weight_;
  HANDLE added_ = nullptr;
};
