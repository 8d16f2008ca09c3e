#include "dxf/dxf_writer.h"

#include <cstring>
#include <stdexcept>

#include "dxf/fixed_format.h"

namespace {

constexpr int kCoordinateDecimals = 6;
// Big enough that a write costs little per byte, small enough to stay in cache.
constexpr std::size_t kChunkBytes = 64 * 1024;
// A group code line: the code right-aligned in three characters, then CR LF.
constexpr std::size_t kCodeLineBytes = 5;
constexpr std::size_t kCoordinateGroupBytes = kCodeLineBytes + MaxFixedLength(kCoordinateDecimals) + 2;
static_assert(kCoordinateGroupBytes < kChunkBytes);

// The POLYLINE's dummy point and every vertex Z.
constexpr std::string_view kFixedZero = "0.0";
// Group 66 "vertices follow" and group 70 flag 1 "closed".
constexpr std::string_view kIntegerOne = "     1";

struct Group {
  int code;
  std::string_view value;
};

constexpr Group kHeaderStart[] = {{0, "SECTION"}, {2, "HEADER"}, {9, "$ACADVER"}, {1, "AC1009"}};

constexpr Group kHeaderEndAndEmptySections[] = {
    {0, "ENDSEC"},
    {0, "SECTION"}, {2, "TABLES"}, {0, "ENDSEC"},
    {0, "SECTION"}, {2, "BLOCKS"}, {0, "ENDSEC"},
    {0, "SECTION"}, {2, "ENTITIES"},
};

constexpr Group kDrawingEnd[] = {{0, "ENDSEC"}, {0, "EOF"}};

constexpr Group kPolylineFields[] = {
    {66, kIntegerOne}, {10, kFixedZero}, {20, kFixedZero}, {30, kFixedZero}, {70, kIntegerOne},
};

char* WriteCodeLine(char* out, int code) {
  *out++ = code >= 100 ? static_cast<char>('0' + code / 100) : ' ';
  *out++ = code >= 10 ? static_cast<char>('0' + code / 10 % 10) : ' ';
  *out++ = static_cast<char>('0' + code % 10);
  *out++ = '\r';
  *out++ = '\n';
  return out;
}

// The code page as the header variable $DWGCODEPAGE names it, e.g. "ANSI_932".
std::string CodePageName(unsigned codePage) { return "ANSI_" + std::to_string(codePage); }

}  // namespace

DrawingBuffer::DrawingBuffer(const CodePage& codePage)
    : codePage_(codePage), chunk_(std::make_unique<char[]>(kChunkBytes)) {}

void DrawingBuffer::AddPolyline(std::u16string_view layer, std::span<const DrawingPoint> vertices) {
  AppendPolylineStart(layer);
  for (const DrawingPoint& vertex : vertices) AppendVertex(layer, vertex);
  AppendGroup(0, "SEQEND");
}

void DrawingBuffer::AddArcPolyline(std::u16string_view layer, std::span<const BulgeVertex> vertices) {
  AppendPolylineStart(layer);
  for (const BulgeVertex& vertex : vertices) {
    AppendVertex(layer, vertex.point);
    // A straight segment has no group 42, as in a polyline without arcs.
    if (vertex.bulge != 0) AppendCoordinate(42, vertex.bulge);
  }
  AppendGroup(0, "SEQEND");
}

void DrawingBuffer::AddLine(std::u16string_view layer, const DrawingPoint& p1, const DrawingPoint& p2) {
  AppendEntityStart("LINE", layer);
  AppendCoordinate(10, p1.x);
  AppendCoordinate(20, p1.y);
  AppendCoordinate(11, p2.x);
  AppendCoordinate(21, p2.y);
}

void DrawingBuffer::AppendGroup(int code, std::string_view value) {
  char* out = WriteCodeLine(Room(kCodeLineBytes), code);
  used_ = static_cast<std::size_t>(out - chunk_.get());
  if (value.size() + 2 > kChunkBytes) {  // a value longer than a chunk goes straight through
    WriteChunk();
    file_->Write(value);
    value = {};
  }
  out = Room(value.size() + 2);
  std::memcpy(out, value.data(), value.size());
  out += value.size();
  *out++ = '\r';
  *out++ = '\n';
  used_ = static_cast<std::size_t>(out - chunk_.get());
}

void DrawingBuffer::AppendEntityStart(std::string_view type, std::u16string_view layer) {
  AppendGroup(0, type);
  AppendGroup(8, EncodedLayer(layer));
}

void DrawingBuffer::AppendPolylineStart(std::u16string_view layer) {
  AppendEntityStart("POLYLINE", layer);
  for (const Group& group : kPolylineFields) AppendGroup(group.code, group.value);
}

void DrawingBuffer::AppendVertex(std::u16string_view layer, const DrawingPoint& vertex) {
  AppendEntityStart("VERTEX", layer);
  AppendCoordinate(10, vertex.x);
  AppendCoordinate(20, vertex.y);
  AppendGroup(30, kFixedZero);
}

void DrawingBuffer::AppendCoordinate(int code, long double value) {
  char* out = WriteCodeLine(Room(kCoordinateGroupBytes), code);
  out = WriteFixed(out, value, kCoordinateDecimals);
  *out++ = '\r';
  *out++ = '\n';
  used_ = static_cast<std::size_t>(out - chunk_.get());
}

// Where the next `bytes` bytes go, after handing a full chunk to the file.
char* DrawingBuffer::Room(std::size_t bytes) {
  if (kChunkBytes - used_ < bytes) WriteChunk();
  return chunk_.get() + used_;
}

void DrawingBuffer::WriteChunk() {
  if (!file_) throw std::logic_error("DrawingBuffer: entities added outside BeginDrawing and EndDrawing");
  file_->Write({chunk_.get(), used_});
  used_ = 0;
}

const std::string& DrawingBuffer::EncodedLayer(std::u16string_view layer) {
  if (lastLayer_ != layer) {
    lastLayerEncoded_ = codePage_.Encode(layer);
    lastLayer_ = layer;
  }
  return lastLayerEncoded_;
}

void BeginDrawing(DrawingBuffer& buffer, std::unique_ptr<OutputFile> file) {
  buffer.file_ = std::move(file);
  for (const Group& group : kHeaderStart) buffer.AppendGroup(group.code, group.value);
  // Readers that do not assume the Japanese code page learn it here.
  buffer.AppendGroup(9, "$DWGCODEPAGE");
  buffer.AppendGroup(3, CodePageName(buffer.codePage_.Number()));
  for (const Group& group : kHeaderEndAndEmptySections) buffer.AppendGroup(group.code, group.value);
}

void EndDrawing(DrawingBuffer& buffer) {
  for (const Group& group : kDrawingEnd) buffer.AppendGroup(group.code, group.value);
  buffer.WriteChunk();
  buffer.file_->Finish();
  buffer.file_.reset();
}
