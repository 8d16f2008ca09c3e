#include "cli/output_name.h"

#include <string_view>

#include "engine/fields/utf16.h"

namespace {

constexpr std::size_t kMaxNameUnits = 64;

// Characters a file name must not hold on either platform: separators,
// controls and the reserved characters of Windows names.
bool Unsafe(char16_t c) {
  return c < 32 || c == 127 || std::u16string_view(u"/\\:*?\"<>|").find(c) != std::u16string_view::npos;
}

bool TrimmedAtEnds(char16_t c) { return c <= 32 || c == u'.' || c == u'\u3000'; }

// Windows opens a device, not a file, for these names whatever the extension.
bool IsDeviceName(std::u16string name) {
  for (char16_t& c : name) {
    if (c >= u'a' && c <= u'z') c = static_cast<char16_t>(c - u'a' + u'A');
  }
  if (name == u"CON" || name == u"PRN" || name == u"AUX" || name == u"NUL") return true;
  return name.size() == 4 && (name.starts_with(u"COM") || name.starts_with(u"LPT")) && name[3] >= u'1' &&
         name[3] <= u'9';
}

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
  if (IsDeviceName(name)) name = u"_" + name;
  return Utf16ToUtf8(name) + ".dxf";
}
