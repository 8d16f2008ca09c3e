#pragma once
// Item numbers grouped by a small key (a scan-line number), each group in the
// order the items were placed: a counting sort in two passes. Count every
// item's keys, call EndCounting, then Place the items with the same keys.

#include <cstdint>
#include <span>
#include <vector>

class IndexBuckets {
 public:
  explicit IndexBuckets(std::size_t keyCount);

  // One item under every key in [first, last).
  void Count(std::size_t first, std::size_t last);
  void EndCounting();
  void Place(std::uint32_t item, std::size_t first, std::size_t last);

  std::span<const std::uint32_t> operator[](std::size_t key) const {
    return std::span<const std::uint32_t>(items_).subspan(starts_[key], starts_[key + 1] - starts_[key]);
  }
  // Items placed under all keys together.
  std::size_t TotalSize() const { return items_.size(); }

 private:
  std::vector<std::size_t> starts_;  // group k is items_[starts_[k], starts_[k + 1])
  std::vector<std::size_t> cursor_;  // next free slot of each group while placing
  std::vector<std::uint32_t> items_;
};
