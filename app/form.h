#pragma once
// The main window as the handlers see it: its fields, check boxes, label,
// progress bar and dialogs. The Win32 window implements it; tests implement
// it with plain members. No window handle ever crosses this seam.

#include <optional>
#include <string>
#include <string_view>

#include "run/lettering_texts.h"
#include "app/window_controls.h"
#include "engine/outline/glyph_source.h"
#include "engine/drawing/progress.h"

class Form {
 public:
  virtual ~Form() = default;

  virtual std::u16string FieldText(FormField field) const = 0;
  virtual void SetFieldText(FormField field, std::u16string_view text) = 0;
  // A field that is off takes no input, busy or not; every field starts on.
  virtual void SetFieldEnabled(FormField field, bool enabled) = 0;

  // The curve division count of the up-down, which its field shows; the
  // control keeps it within kFewestDivisions to kMostDivisions.
  virtual int DivisionCount() const = 0;
  virtual void SetDivisionCount(int count) = 0;

  virtual bool IsChecked(FormCheck box) const = 0;
  // Sets the state only, without running any handler: the application runs
  // the box's handler when the state changes.
  virtual void SetChecked(FormCheck box, bool checked) = 0;

  // The create button's caption ("作成" or "DXF").
  virtual void SetCreateCaption(std::u16string_view caption) = 0;
  // The face name label under the panels.
  virtual void SetFontLabel(std::u16string_view text) = 0;

  // Face name and style of the text field's font; its size never changes.
  virtual FaceStyle TextFont() const = 0;
  virtual void SetTextFont(const FaceStyle& font) = 0;

  // The progress bar under the text field.
  virtual ProgressIndicator& Progress() = 0;

  virtual void Minimize() = 0;
  virtual void Restore() = 0;
  // While busy the controls that start or change a command refuse input; the
  // window still repaints and moves.
  virtual void SetBusy(bool busy) = 0;

  // The save dialog offering the name; the chosen path, or nothing when cancelled.
  virtual std::optional<std::u16string> AskSaveName(std::u16string_view offeredName) = 0;
  // The open dialog for a CSV list; the chosen path, or nothing when cancelled.
  virtual std::optional<std::u16string> AskListName() = 0;
  // The font dialog starting from the text field's font; the chosen face and style, or
  // nothing when cancelled.
  virtual std::optional<FaceStyle> AskFont(const FaceStyle& initial) = 0;

  // Modal boxes owned by the window: OK only; Yes and No (true for Yes).
  virtual void ShowMessage(std::u16string_view text, std::u16string_view caption) = 0;
  virtual bool AskYesNo(std::u16string_view text, std::u16string_view caption) = 0;
  // An error that ended a handler, in a box captioned with the application title.
  virtual void ShowError(std::u16string_view message) = 0;
  // The about box, modal.
  virtual void ShowAbout() = 0;
  // The options dialog, modal, starting from these values; the values when
  // the user pressed OK, nothing when cancelled.
  virtual std::optional<LetteringTexts> AskLetteringOptions(const LetteringTexts& initial) = 0;
};
