// The host link on the real Win32 desktop, against the simulated IJCAD running
// as a program of its own: everything goes through windows, messages and the
// clipboard.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "hostlink/host_history.h"
#include "hostlink/host_keys.h"
#include "hostlink/host_variable.h"
#include "hostlink/host_wait.h"
#include "hostlink/host_windows.h"
#include "platform/win32/win32_desktop.h"
#include "tests/windows/decoy_windows.h"
#include "tests/windows/fake_ijcad_process.h"

void PrintTo(WaitResult result, std::ostream* out) { *out << static_cast<int>(result); }

namespace {

using Lines = std::vector<std::u16string>;

WindowHandle AsHandle(HWND window) { return reinterpret_cast<WindowHandle>(window); }
HWND AsHwnd(WindowHandle window) { return reinterpret_cast<HWND>(window); }

DWORD ProcessOf(WindowHandle window) {
  DWORD process = 0;
  GetWindowThreadProcessId(AsHwnd(window), &process);
  return process;
}

std::wstring KeyLog(const FakeIjcadProcess& ijcad) {
  return TextOf(FindWindowExW(ijcad.MainWindow(), nullptr, L"FakeIjcadKeyLog", nullptr));
}

class HostLinkOnWine : public testing::Test {
 protected:
  Win32Desktop desktop_;
  HostLink host_{desktop_};
};

TEST_F(HostLinkOnWine, FindsTheHostsWindowsBelowDecoys) {
  FakeIjcadProcess ijcad;
  DecoyWindows decoys;
  ASSERT_TRUE(decoys.AllBefore(ijcad.MainWindow()));

  const WindowHandle text = FindHostTextWindow(host_);
  EXPECT_EQ(host_.HostWindows.MainWindow, AsHandle(ijcad.MainWindow()));
  EXPECT_EQ(host_.HostWindows.ProcessId, ijcad.Id());
  EXPECT_EQ(ProcessOf(text), ijcad.Id());
  EXPECT_EQ(TextOf(AsHwnd(text)), L"IJCAD テキスト ウィンドウ");
  EXPECT_EQ(ReadHostPrompt(host_), u"コマンド: ");
}

TEST_F(HostLinkOnWine, CommandLineBoxReceivesEveryUnitInOrderWithLParamZero) {
  FakeIjcadProcess ijcad;
  ASSERT_TRUE(SendToHost(host_, u"ab 𠮷\r\x1b"));
  EXPECT_EQ(KeyLog(ijcad), L"0061/0 0062/0 0020/0 D842/0 DFB7/0 000D/0 001B/0 ");
}

TEST_F(HostLinkOnWine, MinimisedHostIsRestoredAndBroughtForward) {
  FakeIjcadProcess ijcad;
  ShowWindow(ijcad.MainWindow(), SW_MINIMIZE);
  ASSERT_TRUE(IsIconic(ijcad.MainWindow()));

  EXPECT_TRUE(ActivateHost(host_));
  EXPECT_FALSE(IsIconic(ijcad.MainWindow()));
  EXPECT_EQ(GetForegroundWindow(), ijcad.MainWindow());
}

TEST_F(HostLinkOnWine, CaptureReadsTheHistoryAndPutsTheUsersTextBack) {
  FakeIjcadProcess ijcad;
  desktop_.SetClipboardText(u"利用者がコピーした文");
  ASSERT_TRUE(SendToHost(host_, u"ACADVER\r"));

  Lines lines;
  CaptureHostHistory(host_, lines);
  EXPECT_EQ(lines, (Lines{u"コマンド: ACADVER", u"ACADVER = \"R24.1\" (読み込み専用)", u"コマンド: COPYHIST"}));
  EXPECT_EQ(desktop_.ClipboardText(), u"利用者がコピーした文");
  EXPECT_EQ(LastHostReply(host_), u"ACADVER = \"R24.1\" (読み込み専用)");
  EXPECT_EQ(desktop_.ClipboardText(), u"利用者がコピーした文");
}

TEST_F(HostLinkOnWine, VariableFromTheSetvarPromptAndFromTheHistory) {
  FakeIjcadProcess ijcad(L"--layer \"壁 A\"");
  FindHostWindow(host_);

  EXPECT_EQ(QueryHostVariable(host_, u"CLAYER"), u"\"壁 A\"");
  EXPECT_EQ(ReadHostPrompt(host_), u"コマンド: ");  // the question was cancelled
  EXPECT_EQ(QueryHostVariable(host_, u"ACADVER"), u"\"R24.1\"");
}

TEST_F(HostLinkOnWine, WaitLastsThroughABusySpell) {
  FakeIjcadProcess ijcad(L"--busy 3000");
  ASSERT_TRUE(SendToHost(host_, u"REGEN\r"));
  const ULONGLONG start = GetTickCount64();
  ASSERT_EQ(ReadHostPrompt(host_), u"図面を再作図中...");

  EXPECT_EQ(WaitForHostIdle(host_, 100, 60), WaitResult::Idle);
  EXPECT_GE(GetTickCount64() - start, 2000u);  // the spell of 3 s began before start
  EXPECT_EQ(LastHostReply(host_), u"再作図が完了しました。");
}

TEST_F(HostLinkOnWine, WaitAnswersTheContinuePrompt) {
  FakeIjcadProcess ijcad;
  ASSERT_TRUE(SendToHost(host_, u"LIST\r"));
  ASSERT_NE(ReadHostPrompt(host_).find(u"続けるには［Enter］"), std::u16string::npos);

  EXPECT_EQ(WaitForHostIdle(host_, 100, 60), WaitResult::Idle);
  EXPECT_EQ(LastHostReply(host_), u"画層: 0");
}

TEST_F(HostLinkOnWine, PickedPointIsTheLastReply) {
  FakeIjcadProcess ijcad(L"--pick \"(12.5 30.0 0.0)\" --pick-after 800");
  ASSERT_TRUE(SendToHost(host_, u"(getpoint \"\\n点を指定: \")\r"));

  EXPECT_EQ(WaitForHostIdle(host_, 200, 30000), WaitResult::Idle);
  EXPECT_EQ(LastHostReply(host_), u"(12.5 30.0 0.0)");
}

TEST_F(HostLinkOnWine, HostClosingDuringAWaitEndsIt) {
  FakeIjcadProcess ijcad(L"--busy 1000");
  ASSERT_TRUE(SendToHost(host_, u"QUIT\r"));

  EXPECT_EQ(WaitForHostIdle(host_, 100, 60), WaitResult::GaveUp);
  ASSERT_TRUE(ijcad.Ended(20000));
  EXPECT_FALSE(IsHostAlive(host_));
}

}  // namespace
