#pragma once
// A set of glyph points compared exactly (0 equals -0), as the outline
// reader's duplicate test needs: open addressing in one flat table, so that a
// contour's points cost no allocation each.

#include <cstdint>
#include <vector>

#include "engine/outline/glyph_outline.h"

class GlyphPointSet {
 public:
  GlyphPointSet();

  // False when an equal point is already in the set.
  bool Insert(GlyphPoint p);
  bool Contains(GlyphPoint p) const;
  // Empties the set at once, keeping its table for the points that follow.
  void Clear();

 private:
  // A slot holds a point of the set while its round is the set's: clearing
  // starts a new round instead of emptying every slot.
  struct Slot {
    GlyphPoint point;
    std::uint32_t round = 0;
  };
  bool Used(const Slot& slot) const { return slot.round == round_; }

  std::size_t SlotOf(GlyphPoint p) const;  // the point's slot, or the free one where it would go
  void Grow();

  std::vector<Slot> slots_;
  int bits_;
  std::size_t size_ = 0;
  std::uint32_t round_ = 1;
};
