#pragma once
// The options dialog's values in the settings file, in the window's section
// under keys of their own. A missing key takes the option's default, so a
// file without them letters as before; a first start without options writes
// none of them.

#include "app/lettering_options.h"
#include "app/profile.h"

LetteringOptionTexts ReadOptionSettings(Profile& profile);

// Every option key, when any option is set or the file already has them (so
// that options cleared in the dialog stay cleared); nothing otherwise.
void WriteOptionSettings(Profile& profile, const LetteringOptionTexts& options);
