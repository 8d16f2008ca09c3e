/*
 * Tests FirstNonShiftJis, which scans bytes as Shift_JIS characters and returns the index of the
 * first byte that starts no character, or npos when all do.
 */
#include <gtest/gtest.h>

#include <string>

#include "batch/shift_jis_bytes.h"

namespace {

struct BytesCase {
  const char* label;
  std::string bytes;
  std::size_t firstBad;
};

std::ostream& operator<<(std::ostream& out, const BytesCase& c) { return out << c.label; }

class ShiftJisBytes : public testing::TestWithParam<BytesCase> {};

TEST_P(ShiftJisBytes, FindTheFirstByteThatStartsNoCharacter) {
  EXPECT_EQ(FirstNonShiftJis(GetParam().bytes), GetParam().firstBad);
}

// The result when every byte belongs to a character, the empty string included.
constexpr std::size_t kNone = std::string::npos;

// A lead byte needs a valid trail after it: a trail of 0x30 or 0x7F, or no byte at all, puts the
// fault at the lead. The single bytes 0x80, 0xA0 and 0xFD start nothing. In the last case the
// first two bytes read as a pair, leaving a lead at index 2 with no trail.
INSTANTIATE_TEST_SUITE_P(
    Bytes, ShiftJisBytes,
    testing::Values(BytesCase{"Empty", "", kNone},
                    BytesCase{"Ascii", "No.1, \"A\"", kNone},
                    BytesCase{"KanjiPairs", "\x8e\x52\x93\x63\x81\x40", kNone},
                    BytesCase{"HalfWidthKatakana", "\xb1\xb2\xdf", kNone},
                    // 表 and ソ: a trail byte of 0x5C, the backslash's.
                    BytesCase{"BackslashTrail", "\x95\x5c\x83\x5c", kNone},
                    BytesCase{"HighestPair", "\xfc\xfc", kNone},
                    BytesCase{"LeadAtTheEnd", "ab\x81", 2},
                    BytesCase{"LeadBeforeAscii", "\x81\x30", 0},
                    BytesCase{"LeadBeforeDelete", "x\x82\x7f", 1},
                    BytesCase{"UndefinedSingle80", "\x8e\x52\x80", 2},
                    BytesCase{"UndefinedSingleA0", "\xa0", 0},
                    BytesCase{"UndefinedSingleFD", "a\xfd", 1},
                    // UTF-8's あ reads as a pair, then a lead cut off.
                    BytesCase{"Utf8Hiragana", "\xe3\x81\x82", 2}),
    [](const auto& info) { return std::string(info.param.label); });

}  // namespace
