/*
 * Runs the caller's draw callback on one buffer in the code page, between BeginDrawing, given the
 * target, and EndDrawing.
 */
#include "app/drawing_file.h"

#include "dxf/dxf_writer.h"

void WriteDrawingFile(const std::filesystem::path& target, unsigned codePage,
                      const std::function<void(DrawingSink&)>& draw) {
  DrawingBuffer buffer(codePage);
  BeginDrawing(buffer, target);
  draw(buffer);
  EndDrawing(buffer);
}
