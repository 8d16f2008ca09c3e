#include "cli/run_notices.h"

#include "cli/print_text.h"
#include "engine/glyph_outline.h"
#include "engine/text_layout.h"
#include "engine/utf16.h"

namespace {

std::string CharacterText(char32_t code) {
  std::u16string units;
  if (code > 0xFFFF) {
    units += static_cast<char16_t>(0xD800 + ((code - 0x10000) >> 10));
    units += static_cast<char16_t>(0xDC00 + ((code - 0x10000) & 0x3FF));
  } else {
    units += static_cast<char16_t>(code);
  }
  return Utf16ToUtf8(units);
}

}  // namespace

void RunNotices::ContourCut(char32_t code, std::optional<int> fittingDivisions) {
  cutGlyphs_.emplace(code, fittingDivisions);
}

void RunNotices::Print(std::FILE* out) const {
  if (!dropped_.empty()) {
    PrintText(out, "sorvane: only the first %zu UTF-16 units of the text are lettered; left out: \"%s\"\n",
              kMaxLayoutUnits, Utf16ToUtf8(dropped_).c_str());
  }
  for (const auto& [code, fitting] : cutGlyphs_) {
    const std::string remedy = fitting ? "--div " + std::to_string(*fitting) + " keeps its contours below it"
                                       : "no --div keeps its contours below it";
    PrintText(out, "sorvane: a contour of \"%s\" (U+%04X) reached the %zu-point limit and ends there; %s\n",
              CharacterText(code).c_str(), static_cast<unsigned>(code), kContourPointLimit, remedy.c_str());
  }
  for (const auto& [code, vanished] : thinned_) {
    std::fprintf(out, "sorvane: the offset %s \"%s\" (U+%04X): its strokes are thinner than twice the offset\n",
                 vanished ? "removes all of" : "removes parts of", CharacterText(code).c_str(),
                 static_cast<unsigned>(code));
  }
}
