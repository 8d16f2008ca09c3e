/*
 * Escapes backslashes, line feeds and carriage returns so a text fits one settings line, and
 * reverses this, decoding only those three escapes.
 */
#include "app/line_break_escape.h"

bool HasLineBreak(std::u16string_view text) { return text.find_first_of(u"\r\n") != std::u16string_view::npos; }

std::u16string EscapeLineBreaks(std::u16string_view text) {
  std::u16string escaped;
  for (const char16_t unit : text) {
    switch (unit) {
      // The backslash is doubled, so a literal backslash before n in the text is not read back as
      // a line break.
      case u'\\': escaped += u"\\\\"; break;
      case u'\n': escaped += u"\\n"; break;
      case u'\r': escaped += u"\\r"; break;
      default: escaped += unit;
    }
  }
  return escaped;
}

std::u16string UnescapeLineBreaks(std::u16string_view text) {
  std::u16string plain;
  for (std::size_t i = 0; i < text.size(); ++i) {
    // At the end next is NUL, so a final backslash matches no escape and is kept.
    const char16_t next = i + 1 < text.size() ? text[i + 1] : u'\0';
    if (text[i] == u'\\' && (next == u'\\' || next == u'n' || next == u'r')) {
      plain += next == u'n' ? u'\n' : next == u'r' ? u'\r' : u'\\';
      ++i;
    } else {
      plain += text[i];
    }
  }
  return plain;
}
