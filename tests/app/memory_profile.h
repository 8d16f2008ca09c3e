#pragma once
// Settings in memory: what was stored, in the order written, and a key whose
// write fails as a read-only file would.

#include <map>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "run/profile.h"
#include "dxf/file_error.h"

class MemoryProfile final : public Profile {
 public:
  std::map<std::u16string, std::u16string> values;  // by key; one section
  std::vector<std::u16string> writtenKeys;
  std::optional<std::u16string> failingKey;

 protected:
  std::u16string ReadValue(std::u16string_view, std::u16string_view key, std::u16string_view fallback) override {
    const auto found = values.find(std::u16string(key));
    return found == values.end() ? std::u16string(fallback) : found->second;
  }
  void WriteValue(std::u16string_view, std::u16string_view key, std::u16string_view value) override {
    if (failingKey == key) throw FileError("Cannot create file \"Sorvane.ini\": Read-only file system");
    writtenKeys.emplace_back(key);
    values[std::u16string(key)] = value;
  }
};
