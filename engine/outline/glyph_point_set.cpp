#include "engine/outline/glyph_point_set.h"

#include <utility>

namespace {

constexpr int kInitialBits = 6;

}  // namespace

GlyphPointSet::GlyphPointSet() : slots_(std::size_t{1} << kInitialBits), bits_(kInitialBits) {}

bool GlyphPointSet::Insert(GlyphPoint p) {
  std::size_t at = SlotOf(p);
  if (slots_[at].used) return false;
  // At most half full, so that probe runs stay short.
  if (2 * (size_ + 1) > slots_.size()) {
    Grow();
    at = SlotOf(p);
  }
  slots_[at] = {p, true};
  ++size_;
  return true;
}

bool GlyphPointSet::Contains(GlyphPoint p) const { return slots_[SlotOf(p)].used; }

// Linear probing from the hash's top bits (Fibonacci hashing spreads them).
std::size_t GlyphPointSet::SlotOf(GlyphPoint p) const {
  const std::size_t mask = slots_.size() - 1;
  std::size_t at = static_cast<std::size_t>((GlyphPointHash{}(p) * 0x9E3779B97F4A7C15ull) >> (64 - bits_));
  while (slots_[at].used && !(slots_[at].point == p)) at = (at + 1) & mask;
  return at;
}

void GlyphPointSet::Grow() {
  const std::vector<Slot> previous = std::exchange(slots_, std::vector<Slot>(2 * slots_.size()));
  ++bits_;
  for (const Slot& slot : previous) {
    if (slot.used) slots_[SlotOf(slot.point)] = slot;
  }
}
