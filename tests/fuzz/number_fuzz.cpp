// Feeds arbitrary text (UTF-8, invalid sequences read as U+FFFD) to the
// number readers: the plain number reader and the number fields on it.

#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "engine/fields/plain_number.h"
#include "engine/fields/errors.h"
#include "engine/fields/number_field.h"
#include "engine/fields/utf16.h"

namespace {

// A number that is read is finite; one out of range is refused.
void ReadPlain(std::u16string_view text) {
  long double value = 0;
  if (ReadPlainNumber(text, value) && !std::isfinite(value)) std::abort();
}

void ReadFields(std::u16string_view text) {
  try {
    ParseFloatField(text);
  } catch (const ConversionError&) {
  }
  try {
    ParseIntegerField(text);
  } catch (const ConversionError&) {
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::u16string text = Utf8ToUtf16({reinterpret_cast<const char*>(data), size});
  ReadPlain(text);
  ReadFields(text);
  return 0;
}
