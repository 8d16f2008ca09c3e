// The batch command ("CSVから一括作成…"): the text field is the plates'
// template, a list the user picks gives a plate per row, and the plates are
// lettered onto one sheet in a DXF file the user names.

#include <optional>
#include <string>

#include "app/app_texts.h"
#include "app/application.h"
#include "batch/batch_error.h"
#include "batch/csv_file.h"
#include "batch/csv_table.h"
#include "batch/plate_list.h"
#include "batch/plate_sheet.h"
#include "engine/fields/utf16.h"
#include "hostlink/host_text.h"
#include "run/drawing_file.h"
#include "run/lettering_run.h"

namespace {

std::u16string Number(std::size_t value) { return Utf8ToUtf16(std::to_string(value)); }

// "CSVの3行目、2列目: <problem>": where in the list, as a spreadsheet numbers its rows.
std::u16string WindowMessage(const BatchError& error) {
  std::u16string where;
  if (error.row > 0) where = u"CSVの" + Number(error.row) + u"行目";
  if (error.row > 0 && error.column > 0) where += u"、" + Number(error.column) + u"列目";
  return (where.empty() ? u"" : where + u": ") + Utf8ToUtf16(error.problem);
}

}  // namespace

// The options and the list are read, and every row checked, before the
// drawing file is chosen: a bad row ends the command with nothing written.
void Application::RunBatch() {
  if (!values_.dxfMode) return form_.ShowMessage(kBatchNeedsDxfMode, kBatchCaption);
  const LetteringTexts texts = CurrentLetteringTexts();
  RunOptions options = ReadRunOptions(texts);
  const std::u16string templateText = form_.FieldText(FormField::Text);
  if (Trimmed(templateText).empty()) return;
  const std::optional<std::u16string> list = form_.AskListName();
  if (!list) return;
  try {
    CsvTable table(ReadCsvFile(std::filesystem::path(*list)), CsvEncoding::kDetect, environment_.shiftJis);
    PlateList plates(templateText, table, {});
    const std::optional<std::u16string> chosen = form_.AskSaveName(kBatchSaveName);
    if (!chosen) return;
    const SheetLayout layout{1, SheetGap(texts.height)};
    WriteDrawingFile(files_.OpenReplacement(std::filesystem::path(*chosen)), environment_.codePage,
                     [&](DrawingSink& sink) {
                       LetterSheet(plates, options, {glyphs_, sink, form_.Progress(), std::u16string(kDxfModeLayer), {}, nullptr},
                                   layout);
                     });
  } catch (const BatchError& error) {
    return form_.ShowError(WindowMessage(error));
  }
  form_.ShowMessage(kCreatedMessage, kCreatedCaption);
}
