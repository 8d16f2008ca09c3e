// A face renamed into a font file of its own: on real files, a TrueType font
// and a CFF face of a collection, and on hand-built name tables.

#include "platform/win32/renamed_face.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <optional>
#include <set>
#include <string>
#include <tuple>
#include <vector>

#include "tests/windows/sfnt_fixture.h"

namespace {

using sfnt_fixture::Bytes;
using sfnt_fixture::NameTable;
using sfnt_fixture::Put16;
using sfnt_fixture::SingleFont;

// Every character is ASCII, which Ascii relies on when it narrows each unit to one byte.
constexpr char16_t kNewFamily[] = u"Sorvane font file 7";

// The ids of the names a face is found by; every other name stays.
const std::set<std::uint32_t> kRenamedIds{1, 4, 16, 21};

// Reading through .value() throws on an out-of-range read, which fails the test rather than
// reading past the table.
std::uint32_t Read(sfnt::Bytes b, std::size_t at, std::size_t size) { return sfnt::Read(b, at, size).value(); }

struct Name {
  std::uint32_t platform, encoding, language, id;
  Bytes text;
  bool operator==(const Name&) const = default;
};

// The name table has its record count at byte 2 and storage offset at byte 4; 12-byte records
// start at byte 6, each with platform, encoding, language and name id, then length at +8 and
// offset from storage at +10; the second record starts at 18.
std::vector<Name> NamesOf(sfnt::Bytes table) {
  std::vector<Name> names;
  const std::uint32_t storage = Read(table, 4, 2);
  for (std::size_t i = 0; i < Read(table, 2, 2); ++i) {
    const std::size_t r = 6 + 12 * i;
    const sfnt::Bytes text = sfnt::Slice(table, storage + Read(table, r + 10, 2), Read(table, r + 8, 2));
    names.push_back({Read(table, r, 2), Read(table, r + 2, 2), Read(table, r + 4, 2), Read(table, r + 6, 2),
                     Bytes(text.begin(), text.end())});
  }
  return names;
}

Bytes Utf16Be(std::u16string_view text) {
  Bytes b;
  for (char16_t unit : text) Put16(b, unit);
  return b;
}

// Narrows each UTF-16 unit to one byte, right only for ASCII text such as kNewFamily.
Bytes Ascii(std::u16string_view text) { return Bytes(text.begin(), text.end()); }

// The names as the renamed face should hold them.
std::vector<Name> Renamed(std::vector<Name> names) {
  for (Name& name : names) {
    if (kRenamedIds.contains(name.id)) name.text = name.platform == 1 ? Ascii(kNewFamily) : Utf16Be(kNewFamily);
  }
  return names;
}

// Sums the bytes as big-endian 32-bit words, padding a last short word with zeros and wrapping mod
// 2^32: bytes 01 02 03 count as 0x01020300.
std::uint32_t WordSum(sfnt::Bytes b) {
  std::uint32_t sum = 0;
  for (std::size_t at = 0; at < b.size(); at += 4) {
    for (std::size_t i = 0; i < 4; ++i) sum += (at + i < b.size() ? b[at + i] : 0u) << (24 - 8 * i);
  }
  return sum;
}

// A missing file gives no bytes, so opening the face fails and SetUp's assertion reports the path.
Bytes ReadFile(const std::filesystem::path& file) {
  std::ifstream in(file, std::ios::binary);
  return Bytes(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

// ---- Real font files

struct FileCase {
  const char* name;
  const char* file;  // as Wine's drive Z: shows it
  int faceIndex;
  // The sfnt version the renamed file must keep, which marks its outline kind.
  std::uint32_t version;
};

void PrintTo(const FileCase& c, std::ostream* out) { *out << c.name; }

class RenamedFile : public testing::TestWithParam<FileCase> {
 protected:
  // The face is renamed out of the source and the result opened at index 0, so even a face taken
  // from a collection must come out as a single-face file.
  void SetUp() override {
    bytes_ = ReadFile(GetParam().file);
    original_ = sfnt::FontFileFace::Open(bytes_, GetParam().faceIndex);
    ASSERT_TRUE(original_) << GetParam().file;
    const auto renamed = sfnt::RenamedFace(*original_, kNewFamily);
    ASSERT_TRUE(renamed);
    renamedBytes_ = *renamed;
    renamed_ = sfnt::FontFileFace::Open(renamedBytes_, 0);
    ASSERT_TRUE(renamed_) << "a font file of one face";
  }

  Bytes bytes_, renamedBytes_;
  std::optional<sfnt::FontFileFace> original_, renamed_;
};

TEST_P(RenamedFile, TheFamilyAndFullNamesAreNewAndTheOtherNamesStay) {
  // The source must have a Windows family name, or the rename would have nothing to check against.
  const std::vector<Name> before = NamesOf(original_->Table("name"));
  ASSERT_TRUE(std::ranges::any_of(before, [](const Name& n) { return n.id == 1 && n.platform == 3; }));
  EXPECT_EQ(NamesOf(renamed_->Table("name")), Renamed(before));
  EXPECT_EQ(sfnt::FamilyName(renamed_->Table("name")), kNewFamily);
}

TEST_P(RenamedFile, EveryOtherTableIsTheSameAndTheOutlineKindToo) {
  EXPECT_EQ(renamed_->Version(), GetParam().version);
  const auto before = original_->Tables();
  const auto after = renamed_->Tables();
  ASSERT_TRUE(before && after);
  ASSERT_EQ(before->size(), after->size());
  for (std::size_t i = 0; i < before->size(); ++i) {
    const auto& [tag, bytes] = (*before)[i];
    ASSERT_EQ(tag, (*after)[i].tag) << i;
    const Bytes was(bytes.begin(), bytes.end()), is((*after)[i].bytes.begin(), (*after)[i].bytes.end());
    if (tag == 0x6E616D65) continue;  // 'name'
    // Bytes 8 to 11 of head are the checksum adjustment, which changes with the file; the bytes
    // before and after must match.
    if (tag == 0x68656164) {          // 'head': all but the file's checksum adjustment
      ASSERT_EQ(was.size(), is.size());
      EXPECT_TRUE(std::equal(was.begin(), was.begin() + 8, is.begin()));
      EXPECT_TRUE(std::equal(was.begin() + 12, was.end(), is.begin() + 12));
      continue;
    }
    EXPECT_EQ(was, is) << "table " << i;
  }
}

// Each table starts on four bytes with the checksum of its bytes in the
// directory ('head' taken with its adjustment 0), and the whole file sums to
// the figure the adjustment is for.
TEST_P(RenamedFile, ChecksumsAreThoseOfTheNewFile) {
  // The table directory has its count at byte 4 and 16-byte records from byte 12: tag, checksum,
  // offset, length.
  const sfnt::Bytes file(renamedBytes_);
  const std::uint32_t count = Read(file, 4, 2);
  for (std::size_t i = 0; i < count; ++i) {
    const std::size_t r = 12 + 16 * i;
    const std::uint32_t offset = Read(file, r + 8, 4);
    EXPECT_EQ(offset % 4, 0u) << i;
    Bytes table(file.begin() + offset, file.begin() + offset + Read(file, r + 12, 4));
    if (Read(file, r, 4) == 0x68656164) std::fill(table.begin() + 8, table.begin() + 12, 0);
    EXPECT_EQ(Read(file, r + 4, 4), WordSum(table)) << "table " << i;
  }
  // The whole file, padding included, sums to this constant only when head's adjustment was
  // recomputed for the new bytes.
  EXPECT_EQ(WordSum(file), 0xB1B0AFBAu);
}

INSTANTIATE_TEST_SUITE_P(
    Files, RenamedFile,
    testing::Values(FileCase{"TrueType", "Z:/usr/share/fonts/truetype/dejavu/DejaVuSerif.ttf", 0, 0x00010000},
                    FileCase{"CffFaceOfACollection", "Z:/usr/share/fonts/opentype/noto/NotoSerifCJK-Regular.ttc", 1,
                             0x4F54544F}),
    [](const testing::TestParamInfo<FileCase>& info) { return info.param.name; });

// ---- Hand-built names

TEST(RenamedFace, EveryPlatformAndLanguageOfTheFamilyNamesIsRenamed) {
  // Names on platforms 0, 1 and 3, in two Windows languages, cover every place a family name can
  // sit; ids 2, 6 and 17 must stay untouched.
  const Bytes name = NameTable({{0, 0, 1, u"Uni"}, {1, 0, 1, u"Mac"}, {1, 0, 4, u"Mac Full"}, {3, 0x0409, 1, u"Fam"},
                                {3, 0x0409, 2, u"Italic"}, {3, 0x0409, 4, u"Fam Italic"}, {3, 0x0409, 6, u"Fam-It"},
                                {3, 0x0409, 16, u"Typo"}, {3, 0x0409, 17, u"It"}, {3, 0x0409, 21, u"Wws"},
                                {3, 0x0411, 1, u"ファミリー"}});
  const Bytes file = SingleFont(0, "name", name);
  const auto renamed = sfnt::RenamedFace(*sfnt::FontFileFace::Open(file, 0), kNewFamily);
  ASSERT_TRUE(renamed);
  const auto face = sfnt::FontFileFace::Open(*renamed, 0);
  ASSERT_TRUE(face);
  EXPECT_EQ(NamesOf(face->Table("name")), Renamed(NamesOf(name)));
}

struct Refusal {
  const char* name;
  Bytes file;
};

void PrintTo(const Refusal& c, std::ostream* out) { *out << c.name; }

// Bytes 4 and 5 hold the storage offset; setting the low byte to 6 makes storage start at byte 6,
// where the first record lies.
Bytes NamesPastTheirStorage() {
  Bytes name = NameTable({{3, 0x0409, 1, u"Fam"}});
  name[5] = 6;  // the storage starts within the record
  return name;
}

class RenamingRefused : public testing::TestWithParam<Refusal> {};

TEST_P(RenamingRefused, GivesNothing) {
  const auto face = sfnt::FontFileFace::Open(GetParam().file, 0);
  ASSERT_TRUE(face);
  EXPECT_EQ(sfnt::RenamedFace(*face, kNewFamily), std::nullopt);
}

// Each file opens as a face, yet renaming must give nothing: no name table, records overlapping
// the storage, 65520 bytes of strings leaving no 16-bit offset for the new name, and a file cut
// two bytes short of its name table.
INSTANTIATE_TEST_SUITE_P(
    Faces, RenamingRefused,
    testing::Values(
        Refusal{"NoNameTable", SingleFont(0, "OS/2", Bytes(78, 0))},
        Refusal{"RecordsPastTheStorageStart", SingleFont(0, "name", NamesPastTheirStorage())},
        // The new name would lie past what a 16-bit string offset reaches.
        Refusal{"StringsFillTheOffsets", SingleFont(0, "name", NameTable({{3, 0x0409, 1, std::u16string(32760, u'x')}}))},
        Refusal{"TableRunsPastTheFile", [] {
                  Bytes file = SingleFont(0, "name", NameTable({{3, 0x0409, 1, u"Fam"}}));
                  file.resize(file.size() - 2);
                  return file;
                }()}),
    [](const testing::TestParamInfo<Refusal>& info) { return info.param.name; });

}  // namespace
