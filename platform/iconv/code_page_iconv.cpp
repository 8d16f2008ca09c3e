// Code page conversion through iconv, for the systems that have it.

#include <iconv.h>

#include <bit>
#include <cerrno>
#include <stdexcept>
#include <system_error>

#include "dxf/code_page.h"

namespace {

constexpr const char* kUtf16Native = std::endian::native == std::endian::little ? "UTF-16LE" : "UTF-16BE";
constexpr std::size_t kFailed = static_cast<std::size_t>(-1);

// iconv's name of a Windows code page number.
std::string IconvName(unsigned codePage) {
  return codePage == 65001 ? "UTF-8" : "CP" + std::to_string(codePage);
}

class Converter {
 public:
  explicit Converter(unsigned codePage) : handle_(iconv_open(IconvName(codePage).c_str(), kUtf16Native)) {
    if (handle_ == reinterpret_cast<iconv_t>(-1)) {
      throw std::runtime_error("Code page " + std::to_string(codePage) + " is not supported on this system");
    }
  }
  ~Converter() { iconv_close(handle_); }
  Converter(const Converter&) = delete;
  Converter& operator=(const Converter&) = delete;

  std::string Encode(std::u16string_view text);

 private:
  void SkipUnconvertible(std::u16string_view& rest, std::string& out);
  iconv_t handle_;
};

// Converts in chunks; at an unconvertible character writes '?' and goes on
// after it. The final call with no input ends a stateful encoding's shift state.
std::string Converter::Encode(std::u16string_view text) {
  std::string out;
  std::u16string_view rest = text;
  bool flushed = false;
  while (!flushed) {
    const bool flushing = rest.empty();
    char chunk[256];
    char* target = chunk;
    std::size_t room = sizeof chunk;
    auto* source = const_cast<char*>(reinterpret_cast<const char*>(rest.data()));
    std::size_t sourceBytes = rest.size() * sizeof(char16_t);
    const std::size_t result = flushing ? iconv(handle_, nullptr, nullptr, &target, &room)
                                            : iconv(handle_, &source, &sourceBytes, &target, &room);
    const int error = errno;
    out.append(chunk, static_cast<std::size_t>(target - chunk));
    flushed = flushing && result != kFailed;
    rest.remove_prefix(rest.size() - sourceBytes / sizeof(char16_t));
    if (result != kFailed || error == E2BIG) continue;
    if (error != EILSEQ && error != EINVAL) {
      throw std::system_error(error, std::generic_category(), "Code page conversion failed");
    }
    SkipUnconvertible(rest, out);
  }
  return out;
}

// One character: a surrogate pair counts as one, a lone surrogate as one.
void Converter::SkipUnconvertible(std::u16string_view& rest, std::string& out) {
  const bool pair = rest.size() >= 2 && rest[0] >= 0xD800 && rest[0] <= 0xDBFF && rest[1] >= 0xDC00 &&
                    rest[1] <= 0xDFFF;
  rest.remove_prefix(pair ? 2 : 1);
  out += '?';
}

}  // namespace

std::string EncodeToCodePage(std::u16string_view text, unsigned codePage) {
  return Converter(codePage).Encode(text);
}
