#pragma once
// The host CAD program's fixed texts: how its windows are recognised, what is
// typed into it and what its prompt line and history say.

#include <string_view>

// Windows.
inline constexpr std::u16string_view kHostTitlePrefix = u"IJCAD ";
inline constexpr std::u16string_view kHostClassPrefix = u"Afx:";
inline constexpr std::u16string_view kMainWindowClassMark = u":8:";
inline constexpr std::u16string_view kTextWindowClassMark = u":b:";
inline constexpr std::u16string_view kTextWindowTitleMark = u"テキスト ウィンドウ";
inline constexpr std::u16string_view kCommandLineName = u"コマンド ライン";
// The application frame brought forward while the lettering is drawn, and the
// child it must have.
inline constexpr std::u16string_view kApplicationFrameClass = u"IntelliCADApplicationWindow";
inline constexpr std::u16string_view kDocumentAreaClass = u"MDIClient";

// What is typed.
inline constexpr char16_t kEnter = u'\r';
inline constexpr char16_t kEscape = u'\x1b';
inline constexpr std::u16string_view kCopyHistoryCommand = u"COPYHIST\r";
inline constexpr std::u16string_view kSetVariableCommand = u"'SETVAR ";
// Variables typed as commands of their own rather than through SETVAR.
inline constexpr std::u16string_view kVariablesTypedAsCommands[] = {u"ACADVER", u"LAYERPMODE"};

// What the host shows.
inline constexpr std::u16string_view kIdlePrompt = u"コマンド: ";
inline constexpr std::u16string_view kIdlePromptTrimmed = u"コマンド:";
inline constexpr std::u16string_view kCopyHistoryEcho = u"コマンド: COPYHIST";
inline constexpr std::u16string_view kContinuePrompt = u"続けるには［Enter］";
inline constexpr std::u16string_view kAutosaveNotice = u"自動保存";
inline constexpr std::u16string_view kErrorNotice = u"; エラー:";
