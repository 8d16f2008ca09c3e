/*
 * Letters a whole list onto one sheet in two passes. MeasurePlates runs each plate into a BoxSink
 * and joins the boxes. SheetGrid turns that box and the layout into an offset for each index, and
 * LetterSheet draws each plate through a MovedSink at its offset. PlateProgress spreads the bar
 * over both passes.
 */
#include "batch/plate_sheet.h"

#include "batch/moved_sink.h"

namespace {

// The plates' progress on the ports' bar: `passes` passes over the list.
class PlateProgress {
 public:
  // steps_ is plates times passes: 3 plates over 2 passes make 6 steps, so the bar is at half once
  // measuring ends.
  PlateProgress(ProgressIndicator& bar, std::size_t plates, std::size_t passes)
      : bar_(bar), steps_(plates * passes) {}
  void Passed() {
    ++done_;
    bar_.SetPosition(static_cast<int>(static_cast<long long>(bar_.Maximum()) * static_cast<long long>(done_) /
                                      static_cast<long long>(steps_)));
  }

 private:
  ProgressIndicator& bar_;
  std::size_t steps_;
  std::size_t done_ = 0;
};

// The box that holds every plate's lettering, each where its own run puts it.
PlateBox MeasurePlates(PlateList& plates, RunOptions& options, const RunPorts& ports,
                       const std::function<void()>& platePassed) {
  UnshownProgress unshown;
  PlateBox all;
  Plate plate;
  plates.Rewind();
  while (plates.Next(plate)) {
    BoxSink box;
    // The measuring run gets no glyph hook and no notices; the drawing pass tells those.
    LetterText(plate.text, options, {ports.glyphs, box, unshown, ports.layer, {}, nullptr});
    all.Include(box.Box());
    platePassed();
  }
  return all;
}

}  // namespace

void LetterSheet(PlateList& plates, RunOptions& options, const RunPorts& ports, const SheetLayout& layout) {
  PlateProgress progress(ports.progress, plates.Count(), 2);
  const SheetGrid grid(MeasurePlates(plates, options, ports, [&] { progress.Passed(); }), layout);
  UnshownProgress unshown;
  Plate plate;
  plates.Rewind();
  while (plates.Next(plate)) {
    MovedSink cell(ports.sink, grid.Offset(plate.index));
    LetterText(plate.text, options,
               {ports.glyphs, cell, unshown, ports.layer, ports.beforeGlyph, ports.layoutNotices, ports.regionNotices});
    progress.Passed();
  }
}
