#pragma once
// Every plate of a list on one sheet, each the lettering its text gets on
// its own, moved to its cell.

#include "batch/plate_list.h"
#include "batch/sheet_grid.h"
#include "run/lettering_run.h"

// Measures every plate (nothing drawn: an option a plate cannot take is
// refused here), then letters each into its cell of the ports' sink. The
// ports' progress follows the plates over both passes; the notices are told
// in the drawing pass.
void LetterSheet(PlateList& plates, RunOptions& options, const RunPorts& ports, const SheetLayout& layout);

