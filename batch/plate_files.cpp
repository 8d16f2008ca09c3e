/*
 * Names each plate's output file, then writes the files. PlateFileNames splits the template at its
 * last separator and fills only the file-name part for each plate. It checks each name, refuses
 * repeats, and returns the names in plate.index order. LetterEachPlate relies on that order: it
 * checks every plate first, then writes each drawing through the opener at names[plate.index].
 * Each pass rewinds the list before reading.
 */
#include "batch/plate_files.h"

#include <unordered_map>

#include "batch/batch_error.h"
#include "engine/fields/utf16.h"
#include "run/drawing_file.h"

namespace {

// Separators and a drive's colon would put the file elsewhere; controls and
// the other reserved characters make no name Windows can create.
bool ForbiddenInName(char16_t c) { return c < 0x20 || std::u16string_view(u"/\\:*?\"<>|").find(c) != std::u16string_view::npos; }

// The plate as a message names it: its row, or its number without a list.
BatchError PlateError(const Plate& plate, const std::string& problem) {
  if (plate.row > 0) return BatchError(problem, plate.row);
  return BatchError("plate " + std::to_string(plate.index + 1) + ": " + problem);
}

void CheckName(const Plate& plate, const std::u16string& name) {
  const std::string shown = "'" + Utf16ToUtf8(name) + "'";
  if (name.empty() || name == u"." || name == u"..") {
    throw PlateError(plate, "the file name " + shown + " names no file in the output folder");
  }
  for (char16_t c : name) {
    if (ForbiddenInName(c)) throw PlateError(plate, "the file name " + shown + " leaves the output folder or is no file name");
  }
}

// Names as Windows compares them: ASCII letters in either case are the same.
std::u16string Folded(std::u16string name) {
  for (char16_t& c : name) {
    if (c >= u'A' && c <= u'Z') c = static_cast<char16_t>(c - u'A' + u'a');
  }
  return name;
}

std::string PlateShown(const Plate& plate) {
  return plate.row > 0 ? "row " + std::to_string(plate.row) : "plate " + std::to_string(plate.index + 1);
}

}  // namespace

std::vector<std::u16string> PlateFileNames(PlateList& plates, std::u16string_view outputTemplate) {
  const std::size_t split = outputTemplate.find_last_of(u"/\\");
  // The folder keeps its trailing separator: "out/{name}.dxf" gives the folder "out/" and the name
  // template "{name}.dxf". With no separator, the folder is empty.
  const std::u16string_view folder = split == std::u16string_view::npos ? u"" : outputTemplate.substr(0, split + 1);
  if (folder.find_first_of(u"{}") != std::u16string_view::npos) {
    throw BatchError("the output's folder '" + Utf16ToUtf8(folder) + "' holds a placeholder; only the file name may");
  }
  PlateTemplate nameTemplate(outputTemplate.substr(folder.size()));
  nameTemplate.BindColumns(plates.Header());
  std::vector<std::u16string> names;
  // The map is keyed by the folded name. It keeps the first plate that took each name, so the
  // message can name that plate.
  std::unordered_map<std::u16string, Plate> taken;
  Plate plate;
  plates.Rewind();
  while (plates.Next(plate)) {
    std::u16string name = nameTemplate.Fill(plates.RowFields(), plate.serial);
    CheckName(plate, name);
    const auto [first, isNew] = taken.try_emplace(Folded(name), plate);
    if (!isNew) {
      throw PlateError(plate, "the file name '" + Utf16ToUtf8(name) + "' is " + PlateShown(first->second) +
                                  "'s too; every plate needs a name of its own");
    }
    // Names are pushed in list order, so names[i] is the file of the plate whose index is i.
    names.push_back(std::u16string(folder) + name);
  }
  // The list is rewound for the caller, which reads the plates again from the first.
  plates.Rewind();
  return names;
}

void LetterEachPlate(PlateList& plates, const std::vector<std::u16string>& names, RunOptions& options,
                     const RunPorts& ports, const CodePage& codePage, const PlateFileOpener& open) {
  Plate plate;
  plates.Rewind();
  while (plates.Next(plate)) CheckRegionFits(plate.text, options, ports.glyphs);
  // Each plate's run reports to unshown, not to ports.progress, which moves once per plate below.
  UnshownProgress unshown;
  plates.Rewind();
  while (plates.Next(plate)) {
    WriteDrawingFile(open(names[plate.index]), codePage, [&](DrawingSink& drawing) {
      LetterText(plate.text, options,
                 {ports.glyphs, drawing, unshown, ports.layer, ports.beforeGlyph, ports.layoutNotices,
                  ports.regionNotices});
    });
    // The bar is scaled in integers after each plate: a bar of 100 over 4 plates stands at 50
    // after the second (100 * 2 / 4). Count is never 0, because PlateList refuses an empty batch.
    ports.progress.SetPosition(static_cast<int>(static_cast<long long>(ports.progress.Maximum()) *
                                                static_cast<long long>(plate.index + 1) /
                                                static_cast<long long>(plates.Count())));
  }
}
