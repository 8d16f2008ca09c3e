/*
 * Implements the in-memory desktop. Windows live in a vector where a handle is its index plus one,
 * and each parent's children list, or the top-level list, orders them from the top of the Z order
 * down. Queries check that a handle is alive first, so destroyed or unknown handles read as empty
 * text, zero or false instead of throwing. The clipboard keeps Unicode text apart from other
 * formats and bumps its sequence counter on each write or restore. Sleep only advances the fake
 * clock, then runs the scheduled actions that have come due and the afterSleep hook, which is
 * where tests script the host's progress.
 */
#include "tests/hostlink/fake_desktop.h"

#include <algorithm>
#include <stdexcept>

namespace {

// Keeps at most bufferUnits - 1 units, leaving room for the terminating null a Windows text buffer
// reserves; with a buffer of 4, "ABCDEF" reads as "ABC".
std::u16string Truncated(const std::u16string& text, std::size_t bufferUnits) {
  return text.substr(0, bufferUnits - 1);
}

// The Unicode text's place among the saved formats, as on Windows.
constexpr std::uint32_t kUnicodeTextFormat = 13;

// Copies the UTF-16 units' raw bytes in memory order, two bytes per unit, so a three-unit string
// gives six bytes.
std::vector<std::byte> Bytes(const std::u16string& text) {
  const auto* first = reinterpret_cast<const std::byte*>(text.data());
  return {first, first + text.size() * sizeof(char16_t)};
}

// Reverses Bytes. The unit count is the byte count divided by two, so an odd trailing byte is
// dropped: five bytes give two units.
std::u16string Text(const std::vector<std::byte>& bytes) {
  std::u16string text(bytes.size() / sizeof(char16_t), u'\0');
  std::copy_n(bytes.begin(), text.size() * sizeof(char16_t), reinterpret_cast<std::byte*>(text.data()));
  return text;
}

}  // namespace

// The handle comes from the new size, so the first window gets handle 1 and 0 stays free to mean
// none. Pushing the window last on its siblings puts it at the bottom of their Z order. A nonzero
// parent must already exist, or At throws.
WindowHandle FakeDesktop::AddWindow(std::u16string title, std::u16string className,
                                    std::uint32_t process, WindowHandle parent) {
  Window added;
  added.title = std::move(title);
  added.className = std::move(className);
  added.process = process;
  added.parent = parent;
  windows_.push_back(std::move(added));
  const WindowHandle window = windows_.size();
  Siblings(window).push_back(window);
  return window;
}

// Also reaches destroyed windows; a handle outside the vector makes vector::at throw
// std::out_of_range.
FakeDesktop::Window& FakeDesktop::At(WindowHandle window) { return windows_.at(window - 1); }

// Destroys children first and iterates a copy, because each child's Destroy erases it from this
// window's children list. The slot stays in windows_ marked dead, and AddWindow always appends, so
// a handle is never reused.
void FakeDesktop::Destroy(WindowHandle window) {
  for (const WindowHandle child : std::vector(At(window).children)) Destroy(child);
  std::erase(Siblings(window), window);
  At(window).alive = false;
}

// Gives the top-level list for parent 0, else the parent's children list.
std::vector<WindowHandle>& FakeDesktop::Siblings(WindowHandle window) {
  const WindowHandle parent = At(window).parent;
  return parent == 0 ? topLevel_ : At(parent).children;
}

// Checks the bounds before indexing, so stale or made-up handles read as dead instead of throwing.
bool FakeDesktop::Alive(WindowHandle window) const {
  return window >= 1 && window <= windows_.size() && windows_[window - 1].alive;
}

// Walks a copy so a visitor may add or destroy windows during the walk; a visitor returning false
// stops it.
void FakeDesktop::EnumTopLevelWindows(const std::function<bool(WindowHandle)>& visit) {
  for (const WindowHandle window : std::vector(topLevel_)) {
    if (!visit(window)) return;
  }
}

std::u16string FakeDesktop::WindowTitle(WindowHandle window) {
  return Alive(window) ? Truncated(At(window).title, kWindowTextBufferUnits) : u"";
}

std::u16string FakeDesktop::WindowClass(WindowHandle window) {
  return Alive(window) ? Truncated(At(window).className, kWindowTextBufferUnits) : u"";
}

std::uint32_t FakeDesktop::WindowProcess(WindowHandle window) {
  return Alive(window) ? At(window).process : 0;
}

WindowHandle FakeDesktop::FirstChild(WindowHandle window) {
  if (!Alive(window) || At(window).children.empty()) return 0;
  return At(window).children.front();
}

WindowHandle FakeDesktop::NextSibling(WindowHandle window) {
  if (!Alive(window)) return 0;
  const auto& siblings = Siblings(window);
  // A live window is always in its siblings list, so find never returns end and the + 1 stays in
  // range.
  const auto next = std::find(siblings.begin(), siblings.end(), window) + 1;
  return next == siblings.end() ? 0 : *next;
}

// Compares the full title, not the truncated one, and returns the first match in Z order; parent 0
// searches the top-level windows.
WindowHandle FakeDesktop::ChildByName(WindowHandle parent, std::u16string_view name) {
  if (parent != 0 && !Alive(parent)) return 0;
  const auto& candidates = parent == 0 ? topLevel_ : At(parent).children;
  const auto found = std::find_if(candidates.begin(), candidates.end(),
                                  [&](WindowHandle w) { return At(w).title == name; });
  return found == candidates.end() ? 0 : *found;
}

bool FakeDesktop::IsWindow(WindowHandle window) { return Alive(window); }

bool FakeDesktop::CollatesEqual(std::u16string_view a, std::u16string_view b) {
  return collation ? collation(a, b) : a == b;
}

// Reports the full title length, not the truncated length that WindowTitle returns.
std::intptr_t FakeDesktop::SendGetTextLength(WindowHandle window) {
  return Alive(window) ? static_cast<std::intptr_t>(At(window).title.size()) : 0;
}

std::u16string FakeDesktop::SendGetText(WindowHandle window, std::size_t bufferUnits) {
  return Alive(window) ? Truncated(At(window).title, bufferUnits) : u"";
}

// Messages to dead windows are neither recorded nor delivered. A delivered message is recorded
// before the window's handler runs.
void FakeDesktop::SendChar(WindowHandle window, char16_t unit) {
  if (!Alive(window)) return;
  sentChars.emplace_back(window, unit);
  if (At(window).onChar) At(window).onChar(unit);
}

bool FakeDesktop::IsMinimized(WindowHandle window) { return Alive(window) && At(window).minimized; }

// Logs the call even for a dead window, so events shows every attempt.
void FakeDesktop::Restore(WindowHandle window) {
  events.push_back("restore");
  if (Alive(window)) At(window).minimized = false;
}

// Stores the handle as given, without checking that it is alive.
void FakeDesktop::BringToForeground(WindowHandle window) {
  events.push_back("foreground");
  foreground = window;
}

std::u16string FakeDesktop::ClipboardText() {
  // Throws before returning anything, as when another program holds the clipboard open.
  if (clipboardUnreadable) throw std::runtime_error("Cannot open clipboard");
  return clipboard;
}

// A write replaces the whole clipboard, dropping the other formats, and bumps the sequence so a
// reader can tell that it changed.
void FakeDesktop::SetClipboardText(std::u16string_view text) {
  clipboard = text;
  clipboardFormats.clear();
  ++clipboardSequence;
}

ClipboardContents FakeDesktop::SaveClipboard() {
  // The text always comes first under format 13, even when it is empty, followed by the other
  // formats in their stored order.
  ClipboardContents contents{{kUnicodeTextFormat, Bytes(clipboard)}};
  contents.insert(contents.end(), clipboardFormats.begin(), clipboardFormats.end());
  return contents;
}

// Starts from empty, so formats absent from contents do not survive. The text entry fills
// clipboard and every other entry goes to clipboardFormats in order. A restore also counts as a
// change to the sequence.
void FakeDesktop::RestoreClipboard(const ClipboardContents& contents) {
  clipboard.clear();
  clipboardFormats.clear();
  for (const ClipboardFormat& saved : contents) {
    if (saved.format == kUnicodeTextFormat) {
      clipboard = Text(saved.data);
    } else {
      clipboardFormats.push_back(saved);
    }
  }
  ++clipboardSequence;
}

std::uint32_t FakeDesktop::ClipboardSequence() { return clipboardSequence; }

bool FakeDesktop::IsEscapeDown() { return escapeDown && escapeDown(); }

// Due actions are moved out before any of them runs, so an action that calls Schedule never
// touches scheduled_ mid-erase. An action scheduled at 130 runs in the first Sleep that carries
// the clock to 130 or beyond.
void FakeDesktop::Sleep(int milliseconds) {
  clockMs += milliseconds;
  events.push_back("sleep " + std::to_string(milliseconds));
  std::vector<std::function<void()>> due;
  std::erase_if(scheduled_, [&](auto& entry) {
    if (entry.first > clockMs) return false;
    due.push_back(std::move(entry.second));
    return true;
  });
  for (const auto& action : due) action();
  if (afterSleep) afterSleep();
}

// Entries stay unsorted; each Sleep scans all of them.
void FakeDesktop::Schedule(std::int64_t atMs, std::function<void()> action) {
  scheduled_.emplace_back(atMs, std::move(action));
}

// Counts the pump and runs onPump, where a test can set quitRequested.
void FakeDesktop::PumpMessages() {
  ++pumps;
  if (onPump) onPump();
}
