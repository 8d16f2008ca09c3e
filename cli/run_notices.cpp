/*
 * Prints the notices a run gathered, in a fixed order: cut lines, missing glyphs, cut contours,
 * then the region's lines. Keyed maps and a set give each line and character one notice, in
 * ascending order.
 */
#include "cli/run_notices.h"

#include "cli/print_text.h"
#include "engine/fields/utf16.h"
#include "engine/layout/text_layout.h"
#include "engine/outline/glyph_outline.h"

void RunNotices::ContourCut(char32_t code, std::optional<int> fittingDivisions) {
  // emplace keeps the first report for a code; a later one with another division count is dropped.
  cutGlyphs_.emplace(code, fittingDivisions);
}

void RunNotices::Print(std::FILE* out) const {
  const bool severalLines = cutLines_.size() > 1 || (cutLines_.size() == 1 && cutLines_.begin()->first > 1);
  for (const auto& [line, dropped] : cutLines_) {
    const std::string where = severalLines ? "line " + std::to_string(line) : "the text";
    PrintText(out, "sorvane: only the first %zu UTF-16 units of %s are lettered; left out: \"%s\"\n",
              kMaxLayoutUnits, where.c_str(), Utf16ToUtf8(dropped).c_str());
  }
  for (const char32_t code : missing_) {
    PrintText(out, "sorvane: the face has no glyph for \"%s\" (U+%04X); its missing-glyph box is drawn instead\n",
              CodePointToUtf8(code).c_str(), static_cast<unsigned>(code));
  }
  for (const auto& [code, fitting] : cutGlyphs_) {
    // With a fitting count of 4 the remedy reads "--div 4 keeps its contours below it".
    const std::string remedy = fitting ? "--div " + std::to_string(*fitting) + " keeps its contours below it"
                                       : "no --div keeps its contours below it";
    PrintText(out, "sorvane: a contour of \"%s\" (U+%04X) reached the %zu-point limit and ends there; %s\n",
              CodePointToUtf8(code).c_str(), static_cast<unsigned>(code), kContourPointLimit, remedy.c_str());
  }
  // Region lines name options by their command spelling from the option table.
  const auto commandName = [](LetteringOption option) { return std::string(RowOf(option).commandName); };
  for (const std::string& line : region_.Lines(commandName)) PrintText(out, "sorvane: %s\n", line.c_str());
}
