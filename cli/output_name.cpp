#include "cli/output_name.h"

#include <string_view>

#include "engine/utf16.h"

namespace {

constexpr std::size_t kMaxNameUnits = 64;

// Characters a file name must not hold on either platform: separators,
// controls and the reserved characters of Windows names.
bool Unsafe(char16_t c) {
  return c < 32 || c == 127 || std::u16string_view(u"/\\:*?\"<>|").find(c) != std::u16string_view::npos;
}

bool TrimmedAtEnds(char16_t c) { return c <= 32 || c == u'.' || c == u'\u3000'; }

}  // namespace

std::string DefaultOutputName(const std::u16string& text) {
  std::u16string name;
  for (char16_t c : text) name += Unsafe(c) ? u'_' : c;
  std::size_t first = 0, last = name.size();
  while (first < last && TrimmedAtEnds(name[first])) ++first;
  while (last > first && TrimmedAtEnds(name[last - 1])) --last;
  name = name.substr(first, last - first);
  if (name.size() > kMaxNameUnits) {
    std::size_t cut = kMaxNameUnits;
    if (name[cut - 1] >= 0xD800 && name[cut - 1] <= 0xDBFF) --cut;  // keep a surrogate pair whole
    name.resize(cut);
  }
  if (name.empty()) name = u"lettering";
  return Utf16ToUtf8(name) + ".dxf";
}
