// The host link on the real Win32 desktop, against the simulated IJCAD running
// as a program of its own: everything goes through windows, messages and the
// clipboard.

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <utility>
#include <vector>

#include "hostlink/host_history.h"
#include "hostlink/host_keys.h"
#include "hostlink/host_variable.h"
#include "hostlink/host_wait.h"
#include "hostlink/host_windows.h"
#include "platform/win32/win32_desktop.h"
#include "tests/windows/clipboard_probe.h"
#include "tests/windows/decoy_windows.h"
#include "tests/windows/fake_ijcad_process.h"

// Lets gtest print a WaitResult by its underlying number in a failed comparison, instead of as raw
// bytes.
void PrintTo(WaitResult result, std::ostream* out) { *out << static_cast<int>(result); }

namespace {

using Lines = std::vector<std::u16string>;

// The desktop layer's WindowHandle and Win32's HWND are the same value under reinterpret_cast, so
// handles the host link stores can be compared with those the fake host reports.
WindowHandle AsHandle(HWND window) { return reinterpret_cast<WindowHandle>(window); }
HWND AsHwnd(WindowHandle window) { return reinterpret_cast<HWND>(window); }

// Starting at 0 gives a process id that no running host has, if the lookup writes nothing.
DWORD ProcessOf(WindowHandle window) {
  DWORD process = 0;
  GetWindowThreadProcessId(AsHwnd(window), &process);
  return process;
}

// The fake host logs each character message its command line box receives into the caption of a
// child of class FakeIjcadKeyLog, as four hex digits of the unit, a slash, the lParam and a space.
std::wstring KeyLog(const FakeIjcadProcess& ijcad) {
  return TextOf(FindWindowExW(ijcad.MainWindow(), nullptr, L"FakeIjcadKeyLog", nullptr));
}

// A device-independent bitmap of 2 × 1 pixels, 32 bits each.
Bytes SmallDib() {
  // At 32 bits with BI_RGB there is no colour table, so the eight pixel bytes follow the 40-byte
  // header directly and make a 48-byte packed DIB.
  BITMAPINFOHEADER header{};
  header.biSize = sizeof header;
  header.biWidth = 2;
  header.biHeight = 1;
  header.biPlanes = 1;
  header.biBitCount = 32;
  header.biCompression = BI_RGB;
  const DWORD pixels[2] = {0x00FF8040, 0x00102030};
  Bytes dib = BytesOf(&header, sizeof header);
  const Bytes pixelBytes = BytesOf(pixels, sizeof pixels);
  dib.insert(dib.end(), pixelBytes.begin(), pixelBytes.end());
  return dib;
}

// A global block may be larger than asked for: the data is its start.
bool HoldsData(const Bytes& block, const Bytes& data) {
  // For example, a 52-byte block whose first 48 bytes equal a 48-byte DIB holds it; a block
  // shorter than the data never does.
  return block.size() >= data.size() && std::equal(data.begin(), data.end(), block.begin());
}

// desktop_ is declared before host_ so that it is built first, since host_ is constructed from it;
// swapping the two members would hand the link an unbuilt desktop.
class HostLinkOnWine : public testing::Test {
 protected:
  Win32Desktop desktop_;
  HostLink host_{desktop_};
};

// The decoys are created after the host but must precede its window, so the test passes only when
// the search looks past them.
TEST_F(HostLinkOnWine, FindsTheHostsWindowsBelowDecoys) {
  FakeIjcadProcess ijcad;
  DecoyWindows decoys;
  ASSERT_TRUE(decoys.AllBefore(ijcad.MainWindow()));

  // Finding the text window also fills host_.windows with the main window and its process id,
  // which the next checks read.
  const WindowHandle text = FindHostTextWindow(host_);
  EXPECT_EQ(host_.windows.mainWindow, AsHandle(ijcad.MainWindow()));
  EXPECT_EQ(host_.windows.processId, ijcad.Id());
  EXPECT_EQ(ProcessOf(text), ijcad.Id());
  EXPECT_EQ(TextOf(AsHwnd(text)), L"IJCAD テキスト ウィンドウ");
  EXPECT_EQ(ReadHostPrompt(host_), u"コマンド: ");
}

// "𠮷" lies outside the BMP and goes as its two surrogates D842 and DFB7, one message each; CR and
// ESC go as units too, giving seven entries in order, each with lParam 0.
TEST_F(HostLinkOnWine, CommandLineBoxReceivesEveryUnitInOrderWithLParamZero) {
  FakeIjcadProcess ijcad;
  ASSERT_TRUE(SendToHost(host_, u"ab 𠮷\r\x1b"));
  EXPECT_EQ(KeyLog(ijcad), L"0061/0 0062/0 0020/0 D842/0 DFB7/0 000D/0 001B/0 ");
}

// ActivateHost must undo the minimised state as well as bring the window to the foreground; either
// alone fails one of the two checks.
TEST_F(HostLinkOnWine, MinimisedHostIsRestoredAndBroughtForward) {
  FakeIjcadProcess ijcad;
  ShowWindow(ijcad.MainWindow(), SW_MINIMIZE);
  ASSERT_TRUE(IsIconic(ijcad.MainWindow()));

  EXPECT_TRUE(ActivateHost(host_));
  EXPECT_FALSE(IsIconic(ijcad.MainWindow()));
  EXPECT_EQ(GetForegroundWindow(), ijcad.MainWindow());
}

// The user's text is on the clipboard first, so the test checks that both the capture and
// LastHostReply, which go through the clipboard, leave it as it was; COPYHIST is the command the
// capture types and appears as the last history line.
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

// Text, an application's registered format and a DIB are all put back byte for byte; HoldsData
// allows for blocks rounded up in size.
TEST_F(HostLinkOnWine, CaptureKeepsEveryFormatTheUserCopied) {
  FakeIjcadProcess ijcad;
  const std::wstring text = L"利用者がコピーした文";
  const UINT privateFormat = RegisterClipboardFormatW(L"Sorvane test: an application's own format");
  const Formats copied{{CF_UNICODETEXT, UnicodeTextBytes(text)},
                       {privateFormat, Bytes{std::byte{0}, std::byte{1}, std::byte{0xFE}, std::byte{0xFF}}},
                       {CF_DIB, SmallDib()}};
  ASSERT_TRUE(PutOnClipboard(copied));

  Lines lines;
  CaptureHostHistory(host_, lines);
  EXPECT_EQ(lines.back(), u"コマンド: COPYHIST");
  for (const auto& [format, bytes] : copied) EXPECT_TRUE(HoldsData(ClipboardBytes(format), bytes)) << format;
  EXPECT_EQ(desktop_.ClipboardText(), u"利用者がコピーした文");
}

// Lets the time pass with this thread's messages handled, so that a program
// still waiting on one of its windows gets its answer and goes on.
void HandleMessagesFor(DWORD milliseconds) {
  // Each pass handles every queued message, then sleeps until new input or the end time, so a 1000
  // ms call answers sent messages as they arrive rather than after the full second.
  const ULONGLONG end = GetTickCount64() + milliseconds;
  for (ULONGLONG now = GetTickCount64(); now < end; now = GetTickCount64()) {
    MSG message;
    while (PeekMessageW(&message, nullptr, 0, 0, PM_REMOVE)) DispatchMessageW(&message);
    MsgWaitForMultipleObjects(0, nullptr, FALSE, static_cast<DWORD>(end - now), QS_ALLINPUT);
  }
}

// A host that runs typed commands from its own queue copies its history after
// COPYHIST has returned. The tool owns the clipboard since it put the user's
// text back, so the host's emptying of the clipboard waits for the tool's
// answer: the tool gives it while it waits for the copy.
TEST_F(HostLinkOnWine, HistoryCopiedLateIsReadAndTheUsersTextPutBackAfterIt) {
  // The fake host copies its history late, and the capture is expected to take at least 400 ms but
  // less than 1500 ms, so it must wait for that copy without blocking the host.
  FakeIjcadProcess ijcad(L"--copy-after 400");
  desktop_.SetClipboardText(u"利用者がコピーした文");
  ASSERT_TRUE(SendToHost(host_, u"ACADVER\r"));

  const ULONGLONG start = GetTickCount64();
  Lines lines;
  CaptureHostHistory(host_, lines);
  const ULONGLONG took = GetTickCount64() - start;
  // The capture time is written to the test's XML report as a property.
  RecordProperty("captureMilliseconds", static_cast<int>(took));
  EXPECT_EQ(lines, (Lines{u"コマンド: ACADVER", u"ACADVER = \"R24.1\" (読み込み専用)", u"コマンド: COPYHIST"}));
  EXPECT_GE(took, 400u);
  EXPECT_LT(took, 1500u) << "the host was kept waiting for the tool";

  // Pumping for a second after the capture lets any copy still waiting on this thread land, so the
  // clipboard check afterwards catches a late copy that overwrote the user's text.
  HandleMessagesFor(1000);  // a copy still held up would land now
  EXPECT_EQ(desktop_.ClipboardText(), u"利用者がコピーした文");
  EXPECT_EQ(LastHostReply(host_), u"ACADVER = \"R24.1\" (読み込み専用)") << "a second late copy";
  EXPECT_EQ(desktop_.ClipboardText(), u"利用者がコピーした文");
}

TEST_F(HostLinkOnWine, VariableFromTheSetvarPromptAndFromTheHistory) {
  // The layer name holds a space and non-ASCII text, and the value comes back with its quotes; the
  // second query reads a read-only variable from the history instead.
  FakeIjcadProcess ijcad(L"--layer \"壁 A\"");
  FindHostWindow(host_);

  EXPECT_EQ(QueryHostVariable(host_, u"CLAYER"), u"\"壁 A\"");
  EXPECT_EQ(ReadHostPrompt(host_), u"コマンド: ");  // the question was cancelled
  EXPECT_EQ(QueryHostVariable(host_, u"ACADVER"), u"\"R24.1\"");
}

// start is taken after REGEN is sent, so a 3 s busy spell leaves at least 2 s to wait through; the
// wait must end Idle with the host's final reply.
TEST_F(HostLinkOnWine, WaitLastsThroughABusySpell) {
  FakeIjcadProcess ijcad(L"--busy 3000");
  ASSERT_TRUE(SendToHost(host_, u"REGEN\r"));
  const ULONGLONG start = GetTickCount64();
  ASSERT_EQ(ReadHostPrompt(host_), u"図面を再作図中...");

  EXPECT_EQ(WaitForHostIdle(host_, 100, 60), WaitResult::Idle);
  EXPECT_GE(GetTickCount64() - start, 2000u);  // the spell of 3 s began before start
  EXPECT_EQ(LastHostReply(host_), u"再作図が完了しました。");
}

// LIST stops at a prompt asking for Enter; the wait has to answer it to reach Idle, and the last
// reply is then the listing's last line.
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

// The host ends while the wait runs, so the wait gives up; Ended allows up to 20 s for the process
// to exit before the link is checked as no longer alive.
TEST_F(HostLinkOnWine, HostClosingDuringAWaitEndsIt) {
  FakeIjcadProcess ijcad(L"--busy 1000");
  ASSERT_TRUE(SendToHost(host_, u"QUIT\r"));

  EXPECT_EQ(WaitForHostIdle(host_, 100, 60), WaitResult::GaveUp);
  ASSERT_TRUE(ijcad.Ended(20000));
  EXPECT_FALSE(IsHostAlive(host_));
}

// The host hangs for 12 s inside its handling of the CR, so the wait must give up and the prompt
// read as empty well before the hang ends, within 10 s.
TEST_F(HostLinkOnWine, HungHostReadsAsAnEmptyPromptAndEndsTheWait) {
  FakeIjcadProcess ijcad(L"--hang 12000");
  const ULONGLONG start = GetTickCount64();
  ASSERT_TRUE(SendToHost(host_, u"HANG\r"));  // the host stops inside its handler of the CR

  EXPECT_EQ(WaitForHostIdle(host_, 100, 60), WaitResult::GaveUp);
  EXPECT_EQ(ReadHostPrompt(host_), u"");
  EXPECT_LT(GetTickCount64() - start, 10000u);
}

// The tool's main window: closing it ends the application's message loop.
LRESULT CALLBACK ToolWindowProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
  // DefWindowProcW destroys the window on WM_CLOSE, which leads here and posts WM_QUIT on this
  // thread, as the tool's main window does.
  if (message == WM_DESTROY) PostQuitMessage(0);
  return DefWindowProcW(window, message, wParam, lParam);
}

// The WM_CLOSE is only posted, so the quit arrives while the wait pumps messages, which is what
// the test needs the wait to notice.
void CloseToolWindow() {
  WNDCLASSW windowClass{};
  windowClass.lpfnWndProc = ToolWindowProc;
  windowClass.hInstance = GetModuleHandleW(nullptr);
  windowClass.lpszClassName = L"SorvaneTestTool";
  RegisterClassW(&windowClass);  // registered once; later calls fail harmlessly
  const HWND window = CreateWindowExW(0, L"SorvaneTestTool", L"Sorvane", WS_OVERLAPPEDWINDOW, 0, 0, 200, 100,
                                      nullptr, nullptr, GetModuleHandleW(nullptr), nullptr);
  ASSERT_TRUE(window);
  PostMessageW(window, WM_CLOSE, 0, 0);
}

// Posts WM_QUIT straight to this thread's queue.
void PostQuit() { PostQuitMessage(0); }

// name becomes the test's suffix; request runs after REGEN is sent and before the wait.
struct QuitCase {
  const char* name;
  void (*request)();
};

class QuitDuringWait : public HostLinkOnWine, public testing::WithParamInterface<QuitCase> {};

// A 20 s busy host would keep the wait far longer, so giving up in under 5 s shows the quit ended
// it; the WM_QUIT must still be in the queue afterwards for the application's own loop to see.
TEST_P(QuitDuringWait, EndsTheWaitAndIsKeptForTheMessageLoop) {
  FakeIjcadProcess ijcad(L"--busy 20000");
  ASSERT_TRUE(SendToHost(host_, u"REGEN\r"));
  GetParam().request();
  const ULONGLONG start = GetTickCount64();

  EXPECT_EQ(WaitForHostIdle(host_, 100, 60), WaitResult::GaveUp);
  EXPECT_LT(GetTickCount64() - start, 5000u);
  EXPECT_TRUE(desktop_.QuitRequested());
  MSG quit;
  EXPECT_TRUE(PeekMessageW(&quit, nullptr, WM_QUIT, WM_QUIT, PM_REMOVE));
}

// The name generator gives test names such as
// Requests/QuitDuringWait.EndsTheWaitAndIsKeptForTheMessageLoop/QuitMessage.
INSTANTIATE_TEST_SUITE_P(Requests, QuitDuringWait,
                         testing::Values(QuitCase{"QuitMessage", PostQuit},
                                         QuitCase{"MainWindowClosed", CloseToolWindow}),
                         [](const auto& info) { return info.param.name; });

}  // namespace
