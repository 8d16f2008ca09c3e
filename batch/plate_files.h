#pragma once
// One drawing file per plate, named by an output template: the template's
// folder, then its file name with the plate's placeholders filled in.

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "batch/plate_list.h"
#include "dxf/output_file.h"
#include "engine/drawing/code_page.h"
#include "run/lettering_run.h"

// The file of every plate, in list order. Throws BatchError, naming the row
// (or the plate without a list), when a name would leave the template's
// folder or is no file name, when two plates share a name (letter case
// aside, as Windows sees names), or for a placeholder in the folder part.
std::vector<std::u16string> PlateFileNames(PlateList& plates, std::u16string_view outputTemplate);

using PlateFileOpener = std::function<std::unique_ptr<OutputFile>(const std::u16string& name)>;

// Checks every plate against the options first (an offset or border a plate
// cannot hold is refused before any file is written), then letters each
// plate into its own file, not into the ports' sink; the progress follows
// the plates.
void LetterEachPlate(PlateList& plates, const std::vector<std::u16string>& names, RunOptions& options,
                     const RunPorts& ports, const CodePage& codePage, const PlateFileOpener& open);
