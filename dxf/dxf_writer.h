#pragma once
// The DXF R12 (AC1009) drawing of one run: HEADER with the drawing version,
// empty TABLES and BLOCKS, and an ENTITIES section of closed POLYLINEs and
// LINEs, in ASCII group-code form with CR LF line ends.
//
// One run calls BeginDrawing once, AddPolyline and AddLine in any mix, and
// EndDrawing once.

#include <filesystem>
#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "dxf/acad_point.h"
#include "dxf/drawing_sink.h"

// The file's bytes, accumulated as the run goes; layer names are encoded in
// the code page as they arrive.
class DrawingBuffer final : public DrawingSink {
 public:
  explicit DrawingBuffer(unsigned codePage = 932);

  // A closed POLYLINE with one VERTEX per given vertex, in order, then SEQEND.
  void AddPolyline(std::u16string_view layer, std::span<const TAcadPoint> vertices) override;
  // A LINE from p1 to p2, without Z groups.
  void AddLine(std::u16string_view layer, const TAcadPoint& p1, const TAcadPoint& p2) override;

  // One group: the code right-aligned in three characters, then the value.
  void AppendGroup(int code, std::string_view value);
  // The file's bytes so far.
  const std::string& Bytes() const { return bytes_; }

 private:
  void AppendEntityStart(std::string_view type, std::u16string_view layer);
  void AppendCoordinate(int code, long double value);
  void AppendLine(std::string_view line);
  const std::string& EncodedLayer(std::u16string_view layer);

  unsigned codePage_;
  std::string bytes_;
  // Every entity repeats its layer, so the last one is kept encoded.
  std::optional<std::u16string> lastLayer_;
  std::string lastLayerEncoded_;
};

// The HEADER, TABLES and BLOCKS sections and the opening of ENTITIES.
void BeginDrawing(DrawingBuffer& buffer);
// Closes ENTITIES and the file, and writes it to the path, replacing any file
// there only once the new one is complete. Throws FileError.
void EndDrawing(DrawingBuffer& buffer, const std::filesystem::path& path);
