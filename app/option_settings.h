#pragma once
// The lettering options' keys beyond version 1.21b's in the settings file:
// a set of them is written, all its keys, once one of its options differs from
// its default or the file already holds a key of the set (so that options
// cleared again stay cleared). A missing key takes the option's default, so a
// file without them letters as before, and the file of a user who sets none
// of them is 1.21b's, key for key.

#include "run/lettering_texts.h"
#include "run/option_catalogue.h"
#include "run/profile.h"

bool KeySetWritten(KeySet set, Profile& profile, const LetteringTexts& texts);

// The options dialog's values, each from its key or at its default.
LetteringTexts ReadDialogSettings(Profile& profile);

// The options dialog's keys, in catalogue order, when their set is written.
void WriteDialogSettings(Profile& profile, const LetteringTexts& texts);
