#include "app/window_controls.h"

#include <stdexcept>

namespace {

using enum WindowControl;

// The fields' texts are the defaults of a first start, as version 1.21b wrote
// them into its settings file ("200.0", not "200").
constexpr ControlFacts kControls[] = {
    {.control = TextField, .field = FormField::Text, .text = u"AutoCAD", .disabledWhileBusy = true},
    {.control = DxfOutBox, .check = FormCheck::DxfOut, .text = u"DXFOUT", .disabledWhileBusy = true},
    {.control = CreateButton, .button = FormButton::Create, .text = kCreateCaptionHost, .disabledWhileBusy = true},
    {.control = ConvertButton, .button = FormButton::Convert, .text = u"変換", .disabledWhileBusy = true},
    {.control = FontButton, .button = FormButton::Font, .text = u"ﾌｫﾝﾄ", .disabledWhileBusy = true},
    {.control = HeightField, .field = FormField::Height, .text = u"200.0", .disabledWhileBusy = true,
     .numberKeysOnly = true},
    {.control = WidthField, .field = FormField::Width, .text = u"1.0", .disabledWhileBusy = true,
     .numberKeysOnly = true},
    {.control = ObliqueField, .field = FormField::Oblique, .text = u"0.0", .disabledWhileBusy = true,
     .numberKeysOnly = true},
    // Its text is the up-down's position, kDefaultDivisions at first.
    {.control = DivisionField, .field = FormField::Division, .disabledWhileBusy = true},
    {.control = HatchBox, .check = FormCheck::Hatch, .text = u"ﾊｯﾁﾝｸﾞする", .disabledWhileBusy = true},
    {.control = NoOutlineBox, .check = FormCheck::NoOutline, .text = u"輪郭線不要", .disabledWhileBusy = true},
    {.control = PitchField, .field = FormField::Pitch, .text = u"2.0", .disabledWhileBusy = true,
     .numberKeysOnly = true},
    {.control = CrossHatchBox, .check = FormCheck::CrossHatch, .text = u"ｸﾛｽ", .disabledWhileBusy = true},
    {.control = HatchAngleField, .field = FormField::HatchAngle, .text = u"0.0", .disabledWhileBusy = true,
     .numberKeysOnly = true},
    {.control = DivisionUpDown, .disabledWhileBusy = true},
    {.control = HeightLabel, .text = u"文字高さ"},
    {.control = WidthLabel, .text = u"横幅係数"},
    {.control = ObliqueLabel, .text = u"傾斜角度"},
    {.control = DivisionLabel, .text = u"曲線分割数"},
    {.control = PitchLabel, .text = u"ﾋﾟｯﾁ"},
    {.control = HatchAngleLabel, .text = u"角度"},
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
static_assert(InEnumerationOrder());

template <typename Matches>
const ControlFacts& Find(Matches matches) {
  for (const ControlFacts& facts : kControls) {
    if (matches(facts)) return facts;
  }
  throw std::logic_error("a form identity without a control");
}

}  // namespace

std::span<const ControlFacts> WindowControls() { return kControls; }

const ControlFacts& FactsOf(WindowControl control) { return kControls[static_cast<std::size_t>(control)]; }

const ControlFacts& FieldControl(FormField field) {
  return Find([field](const ControlFacts& facts) { return facts.field == field; });
}

const ControlFacts& CheckControl(FormCheck box) {
  return Find([box](const ControlFacts& facts) { return facts.check == box; });
}
