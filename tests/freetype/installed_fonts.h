#pragma once
// Test helper: where the system's own fontconfig setup finds a family.

#include <filesystem>

struct InstalledFont {
  std::filesystem::path file;
  int index = 0;
};

// An installed face whose family is exactly `family` (meant for families of
// one face); adds a test failure when there is none.
InstalledFont FindInstalledFont(const char* family);
