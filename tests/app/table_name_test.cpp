/*
 * Checks which table names IsPlainTableName accepts. A name passes if it has 1 to 255 characters,
 * and non-ASCII letters, '-', '_' and '$' are allowed. It fails if it is empty or longer, or if it
 * holds a blank, quote, parenthesis, backslash, control character, DEL, semicolon or asterisk.
 */
#include "app/table_name.h"

#include <gtest/gtest.h>

#include <string>

namespace {

struct NameCase {
  const char* label;
  std::u16string name;
  bool plain;
};

std::ostream& operator<<(std::ostream& out, const NameCase& c) { return out << c.label; }

class TableNames : public testing::TestWithParam<NameCase> {};

TEST_P(TableNames, OnlyPlainNamesAreTypedBack) { EXPECT_EQ(IsPlainTableName(GetParam().name), GetParam().plain); }

// The Longest and TooLong cases fix the limit exactly at 255, and Asterisk rejects a name such as
// "*U2".
INSTANTIATE_TEST_SUITE_P(
    Names, TableNames,
    testing::Values(NameCase{"Ascii", u"Standard", true}, NameCase{"Japanese", u"図面用-2_$", true},
                    NameCase{"Longest", std::u16string(255, u'a'), true},
                    NameCase{"TooLong", std::u16string(256, u'a'), false}, NameCase{"Empty", u"", false},
                    NameCase{"Blank", u"My Style", false}, NameCase{"Quote", u"a\"b", false},
                    NameCase{"OpeningParenthesis", u"a(b", false}, NameCase{"ClosingParenthesis", u"a)b", false},
                    NameCase{"Backslash", u"a\\b", false}, NameCase{"ControlCharacter", u"a\rb", false},
                    NameCase{"Delete", u"a\x7f", false}, NameCase{"Semicolon", u"a;b", false},
                    NameCase{"Asterisk", u"*U2", false}),
    [](const auto& info) { return std::string(info.param.label); });

}  // namespace
