#include "engine/drawing/layer_name.h"

#include <algorithm>
#include <string>

#include "engine/drawing/code_page.h"
#include "engine/fields/utf16.h"

namespace {

bool IsControl(char16_t unit) { return unit < 32 || unit == 127; }

std::string Escaped(char16_t control) {
  static constexpr char kHex[] = "0123456789ABCDEF";
  switch (control) {
    case u'\r': return "\\r";
    case u'\n': return "\\n";
    case u'\t': return "\\t";
    default: return {'\\', 'x', kHex[control >> 4], kHex[control & 15]};
  }
}

// The layer as UTF-8 with its control characters escaped, so that a message
// naming it stays one readable line.
std::string Shown(std::u16string_view layer) {
  std::string shown;
  while (!layer.empty()) {
    const std::size_t plain = std::ranges::find_if(layer, IsControl) - layer.begin();
    shown += Utf16ToUtf8(layer.substr(0, plain));
    if (plain < layer.size()) shown += Escaped(layer[plain]);
    layer.remove_prefix(std::min(plain + 1, layer.size()));
  }
  return shown;
}

[[noreturn]] void Refuse(std::u16string_view layer, const char* reason) {
  throw LayerNameError("layer \"" + Shown(layer) + "\" " + reason);
}

// The encoder writes '?' for a character it lacks, and '?' is never part of a
// double-byte character in the code pages a drawing uses, so a '?' more in the
// bytes than in the text is a character lost.
bool CodePageHoldsAll(std::u16string_view text, const CodePage& codePage) {
  const std::string bytes = codePage.Encode(text);
  return std::ranges::count(bytes, '?') == std::ranges::count(text, u'?');
}

}  // namespace

void CheckLayerName(std::u16string_view layer, const CodePage& codePage) {
  if (layer.empty()) Refuse(layer, "is empty");
  if (layer.size() > kMaxLayerNameUnits) Refuse(layer, "is longer than 255 characters");
  if (std::ranges::any_of(layer, IsControl)) Refuse(layer, "holds a control character");
  if (!CodePageHoldsAll(layer, codePage)) {
    Refuse(layer, ("holds a character code page " + std::to_string(codePage.Number()) + " cannot represent").c_str());
  }
}
