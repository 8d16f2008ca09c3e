#pragma once
// The options of the window's options dialog ("詳細設定…"): how the lines are
// set and what the lettering becomes as a whole. They are kept as the texts
// the user typed, like the main window's fields, and read only when a run
// starts, so that a bad value is refused by the run, naming its option, before
// anything is written or typed. The defaults are today's lettering.

#include <string>
#include <string_view>
#include <vector>

#include "engine/layout_options.h"
#include "engine/region_options.h"

struct LetteringOptionTexts {
  bool vertical = false;      // "縦書き"
  bool kerning = false;       // "カーニング"
  bool proportional = false;  // "ﾌﾟﾛﾎﾟｰｼｮﾅﾙ"
  std::u16string lineSpacing = u"1.5";  // "行間", in letter heights
  std::u16string alignment = u"left";   // "揃え": left, center or right
  bool unite = false;                   // "結合"
  std::u16string offset;                // "ｵﾌｾｯﾄ"; empty: none
  std::u16string join = u"round";       // "角": round, miter or square
  std::u16string miterLimit = u"2";     // "留め限度"
  std::u16string borders;               // "縁取り": distances apart by commas or blanks

  bool operator==(const LetteringOptionTexts&) const = default;
  // Any option differs from today's lettering.
  bool AnySet() const { return *this != LetteringOptionTexts{}; }
};

// The dialog's names of the options, which the run's errors quote.
inline constexpr std::u16string_view kLineSpacingName = u"行間";
inline constexpr std::u16string_view kAlignmentName = u"揃え";
inline constexpr std::u16string_view kOffsetName = u"ｵﾌｾｯﾄ";
inline constexpr std::u16string_view kJoinName = u"角";
inline constexpr std::u16string_view kMiterLimitName = u"留め限度";
inline constexpr std::u16string_view kBordersName = u"縁取り";

// The dialog's choices: the value kept and the caption shown.
struct OptionChoice {
  std::u16string_view value;
  std::u16string_view caption;
};
inline constexpr OptionChoice kAlignmentChoices[] = {{u"left", u"左"}, {u"center", u"中央"}, {u"right", u"右"}};
inline constexpr OptionChoice kJoinChoices[] = {{u"round", u"丸"}, {u"miter", u"留め"}, {u"square", u"角"}};

// The face name label's suffix while any option is set.
inline constexpr std::u16string_view kOptionsSetSuffix = u"  [詳細設定]";

// The run's layout and region; each throws ConversionError whose message
// starts with the option's name, for the first text that does not read.
LayoutOptions LayoutOptionsOf(const LetteringOptionTexts& texts);
RegionOptions RegionOptionsOf(const LetteringOptionTexts& texts);

// The distances of the border list, split at commas and blanks.
std::vector<std::u16string> BorderTexts(std::u16string_view list);
