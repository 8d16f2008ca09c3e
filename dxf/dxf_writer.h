#pragma once
// The DXF R12 (AC1009) drawing of one run: HEADER with the drawing version and
// code page, empty TABLES and BLOCKS, and an ENTITIES section of closed
// POLYLINEs and LINEs, in ASCII group-code form with CR LF line ends.
//
// One run calls BeginDrawing once, AddPolyline and AddLine in any mix, and
// EndDrawing once. The text goes to its file as it is produced, a chunk at a
// time, so memory stays the same whatever the drawing's size.

#include <cstddef>
#include <filesystem>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "engine/drawing/code_page.h"
#include "engine/geometry/drawing_point.h"
#include "engine/drawing/drawing_sink.h"
#include "dxf/output_file.h"

// The drawing of one run on its way to the file; layer names are encoded in
// the code page as they arrive. Destroyed before EndDrawing (an error part-way),
// it removes the new file and leaves the target as it was.
class DrawingBuffer final : public DrawingSink {
 public:
  explicit DrawingBuffer(const CodePage& codePage);
  DrawingBuffer(const DrawingBuffer&) = delete;
  DrawingBuffer& operator=(const DrawingBuffer&) = delete;

  // A closed POLYLINE with one VERTEX per given vertex, in order, then SEQEND.
  void AddPolyline(std::u16string_view layer, std::span<const DrawingPoint> vertices) override;
  // The same, with each vertex's bulge (group 42) after its Z where it is not 0.
  void AddArcPolyline(std::u16string_view layer, std::span<const BulgeVertex> vertices) override;
  // A LINE from p1 to p2, without Z groups.
  void AddLine(std::u16string_view layer, const DrawingPoint& p1, const DrawingPoint& p2) override;

 private:
  friend void BeginDrawing(DrawingBuffer& buffer, std::unique_ptr<OutputFile> file);
  friend void EndDrawing(DrawingBuffer& buffer);

  void AppendGroup(int code, std::string_view value);
  void AppendEntityStart(std::string_view type, std::u16string_view layer);
  void AppendPolylineStart(std::u16string_view layer);
  void AppendVertex(std::u16string_view layer, const DrawingPoint& vertex);
  void AppendCoordinate(int code, long double value);
  char* Room(std::size_t bytes);
  void WriteChunk();
  const std::string& EncodedLayer(std::u16string_view layer);

  const CodePage& codePage_;
  std::unique_ptr<OutputFile> file_;
  std::unique_ptr<char[]> chunk_;
  std::size_t used_ = 0;
  // Every entity repeats its layer, so the last one is kept encoded.
  std::optional<std::u16string> lastLayer_;
  std::string lastLayerEncoded_;
};

// Writes the HEADER, TABLES and BLOCKS sections and the opening of ENTITIES
// into the opened file: a replacement of the target, or standard output.
void BeginDrawing(DrawingBuffer& buffer, std::unique_ptr<OutputFile> file);
// Closes ENTITIES and the file, and puts it in the target's place. Throws FileError.
void EndDrawing(DrawingBuffer& buffer);
