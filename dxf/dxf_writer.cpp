#include "dxf/dxf_writer.h"

#include <iterator>

#include "dxf/code_page.h"
#include "dxf/fixed_format.h"
#include "dxf/replace_file.h"

namespace {

constexpr int kCoordinateDecimals = 6;
// The POLYLINE's dummy point and every vertex Z.
constexpr std::string_view kFixedZero = "0.0";
// Group 66 "vertices follow" and group 70 flag 1 "closed".
constexpr std::string_view kIntegerOne = "     1";

struct Group {
  int code;
  std::string_view value;
};

constexpr Group kDrawingStart[] = {
    {0, "SECTION"}, {2, "HEADER"}, {9, "$ACADVER"}, {1, "AC1009"}, {0, "ENDSEC"},
    {0, "SECTION"}, {2, "TABLES"}, {0, "ENDSEC"},
    {0, "SECTION"}, {2, "BLOCKS"}, {0, "ENDSEC"},
    {0, "SECTION"}, {2, "ENTITIES"},
};

constexpr Group kDrawingEnd[] = {{0, "ENDSEC"}, {0, "EOF"}};

constexpr Group kPolylineFields[] = {
    {66, kIntegerOne}, {10, kFixedZero}, {20, kFixedZero}, {30, kFixedZero}, {70, kIntegerOne},
};

void AppendGroups(DrawingBuffer& buffer, std::span<const Group> groups) {
  for (const Group& group : groups) buffer.AppendGroup(group.code, group.value);
}

}  // namespace

DrawingBuffer::DrawingBuffer(unsigned codePage) : codePage_(codePage) {}

void DrawingBuffer::AddPolyline(std::u16string_view layer, std::span<const TAcadPoint> vertices) {
  AppendEntityStart("POLYLINE", layer);
  AppendGroups(*this, kPolylineFields);
  for (const TAcadPoint& vertex : vertices) {
    AppendEntityStart("VERTEX", layer);
    AppendCoordinate(10, vertex.x);
    AppendCoordinate(20, vertex.y);
    AppendGroup(30, kFixedZero);
  }
  AppendGroup(0, "SEQEND");
}

void DrawingBuffer::AddLine(std::u16string_view layer, const TAcadPoint& p1, const TAcadPoint& p2) {
  AppendEntityStart("LINE", layer);
  AppendCoordinate(10, p1.x);
  AppendCoordinate(20, p1.y);
  AppendCoordinate(11, p2.x);
  AppendCoordinate(21, p2.y);
}

void DrawingBuffer::AppendGroup(int code, std::string_view value) {
  const char codeLine[] = {code >= 100 ? static_cast<char>('0' + code / 100) : ' ',
                           code >= 10 ? static_cast<char>('0' + code / 10 % 10) : ' ',
                           static_cast<char>('0' + code % 10)};
  AppendLine({codeLine, std::size(codeLine)});
  AppendLine(value);
}

void DrawingBuffer::AppendEntityStart(std::string_view type, std::u16string_view layer) {
  AppendGroup(0, type);
  AppendGroup(8, EncodedLayer(layer));
}

void DrawingBuffer::AppendCoordinate(int code, long double value) {
  AppendGroup(code, FormatFixed(value, kCoordinateDecimals));
}

void DrawingBuffer::AppendLine(std::string_view line) {
  bytes_ += line;
  bytes_ += "\r\n";
}

const std::string& DrawingBuffer::EncodedLayer(std::u16string_view layer) {
  if (lastLayer_ != layer) {
    lastLayerEncoded_ = EncodeToCodePage(layer, codePage_);
    lastLayer_ = layer;
  }
  return lastLayerEncoded_;
}

void BeginDrawing(DrawingBuffer& buffer) { AppendGroups(buffer, kDrawingStart); }

void EndDrawing(DrawingBuffer& buffer, const std::filesystem::path& path) {
  AppendGroups(buffer, kDrawingEnd);
  ReplaceFileContents(path, buffer.Bytes());
}
