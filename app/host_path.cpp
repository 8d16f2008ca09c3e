/*
 * Gives the host a typeable path: the path itself when it holds no blank, otherwise the blank-free
 * name AppFiles returns, otherwise a HostPathError quoting it.
 */
#include "app/host_path.h"

#include <optional>

namespace {

bool HasBlank(std::u16string_view text) { return text.find(u' ') != std::u16string_view::npos; }

std::string Utf8Text(const std::filesystem::path& path) {
  const std::u8string text = path.u8string();
  // Copies the char8_t units byte for byte so the path can join the message.
  return {text.begin(), text.end()};
}

}  // namespace

std::u16string HostTypedPath(AppFiles& files, const std::filesystem::path& file) {
  const std::u16string exact = file.u16string();
  if (!HasBlank(exact)) return exact;
  if (const std::optional<std::filesystem::path> other = files.BlankFreeName(file)) {
    // A name that comes back empty or still holds a blank counts as none.
    if (std::u16string typed = other->u16string(); !typed.empty() && !HasBlank(typed)) return typed;
  }
  throw HostPathError("The drawing \"" + Utf8Text(file) +
                      "\" cannot be inserted: its path holds a blank, which ends an entry in IJCAD, and the "
                      "system gives it no name without one");
}
