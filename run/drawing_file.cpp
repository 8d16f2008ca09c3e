/*
 * A drawing is begun in a buffer in the code page, filled by the caller, then ended into the file.
 */
#include "run/drawing_file.h"

#include "dxf/dxf_writer.h"

void WriteDrawingFile(std::unique_ptr<OutputFile> file, const CodePage& codePage,
                      const std::function<void(DrawingSink&)>& draw) {
  DrawingBuffer buffer(codePage);
  BeginDrawing(buffer, std::move(file));
  draw(buffer);
  EndDrawing(buffer);
}
