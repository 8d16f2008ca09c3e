/*
 * Pins down the exact bytes a DrawingBuffer run writes: each test fills a buffer between
 * BeginDrawing and EndDrawing, reads the file back and compares it with the fixed header kOpening,
 * the entity's group-code and value lines, and kClosing. Every line ends in CR LF, vertex and line
 * coordinates carry six decimals, and Z is written as 0.0 or not at all. Further cases cover
 * bulges on arc polylines, a layer name per entity in the buffer's code page, an unknown code
 * page, and the code page's name in the header.
 */
#include "dxf/dxf_writer.h"
#include "platform/code_page_conversion.h"
#include "platform/output_files.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <initializer_list>
#include <string>
#include <vector>

#include "tests/dxf/temp_dir.h"

namespace {

// Each line followed by CR LF.
std::string Lines(std::initializer_list<std::string_view> lines) {
  std::string text;
  // Appends the line, then CR LF after it, to the same string.
  for (std::string_view line : lines) (text += line) += "\r\n";
  return text;
}

// 30 lines: a header naming version and code page, empty TABLES and BLOCKS, and the opening of
// ENTITIES.
const std::string kOpening = Lines({
    "  0", "SECTION", "  2", "HEADER", "  9", "$ACADVER", "  1", "AC1009", "  9", "$DWGCODEPAGE", "  3", "ANSI_932",
    "  0", "ENDSEC",
    "  0", "SECTION", "  2", "TABLES", "  0", "ENDSEC",
    "  0", "SECTION", "  2", "BLOCKS", "  0", "ENDSEC",
    "  0", "SECTION", "  2", "ENTITIES",
});
const std::string kClosing = Lines({"  0", "ENDSEC", "  0", "EOF"});

// One '\n' per line, since Lines ends each with CR LF.
std::size_t LineCount(const std::string& text) { return static_cast<std::size_t>(std::count(text.begin(), text.end(), '\n')); }

class DxfWriterTest : public testing::Test {
 protected:
  // The file a whole run writes with the given entities.
  template <typename AddEntities>
  std::string FileOfRun(AddEntities addEntities, unsigned codePage = 932) {
    // The buffer is built from `system`; declared first, `system` is destroyed only after the
    // buffer.
    const SystemCodePage system(codePage);
    DrawingBuffer buffer(system);
    BeginDrawing(buffer, OpenReplacement(dir_.Path() / "run.dxf"));
    addEntities(buffer);
    EndDrawing(buffer);
    // Read only after EndDrawing, so the bytes compared are those of the finished file.
    return ReadFileBytes(dir_.Path() / "run.dxf");
  }

  TempDir dir_;
};

TEST_F(DxfWriterTest, ThreeVertexPolylineGivesTheWhole80LineFile) {
  const std::vector<DrawingPoint> triangle = {{0, 0, 0}, {12.5L, -3.25L, 7}, {1234.5L, -0.0000004L, -7}};
  const std::string file = FileOfRun([&](DrawingBuffer& b) { b.AddPolyline(u"0", triangle); });

  const std::string expected = kOpening + Lines({
      "  0", "POLYLINE", "  8", "0", " 66", "     1", " 10", "0.0", " 20", "0.0", " 30", "0.0", " 70", "     1",
      "  0", "VERTEX", "  8", "0", " 10", "0.000000", " 20", "0.000000", " 30", "0.0",
      "  0", "VERTEX", "  8", "0", " 10", "12.500000", " 20", "-3.250000", " 30", "0.0",
      "  0", "VERTEX", "  8", "0", " 10", "1234.500000", " 20", "0.000000", " 30", "0.0",
      "  0", "SEQEND",
  }) + kClosing;
  EXPECT_EQ(file, expected);
  // 30 opening + 14 polyline header + 3 × 10 vertex lines + 2 for SEQEND + 4 closing = 80; the Z
  // values 7 and -7 still print 0.0, and -0.0000004 prints 0.000000 without a sign.
  EXPECT_EQ(LineCount(file), 80u);
}

TEST_F(DxfWriterTest, LineAddsTwelveLinesWithoutZ) {
  const std::string file = FileOfRun(
      [](DrawingBuffer& b) { b.AddLine(u"0", {-1.5L, 2.0000005L, 9}, {1e6L, -0.25L, 9}); });

  // A LINE is six pairs: entity, layer, and the X and Y of both ends; 2.0000005 rounds up to
  // 2.000001 and 1e6 prints in full.
  const std::string expected = kOpening + Lines({
      "  0", "LINE", "  8", "0", " 10", "-1.500000", " 20", "2.000001", " 11", "1000000.000000", " 21", "-0.250000",
  }) + kClosing;
  EXPECT_EQ(file, expected);
  EXPECT_EQ(LineCount(file), 30u + 12u + 4u);
}

TEST_F(DxfWriterTest, DrawingWithoutEntitiesIsOpeningAndClosing) {
  EXPECT_EQ(FileOfRun([](DrawingBuffer&) {}), kOpening + kClosing);
}

struct ShortPolylineCase {
  const char* label;
  std::vector<DrawingPoint> vertices;
  std::string entity;
};

std::ostream& operator<<(std::ostream& out, const ShortPolylineCase& c) { return out << c.label; }

class ShortPolylines : public DxfWriterTest, public testing::WithParamInterface<ShortPolylineCase> {};

// Even with no vertices, the header and SEQEND are written.
TEST_P(ShortPolylines, WriteHeaderGivenVerticesAndSeqend) {
  const std::string file = FileOfRun([&](DrawingBuffer& b) { b.AddPolyline(u"L", GetParam().vertices); });
  EXPECT_EQ(file, kOpening + GetParam().entity + kClosing);
}

const std::string kPolylineStartOnL =
    Lines({"  0", "POLYLINE", "  8", "L", " 66", "     1", " 10", "0.0", " 20", "0.0", " 30", "0.0", " 70", "     1"});

INSTANTIATE_TEST_SUITE_P(
    Vertices, ShortPolylines,
    testing::Values(
        ShortPolylineCase{"None", {}, kPolylineStartOnL + Lines({"  0", "SEQEND"})},
        ShortPolylineCase{"One",
                          {{3, 4, 5}},
                          kPolylineStartOnL + Lines({"  0", "VERTEX", "  8", "L", " 10", "3.000000", " 20",
                                                     "4.000000", " 30", "0.0", "  0", "SEQEND"})}),
    [](const auto& info) { return std::string(info.param.label); });

// A polyline with arcs: group 42 follows the Z of each vertex whose bulge is
// not 0, with the bulge's sign and six decimals; straight segments write
// nothing more, so the same vertices without bulges give AddPolyline's bytes.
TEST_F(DxfWriterTest, ArcPolylineWritesBulgesOnlyWhereNotZero) {
  const std::vector<BulgeVertex> vertices = {
      {{0, 0, 0}, 0}, {{10, 0, 0}, 1}, {{10, 10, 0}, -0.4142135L}, {{0, 10, 0}, 0.0000005L}};
  // Bulge 0 on the first vertex adds no group 42; 0.0000005 is not 0, so it is written and rounds
  // to 0.000001.
  const std::string file = FileOfRun([&](DrawingBuffer& b) { b.AddArcPolyline(u"L", vertices); });

  const std::string expected = kOpening + kPolylineStartOnL + Lines({
      "  0", "VERTEX", "  8", "L", " 10", "0.000000", " 20", "0.000000", " 30", "0.0",
      "  0", "VERTEX", "  8", "L", " 10", "10.000000", " 20", "0.000000", " 30", "0.0", " 42", "1.000000",
      "  0", "VERTEX", "  8", "L", " 10", "10.000000", " 20", "10.000000", " 30", "0.0", " 42", "-0.414214",
      "  0", "VERTEX", "  8", "L", " 10", "0.000000", " 20", "10.000000", " 30", "0.0", " 42", "0.000001",
      "  0", "SEQEND",
  }) + kClosing;
  EXPECT_EQ(file, expected);
}

TEST_F(DxfWriterTest, ArcPolylineWithoutBulgesIsThePlainPolyline) {
  // 0.0000004 prints as 0.000000 in both runs; the two runs write run.dxf one after the other,
  // each read back before the next begins.
  const std::vector<DrawingPoint> points = {{-1.5L, 2, 0}, {3.25L, -4, 0}, {0.0000004L, 7, 0}};
  std::vector<BulgeVertex> straight;
  for (const DrawingPoint& p : points) straight.push_back({p, 0});
  EXPECT_EQ(FileOfRun([&](DrawingBuffer& b) { b.AddArcPolyline(u"0", straight); }),
            FileOfRun([&](DrawingBuffer& b) { b.AddPolyline(u"0", points); }));
}

// Every entity names its own layer, also when the layer changes from one
// entity to the next and back.
TEST_F(DxfWriterTest, EachEntityCarriesItsOwnLayerInTheCodePage) {
  const DrawingPoint vertex[] = {{1, 2, 0}};
  const std::string file = FileOfRun([&](DrawingBuffer& b) {
    // The layer goes 図面, hatch lines, empty, 図面; each entity writes its full layer, and the empty
    // name gives an empty value line.
    b.AddPolyline(u"図面", vertex);
    b.AddLine(u"hatch lines", {0, 0, 0}, {1, 1, 0});
    b.AddLine(u"", {0, 0, 0}, {1, 1, 0});
    b.AddPolyline(u"図面", vertex);
  });
  // What EncodeToCodePage gives for this layer name in code page 932; group 8 carries these raw
  // bytes.
  const std::string_view sjis = "\x90\x7d\x96\xca";
  const std::string polyline =
      Lines({"  0", "POLYLINE", "  8", sjis, " 66", "     1", " 10", "0.0", " 20", "0.0", " 30", "0.0", " 70",
             "     1", "  0", "VERTEX", "  8", sjis, " 10", "1.000000", " 20", "2.000000", " 30", "0.0", "  0",
             "SEQEND"});
  const std::string lineCoordinates =
      Lines({" 10", "0.000000", " 20", "0.000000", " 11", "1.000000", " 21", "1.000000"});
  EXPECT_EQ(file, kOpening + polyline + Lines({"  0", "LINE", "  8", "hatch lines"}) + lineCoordinates +
                      Lines({"  0", "LINE", "  8", ""}) + lineCoordinates + polyline + kClosing);
}

TEST_F(DxfWriterTest, UnknownCodePageFailsAtTheFirstLayer) {
  const SystemCodePage unknown(4242);
  DrawingBuffer buffer(unknown);
  // BeginDrawing stands outside EXPECT_THROW, so it must not throw; the error must come when the
  // first entity's layer name is encoded.
  BeginDrawing(buffer, OpenReplacement(dir_.Path() / "run.dxf"));
  EXPECT_THROW(buffer.AddLine(u"0", {}, {}), std::runtime_error);
}

struct CodePageCase {
  unsigned codePage;
  std::string_view name;
};

class CodePageHeader : public DxfWriterTest, public testing::WithParamInterface<CodePageCase> {};

// The header names the code page the file's text is in, right after the
// version, so that a reader need not be told.
TEST_P(CodePageHeader, NamesTheCodePageAfterTheVersion) {
  std::string expected = kOpening + kClosing;
  // 8 is the length of "ANSI_932", so exactly that name in the $DWGCODEPAGE value is swapped for
  // the case's.
  expected.replace(expected.find("ANSI_932"), 8, GetParam().name);
  EXPECT_EQ(FileOfRun([](DrawingBuffer&) {}, GetParam().codePage), expected);
}

// The names ANSI_932 and ANSI_1252 also serve as the test names.
INSTANTIATE_TEST_SUITE_P(CodePages, CodePageHeader,
                         testing::Values(CodePageCase{932, "ANSI_932"}, CodePageCase{1252, "ANSI_1252"}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
