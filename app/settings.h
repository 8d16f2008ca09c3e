#pragma once
// The settings file's keys of the main window as one table: read into the window at
// start-up, written from it at exit, in table order. A text of several lines
// is stored escaped under a mark of its own (app/line_break_escape.h).

#include <filesystem>
#include <functional>
#include <string_view>

#include "app/form.h"
#include "run/profile.h"

inline constexpr std::u16string_view kSettingsSection = u"Sorvane";

// The executable's own path with the extension ".ini".
std::filesystem::path SettingsFilePath(const std::filesystem::path& executable);

// Every key in table order into its control; a missing or unreadable value
// gives the table's default. Check boxes are set through setCheck, so that
// their handlers run as their states change. "TextB" is clamped into the
// up-down's range; an empty "Font" leaves the face as it is.
void ReadSettings(Profile& profile, Form& form, const std::function<void(FormCheck, bool)>& setCheck);

// Every key in table order from its control; the first write that fails
// throws, and the keys after it are not written.
void WriteSettings(Profile& profile, const Form& form);
