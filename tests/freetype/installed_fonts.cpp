/*
 * Asks fontconfig, with the system's own configuration, to list fonts whose family is exactly the
 * given name, keeping only their file and face index, and returns the first. A family with no
 * match yields an empty path together with a non-fatal test failure.
 */
#include "tests/freetype/installed_fonts.h"

#include "platform/freetype/fontconfig_handles.h"

#include <fontconfig/fontconfig.h>
#include <gtest/gtest.h>

#include <memory>

namespace {

struct ObjectSetDeleter {
  void operator()(FcObjectSet* s) const { FcObjectSetDestroy(s); }
};

InstalledFont FirstOf(const FcFontSet* fonts) {
  FcChar8* file = nullptr;
  int index = 0;
  if (fonts == nullptr || fonts->nfont == 0 ||
      FcPatternGetString(fonts->fonts[0], FC_FILE, 0, &file) != FcResultMatch) {
    return {};
  }
  // The index stays 0 when the pattern carries no FC_INDEX.
  FcPatternGetInteger(fonts->fonts[0], FC_INDEX, 0, &index);
  return {reinterpret_cast<const char*>(file), index};
}

}  // namespace

InstalledFont FindInstalledFont(const char* family) {
  FcPatternPtr pattern(
      FcPatternBuild(nullptr, FC_FAMILY, FcTypeString, family, nullptr));
  std::unique_ptr<FcObjectSet, ObjectSetDeleter> objects(FcObjectSetBuild(FC_FILE, FC_INDEX, nullptr));
  FcFontSetPtr fonts(FcFontList(nullptr, pattern.get(), objects.get()));
  InstalledFont found = FirstOf(fonts.get());
  EXPECT_FALSE(found.file.empty()) << "no installed font of the family " << family;
  return found;
}
