/*
 * Holds one row of facts per window control, indexed by WindowControl and checked at compile time
 * to follow that order. It answers lookups by control, field or check box. Rows of lettering
 * options take their default text or caption from the option catalogue. ReadWindowOptions copies
 * each option field's text and each option box's state into the LetteringTexts member the
 * catalogue row names.
 */
#include "app/window_controls.h"

#include "app/form.h"
#include "engine/fields/number_field.h"

#include <stdexcept>

namespace {

using enum WindowControl;

// The fields' texts are the defaults of a first start, as version 1.21b wrote
// them into its settings file ("200.0", not "200").
// A field's text and a label's or box's caption of a lettering option are the
// catalogue's; the rest are the window's own.
constexpr ControlFacts OptionField(WindowControl control, FormField field, LetteringOption option) {
  // Option fields take number keys only and refuse input while busy. They start with the
  // catalogue's default text.
  return {.control = control, .field = field, .text = RowOf(option).defaultText, .option = option,
          .disabledWhileBusy = true, .numberKeysOnly = true};
}
constexpr ControlFacts OptionBox(WindowControl control, FormCheck check, LetteringOption option) {
  // Option boxes show the catalogue's caption; the row holds no state, since every box starts
  // clear.
  return {.control = control, .check = check, .text = RowOf(option).caption, .option = option,
          .disabledWhileBusy = true};
}
constexpr ControlFacts OptionLabel(WindowControl control, LetteringOption option) {
  // Labels take no input, so they are not disabled while busy.
  return {.control = control, .text = RowOf(option).caption, .option = option};
}

// The row order must match WindowControl, because FactsOf indexes by the enumerator.
constexpr ControlFacts kControls[] = {
    {.control = TextField, .field = FormField::Text, .text = u"AutoCAD", .disabledWhileBusy = true},
    {.control = DxfOutBox, .check = FormCheck::DxfOut, .text = u"DXFOUT", .disabledWhileBusy = true},
    {.control = CreateButton, .button = FormButton::Create, .text = kCreateCaptionHost, .disabledWhileBusy = true},
    {.control = ConvertButton, .button = FormButton::Convert, .text = u"変換", .disabledWhileBusy = true},
    {.control = FontButton, .button = FormButton::Font, .text = u"ﾌｫﾝﾄ", .disabledWhileBusy = true},
    OptionField(HeightField, FormField::Height, LetteringOption::kHeight),
    OptionField(WidthField, FormField::Width, LetteringOption::kWidth),
    OptionField(ObliqueField, FormField::Oblique, LetteringOption::kOblique),
    // Its text is the up-down's position; the up-down takes no typed keys.
    {.control = DivisionField, .field = FormField::Division, .text = RowOf(LetteringOption::kDivision).defaultText,
     .option = LetteringOption::kDivision, .disabledWhileBusy = true},
    OptionBox(HatchBox, FormCheck::Hatch, LetteringOption::kHatch),
    OptionBox(NoOutlineBox, FormCheck::NoOutline, LetteringOption::kNoOutline),
    OptionField(PitchField, FormField::Pitch, LetteringOption::kPitch),
    OptionBox(CrossHatchBox, FormCheck::CrossHatch, LetteringOption::kCrossHatch),
    OptionField(HatchAngleField, FormField::HatchAngle, LetteringOption::kHatchAngle),
    {.control = DivisionUpDown, .disabledWhileBusy = true},
    OptionLabel(HeightLabel, LetteringOption::kHeight),
    OptionLabel(WidthLabel, LetteringOption::kWidth),
    OptionLabel(ObliqueLabel, LetteringOption::kOblique),
    OptionLabel(DivisionLabel, LetteringOption::kDivision),
    OptionLabel(PitchLabel, LetteringOption::kPitch),
    OptionLabel(HatchAngleLabel, LetteringOption::kHatchAngle),
    {.control = FontNameLabel, .text = kFontLabelPrefix},
    {.control = ProgressBar},
};

// The table is indexed by the enumeration.
constexpr bool InEnumerationOrder() {
  for (std::size_t i = 0; i < std::size(kControls); ++i) {
    if (static_cast<std::size_t>(kControls[i].control) != i) return false;
  }
  return true;
}
// A row out of place fails the build instead of making FactsOf return another control's facts.
static_assert(InEnumerationOrder());

template <typename Matches>
const ControlFacts& Find(Matches matches) {
  // This is a linear search for the first match; each field and each check box has exactly one
  // row.
  for (const ControlFacts& facts : kControls) {
    if (matches(facts)) return facts;
  }
  // Reached only for an enumerator without a row; the table has a row for every field and every
  // box.
  throw std::logic_error("a form identity without a control");
}

}  // namespace

std::span<const ControlFacts> WindowControls() { return kControls; }

// Indexes directly, which the order check above makes valid.
const ControlFacts& FactsOf(WindowControl control) { return kControls[static_cast<std::size_t>(control)]; }

const ControlFacts& FieldControl(FormField field) {
  return Find([field](const ControlFacts& facts) { return facts.field == field; });
}

const ControlFacts& CheckControl(FormCheck box) {
  return Find([box](const ControlFacts& facts) { return facts.check == box; });
}

// The up-down's starting count is parsed from the catalogue's default text, so the two stay in
// step.
int DefaultDivisionCount() { return ParseIntegerField(RowOf(LetteringOption::kDivision).defaultText); }

void ReadWindowOptions(const Form& form, LetteringTexts& texts) {
  for (const ControlFacts& facts : kControls) {
    // Labels name an option but set neither field nor check, so they add nothing here.
    if (!facts.option) continue;
    const OptionRow& row = RowOf(*facts.option);
    // Fields fill the row's text member and boxes fill its flag, through the catalogue's member
    // pointers.
    if (facts.field) texts.*row.text = form.FieldText(*facts.field);
    if (facts.check) texts.*row.flag = form.IsChecked(*facts.check);
  }
}
