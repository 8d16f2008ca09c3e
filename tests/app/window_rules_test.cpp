// The main window's rules: the check-box couplings, the key filter, the font
// button, the output switch and the about box.

#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "tests/app/app_fixture.h"

namespace {

// Holds the three boxes before the click, the box clicked, and the three boxes that are expected
// afterward.
struct CouplingCase {
  const char* label;
  bool noOutline, hatch, cross;  // before the click
  FormCheck clicked;
  bool noOutlineAfter, hatchAfter, crossAfter;
};

std::ostream& operator<<(std::ostream& out, const CouplingCase& c) { return out << c.label; }

class Couplings : public AppTest, public testing::WithParamInterface<CouplingCase> {};

// The user's click has already changed the box when its handler runs.
TEST_P(Couplings, NoOutlineAndCrossImplyHatching) {
  const CouplingCase& c = GetParam();
  form_.checks[FormCheck::NoOutline] = c.noOutline;
  form_.checks[FormCheck::Hatch] = c.hatch;
  form_.checks[FormCheck::CrossHatch] = c.cross;
  // The clicked box is flipped before the handler is called, as a real click would have done, so
  // the handler sees the new state.
  form_.checks[c.clicked] = !form_.checks[c.clicked];
  app_->CheckBoxClick(c.clicked);
  EXPECT_EQ(form_.checks[FormCheck::NoOutline], c.noOutlineAfter);
  EXPECT_EQ(form_.checks[FormCheck::Hatch], c.hatchAfter);
  EXPECT_EQ(form_.checks[FormCheck::CrossHatch], c.crossAfter);
}

using enum FormCheck;

// Clearing hatching takes NoOutline and the cross with it, while clearing either of those leaves
// hatching on. Checking the cross does not check NoOutline.
INSTANTIATE_TEST_SUITE_P(
    Clicks, Couplings,
    testing::Values(CouplingCase{"CheckingNoOutlineChecksHatching", false, false, false, NoOutline, true, true, false},
                    CouplingCase{"ClearingHatchingClearsNoOutline", true, true, false, Hatch, false, false, false},
                    CouplingCase{"ClearingNoOutlineKeepsHatching", true, true, false, NoOutline, false, true, false},
                    CouplingCase{"CheckingHatchingAlone", false, false, false, Hatch, false, true, false},
                    CouplingCase{"CheckingCrossChecksHatching", false, false, false, CrossHatch, false, true, true},
                    CouplingCase{"ClearingHatchingClearsCrossAndNoOutline", true, true, true, Hatch, false, false, false},
                    CouplingCase{"ClearingCrossKeepsHatchingAndNoOutline", true, true, true, CrossHatch, true, true, false},
                    CouplingCase{"CheckingCrossLeavesNoOutlineClear", false, true, false, CrossHatch, false, true, true}),
    [](const auto& info) { return std::string(info.param.label); });

// The pitch and the angle take input only while hatching is on, whichever
// box turned it on or off.
TEST_F(AppTest, HatchFieldsFollowHatching) {
  const auto hatchFieldsEnabled = [this](bool enabled) {
    return form_.fieldsEnabled ==
           std::map<FormField, bool>{{FormField::Pitch, enabled}, {FormField::HatchAngle, enabled}};
  };
  EXPECT_TRUE(hatchFieldsEnabled(false)) << "off at start-up with hatching clear";
  // Hatching is switched on and off in turn through the cross, the hatch box and NoOutline, and
  // the pitch and angle fields follow each time.
  form_.checks[FormCheck::CrossHatch] = true;
  app_->CheckBoxClick(FormCheck::CrossHatch);
  EXPECT_TRUE(hatchFieldsEnabled(true));
  form_.checks[FormCheck::Hatch] = false;
  app_->CheckBoxClick(FormCheck::Hatch);
  EXPECT_TRUE(hatchFieldsEnabled(false));
  form_.checks[FormCheck::NoOutline] = true;
  app_->CheckBoxClick(FormCheck::NoOutline);
  EXPECT_TRUE(hatchFieldsEnabled(true));
}

TEST_F(AppTest, OutputSwitchSetsTheModesAndTheCaption) {
  form_.checks[FormCheck::DxfOut] = true;
  app_->CheckBoxClick(FormCheck::DxfOut);
  // Checking DxfOut turns on DXF mode and changes the caption, and clearing it puts back "作成".
  EXPECT_TRUE(app_->Values().dxfMode);
  EXPECT_EQ(form_.createCaption, u"DXF");

  form_.checks[FormCheck::DxfOut] = false;
  app_->CheckBoxClick(FormCheck::DxfOut);
  EXPECT_FALSE(app_->Values().dxfMode);
  EXPECT_EQ(form_.createCaption, u"作成");
}

struct KeyCase {
  char16_t key;
  bool passes;
};

class KeyFilter : public AppTest, public testing::WithParamInterface<KeyCase> {};

TEST_P(KeyFilter, PassesDigitsPeriodMinusAndBackspaceOnly) {
  EXPECT_EQ(app_->NumberKeyPress(GetParam().key), GetParam().passes) << int(GetParam().key);
}

// Only ASCII digits, '.', '-' and backspace pass. 'e' and '+' fail, so an exponent cannot be
// typed, and the fullwidth digit fails as well.
INSTANTIATE_TEST_SUITE_P(Keys, KeyFilter,
                         testing::Values(KeyCase{u'0', true}, KeyCase{u'9', true}, KeyCase{u'.', true},
                                         KeyCase{u'-', true}, KeyCase{u'\b', true}, KeyCase{u'a', false},
                                         KeyCase{u',', false}, KeyCase{u'+', false}, KeyCase{u' ', false},
                                         KeyCase{u'e', false}, KeyCase{u'\r', false}, KeyCase{u'１', false}));

TEST_F(AppTest, FontDialogTakesFaceAndStyleFromEditFourOnwards) {
  form_.textFont = {u"ＭＳ Ｐ明朝", false, true};
  form_.fontAnswer = FaceStyle{u"ＭＳ ゴシック", true, false};
  app_->ButtonClick(FormButton::Font);

  // The dialog opens on the current face and style, and the face and style chosen there are
  // applied to the form, the glyphs and the label.
  EXPECT_EQ(form_.fontDialogStarts, (std::vector<FaceStyle>{{u"ＭＳ Ｐ明朝", false, true}}));
  EXPECT_EQ(form_.textFont, (FaceStyle{u"ＭＳ ゴシック", true, false}));
  EXPECT_EQ(glyphs_.faces.back(), form_.textFont);
  EXPECT_EQ(form_.fontLabel, u"FontName : ＭＳ ゴシック");

  // Only the face is stored: the style lives until the application ends.
  app_->WindowClosing();
  EXPECT_EQ(settings_.values[u"Font"], u"ＭＳ ゴシック");
}

TEST_F(AppTest, CancelledFontDialogChangesNothing) {
  const std::size_t facesBefore = glyphs_.faces.size();
  // No fontAnswer is set, so the dialog is cancelled. It is still opened once, but the face, the
  // glyphs and the label stay as they were.
  app_->ButtonClick(FormButton::Font);
  EXPECT_EQ(form_.fontDialogStarts.size(), 1u);
  EXPECT_EQ(form_.textFont, (FaceStyle{u"ＭＳ Ｐ明朝"}));
  EXPECT_EQ(glyphs_.faces.size(), facesBefore);
  EXPECT_EQ(form_.fontLabel, u"FontName : ＭＳ Ｐ明朝");
}

TEST_F(AppTest, AboutShowsTheBox) {
  // Each click on About shows the box once.
  app_->AboutClick();
  EXPECT_EQ(form_.aboutShown, 1);
}

}  // namespace
