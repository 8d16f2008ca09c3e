#include "hostlink/host_history.h"

#include <optional>

#include "hostlink/host_keys.h"
#include "hostlink/host_text.h"
#include "hostlink/host_texts.h"
#include "hostlink/host_wait.h"

namespace {

using Lines = std::vector<std::u16string>;

// The host usually answers the copy request at once; this pause covers the
// clipboard's round trip. A host that is slower is waited for in short steps,
// up to a bound, so that its late copy is still read and undone.
constexpr int kCopySettleMilliseconds = 50;
constexpr int kCopyStepMilliseconds = 20;
constexpr int kCopyWaitMilliseconds = 2000;

bool Contains(std::u16string_view text, std::u16string_view part) {
  return text.find(part) != std::u16string_view::npos;
}

// A line that is no reply: blank, the capture's echo, the bare idle prompt or a
// notice.
bool IsNoise(std::u16string_view trimmed) {
  return trimmed.empty() || trimmed == kCopyHistoryEcho || trimmed == kIdlePromptTrimmed ||
         Contains(trimmed, kAutosaveNotice) || Contains(trimmed, kErrorNotice);
}

// The index of the latest line beginning with prefix.
std::optional<std::size_t> LastLineStartingWith(const Lines& lines, std::u16string_view prefix) {
  for (std::size_t i = lines.size(); i-- > 0;) {
    if (lines[i].starts_with(prefix)) return i;
  }
  return std::nullopt;
}

// The index of the first line at or after from beginning with prefix.
std::optional<std::size_t> FirstLineStartingWith(const Lines& lines, std::size_t from,
                                                 std::u16string_view prefix) {
  for (std::size_t i = from; i < lines.size(); ++i) {
    if (lines[i].starts_with(prefix)) return i;
  }
  return std::nullopt;
}

// Lines [first, last) joined with nothing between them, without CR, trimmed.
std::u16string JoinReply(const Lines& lines, std::size_t first, std::size_t last) {
  std::u16string joined;
  for (std::size_t i = first; i < last; ++i) joined += lines[i];
  std::erase(joined, u'\r');
  return std::u16string(Trimmed(joined));
}

// Waits, bounded, until the clipboard has been written since `before`.
bool ClipboardWrittenSince(Desktop& desktop, std::uint32_t before) {
  desktop.Sleep(kCopySettleMilliseconds);
  for (int waited = kCopySettleMilliseconds; desktop.ClipboardSequence() == before;
       waited += kCopyStepMilliseconds) {
    if (waited >= kCopyWaitMilliseconds) return false;
    desktop.Sleep(kCopyStepMilliseconds);
  }
  return true;
}

// The history the host copied; the user's clipboard is put back before the
// text is returned or a failure to read it is passed on.
std::u16string TakeCopiedHistory(Desktop& desktop, const ClipboardContents& userClipboard) {
  std::u16string history;
  try {
    history = desktop.ClipboardText();
  } catch (...) {
    desktop.RestoreClipboard(userClipboard);
    throw;
  }
  desktop.RestoreClipboard(userClipboard);
  return history;
}

}  // namespace

std::size_t CaptureHostHistory(HostLink& host, std::vector<std::u16string>& lines) {
  Desktop& desktop = host.desktop;
  const ClipboardContents userClipboard = desktop.SaveClipboard();
  const std::uint32_t before = desktop.ClipboardSequence();
  SendToHost(host, kCopyHistoryCommand);
  const bool hostWrote = ClipboardWrittenSince(desktop, before);
  SplitText(u"\n", hostWrote ? TakeCopiedHistory(desktop, userClipboard) : std::u16string(), lines);
  return lines.size();
}

std::u16string LastHostReply(HostLink& host) {
  Lines lines;
  CaptureHostHistory(host, lines);
  for (auto line = lines.rbegin(); line != lines.rend(); ++line) {
    const std::u16string_view trimmed = Trimmed(*line);
    if (!IsNoise(trimmed)) return std::u16string(trimmed);
  }
  return {};
}

std::u16string ReplyAfterEcho(HostLink& host, std::u16string_view echoPrefix) {
  constexpr std::int32_t kIntervalMs = 200, kLimitSeconds = 5;
  if (WaitForHostIdle(host, kIntervalMs, kLimitSeconds) != WaitResult::Idle) return {};
  Lines lines;
  CaptureHostHistory(host, lines);
  const auto echo = LastLineStartingWith(lines, echoPrefix);
  if (!echo) return {};
  const std::size_t first = *echo + 1;
  // No reply lines when the capture's echo directly follows: the join is empty.
  const auto end = FirstLineStartingWith(lines, first, kCopyHistoryEcho);
  return end ? JoinReply(lines, first, *end) : std::u16string();
}
