/*
 * Drives WaitForHostIdle against a fake desktop whose clock moves only when the wait sleeps, so
 * elapsed time divided by the interval counts the polls. Each test scripts the prompt line that is
 * read after each sleep. It then checks the returned WaitResult, the number of polls and the
 * number of pumps. The parameterised cases pin down the counting rules: two idle reads in a row
 * end the wait, any other prompt restarts the count, and a continue prompt or an empty read keeps
 * it. The limit decides how many polls a busy host gets.
 */
#include "hostlink/host_wait.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "hostlink/host_windows.h"
#include "tests/hostlink/fake_desktop.h"
#include "tests/hostlink/fake_host.h"

// Lets gtest show a WaitResult in a failed expectation as its underlying number.
void PrintTo(WaitResult result, std::ostream* out) { *out << static_cast<int>(result); }

namespace {

const std::u16string I = u"コマンド: ";              // idle
const std::u16string B = u"点を指定: ";              // busy or asking
const std::u16string C = u"続けるには［Enter］キーを押してください";  // output waiting
const std::u16string E = u"";                        // unreadable

// A host whose prompt line shows the next scripted text after every sleep,
// then keeps the last one.
class ScriptedWait : public testing::Test {
 protected:
  // The callers have always typed into the host, and so found it, before they wait.
  ScriptedWait() { FindHostWindow(host_); }

  void Script(std::vector<std::u16string> prompts) {
    // next is captured by value in a mutable lambda, so each sleep advances it. std::min then
    // holds it on the last index, so a script of {B} keeps the host busy for the whole wait.
    desktop_.afterSleep = [this, prompts, next = std::size_t{0}]() mutable {
      ijcad_.SetPrompt(prompts[std::min(next++, prompts.size() - 1)]);
    };
  }
  // Only sleeps move the fake clock, so 600 ms at a 200 ms interval reads as 3 polls.
  std::int64_t Polls(int intervalMs) const { return desktop_.clockMs / intervalMs; }

  FakeDesktop desktop_;
  FakeHost ijcad_{desktop_};
  // Declared after the fakes so that desktop_ is constructed before the host and the link that
  // take it in their constructors.
  HostLink host_{desktop_};
};

struct WaitCase {
  const char* name;
  std::vector<std::u16string> prompts;  // read at polls 1, 2, ...
  WaitResult result;
  // The expected number of sleeps, which in these cases also equals the number of pumps.
  int polls;
};

class WaitCounting : public ScriptedWait, public testing::WithParamInterface<WaitCase> {};

TEST_P(WaitCounting, EndsAtThePollItsCountsDecide) {
  Script(GetParam().prompts);
  EXPECT_EQ(WaitForHostIdle(host_, 200, 30000), GetParam().result);
  EXPECT_EQ(Polls(200), GetParam().polls);
  EXPECT_EQ(desktop_.pumps, GetParam().polls);
}

INSTANTIATE_TEST_SUITE_P(
    Rules, WaitCounting,
    testing::Values(WaitCase{"IdleTwice", {I, I}, WaitResult::Idle, 2},
                    WaitCase{"BusyThenIdle", {B, B, B, I, I}, WaitResult::Idle, 5},
                    WaitCase{"OtherPromptResetsTheIdleCount", {I, B, I, I}, WaitResult::Idle, 4},
                    WaitCase{"ContinuePromptKeepsTheIdleCount", {I, C, I}, WaitResult::Idle, 3},
                    WaitCase{"EmptyReadKeepsTheIdleCount", {I, E, I}, WaitResult::Idle, 3},
                    WaitCase{"SecondEmptyReadFarApartGivesUp", {E, B, I, B, B, B, E}, WaitResult::GaveUp, 7}),
    [](const auto& info) { return info.param.name; });

TEST_F(ScriptedWait, ContinuePromptIsAnsweredWithOneEnterPerRead) {
  Script({B, C, C, I, I});
  EXPECT_EQ(WaitForHostIdle(host_, 100, 5000), WaitResult::Idle);
  // The two continue reads, at polls 2 and 3, each send one carriage return to the command box.
  const std::vector<std::pair<WindowHandle, char16_t>> enterTwice{{ijcad_.commandBox, u'\r'},
                                                                   {ijcad_.commandBox, u'\r'}};
  EXPECT_EQ(desktop_.sentChars, enterTwice);
}

TEST_F(ScriptedWait, EscapeDownAtAPollEndsTheWait) {
  Script({B});
  // Escape reads as down from 300 ms onward, which is the third sleep, so the wait stops at the
  // third poll.
  desktop_.escapeDown = [this] { return desktop_.clockMs >= 300; };
  EXPECT_EQ(WaitForHostIdle(host_, 100, 5000), WaitResult::EscapePressed);
  EXPECT_EQ(Polls(100), 3);
}

TEST_F(ScriptedWait, SecondIdleReadWinsOverEscapeAtTheSamePoll) {
  Script({I, I});
  // At 200 ms the second idle read and the pressed key coincide. Idle coming back shows that the
  // idle count is checked before the key.
  desktop_.escapeDown = [this] { return desktop_.clockMs >= 200; };
  EXPECT_EQ(WaitForHostIdle(host_, 100, 5000), WaitResult::Idle);
}

TEST_F(ScriptedWait, HostClosingGivesUpAtTheNextPoll) {
  desktop_.afterSleep = [this] {
    // The host closes during the third sleep, and the wait gives up with three polls counted.
    if (desktop_.clockMs == 600) ijcad_.Close();
  };
  ijcad_.SetPrompt(B);
  EXPECT_EQ(WaitForHostIdle(host_, 200, 30000), WaitResult::GaveUp);
  EXPECT_EQ(Polls(200), 3);
}

class QuitDuringWait : public ScriptedWait, public testing::WithParamInterface<int> {};

// The host stays busy for good: only the quit request can end the wait.
TEST_P(QuitDuringWait, EndsTheWaitAtThePumpThatMetIt) {
  const int quitAtPump = GetParam();
  Script({B});
  // Pump 1 comes before any sleep, so a quit there leaves 0 polls and a quit at pump 4 leaves 3.
  // The wait ends at the pump that saw the request, without sleeping again.
  desktop_.onPump = [this, quitAtPump] { desktop_.quitRequested = desktop_.pumps >= quitAtPump; };
  EXPECT_EQ(WaitForHostIdle(host_, 200, 30000), WaitResult::GaveUp);
  EXPECT_EQ(desktop_.pumps, quitAtPump);
  EXPECT_EQ(Polls(200), quitAtPump - 1);
}

INSTANTIATE_TEST_SUITE_P(Pumps, QuitDuringWait, testing::Values(1, 4));

struct LimitCase {
  const char* name;
  std::int32_t intervalMs;
  std::int32_t limitSeconds;
  std::int64_t polls;
};

class WaitLimit : public ScriptedWait, public testing::WithParamInterface<LimitCase> {};

// With 200 ms over 5 s, 5000 / 200 = 25, plus 1 gives 26 pumps. With 300 ms over 1 s, 1000 / 300
// truncates to 3, giving 4.
TEST_P(WaitLimit, BusyHostIsPolledLimitTimesThousandOverIntervalPlusOne) {
  Script({B});
  EXPECT_EQ(WaitForHostIdle(host_, GetParam().intervalMs, GetParam().limitSeconds), WaitResult::GaveUp);
  EXPECT_EQ(desktop_.pumps, GetParam().polls);
}

INSTANTIATE_TEST_SUITE_P(
    Counts, WaitLimit,
    testing::Values(LimitCase{"FiveSeconds", 200, 5, 26}, LimitCase{"ZeroSeconds", 200, 0, 1},
                    LimitCase{"QuotientTruncates", 300, 1, 4}, LimitCase{"CallersLongestWait", 200, 30000, 150001},
                    LimitCase{"NegativeLimitNoPoll", 100, -1, 0},
                    // limit × 1000 wraps in 32 bits: 4294967000 reads as -296, 4294968000 as 704.
                    LimitCase{"ProductWrapsNegative", 200, 4294967, 0},
                    LimitCase{"ProductWrapsPositive", 200, 4294968, 4},
                    LimitCase{"IntervalNotPositive", 0, 5, 0}),
    [](const auto& info) { return info.param.name; });

}  // namespace
