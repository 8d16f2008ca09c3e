/*
 * Tests the history capture and the readers built on it against a FakeHost that echoes entries and
 * copies its history on COPYHIST. Each fixture's host link shares the fixture's desktop. Tests
 * check the text read and also what was typed, the clock and the clipboard afterwards. The cases
 * cover late copies, a host that never copies, a clipboard that becomes unreadable, noise around
 * replies, and variables read from a prompt or from the history.
 */
#include "hostlink/host_history.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <stdexcept>
#include <string>
#include <vector>

#include "hostlink/host_variable.h"
#include "hostlink/host_windows.h"
#include "tests/hostlink/fake_desktop.h"
#include "tests/hostlink/fake_host.h"

namespace {

using Lines = std::vector<std::u16string>;

class History : public testing::Test {
 protected:
  // Joins the units sent to any window, so a test checks the keystrokes whichever box received
  // them.
  std::u16string Typed() const {
    std::u16string typed;
    for (const auto& [window, unit] : desktop_.sentChars) typed += unit;
    return typed;
  }

  FakeDesktop desktop_;
  // Declared after desktop_; members initialise in declaration order, so both references bind to a
  // desktop that is already constructed.
  FakeHost ijcad_{desktop_};
  HostLink host_{desktop_};
};

TEST_F(History, CaptureReadsTheHostsHistoryAndPutsTheUsersTextBack) {
  ijcad_.history = {u"コマンド: LINE", u"始点を指定: *キャンセル*"};
  desktop_.SetClipboardText(u"利用者がコピーした文");
  Lines lines;

  // Three lines: the two prepared ones plus the echo of COPYHIST itself, which the host prints
  // before it copies.
  EXPECT_EQ(CaptureHostHistory(host_, lines), 3u);
  EXPECT_EQ(lines, (Lines{u"コマンド: LINE", u"始点を指定: *キャンセル*", u"コマンド: COPYHIST"}));
  EXPECT_EQ(Typed(), u"COPYHIST\r");
  EXPECT_EQ(desktop_.clipboard, u"利用者がコピーした文");
  // Only one 50 ms pause is logged, because the host copied at once.
  EXPECT_EQ(desktop_.events, (std::vector<std::string>{"sleep 50"}));
}

TEST_F(History, HostThatWritesNothingReadsAsOneEmptyLineAndLeavesTheClipboard) {
  // With copying off, the sequence must stay unchanged, and the capture reads as one empty line
  // rather than the stale text still on the clipboard.
  ijcad_.copiesHistory = false;
  ijcad_.history = {u"コマンド: LINE"};
  desktop_.SetClipboardText(u"コマンド: 古い履歴\nnil");
  const std::uint32_t sequence = desktop_.clipboardSequence;
  Lines lines;

  EXPECT_EQ(CaptureHostHistory(host_, lines), 1u);
  EXPECT_EQ(lines, Lines{u""});
  EXPECT_EQ(desktop_.clipboardSequence, sequence);
  EXPECT_EQ(desktop_.clipboard, u"コマンド: 古い履歴\nnil");
}

// Two non-text formats with arbitrary bytes; the restore must bring both back in the same order.
const ClipboardContents kUsersOtherFormats{{8, {std::byte{0x28}, std::byte{0}, std::byte{7}}},
                                          {0xC123, {std::byte{0xFF}}}};

TEST_F(History, CapturePutsBackEveryFormatTheUserHad) {
  desktop_.SetClipboardText(u"利用者がコピーした文");
  desktop_.clipboardFormats = kUsersOtherFormats;
  Lines lines;

  EXPECT_EQ(CaptureHostHistory(host_, lines), 1u);
  EXPECT_EQ(desktop_.clipboard, u"利用者がコピーした文");
  EXPECT_EQ(desktop_.clipboardFormats, kUsersOtherFormats);
}

TEST_F(History, FailedReadPutsTheUsersClipboardBackBeforeItIsReported) {
  desktop_.SetClipboardText(u"利用者がコピーした文");
  desktop_.clipboardFormats = kUsersOtherFormats;
  // The host writes at once; from the pause on, another program holds the clipboard.
  desktop_.afterSleep = [this] { desktop_.clipboardUnreadable = true; };
  Lines lines;

  // The read throws after the host has written, yet the user's text and formats must still be back
  // in place when the exception arrives.
  EXPECT_THROW(CaptureHostHistory(host_, lines), std::runtime_error);
  EXPECT_EQ(desktop_.clipboard, u"利用者がコピーした文");
  EXPECT_EQ(desktop_.clipboardFormats, kUsersOtherFormats);
}

struct LateCopyCase {
  const char* name;
  int copyDelayMs;
  Lines lines;
  std::int64_t captureMs;  // how long the capture waited
};

class LateCopy : public History, public testing::WithParamInterface<LateCopyCase> {};

TEST_P(LateCopy, IsWaitedForWithinTheBoundAndUndone) {
  ijcad_.history = {u"コマンド: LINE"};
  ijcad_.copyDelayMs = GetParam().copyDelayMs;
  desktop_.SetClipboardText(u"利用者がコピーした文");
  Lines lines;

  CaptureHostHistory(host_, lines);
  EXPECT_EQ(lines, GetParam().lines);
  EXPECT_EQ(desktop_.clockMs, GetParam().captureMs);
  EXPECT_EQ(desktop_.clipboard, u"利用者がコピーした文");
}

// The clock traces the waits. A copy at 50 or 130 ms ends the wait at that time, a copy at 2000 ms
// is seen at 2010, and a copy never made within the bound stops the wait at 2010 with one empty
// line.
INSTANTIATE_TEST_SUITE_P(
    Delays, LateCopy,
    testing::Values(LateCopyCase{"WithinThePause", 50, {u"コマンド: LINE", u"コマンド: COPYHIST"}, 50},
                    LateCopyCase{"AfterThePause", 130, {u"コマンド: LINE", u"コマンド: COPYHIST"}, 130},
                    LateCopyCase{"AtTheBound", 2000, {u"コマンド: LINE", u"コマンド: COPYHIST"}, 2010},
                    LateCopyCase{"NeverWithinTheBound", 60000, {u""}, 2010}),
    [](const auto& info) { return info.param.name; });

struct ReplyCase {
  const char* name;
  Lines history;  // the capture's echo follows
  std::u16string reply;
};

class LastReply : public History, public testing::WithParamInterface<ReplyCase> {};

// Blank lines, a bare prompt, an autosave notice, an error line and the COPYHIST echo are skipped.
// The last line left is returned, trimmed of blanks and CR.
TEST_P(LastReply, SkipsNoiseBelowTheReply) {
  ijcad_.history = GetParam().history;
  EXPECT_EQ(LastHostReply(host_), GetParam().reply);
}

INSTANTIATE_TEST_SUITE_P(
    Histories, LastReply,
    testing::Values(
        ReplyCase{"PointTrimmed", {u"コマンド: (getpoint)", u"  (1.5 2.5 0.0) \r"}, u"(1.5 2.5 0.0)"},
        ReplyCase{"NoiseSkipped",
                  {u"3", u"", u"コマンド: ", u"自動保存 C:\\tmp\\a.sv$ ...", u"; エラー: 引数が不正です", u" \r",
                   u"コマンド: COPYHIST"},
                  u"3"},
        ReplyCase{"OnlyNoise", {u"コマンド: ", u"  "}, u""},
        ReplyCase{"PromptWithTextIsAReply", {u"nil", u"コマンド: LINE"}, u"コマンド: LINE"}),
    [](const auto& info) { return info.param.name; });

class AfterEcho : public History, public testing::WithParamInterface<ReplyCase> {};

// FindHostWindow runs first so the link knows the host before the reply is read.
TEST_P(AfterEcho, JoinsTheLinesBetweenTheLatestEchoAndTheCapture) {
  ijcad_.history = GetParam().history;
  FindHostWindow(host_);
  EXPECT_EQ(ReplyAfterEcho(host_, u"コマンド: (entget "), GetParam().reply);
}

// The lines after the latest echo, up to the capture, are joined with CR line ends dropped, so a
// wrapped reply comes back whole. An echo with nothing after it, or no echo matching the prefix
// including its trailing blank, gives empty.
INSTANTIATE_TEST_SUITE_P(
    Histories, AfterEcho,
    testing::Values(
        ReplyCase{"OneLine",
                 {u"コマンド: (entget (ssname ss 0))", u"((-1 . <図形名: 7ff>) (0 . \"TEXT\"))"},
                 u"((-1 . <図形名: 7ff>) (0 . \"TEXT\"))"},
        ReplyCase{"WrappedWithCr",
                 {u"コマンド: (entget (ssname ss 0))", u"((0 . \"TE\r", u"XT\") (1 . \"文字\"))\r", u"  "},
                 u"((0 . \"TEXT\") (1 . \"文字\"))"},
        ReplyCase{"LatestEchoWins",
                 {u"コマンド: (entget a)", u"((1 . \"old\"))", u"コマンド: (entget b)", u"((1 . \"new\"))"},
                 u"((1 . \"new\"))"},
        ReplyCase{"CaptureRightAfterEcho", {u"((1 . \"old\"))", u"コマンド: (entget b)"}, u""},
        ReplyCase{"NoEcho", {u"コマンド: (entget", u"((1 . \"x\"))"}, u""}),
    [](const auto& info) { return info.param.name; });

TEST_F(History, ReplyAfterEchoOfABusyHostCapturesNothing) {
  ijcad_.history = {u"コマンド: (entget b)", u"((1 . \"x\"))"};
  ijcad_.SetPrompt(u"オブジェクトを選択: ");
  FindHostWindow(host_);

  EXPECT_EQ(ReplyAfterEcho(host_, u"コマンド: (entget "), u"");
  // A busy prompt is polled 26 times at 200 ms, 5200 ms in all, and nothing is typed.
  EXPECT_EQ(desktop_.clockMs, 26 * 200);
  EXPECT_EQ(Typed(), u"");
}

struct PromptCase {
  const char* name;
  std::u16string prompt;  // what the host asks after the variable name
  std::u16string value;
};

class VariableInPrompt : public History, public testing::WithParamInterface<PromptCase> {};

TEST_P(VariableInPrompt, TakesTheTextBetweenTheLastAnglesAndCancels) {
  // The host answers 'SETVAR CLAYER by changing its prompt. The query reads the value from that
  // prompt, then sends ESC, which puts the idle prompt back.
  ijcad_.commands[u"CLAYER"] = [this] { ijcad_.SetPrompt(GetParam().prompt); };
  FindHostWindow(host_);

  EXPECT_EQ(QueryHostVariable(host_, u"CLAYER"), GetParam().value);
  EXPECT_EQ(Typed(), u"'SETVAR CLAYER\r\x1b");
  EXPECT_EQ(ijcad_.Prompt(), u"コマンド: ");
}

// The value is the trimmed text inside the last < > pair; an unclosed < or no angles at all gives
// empty.
INSTANTIATE_TEST_SUITE_P(
    Prompts, VariableInPrompt,
    testing::Values(PromptCase{"QuotedLayer", u"CLAYER の新しい値を入力 <\"壁 A\">: ", u"\"壁 A\""},
                    PromptCase{"TwoPairsTakeTheLast", u"<0> 新しい値 < \"1F\" >: ", u"\"1F\""},
                    PromptCase{"OpenWithoutCloseAfterIt", u"新しい値 >: <\"0\"", u""},
                    PromptCase{"NoAngles", u"新しい値を入力: ", u""}),
    [](const auto& info) { return info.param.name; });

TEST_F(History, VariableTypedAsCommandIsReadFromTheHistoryWithoutEscape) {
  // A variable typed as a command prints its own line. The value is the trimmed text between = and
  // (, read from the captured history, and no ESC is sent.
  ijcad_.commands[u"acadver"] = [this] { ijcad_.Print(u"ACADVER = \"R24.1\" (読み込み専用)"); };
  FindHostWindow(host_);

  EXPECT_EQ(QueryHostVariable(host_, u"acadver"), u"\"R24.1\"");
  EXPECT_EQ(Typed(), u"acadver\rCOPYHIST\r");
}

TEST_F(History, IdleHostWithoutTheVariablesLineGivesEmpty) {
  FindHostWindow(host_);
  EXPECT_EQ(QueryHostVariable(host_, u"NOSUCHVAR"), u"");
  // The prompt does not change, so SETVAR is followed by a history capture that holds no line for
  // the variable.
  EXPECT_EQ(Typed(), u"'SETVAR NOSUCHVAR\rCOPYHIST\r");
}

TEST_F(History, VariableBeforeAnySearchTypesNothing) {
  // No host has been searched for yet, so the query gives empty and types nothing.
  EXPECT_EQ(QueryHostVariable(host_, u"CLAYER"), u"");
  EXPECT_EQ(Typed(), u"");
}

}  // namespace
