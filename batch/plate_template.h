#pragma once
// A plate's text with placeholders: {COLUMN} takes that column of the row
// (named by the header, or {1}, {2} by position), {n} the plate's serial
// number, {n:04} the serial padded with zeros to 4 digits; {{ and }} are
// literal braces. A template without placeholders is an ordinary text.

#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

class PlateTemplate {
 public:
  // Throws BatchError for a brace left open, a } that closes nothing, an
  // empty placeholder or a serial's width that is not {n:0W}.
  explicit PlateTemplate(std::u16string_view text);

  // Ties every column placeholder to its column of the header, by name
  // first, then by position. Throws BatchError naming a placeholder the
  // header has no column for.
  void BindColumns(std::span<const std::u16string> header);
  bool UsesColumns() const;
  // The text for one plate: the row's fields (bound columns) and its serial.
  std::u16string Fill(std::span<const std::u16string> fields, std::int64_t serial) const;

 private:
  enum class PieceKind { kLiteral, kColumn, kSerial };
  struct Piece {
    PieceKind kind;
    std::u16string text;     // the literal, or the column's name as written
    std::size_t column = 0;  // from 0, once bound
    int width = 0;           // the serial's digits at least
  };
  void AddPlaceholder(std::u16string_view inside);

  std::vector<Piece> pieces_;
};

// The serial with at least `width` digits, zeros in front, the sign before them.
std::u16string SerialText(std::int64_t serial, int width);
