/*
 * Checks a name's length and characters before it is typed back into the host.
 */
#include "app/table_name.h"

#include <algorithm>

namespace {

constexpr std::size_t kMaxTableNameUnits = 255;
constexpr std::u16string_view kRefused = u" \"()\\<>/:;?*|,=`";

bool IsRefused(char16_t unit) { return unit < 32 || unit == 127 || kRefused.find(unit) != std::u16string_view::npos; }

}  // namespace

bool IsPlainTableName(std::u16string_view name) {
  // The length is counted in UTF-16 units, so each half of a surrogate pair counts.
  return !name.empty() && name.size() <= kMaxTableNameUnits && std::ranges::none_of(name, IsRefused);
}
