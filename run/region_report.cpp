/*
 * Collects the region's notices during a run and turns them into report lines afterwards.
 * GlyphThinned keeps one loss per character, and PiecesLeftOut appends each notice in arrival
 * order. Lines then writes the glyph losses in character-code order, followed by the left-out
 * pieces, naming each option through the caller's function.
 */
#include "run/region_report.h"

#include <cmath>
#include <cstdio>

#include "engine/fields/utf16.h"

namespace {

std::string Number(long double v) {
  char text[64];
  std::snprintf(text, sizeof text, "%Lg", v);
  return text;
}

std::string Character(char32_t code) {
  char unicode[16];
  std::snprintf(unicode, sizeof unicode, "U+%04X", static_cast<unsigned>(code));
  return "\"" + CodePointToUtf8(code) + "\" (" + unicode + ")";
}

std::string Removed(const GlyphLoss& loss) {
  if (loss.vanished) return "removes all of ";
  // A loss that rounds to 0% still shows as 1%; for example, an area share of 0.004 reports 1%,
  // and 0.126 reports 13%.
  const long double percent = std::max(1.0L, std::round(100 * loss.areaShare));
  const std::string parts = loss.partsRemoved == 1 ? "1 part" : std::to_string(loss.partsRemoved) + " parts";
  return "removes " + parts + " (" + Number(percent) + "% of the area) of ";
}

LetteringOption OptionOf(RegionDistance from) {
  // Any distance other than the offset is reported under the borders option.
  return from == RegionDistance::kOffset ? LetteringOption::kOffset : LetteringOption::kBorders;
}

}  // namespace

void RegionReport::GlyphThinned(char32_t code, const GlyphLoss& loss) {
  GlyphLoss& kept = losses_[code];
  // A vanished loss replaces whatever is kept, while a partial loss replaces it only when its
  // share is at least as large and the kept loss has not vanished.
  if (loss.vanished || (!kept.vanished && loss.areaShare >= kept.areaShare)) kept = loss;
}

void RegionReport::PiecesLeftOut(RegionDistance from, long double distance, std::size_t count, long double smallest) {
  leftOut_.push_back({from, distance, count, smallest});
}

std::vector<std::string> RegionReport::Lines(const std::function<std::string(LetteringOption)>& nameOf) const {
  std::vector<std::string> lines;
  const std::string offset = nameOf(LetteringOption::kOffset);
  for (const auto& [code, loss] : losses_) {
    lines.push_back(offset + " " + Removed(loss) + Character(code) + ": its strokes there are thinner than twice " +
                    "the offset");
  }
  for (const LeftOut& l : leftOut_) {
    lines.push_back(nameOf(OptionOf(l.from)) + " " + Number(l.distance) + " leaves out " + std::to_string(l.count) +
                    (l.count == 1 ? " piece" : " pieces") + " smaller than " + Number(l.smallest) + " across");
  }
  return lines;
}
