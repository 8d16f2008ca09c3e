// The rig itself: every Windows test assumes a Japanese system. Without the
// Japanese locale Wine quietly runs in code page 1252, so this fails loudly.

#include <windows.h>

#include <gtest/gtest.h>

#include <cstdio>

namespace {

TEST(WineLocale, IsJapaneseCodePage932) {
  const UINT ansi = GetACP();
  const UINT oem = GetOEMCP();
  const LCID user = GetUserDefaultLCID();
  std::printf("ANSI code page %u, OEM code page %u, user locale %04lX\n", ansi, oem,
              static_cast<unsigned long>(user));
  EXPECT_EQ(ansi, 932u);
  EXPECT_EQ(oem, 932u);
  EXPECT_EQ(user, LCID{0x0411});
}

}  // namespace
