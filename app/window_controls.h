#pragma once
// The main window's controls as one table, in the order the Tab key visits
// them: what each one is to the handlers (field, check box or button), its
// caption or the text it starts with, and how it takes input. The window
// system's side adds places, classes, styles, fonts and hints keyed by the
// same controls; the settings file takes its defaults from here.

#include <optional>
#include <span>
#include <string_view>

#include "run/option_catalogue.h"

// The seven text fields.
enum class FormField {
  Height,      // "文字高さ", the height of the letter "A"
  Width,       // "横幅係数", the width factor
  Oblique,     // "傾斜角度", the oblique angle in degrees
  Text,        // the large field: the text to letter
  Division,    // "曲線分割数", the curve division count the up-down shows
  Pitch,       // "ﾋﾟｯﾁ", the hatch pitch
  HatchAngle,  // "角度", the hatch lines' angle in degrees
};

// The four check boxes; each starts clear.
enum class FormCheck {
  DxfOut,      // "DXFOUT"
  Hatch,       // "ﾊｯﾁﾝｸﾞする"
  NoOutline,   // "輪郭線不要"
  CrossHatch,  // "ｸﾛｽ", a second family of hatch lines at right angles
};

// The three push buttons.
enum class FormButton {
  Create,   // "作成" / "DXF"
  Convert,  // "変換"
  Font,     // "ﾌｫﾝﾄ"
};

enum class WindowControl {
  TextField,
  DxfOutBox,
  CreateButton,
  ConvertButton,
  FontButton,
  HeightField,
  WidthField,
  ObliqueField,
  DivisionField,
  HatchBox,
  NoOutlineBox,
  PitchField,
  CrossHatchBox,
  HatchAngleField,
  DivisionUpDown,
  HeightLabel,
  WidthLabel,
  ObliqueLabel,
  DivisionLabel,
  PitchLabel,
  HatchAngleLabel,
  FontNameLabel,
  ProgressBar,
};

// The curve division counts the up-down offers, and the one it starts at (the
// catalogue's default).
inline constexpr int kFewestDivisions = 1;
inline constexpr int kMostDivisions = 10;
int DefaultDivisionCount();

// The create button's caption in host mode and in DXF mode.
inline constexpr std::u16string_view kCreateCaptionHost = u"作成";
inline constexpr std::u16string_view kCreateCaptionDxf = u"DXF";
// The face name label shows this followed by the text field's face.
inline constexpr std::u16string_view kFontLabelPrefix = u"FontName : ";
// The face of the text field and of the drawing until the user chooses one.
inline constexpr std::u16string_view kDefaultFace = u"ＭＳ Ｐ明朝";

struct ControlFacts {
  WindowControl control;
  // What the control is to the handlers; at most one is set.
  std::optional<FormField> field = std::nullopt;
  std::optional<FormCheck> check = std::nullopt;
  std::optional<FormButton> button = std::nullopt;
  // A caption, or the text a field shows until the settings are read (its default).
  std::u16string_view text = u"";
  // The lettering option a field or check box holds, or a label names.
  std::optional<LetteringOption> option = std::nullopt;
  // Controls that start or change a command refuse input while one runs.
  bool disabledWhileBusy = false;
  // Typed characters pass the application's number key filter.
  bool numberKeysOnly = false;
};

// Every control, in Tab order.
std::span<const ControlFacts> WindowControls();
const ControlFacts& FactsOf(WindowControl control);
const ControlFacts& FieldControl(FormField field);
const ControlFacts& CheckControl(FormCheck box);

// The main window's options into the texts: each field's text and each box's state.
void ReadWindowOptions(const class Form& form, LetteringTexts& texts);
