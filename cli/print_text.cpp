/*
 * Formats printf-style text into a string sized by a measuring pass, then writes it with
 * WriteText.
 */
#include "cli/print_text.h"

#include <cstdarg>
#include <string>

#include "cli/platform.h"

void PrintText(std::FILE* stream, const char* format, ...) {
  std::va_list arguments;
  va_start(arguments, format);
  std::va_list measuring;
  // The measuring pass needs its own copy of the list; a negative size gives empty text.
  va_copy(measuring, arguments);
  const int size = std::vsnprintf(nullptr, 0, format, measuring);
  va_end(measuring);
  std::string text(size > 0 ? static_cast<std::size_t>(size) : 0, '\0');
  if (size > 0) std::vsnprintf(text.data(), text.size() + 1, format, arguments);
  va_end(arguments);
  WriteText(stream, text);
}
