#pragma once
// One open iconv conversion between UTF-16 and a Windows code page, shared by
// the encoder and the decoder.

#include <iconv.h>

#include <bit>
#include <cstddef>
#include <stdexcept>
#include <string>

inline constexpr const char* kUtf16Native = std::endian::native == std::endian::little ? "UTF-16LE" : "UTF-16BE";
inline constexpr std::size_t kIconvFailed = static_cast<std::size_t>(-1);

// iconv's name of a Windows code page number.
inline std::string IconvName(unsigned codePage) {
  return codePage == 65001 ? "UTF-8" : "CP" + std::to_string(codePage);
}

enum class IconvDirection { ToCodePage, FromCodePage };

class IconvHandle {
 public:
  // Throws std::runtime_error for a code page this system does not know.
  IconvHandle(unsigned codePage, IconvDirection direction)
      : handle_(direction == IconvDirection::ToCodePage ? iconv_open(IconvName(codePage).c_str(), kUtf16Native)
                                                        : iconv_open(kUtf16Native, IconvName(codePage).c_str())) {
    if (handle_ == reinterpret_cast<iconv_t>(-1)) {
      throw std::runtime_error("Code page " + std::to_string(codePage) + " is not supported on this system");
    }
  }
  ~IconvHandle() { iconv_close(handle_); }
  IconvHandle(const IconvHandle&) = delete;
  IconvHandle& operator=(const IconvHandle&) = delete;

  iconv_t Get() const { return handle_; }

 private:
  iconv_t handle_;
};
