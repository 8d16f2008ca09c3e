#pragma once
// What the region left out of a run's drawing, kept until the run has drawn
// and then told, by the command on stderr and by the window in a message
// box, as the same lines: each character an inward offset thinned or
// removed, and the pieces of the offset lettering or of a ring too small to
// cut.

#include <cstddef>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "engine/region/lettering_region.h"
#include "run/option_catalogue.h"

class RegionReport final : public RegionNotices {
 public:
  void GlyphThinned(char32_t code, const GlyphLoss& loss) override;
  void PiecesLeftOut(RegionDistance from, long double distance, std::size_t count, long double smallest) override;

  // One line per notice, UTF-8 without a line end, naming the option as
  // `nameOf` spells it.
  std::vector<std::string> Lines(const std::function<std::string(LetteringOption)>& nameOf) const;

 private:
  struct LeftOut {
    RegionDistance from;
    long double distance;
    std::size_t count;
    long double smallest;
  };
  std::map<char32_t, GlyphLoss> losses_;  // in code order, the largest of each character's
  std::vector<LeftOut> leftOut_;
};
