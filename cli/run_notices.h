#pragma once
// The notices of a run, kept until the run has drawn and then told on stderr
// (a progress bar may be on that line meanwhile): each line the unit limit
// cut, each character the face lacks and each glyph whose contour reached
// the point limit, once each, and what the region left out.

#include <cstdio>
#include <map>
#include <optional>
#include <set>
#include <string>

#include "run/lettering_run.h"
#include "run/region_report.h"

class RunNotices final : public LayoutNotices {
 public:
  void TextCut(std::size_t line, std::u16string_view dropped) override { cutLines_.emplace(line, dropped); }
  void ContourCut(char32_t code, std::optional<int> fittingDivisions) override;
  void GlyphMissing(char32_t code) override { missing_.insert(code); }
  RegionNotices& Region() { return region_; }
  void Print(std::FILE* out) const;

 private:
  std::map<std::size_t, std::u16string> cutLines_;    // by line number
  std::map<char32_t, std::optional<int>> cutGlyphs_;  // in code order
  std::set<char32_t> missing_;                        // in code order
  RegionReport region_;
};
