/*
 * Turns the dialog's kept option texts into the engine's LayoutOptions and RegionOptions when a
 * run starts. Each text goes through its engine reader inside ReadNamed, so a failure names its
 * option. Flags copy straight across. The border list is first split by BorderTexts, and each
 * distance is read on its own.
 */
#include "app/lettering_options.h"

#include <exception>
#include <string>
#include <vector>

#include "engine/errors.h"
#include "engine/utf16.h"
#include "hostlink/host_text.h"

namespace {

// Runs the engine's reader of an option's text; its error is raised again
// with the option's name in front.
template <typename Reader>
auto ReadNamed(std::u16string_view name, std::u16string_view text, Reader reader) {
  try {
    return reader(text);
  } catch (const std::exception& e) {
    // Any std::exception from the reader becomes a ConversionError whose message is the option's
    // name in UTF-8, a colon and the reader's message, for example "行間: " followed by it.
    throw ConversionError(Utf16ToUtf8(name) + ": " + e.what());
  }
}

// A comma, a blank, a tab or the full-width blank separates distances.
bool IsSeparator(char16_t unit) { return unit == u',' || unit == u' ' || unit == u'\t' || unit == u'　'; }

}  // namespace

std::vector<std::u16string> BorderTexts(std::u16string_view list) {
  std::vector<std::u16string> texts;
  std::u16string current;
  for (const char16_t unit : list) {
    if (!IsSeparator(unit)) {
      current += unit;
    } else if (!current.empty()) {
      texts.push_back(std::move(current));
      current.clear();
    }
  }
  // The last distance has no separator after it and is flushed here; an empty list, or one of
  // separators only, gives no texts.
  if (!current.empty()) texts.push_back(std::move(current));
  return texts;
}

LayoutOptions LayoutOptionsOf(const LetteringOptionTexts& texts) {
  LayoutOptions layout;
  layout.vertical = texts.vertical;
  layout.kerning = texts.kerning;
  layout.proportional = texts.proportional;
  layout.lineSpacing = ReadNamed(kLineSpacingName, texts.lineSpacing, ReadLineSpacing);
  layout.alignment = ReadNamed(kAlignmentName, texts.alignment, ReadLineAlignment);
  return layout;
}

// A blank offset is none. An offset makes the region merge the glyphs first, as the command's does.
RegionOptions RegionOptionsOf(const LetteringOptionTexts& texts) {
  RegionOptions region;
  if (!Trimmed(texts.offset).empty()) region.offset = ReadNamed(kOffsetName, texts.offset, ReadRegionDistance);
  // A read offset forces unite on even when the box is clear.
  region.unite = texts.unite || region.offset.has_value();
  region.join = ReadNamed(kJoinName, texts.join, ReadOffsetJoin);
  region.miterLimit = ReadNamed(kMiterLimitName, texts.miterLimit, ReadMiterLimit);
  // The distances are read in list order, so the error names 縁取り for the first that fails.
  for (const std::u16string& border : BorderTexts(texts.borders)) {
    region.borders.push_back(ReadNamed(kBordersName, border, ReadRegionDistance));
  }
  return region;
}
