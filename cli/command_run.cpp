#include "cli/command_run.h"

#include <filesystem>
#include <optional>
#include <stdexcept>
#include <string>

#include "batch/plate_files.h"
#include "batch/plate_sheet.h"
#include "cli/batch_plates.h"
#include "cli/output_name.h"
#include "cli/platform.h"
#include "cli/run_notices.h"
#include "cli/svg_picture.h"
#include "cli/terminal_progress.h"
#include "cli/utf8_path.h"
#include "dxf/output_file.h"
#include "engine/drawing/layer_name.h"
#include "engine/fields/utf16.h"
#include "platform/code_page_conversion.h"
#include "platform/output_files.h"
#include "run/drawing_file.h"
#include "run/lettering_run.h"
#include "run/option_error.h"
#include "run/text_check.h"

namespace {

// "-o -" sends the drawing to standard output; any other target is refused
// here, before anything is drawn, when it cannot be replaced.
std::unique_ptr<OutputFile> OpenOutput(const std::string& output) {
  return output == "-" ? OpenStandardOutput() : OpenReplacement(Utf8Path(output));
}

// The drawing is in place when the picture fails, and the message says so.
// A sheet from a list is named after the list, not after its template.
std::u16string DefaultNameSource(const CliOptions& options, const std::u16string& text) {
  if (!options.csv) return text;
  return Utf8Path(*options.csv).stem().u16string();
}

void WritePicture(const std::filesystem::path& path, SvgPicture& picture, const std::string& output) {
  try {
    const std::unique_ptr<OutputFile> file = OpenReplacement(path);
    picture.WriteTo(*file);
    file->Finish();
  } catch (const std::exception& e) {
    const std::string where = output == "-" ? "to standard output" : "to '" + output + "'";
    throw std::runtime_error("the DXF was written " + where + ", but not the picture: " + e.what());
  }
}

// Every plate into its own file, named as --each's template names it.
void WriteEachPlate(BatchPlates& batch, RunOptions& run, const RunPorts& ports, const CodePage& codePage) {
  LetterEachPlate(batch.Plates(), batch.FileNames(), run, ports, codePage,
                  [](const std::u16string& name) { return OpenReplacement(Utf8Path(Utf16ToUtf8(name))); });
}

void Run(const CliOptions& options, std::FILE* notices) {
  const std::u16string text = Utf8ToUtf16(options.text);
  if (!options.Batch()) CheckLetteringText(text);  // a batch checks each plate's text
  RunOptions run = ReadRunOptions(options.lettering);
  const std::u16string layer = Utf8ToUtf16(options.layer);
  const SystemCodePage codePage(options.codePage);
  CheckLayerName(layer, codePage);  // an unknown code page fails here too, before any work
  std::optional<BatchPlates> batch;
  if (options.Batch()) batch.emplace(options, text);

  const std::unique_ptr<GlyphSource> glyphs = OpenGlyphSource(options, notices);
  TerminalProgress progress(notices);
  RunNotices told;
  if (batch && options.each) {
    DiscardingSink unused;  // each plate's file is its own sink
    WriteEachPlate(*batch, run, {*glyphs, unused, progress, layer, {}, &told, &told.Region()}, codePage);
    told.Print(notices);
    return;
  }
  std::optional<SvgPicture> picture;
  if (options.svg) picture.emplace();
  const std::string output = options.output.value_or(DefaultOutputName(DefaultNameSource(options, text)));
  WriteDrawingFile(OpenOutput(output), codePage, [&](DrawingSink& drawing) {
    std::optional<SinkPair> both;
    if (picture) both.emplace(drawing, *picture);
    const RunPorts ports{*glyphs, both ? *both : drawing, progress, layer, {}, &told, &told.Region()};
    if (batch) {
      LetterSheet(batch->Plates(), run, ports, batch->Layout());
    } else {
      LetterText(text, run, ports);
    }
    told.Print(notices);
  });
  if (picture) WritePicture(Utf8Path(*options.svg), *picture, output);
}

}  // namespace

// An option's error names it as the command spells it.
void RunCommand(const CliOptions& options, std::FILE* notices) {
  try {
    Run(options, notices);
  } catch (const OptionError& e) {
    throw std::invalid_argument(CommandMessage(e));
  }
}
