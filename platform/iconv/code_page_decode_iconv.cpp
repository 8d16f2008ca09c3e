// Decoding from a code page through iconv, for the systems that have it.

#include <iconv.h>

#include <bit>
#include <cerrno>
#include <stdexcept>
#include <system_error>

#include "dxf/code_page.h"

namespace {

constexpr const char* kUtf16Native = std::endian::native == std::endian::little ? "UTF-16LE" : "UTF-16BE";
constexpr std::size_t kFailed = static_cast<std::size_t>(-1);
constexpr char16_t kReplacement = 0xFFFD;

std::string IconvName(unsigned codePage) {
  return codePage == 65001 ? "UTF-8" : "CP" + std::to_string(codePage);
}

class Decoder {
 public:
  explicit Decoder(unsigned codePage) : handle_(iconv_open(kUtf16Native, IconvName(codePage).c_str())) {
    if (handle_ == reinterpret_cast<iconv_t>(-1)) {
      throw std::runtime_error("Code page " + std::to_string(codePage) + " is not supported on this system");
    }
  }
  ~Decoder() { iconv_close(handle_); }
  Decoder(const Decoder&) = delete;
  Decoder& operator=(const Decoder&) = delete;

  std::u16string Decode(std::string_view bytes);

 private:
  iconv_t handle_;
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
    const std::size_t result = iconv(handle_, &source, &sourceBytes, &target, &room);
    const int error = errno;
    out.append(chunk, static_cast<std::size_t>(target - reinterpret_cast<char*>(chunk)) / sizeof(char16_t));
    rest.remove_prefix(rest.size() - sourceBytes);
    if (result != kFailed || error == E2BIG) continue;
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
