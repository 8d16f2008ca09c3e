/*
 * Parses a template into pieces once: literal text, a column placeholder, or the serial {n} with
 * an optional zero-padded width. BindColumns must run before Fill. It resolves each column piece
 * to a header index, by name first and then by position. Fill then joins the pieces for one row's
 * fields and serial. Doubled braces stand for braces, and any unpaired brace throws.
 */
#include "batch/plate_template.h"

#include "batch/batch_error.h"
#include "engine/fields/utf16.h"

namespace {

constexpr int kMaxSerialWidth = 20;

bool IsDigit(char16_t c) { return c >= u'0' && c <= u'9'; }

std::string Quoted(std::u16string_view placeholder) { return "'{" + Utf16ToUtf8(placeholder) + "}'"; }

// "03" as 3: one to two digits after the zero of {n:0W}.
int SerialWidth(std::u16string_view inside) {
  const std::u16string_view width = inside.substr(2);
  // "n:04" gives 4 and "n:012" gives 12. "n:4" lacks the zero, and "n:00" and "n:021" fall outside
  // 1 to 20, so all three throw.
  const bool valid = width.size() >= 2 && width.size() <= 3 && width[0] == u'0' && IsDigit(width[1]) &&
                     (width.size() == 2 || IsDigit(width[2]));
  const int digits = valid ? std::stoi(Utf16ToUtf8(width.substr(1))) : 0;
  if (digits < 1 || digits > kMaxSerialWidth) {
    throw BatchError("the template's " + Quoted(inside) + " needs a width of zeros and digits, as {n:04} (1 to " +
                     std::to_string(kMaxSerialWidth) + " digits)");
  }
  return digits;
}

// The column's position written as a whole number from 1, or 0.
std::size_t PositionOf(std::u16string_view name) {
  // Accepts up to six digits with no leading zero: "3" gives 3, while "03" and "x3" give 0.
  if (name.empty() || name.size() > 6 || name[0] == u'0') return 0;
  std::size_t position = 0;
  for (char16_t c : name) {
    if (!IsDigit(c)) return 0;
    position = position * 10 + static_cast<std::size_t>(c - u'0');
  }
  return position;
}

}  // namespace

PlateTemplate::PlateTemplate(std::u16string_view text) {
  std::u16string literal;
  for (std::size_t i = 0; i < text.size(); ++i) {
    const char16_t c = text[i];
    const bool doubled = i + 1 < text.size() && text[i + 1] == c;
    if ((c == u'{' || c == u'}') && doubled) {
      literal += c;
      ++i;
    } else if (c == u'}') {
      throw BatchError("the template's '}' at character " + std::to_string(i + 1) +
                       " closes no placeholder (write }} for a brace)");
    } else if (c == u'{') {
      // The placeholder ends at the next brace, which must be a closing one, so "{a{b}" throws at
      // its first brace.
      const std::size_t close = text.find_first_of(u"{}", i + 1);
      if (close == std::u16string_view::npos || text[close] != u'}') {
        throw BatchError("the template's '{' at character " + std::to_string(i + 1) +
                         " is not closed (write {{ for a brace)");
      }
      if (!literal.empty()) pieces_.push_back({PieceKind::kLiteral, std::move(literal)});
      literal.clear();
      AddPlaceholder(text.substr(i + 1, close - i - 1));
      i = close;
    } else {
      literal += c;
    }
  }
  if (!literal.empty()) pieces_.push_back({PieceKind::kLiteral, std::move(literal)});
}

void PlateTemplate::AddPlaceholder(std::u16string_view inside) {
  if (inside.empty()) throw BatchError("the template holds an empty placeholder '{}' (write {{}} for braces)");
  if (inside == u"n") {
    pieces_.push_back({PieceKind::kSerial, {}, 0, 0});
  } else if (inside.starts_with(u"n:")) {
    pieces_.push_back({PieceKind::kSerial, {}, 0, SerialWidth(inside)});
  } else {
    pieces_.push_back({PieceKind::kColumn, std::u16string(inside)});
  }
}

void PlateTemplate::BindColumns(std::span<const std::u16string> header) {
  for (Piece& piece : pieces_) {
    if (piece.kind != PieceKind::kColumn) continue;
    // An exact name wins first, and the first of two equal names is taken. Only a name that
    // matches none is read as a position, so a column named "2" beats the second column.
    std::size_t column = 0;
    while (column < header.size() && header[column] != piece.text) ++column;
    if (column == header.size()) {
      const std::size_t position = PositionOf(piece.text);
      if (position == 0 || position > header.size()) {
        throw BatchError("the template's " + Quoted(piece.text) + " names no column of the header (" +
                         std::to_string(header.size()) + " columns)");
      }
      column = position - 1;
    }
    piece.column = column;
  }
}

bool PlateTemplate::UsesColumns() const {
  for (const Piece& piece : pieces_) {
    if (piece.kind == PieceKind::kColumn) return true;
  }
  return false;
}

std::u16string PlateTemplate::Fill(std::span<const std::u16string> fields, std::int64_t serial) const {
  std::u16string text;
  for (const Piece& piece : pieces_) {
    switch (piece.kind) {
      case PieceKind::kLiteral:
        text += piece.text;
        break;
      case PieceKind::kColumn:
        // BindColumns keeps the index within the header, and a CsvTable row has at least as many
        // fields as the header.
        text += fields[piece.column];
        break;
      case PieceKind::kSerial:
        text += SerialText(serial, piece.width);
        break;
    }
  }
  return text;
}

std::u16string SerialText(std::int64_t serial, int width) {
  // The magnitude goes through uint64, which holds it even for the most negative int64.
  const std::string digits = std::to_string(serial < 0 ? -static_cast<std::uint64_t>(serial) : serial);
  std::u16string text = serial < 0 ? u"-" : u"";
  // The width pads the digits, not the sign, and never truncates: serial -7 at width 3 gives
  // "-007", and 12345 at width 3 stays "12345".
  if (static_cast<int>(digits.size()) < width) text.append(static_cast<std::size_t>(width) - digits.size(), u'0');
  return text + Utf8ToUtf16(digits);
}
