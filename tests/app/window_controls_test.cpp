// The window's control table: each field, check box and button the handlers
// name is exactly one control of the window.

#include <gtest/gtest.h>

#include <algorithm>

#include "app/window_controls.h"

namespace {

// Counts the entries of WindowControls() whose chosen member equals identity. For example,
// ControlsNaming(FormField::Height, &ControlFacts::field) counts the entries whose field is
// Height.
template <typename Identity, typename Member>
long ControlsNaming(Identity identity, Member member) {
  return std::ranges::count_if(WindowControls(), [&](const ControlFacts& facts) { return facts.*member == identity; });
}

TEST(WindowControls, EachIdentityIsExactlyOneControl) {
  // Each of the seven fields, four check boxes and three buttons must name exactly one control.
  // FieldControl and CheckControl must also return the entry for their own identity.
  for (const FormField field : {FormField::Height, FormField::Width, FormField::Oblique, FormField::Text,
                                FormField::Division, FormField::Pitch, FormField::HatchAngle}) {
    EXPECT_EQ(ControlsNaming(field, &ControlFacts::field), 1) << static_cast<int>(field);
    EXPECT_EQ(FieldControl(field).field, field);
  }
  for (const FormCheck box : {FormCheck::DxfOut, FormCheck::Hatch, FormCheck::NoOutline, FormCheck::CrossHatch}) {
    EXPECT_EQ(ControlsNaming(box, &ControlFacts::check), 1) << static_cast<int>(box);
    EXPECT_EQ(CheckControl(box).check, box);
  }
  for (const FormButton button : {FormButton::Create, FormButton::Convert, FormButton::Font}) {
    EXPECT_EQ(ControlsNaming(button, &ControlFacts::button), 1) << static_cast<int>(button);
  }
}

}  // namespace
