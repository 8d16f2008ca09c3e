#include "engine/outline/glyph_point_set.h"

#include <algorithm>
#include <utility>

namespace {

constexpr int kInitialBits = 6;

}  // namespace

GlyphPointSet::GlyphPointSet() : slots_(std::size_t{1} << kInitialBits), bits_(kInitialBits) {}

bool GlyphPointSet::Insert(GlyphPoint p) {
  std::size_t at = SlotOf(p);
  if (Used(slots_[at])) return false;
  // At most half full, so that probe runs stay short.
  if (2 * (size_ + 1) > slots_.size()) {
    Grow();
    at = SlotOf(p);
  }
  slots_[at] = {p, round_};
  ++size_;
  return true;
}

bool GlyphPointSet::Contains(GlyphPoint p) const { return Used(slots_[SlotOf(p)]); }

void GlyphPointSet::Clear() {
  size_ = 0;
  if (++round_ != 0) return;
  // The rounds ran full circle: slots of long ago could look used again.
  std::ranges::fill(slots_, Slot{});
  round_ = 1;
}

// Linear probing from the hash's top bits (Fibonacci hashing spreads them).
std::size_t GlyphPointSet::SlotOf(GlyphPoint p) const {
  const std::size_t mask = slots_.size() - 1;
  std::size_t at = static_cast<std::size_t>((GlyphPointHash{}(p) * 0x9E3779B97F4A7C15ull) >> (64 - bits_));
  while (Used(slots_[at]) && !(slots_[at].point == p)) at = (at + 1) & mask;
  return at;
}

void GlyphPointSet::Grow() {
  const std::vector<Slot> previous = std::exchange(slots_, std::vector<Slot>(2 * slots_.size()));
  ++bits_;
  for (const Slot& slot : previous) {
    if (Used(slot)) slots_[SlotOf(slot.point)] = slot;
  }
}
