/*
 * Tests typing into the host and activating it on a FakeDesktop by comparing the exact character
 * messages and desktop events recorded. SendToHost targets the command-line Edit box and falls
 * back to the text window's prompt line. With neither box present, or no host at all, it fails and
 * sends nothing. ActivateHost restores a minimised main window and pauses before bringing it
 * forward.
 */
#include "hostlink/host_keys.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/hostlink/fake_desktop.h"
#include "tests/hostlink/fake_host.h"

namespace {

using Sent = std::vector<std::pair<WindowHandle, char16_t>>;

// The expected record: one message per UTF-16 unit, all to the same window.
Sent EachUnitTo(WindowHandle window, std::u16string_view text) {
  Sent sent;
  for (const char16_t unit : text) sent.emplace_back(window, unit);
  return sent;
}

TEST(SendToHost, SendsEveryUtf16UnitInOrderToTheCommandLineBox) {
  FakeDesktop desktop;
  FakeHost ijcad(desktop);
  HostLink host{desktop};
  // 𠮷 lies outside the BMP, so it goes as two surrogate units; CR and ESC go as single units.
  const std::u16string text = u"(getpoint \"\\n点: \")\r\x1b𠮷";

  EXPECT_TRUE(SendToHost(host, text));
  EXPECT_EQ(desktop.sentChars, EachUnitTo(ijcad.commandBox, text));
}

TEST(SendToHost, EmptyTextSendsNothingButSucceeds) {
  FakeDesktop desktop;
  FakeHost ijcad(desktop);
  HostLink host{desktop};

  EXPECT_TRUE(SendToHost(host, u""));
  EXPECT_TRUE(desktop.sentChars.empty());
}

TEST(SendToHost, WithoutCommandLineBoxTypesIntoThePromptLine) {
  FakeDesktop desktop;
  FakeHost ijcad(desktop, {.commandLine = false});
  HostLink host{desktop};

  EXPECT_TRUE(SendToHost(host, u"A\r"));
  EXPECT_EQ(desktop.sentChars, EachUnitTo(ijcad.promptLine, u"A\r"));
}

TEST(SendToHost, WithoutAnyBoxSendsNothing) {
  FakeDesktop desktop;
  FakeHost ijcad(desktop, {.commandLine = false, .textWindow = false});
  HostLink host{desktop};

  EXPECT_FALSE(SendToHost(host, u"A"));
  EXPECT_TRUE(desktop.sentChars.empty());
}

TEST(SendToHost, NoHostSendsNothing) {
  FakeDesktop desktop;
  HostLink host{desktop};
  EXPECT_FALSE(SendToHost(host, u"A"));
}

// A command-line bar at the top level under process 5, with no host main window; the search still
// reaches the Edit box under its frame.
TEST(SendToHost, BeforeAnyHostIsFoundATopLevelCommandLineIsTheTarget) {
  FakeDesktop desktop;
  const WindowHandle bar = desktop.AddWindow(u"コマンド ライン", u"Afx:bar", 5);
  desktop.AddWindow(u"", u"Afx:history", 5, bar);
  const WindowHandle frame = desktop.AddWindow(u"", u"Afx:frame", 5, bar);
  const WindowHandle box = desktop.AddWindow(u"", u"Edit", 5, frame);
  HostLink host{desktop};

  EXPECT_TRUE(SendToHost(host, u"Z"));
  EXPECT_EQ(desktop.sentChars, EachUnitTo(box, u"Z"));
}

struct ActivationCase {
  const char* name;
  bool minimized;
  std::vector<std::string> events;
};

class ActivateHostTest : public testing::TestWithParam<ActivationCase> {};

TEST_P(ActivateHostTest, RestoresAndWaitsOnlyWhenMinimised) {
  FakeDesktop desktop;
  FakeHost ijcad(desktop);
  desktop.At(ijcad.mainWindow).minimized = GetParam().minimized;
  HostLink host{desktop};

  EXPECT_TRUE(ActivateHost(host));
  EXPECT_EQ(desktop.events, GetParam().events);
  EXPECT_FALSE(desktop.IsMinimized(ijcad.mainWindow));
  EXPECT_EQ(desktop.foreground, ijcad.mainWindow);
}

INSTANTIATE_TEST_SUITE_P(States, ActivateHostTest,
                         testing::Values(ActivationCase{"Minimised", true, {"restore", "sleep 100", "foreground"}},
                                         ActivationCase{"Open", false, {"foreground"}}),
                         [](const auto& info) { return info.param.name; });

TEST(ActivateHost, NoHostIsFalseAndTouchesNothing) {
  FakeDesktop desktop;
  HostLink host{desktop};

  // No restore, sleep or foreground event is logged.
  EXPECT_FALSE(ActivateHost(host));
  EXPECT_TRUE(desktop.events.empty());
}

}  // namespace
