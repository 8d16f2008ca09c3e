#include "hostlink/host_wait.h"

#include <optional>

#include "hostlink/host_keys.h"
#include "hostlink/host_texts.h"
#include "hostlink/host_windows.h"

namespace {

// The counts one wait keeps across its polls.
struct PollCounts {
  int idle = 0;
  int empty = 0;  // never reset
};

constexpr int kReadsToDecide = 2;

// Reads the prompt once; a result when the wait is decided by it.
std::optional<WaitResult> JudgePrompt(HostLink& host, PollCounts& counts) {
  const std::u16string prompt = ReadHostPrompt(host);
  if (prompt == kIdlePrompt) {
    if (++counts.idle == kReadsToDecide) return WaitResult::Idle;
  } else if (prompt.find(kContinuePrompt) != std::u16string::npos) {
    SendToHost(host, std::u16string(1, kEnter));
  } else if (prompt.empty()) {
    if (++counts.empty == kReadsToDecide) return WaitResult::GaveUp;
  } else {
    counts.idle = 0;
  }
  return std::nullopt;
}

std::optional<WaitResult> Poll(HostLink& host, std::int32_t intervalMs, PollCounts& counts) {
  host.desktop.PumpMessages();
  if (host.desktop.QuitRequested()) return WaitResult::GaveUp;
  host.desktop.Sleep(intervalMs);
  if (!IsHostAlive(host)) return WaitResult::GaveUp;
  if (auto decided = JudgePrompt(host, counts)) return decided;
  if (host.desktop.IsEscapeDown()) return WaitResult::EscapePressed;
  return std::nullopt;
}

// limitSeconds × 1000 ÷ intervalMs + 1 in 32-bit signed arithmetic (the
// product wraps, the quotient truncates); none when the quotient is negative.
// This is version 1.21b's arithmetic, kept so that every wait makes as many
// polls as there; the wrap matters only for limits above 2,147,483 s.
// An interval that is not positive makes no poll rather than divide by zero.
std::int64_t PollCount(std::int32_t intervalMs, std::int32_t limitSeconds) {
  if (intervalMs <= 0) return 0;
  const auto product = static_cast<std::int32_t>(static_cast<std::uint32_t>(limitSeconds) * 1000u);
  const std::int32_t quotient = product / intervalMs;
  if (quotient < 0) return 0;
  return std::int64_t{quotient} + 1;
}

}  // namespace

WaitResult WaitForHostIdle(HostLink& host, std::int32_t intervalMs, std::int32_t limitSeconds) {
  PollCounts counts;
  const std::int64_t polls = PollCount(intervalMs, limitSeconds);
  for (std::int64_t i = 0; i < polls; ++i) {
    if (auto decided = Poll(host, intervalMs, counts)) return *decided;
  }
  return WaitResult::GaveUp;
}
