/*
 * The two counting-sort passes: Count tallies each key into starts_[k + 1], EndCounting turns the
 * tallies into group starts, and Place fills each group through its cursor.
 */
#include "engine/hatch/index_buckets.h"

IndexBuckets::IndexBuckets(std::size_t keyCount) : starts_(keyCount + 1, 0) {}

void IndexBuckets::Count(std::size_t first, std::size_t last) {
  for (std::size_t k = first; k < last; ++k) ++starts_[k + 1];
}

void IndexBuckets::EndCounting() {
  // A running sum: counts [0,2,1] become starts [0,2,3], so group 0 holds items 0 and 1 and group
  // 1 holds item 2.
  for (std::size_t k = 1; k < starts_.size(); ++k) starts_[k] += starts_[k - 1];
  cursor_.assign(starts_.begin(), starts_.end() - 1);
  items_.resize(starts_.back());
}

void IndexBuckets::Place(std::uint32_t item, std::size_t first, std::size_t last) {
  for (std::size_t k = first; k < last; ++k) items_[cursor_[k]++] = item;
}
