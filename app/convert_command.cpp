// The convert command ("変換"): a single-line TEXT picked in the host is read
// with its style's TrueType face, its values fill the fields, and the create
// command replaces it by lettering of the same face, height, width, slant and
// place.

#include <algorithm>
#include <string>
#include <vector>

#include "app/app_texts.h"
#include "app/application.h"
#include "app/minimized_window.h"
#include "app/table_name.h"
#include "dxf/fixed_format.h"
#include "engine/fields/plain_number.h"
#include "engine/fields/number_field.h"
#include "engine/fields/utf16.h"
#include "hostlink/host_history.h"
#include "hostlink/host_keys.h"
#include "hostlink/host_text.h"
#include "hostlink/host_texts.h"
#include "hostlink/host_wait.h"
#include "hostlink/reply_parse.h"

namespace {

// The user may take long to pick; the host answers the reading requests at
// once. Limits in seconds, as the create command's pick (see there).
constexpr std::int32_t kSelectionPollMs = 100, kSelectionLimitSeconds = 30000;
constexpr std::int32_t kEntityPollMs = 200, kEntityLimitSeconds = 5000;
constexpr std::int32_t kStylePollMs = 100, kStyleLimitSeconds = 5000;
// The style listing is printed while the host still asks for the style's font.
constexpr int kListingSettleMilliseconds = 500;

// The group codes of a TEXT and of a STYLE table entry.
constexpr int kStyleNameGroup = 7, kInsertPointGroup = 10, kFlagsGroup = 71, kHeightGroup = 40,
              kWidthGroup = 41, kObliqueGroup = 51, kStringGroup = 1, kFontFileGroup = 3;
// Text generation flags.
constexpr std::int32_t kMirroredFlag = 2, kUpsideDownFlag = 4;

constexpr long double kDegreesPerRadian = 57.295779513082320877L;

long double NumberOr(std::u16string_view text, long double fallback) {
  long double value = fallback;
  ReadPlainNumber(text, value);
  return value;
}

// A printed string without its double quotes.
std::u16string WithoutEnclosingQuotes(std::u16string_view text) {
  if (!text.starts_with(u'"')) return std::u16string(text);
  return text.size() < 2 ? std::u16string() : std::u16string(text.substr(1, text.size() - 2));
}

// Only a style name printed as a quoted plain name is typed back into the
// host: a reply can add nothing of its own to the command line.
bool IsTypableStyleName(std::u16string_view printed) {
  return printed.size() >= 2 && printed.starts_with(u'"') && printed.ends_with(u'"') &&
         IsPlainTableName(printed.substr(1, printed.size() - 2));
}

bool IsTrueTypeFile(std::u16string file) {
  std::ranges::transform(file, file.begin(), [](char16_t u) { return u >= u'a' && u <= u'z' ? u - 32 : u; });
  return std::ranges::any_of(kTrueTypeExtensions, [&](std::u16string_view ext) { return file.find(ext) != file.npos; });
}

// Removes the first occurrence of word and trims.
std::u16string WithoutWord(std::u16string name, std::u16string_view word) {
  if (const std::size_t at = name.find(word); at != std::u16string::npos) name.erase(at, word.size());
  return std::u16string(Trimmed(name));
}

std::u16string SignedField(double value, bool negate, int decimals) {
  return Utf8ToUtf16(FormatFixed(negate ? -value : value, decimals));
}

}  // namespace

// A request to quit met during a wait ends the command: the waits whose
// results the reading steps ignore are followed by this test.
void Application::RunConvert() {
  if (!ActivateHost(host_)) return;
  const MinimizedWindow minimized(form_);
  if (!PickText()) return;
  ReadTextEntity();
  if (host_.desktop.QuitRequested() || !ReadStyleFontFile() || host_.desktop.QuitRequested()) return;
  if (IsTrueTypeFile(values_.sourceText.fontFile)) {
    ConvertTrueTypeStyle();
  } else {
    ConvertOtherStyle();
  }
}

// The user picks one TEXT; true when the host selected at least one.
bool Application::PickText() {
  SendToHost(host_, kSelectionRequest);
  if (WaitForHostIdle(host_, kSelectionPollMs, kSelectionLimitSeconds) != WaitResult::Idle) {
    SendToHost(host_, std::u16string(1, kEscape));
    return false;
  }
  std::int32_t selected = 0;
  ReadIntegerText(LastHostReply(host_), selected);
  return selected > 0;
}

// The picked TEXT's values; an absent or unreadable group gives its default.
void Application::ReadTextEntity() {
  SendToHost(host_, kEntityListRequest);
  WaitForHostIdle(host_, kEntityPollMs, kEntityLimitSeconds);
  const std::u16string list = ReplyAfterEcho(host_, kEntityListEcho);
  SourceText& e = values_.sourceText;
  e.styleName = GroupValue(kStyleNameGroup, list);
  std::u16string point = GroupValue(kInsertPointGroup, list);
  std::ranges::replace(point, u' ', u',');
  ParsePointText(point, e.insertPoint);
  e.flags = 0;
  ReadIntegerText(GroupValue(kFlagsGroup, list), e.flags);
  e.height = static_cast<double>(NumberOr(GroupValue(kHeightGroup, list), 2.5));
  e.widthFactor = static_cast<double>(NumberOr(GroupValue(kWidthGroup, list), 1));
  e.obliqueDegrees = static_cast<double>(NumberOr(GroupValue(kObliqueGroup, list), 0) * kDegreesPerRadian);
  e.text = WithoutEnclosingQuotes(GroupValue(kStringGroup, list));
}

// The font file of the TEXT's style, from the style table. False, with
// nothing typed, when the style name is not a plain name.
bool Application::ReadStyleFontFile() {
  SourceText& e = values_.sourceText;
  if (!IsTypableStyleName(e.styleName)) return false;
  SendToHost(host_, std::u16string(kStyleRequestStart) + e.styleName + std::u16string(kStyleRequestEnd));
  WaitForHostIdle(host_, kStylePollMs, kStyleLimitSeconds);
  e.fontFile = GroupValue(kFontFileGroup, ReplyAfterEcho(host_, kEntityListEcho));
  return true;
}

// The face comes from the host's listing of the style; its style words set
// bold and italic.
void Application::ConvertTrueTypeStyle() {
  SourceText& e = values_.sourceText;
  e.fontFile = WithoutEnclosingQuotes(e.fontFile);
  e.styleName = WithoutEnclosingQuotes(e.styleName);
  SendToHost(host_, std::u16string(kStyleListing) + e.styleName + u"\r");
  host_.desktop.Sleep(kListingSettleMilliseconds);
  SendToHost(host_, std::u16string(1, kEscape));
  FaceStyle font{form_.TextFont().face, false, false};
  UseTextFont(font);
  const std::u16string fullFontName = ListFullFontName(font);
  SendToHost(host_, std::u16string(1, kEscape));
  if (fullFontName.empty()) return;
  FillFieldsFromText();
  ShowFaceName(fullFontName);
  font.face = fullFontName;
  UseTextFont(font);
  RunConvertedCreate();
}

// The face name after the latest listing's "完全なフォント名 = ", without its
// style words; empty when there is none. Bold and italic go into font at once.
std::u16string Application::ListFullFontName(FaceStyle& font) {
  std::vector<std::u16string> lines;
  CaptureHostHistory(host_, lines);
  const auto echo = std::find_if(lines.rbegin(), lines.rend(),
                                 [](const std::u16string& line) { return line.starts_with(kStyleListingEcho); });
  if (echo == lines.rend()) return {};
  for (auto line = echo.base(); line != lines.end(); ++line) {
    const std::size_t marker = line->find(kFullFontNameMarker);
    if (marker == std::u16string::npos) continue;
    const std::u16string name(Trimmed(std::u16string_view(*line).substr(marker + kFullFontNameMarker.size())));
    const bool bold = name.find(u" Bold") != std::u16string::npos;
    const bool italic = name.find(u" Italic") != std::u16string::npos;
    if (bold || italic) {
      font.bold = font.bold || bold;
      font.italic = font.italic || italic;
      UseTextFont(font);
    }
    return WithoutWord(WithoutWord(name, u"Bold"), u"Italic");
  }
  return {};
}

// A style without a TrueType file: the user may convert with the current face.
void Application::ConvertOtherStyle() {
  if (!form_.AskYesNo(kShxQuestion, kShxQuestionCaption)) return;
  FillFieldsFromText();
  RunConvertedCreate();
}

// Height "%.1f" (negative upside down), width "%.2f" (negative mirrored),
// slant "%.1f", and the string.
void Application::FillFieldsFromText() {
  const SourceText& e = values_.sourceText;
  form_.SetFieldText(FormField::Height, SignedField(e.height, (e.flags & kUpsideDownFlag) != 0, 1));
  form_.SetFieldText(FormField::Width, SignedField(e.widthFactor, (e.flags & kMirroredFlag) != 0, 2));
  form_.SetFieldText(FormField::Oblique, SignedField(e.obliqueDegrees, false, 1));
  form_.SetFieldText(FormField::Text, e.text);
}

void Application::RunConvertedCreate() { RunCreate(CreatePlace::AtPickedText); }
