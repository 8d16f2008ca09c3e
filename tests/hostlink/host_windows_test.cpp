/*
 * Checks how the link picks a running host's windows out of a fake desktop's top-level windows,
 * which are listed top of the Z order first. A main window needs a title that starts with the host
 * name and a blank, plus a class that passes the class rules. The text window needs its own title
 * and class marks and must belong to the main window's process. FindHostTextWindow also records
 * the main window and its process in host.windows, which prompt reads and the liveness check use
 * afterwards; those handles survive the host closing until a new search replaces them.
 */
#include "hostlink/host_windows.h"

#include <gtest/gtest.h>

#include <vector>

#include "tests/hostlink/fake_desktop.h"
#include "tests/hostlink/fake_host.h"

namespace {

// Class names that pass the class rules; the cases below break one rule at a time against them.
constexpr char16_t kMainClass[] = u"Afx:00400000:8:00010003:00000000:00000000";
constexpr char16_t kTextClass[] = u"Afx:00400000:b:00010003:00000006:00000000";
constexpr char16_t kTextTitle[] = u"IJCAD テキスト ウィンドウ";

struct TopWindow {
  std::u16string title;
  std::u16string className;
  std::uint32_t process;
};

struct DiscoveryCase {
  const char* name;
  std::vector<TopWindow> windows;  // top of the Z order first
  int main;                        // index of the expected main window; -1 for none
  int text;                        // index of the expected text window; -1 for none
};

class Discovery : public testing::TestWithParam<DiscoveryCase> {};

TEST_P(Discovery, FindsTheWindowsThatPassEveryRule) {
  FakeDesktop desktop;
  std::vector<WindowHandle> handles;
  for (const auto& w : GetParam().windows) handles.push_back(desktop.AddWindow(w.title, w.className, w.process));
  // Maps -1 to the null handle, which is what a failed search yields.
  const auto expected = [&](int index) { return index < 0 ? WindowHandle{0} : handles[index]; };
  HostLink host{desktop};

  // The text-window search also fills host.windows.mainWindow and processId, which the next lines
  // check.
  EXPECT_EQ(FindHostTextWindow(host), expected(GetParam().text));
  EXPECT_EQ(host.windows.mainWindow, expected(GetParam().main));
  if (GetParam().main >= 0) {
    EXPECT_EQ(host.windows.processId, GetParam().windows[GetParam().main].process);
  }
}

INSTANTIATE_TEST_SUITE_P(
    Rules, Discovery,
    testing::Values(
        DiscoveryCase{"BothWindows", {{u"IJCAD 2024 - [A.dwg]", kMainClass, 7}, {kTextTitle, kTextClass, 7}}, 0, 1},
        DiscoveryCase{"TitleWithoutBlank",
                      {{u"IJCAD", kMainClass, 7}, {u"IJCAD2024", kMainClass, 7}, {kTextTitle, kTextClass, 7}},
                      -1, -1},
        DiscoveryCase{"LowerCaseTitles",
                      {{u"ijcad 2024", kMainClass, 7},
                       {u"IJCAD 2024", kMainClass, 7},
                       {u"ijcad テキスト ウィンドウ", kTextClass, 7},
                       {kTextTitle, kTextClass, 7}},
                      1, 3},
        DiscoveryCase{"EmptyTitle", {{u"", kMainClass, 7}, {u"IJCAD 1", kMainClass, 7}}, 1, -1},
        DiscoveryCase{"MainClassWithoutMark",
                      {{u"IJCAD 2024", u"Afx:00400000:3:00010003", 7}, {u"IJCAD 2025", kMainClass, 8}}, 1, -1},
        DiscoveryCase{"ClassNotBeginningAfx", {{u"IJCAD 2024", u"MyAfx::8:", 7}}, -1, -1},
        DiscoveryCase{"TextClassWithoutMark",
                      {{u"IJCAD 2024", kMainClass, 7}, {kTextTitle, u"Afx:00400000:3:0", 7}}, 0, -1},
        DiscoveryCase{"TextTitleWithoutMark",
                      {{u"IJCAD 2024", kMainClass, 7}, {u"IJCAD テキスト", kTextClass, 7}}, 0, -1},
        DiscoveryCase{"TextWindowOfAnotherProcess",
                      {{kTextTitle, kTextClass, 8}, {u"IJCAD 2024", kMainClass, 7}, {kTextTitle, kTextClass, 7}},
                      1, 2},
        DiscoveryCase{"SeveralHostsFirstInZOrder",
                      {{u"IJCAD 2024 - [B.dwg]", kMainClass, 8},
                       {u"IJCAD 2024 - [A.dwg]", kMainClass, 7},
                       {kTextTitle, kTextClass, 7},
                       {kTextTitle, kTextClass, 8}},
                      0, 3}),
    [](const auto& info) { return info.param.name; });

TEST(Discovery, TextWindowTitleGoesThroughTheLocaleCollationSixUnitsLong) {
  FakeDesktop desktop;
  std::vector<std::u16string> compared;
  desktop.collation = [&](std::u16string_view a, std::u16string_view b) {
    compared.emplace_back(a);
    // Accepts the full-width name as equal to "IJCAD ". The full-width main window is still passed
    // over, so the main title is not matched through this comparison. The text title is, using its
    // first six code units.
    return b == u"IJCAD " && (a == u"IJCAD " || a == u"ＩＪＣＡＤ ");
  };
  desktop.AddWindow(u"ＩＪＣＡＤ 2024", kMainClass, 7);
  const WindowHandle main = desktop.AddWindow(u"IJCAD 2024", kMainClass, 7);
  const WindowHandle text = desktop.AddWindow(u"ＩＪＣＡＤ テキスト ウィンドウ", kTextClass, 7);
  HostLink host{desktop};

  EXPECT_EQ(FindHostTextWindow(host), text);
  EXPECT_EQ(host.windows.mainWindow, main);
  EXPECT_EQ(compared.back(), u"ＩＪＣＡＤ ");
}

// The fake host's prompt line lies under the text window's first child, and the search stores it
// as promptBox.
TEST(Discovery, PromptBoxIsTheFirstChildOfTheTextWindowsFirstChild) {
  FakeDesktop desktop;
  FakeHost ijcad(desktop);
  HostLink host{desktop};

  EXPECT_EQ(FindHostTextWindow(host), ijcad.textWindow);
  EXPECT_EQ(host.windows.promptBox, ijcad.promptLine);
  EXPECT_EQ(ReadHostPrompt(host), u"コマンド: ");
}

TEST(Discovery, AClosedHostLeavesDeadHandlesUntilANewHostIsFound) {
  FakeDesktop desktop;
  FakeHost first(desktop, {.process = 1});
  HostLink host{desktop};
  ASSERT_EQ(FindHostTextWindow(host), first.textWindow);
  ASSERT_TRUE(IsHostAlive(host));

  // After Close, the liveness check fails but the old main and text handles remain. promptBox is
  // reset to null, so the prompt reads as empty.
  first.Close();
  EXPECT_FALSE(IsHostAlive(host));
  EXPECT_EQ(host.windows.mainWindow, first.mainWindow);
  EXPECT_EQ(FindHostTextWindow(host), first.textWindow);
  EXPECT_EQ(host.windows.promptBox, WindowHandle{0});
  EXPECT_EQ(ReadHostPrompt(host), u"");

  FakeHost second(desktop, {.process = 2});
  // A fresh FindHostWindow replaces the stale handles with the second host's window and process.
  EXPECT_EQ(FindHostWindow(host), second.mainWindow);
  EXPECT_EQ(host.windows.processId, 2u);
  EXPECT_TRUE(IsHostAlive(host));
}

TEST(Discovery, NoHostGivesNullWindowsAndAnEmptyPrompt) {
  FakeDesktop desktop;
  desktop.AddWindow(u"Notepad", u"Notepad", 3);
  HostLink host{desktop};

  // With only an unrelated window present, each lookup returns null or empty and the host is not
  // alive.
  EXPECT_EQ(FindHostWindow(host), WindowHandle{0});
  EXPECT_EQ(ReadHostPrompt(host), u"");
  EXPECT_FALSE(IsHostAlive(host));
}

}  // namespace
