#pragma once
// Starting and ending the drawing file of a run, in one place.

#include <functional>
#include <memory>

#include "dxf/output_file.h"
#include "engine/drawing/code_page.h"
#include "engine/drawing/drawing_sink.h"

// Starts the drawing in the code page, lets draw append the entities, and
// ends it into the file, which replaces its target only once the drawing is
// complete. The drawing's buffer is released on every path; an error while
// drawing leaves no file of this run. Throws FileError naming the target.
void WriteDrawingFile(std::unique_ptr<OutputFile> file, const CodePage& codePage,
                      const std::function<void(DrawingSink&)>& draw);
