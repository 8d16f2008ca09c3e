// Decoding from a code page through iconv, for the systems that have it.

#include <cerrno>
#include <system_error>

#include "platform/code_page_conversion.h"
#include "platform/iconv/iconv_handle.h"

namespace {

constexpr char16_t kReplacement = 0xFFFD;

class Decoder {
 public:
  explicit Decoder(unsigned codePage) : handle_(codePage, IconvDirection::FromCodePage) {}

  std::u16string Decode(std::string_view bytes);

 private:
  IconvHandle handle_;
};

// Converts in chunks; an undefined byte becomes U+FFFD and decoding goes on
// after it, an incomplete sequence at the end becomes one U+FFFD.
std::u16string Decoder::Decode(std::string_view bytes) {
  std::u16string out;
  std::string_view rest = bytes;
  while (!rest.empty()) {
    char16_t chunk[256];
    auto* target = reinterpret_cast<char*>(chunk);
    std::size_t room = sizeof chunk;
    auto* source = const_cast<char*>(rest.data());
    std::size_t sourceBytes = rest.size();
    const std::size_t result = iconv(handle_.Get(), &source, &sourceBytes, &target, &room);
    const int error = errno;
    out.append(chunk, static_cast<std::size_t>(target - reinterpret_cast<char*>(chunk)) / sizeof(char16_t));
    rest.remove_prefix(rest.size() - sourceBytes);
    if (result != kIconvFailed || error == E2BIG) continue;
    if (error == EILSEQ) {
      out += kReplacement;
      rest.remove_prefix(1);
    } else if (error == EINVAL) {
      out += kReplacement;
      rest = {};
    } else {
      throw std::system_error(error, std::generic_category(), "Code page conversion failed");
    }
  }
  return out;
}

}  // namespace

std::u16string DecodeFromCodePage(std::string_view bytes, unsigned codePage) {
  return Decoder(codePage).Decode(bytes);
}
