// Code page conversion through iconv, for the systems that have it.

#include <cerrno>
#include <system_error>

#include "platform/code_page_conversion.h"
#include "platform/iconv/iconv_handle.h"

namespace {

class Converter {
 public:
  explicit Converter(unsigned codePage) : handle_(codePage, IconvDirection::ToCodePage) {}

  std::string Encode(std::u16string_view text);

 private:
  void SkipUnconvertible(std::u16string_view& rest, std::string& out);
  IconvHandle handle_;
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
    const std::size_t result = flushing ? iconv(handle_.Get(), nullptr, nullptr, &target, &room)
                                            : iconv(handle_.Get(), &source, &sourceBytes, &target, &room);
    const int error = errno;
    out.append(chunk, static_cast<std::size_t>(target - chunk));
    flushed = flushing && result != kIconvFailed;
    rest.remove_prefix(rest.size() - sourceBytes / sizeof(char16_t));
    if (result != kIconvFailed || error == E2BIG) continue;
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
