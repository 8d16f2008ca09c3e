#pragma once
// The main window as the handlers see it: its fields, check boxes, label,
// progress bar and dialogs. The Win32 window implements it; tests implement
// it with plain members. No window handle ever crosses this seam.

#include <optional>
#include <string>
#include <string_view>

#include "engine/glyph_source.h"
#include "engine/progress.h"

// The seven text fields.
enum class FormField {
  Height,      // Edit1, letter height
  Width,       // Edit2, width factor
  Oblique,     // Edit3, oblique angle in degrees
  Text,        // Edit4, the text to letter
  Division,    // Edit5, curve division count (shows UpDown1's position)
  Pitch,       // Edit6, hatch pitch
  HatchAngle,  // Edit7, hatch angle (stored only)
};

// The three check boxes.
enum class FormCheck {
  DxfOut,     // CheckBox1, "DXFOUT"
  Hatch,      // CheckBox2, "ﾊｯﾁﾝｸﾞする"
  NoOutline,  // CheckBox3, "輪郭線不要"
};

class Form {
 public:
  virtual ~Form() = default;

  virtual std::u16string FieldText(FormField field) const = 0;
  virtual void SetFieldText(FormField field, std::u16string_view text) = 0;

  // UpDown1's position, which it shows in Edit5; the control keeps it in 1 to 10.
  virtual int UpDownPosition() const = 0;
  virtual void SetUpDownPosition(int position) = 0;

  virtual bool IsChecked(FormCheck box) const = 0;
  // Sets the state only, without running any handler: the application runs
  // the box's handler when the state changes.
  virtual void SetChecked(FormCheck box, bool checked) = 0;

  // Button2's caption ("作成" or "DXF").
  virtual void SetCreateCaption(std::u16string_view caption) = 0;
  // Label4's text.
  virtual void SetFontLabel(std::u16string_view text) = 0;

  // Face name and style of Edit4's font; its size never changes.
  virtual FaceStyle TextFont() const = 0;
  virtual void SetTextFont(const FaceStyle& font) = 0;

  // ProgressBar1.
  virtual ProgressIndicator& Progress() = 0;

  virtual void Minimize() = 0;
  virtual void Restore() = 0;
  // While busy the controls that start or change a command refuse input; the
  // window still repaints and moves.
  virtual void SetBusy(bool busy) = 0;

  // SaveDialog1 offering the name; the chosen path, or nothing when cancelled.
  virtual std::optional<std::u16string> AskSaveName(std::u16string_view offeredName) = 0;
  // FontDialog1 starting from Edit4's font; the chosen face and style, or
  // nothing when cancelled.
  virtual std::optional<FaceStyle> AskFont(const FaceStyle& initial) = 0;

  // Modal boxes owned by the window: OK only; Yes and No (true for Yes).
  virtual void ShowMessage(std::u16string_view text, std::u16string_view caption) = 0;
  virtual bool AskYesNo(std::u16string_view text, std::u16string_view caption) = 0;
  // An error that ended a handler, in a box captioned with the application title.
  virtual void ShowError(std::u16string_view message) = 0;
  // The about box, modal.
  virtual void ShowAbout() = 0;
};
