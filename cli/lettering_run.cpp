/*
 * Letters the options' text into a DXF drawing and, when --svg is given, into an SVG picture as
 * well. RunLettering first turns the outline, hatch, layer and region options into engine values,
 * so a bad field or an unknown code page fails before any file is opened. It then opens the glyph
 * source, and a HarfBuzz shaper when the layout shapes, and gathers them into one LayoutContext
 * whose sink is the buffer alone or the buffer paired with the picture. The output is begun before
 * any drawing; the text is built, the region drawn, notices printed and the drawing ended; the
 * picture is written last.
 */
#include "cli/lettering_run.h"

#include <filesystem>
#include <optional>
#include <stdexcept>
#include <string>

#include "cli/output_name.h"
#include "cli/platform.h"
#include "cli/run_notices.h"
#include "cli/svg_picture.h"
#include "cli/terminal_progress.h"
#include "cli/utf8_path.h"
#include "dxf/dxf_writer.h"
#include "dxf/output_file.h"
#include "platform/code_page_conversion.h"
#include "platform/output_files.h"
#include "engine/hatch_glyph.h"
#include "engine/layer_name.h"
#include "engine/lettering_region.h"
#include "engine/region_options.h"
#include "engine/text_layout.h"
#include "engine/utf16.h"
#include "shaping/harfbuzz_shaper.h"

namespace {

OutlineFields FieldsOf(const CliOptions& o) {
  return {Utf8ToUtf16(o.height), Utf8ToUtf16(o.width), Utf8ToUtf16(o.oblique), Utf8ToUtf16(o.division),
          o.noOutline,           o.hatch};
}

RegionOptions RegionOptionsOf(const CliOptions& o) {
  RegionOptions region;
  region.offset = o.offset ? std::optional(ReadRegionDistance(Utf8ToUtf16(*o.offset))) : std::nullopt;
  // Giving an offset turns union on even when --unite is absent, so region.unite is true whenever
  // region.offset holds a value.
  region.unite = o.unite || region.offset.has_value();
  region.join = ReadOffsetJoin(Utf8ToUtf16(o.join));
  region.miterLimit = ReadMiterLimit(Utf8ToUtf16(o.miterLimit));
  // Each border string becomes one distance, kept in the order given; with no borders the list
  // stays empty.
  for (const std::string& border : o.borders) region.borders.push_back(ReadRegionDistance(Utf8ToUtf16(border)));
  return region;
}

// The region's own errors name the option they come from.
void DrawRegion(const LetteringRegion& region, const OutlineParams& params, const LayoutContext& context,
                RegionNotices& notices) {
  try {
    region.Draw(params, context, &notices);
  } catch (const RegionDistanceError& e) {
    // The error carries the option's bare name, so an error from "offset" reads "--offset: "
    // followed by the region's own message.
    throw std::invalid_argument("--" + e.option + ": " + e.what());
  }
}

// "-o -" sends the drawing to standard output; any other target is refused
// here, before anything is drawn, when it cannot be replaced.
void BeginOutput(DrawingBuffer& buffer, const std::filesystem::path& output) {
  // The target is opened here, before BuildOutlineText, so an output that cannot be replaced fails
  // before any glyph is drawn.
  BeginDrawing(buffer, output == "-" ? OpenStandardOutput() : OpenReplacement(output));
}

// The drawing is in place when the picture fails, and the message says so.
void WritePicture(const std::filesystem::path& path, const SvgPicture& picture, const std::string& output) {
  try {
    const std::unique_ptr<OutputFile> file = OpenReplacement(path);
    file->Write(picture.Render());
    file->Finish();
  } catch (const std::exception& e) {
    const std::string where = output == "-" ? "to standard output" : "to '" + output + "'";
    throw std::runtime_error("the DXF was written " + where + ", but not the picture: " + e.what());
  }
}

}  // namespace

void RunLettering(const CliOptions& options, std::FILE* notices) {
  const std::u16string text = Utf8ToUtf16(options.text);
  OutlineParams params = DeriveOutlineParams(FieldsOf(options));
  const std::u16string height = Utf8ToUtf16(options.height), pitch = Utf8ToUtf16(options.pitch),
                       angle = Utf8ToUtf16(options.hatchAngle);
  std::optional<HatchGenerator> hatch = HatchForRun(options.hatch, {height, pitch, angle, options.crossHatch});
  const std::u16string layer = Utf8ToUtf16(options.layer);
  const SystemCodePage codePage(options.codePage);
  CheckLayerName(layer, codePage);  // an unknown code page fails here too, before any work

  std::optional<LetteringRegion> region;
  // The region exists only when RegionOptions::Any reports something asked; otherwise the context
  // below gets a null region.
  if (const RegionOptions wanted = RegionOptionsOf(options); wanted.Any()) region.emplace(wanted);

  const std::unique_ptr<GlyphSource> glyphs = OpenGlyphSource(options, notices);
  std::optional<HarfBuzzShaper> shaper;
  // Without shaping the shaper is never built and the context gets a null pointer for it.
  if (options.layout.UsesShaping()) shaper.emplace(*glyphs);

  DrawingBuffer buffer(codePage);
  SvgPicture picture;
  // The pair is built even without --svg; the sink chosen below then skips it, and the picture
  // stays unwritten.
  SinkPair both(buffer, picture);
  TerminalProgress progress(notices);
  RunNotices cuts;
  LayoutContext context{*glyphs, options.svg ? static_cast<DrawingSink&>(both) : buffer,
                        progress, layer, {}, hatch ? &*hatch : nullptr, &cuts,
                        options.layout, shaper ? &*shaper : nullptr, region ? &*region : nullptr};

  const std::string output = options.output.value_or(DefaultOutputName(text));
  BeginOutput(buffer, Utf8Path(output));
  BuildOutlineText(text, params, context);
  // The region is drawn after the text, with the same params and context the text used.
  if (region) DrawRegion(*region, params, context, cuts);
  cuts.Print(notices);
  EndDrawing(buffer);
  // The picture comes only after EndDrawing, so a failure here leaves a finished DXF, which
  // WritePicture's message reports.
  if (options.svg) WritePicture(Utf8Path(*options.svg), picture, output);
}
