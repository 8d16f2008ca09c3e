#pragma once
// Starting and ending the drawing file of a run, in one place.

#include <filesystem>
#include <functional>

#include "engine/drawing_sink.h"

// Starts the drawing in the code page, lets draw append the entities, and
// ends it into the target, which is replaced only once the drawing is
// complete. The drawing's buffer is released on every path; an error while
// drawing leaves no file of this run. Throws FileError naming the target.
void WriteDrawingFile(const std::filesystem::path& target, unsigned codePage,
                      const std::function<void(DrawingSink&)>& draw);
