#pragma once
// The application's fixed texts: what its commands show, and what they type
// into the host. CR ends an entry, ESC cancels one. The window's captions are
// in its control table (app/window_controls.h).

#include <string_view>

// The face name label's suffix while any option of the options dialog is set.
inline constexpr std::u16string_view kOptionsSetSuffix = u"  [詳細設定]";

// The create command.
inline constexpr std::u16string_view kSaveNameSuffix = u".DXF";
inline constexpr std::u16string_view kDxfModeLayer = u"0";
inline constexpr std::u16string_view kLayerVariable = u"CLAYER";
inline constexpr std::u16string_view kTemporaryDrawingExtension = u".dxf";
inline constexpr std::u16string_view kPointRequest = u"(getpoint \"作成点(左下)を指示 : \")\r";
inline constexpr std::u16string_view kNoPointReply = u"nil";
inline constexpr std::u16string_view kInsertCommand = u"-INSERT *";
inline constexpr std::u16string_view kPlainScaleAndRotation = u"1 0 ";
inline constexpr std::u16string_view kConvertScale = u"1 ";
inline constexpr std::u16string_view kEraseCommand = u"\x1b" u"ERASE SINGLE P ";
inline constexpr std::u16string_view kCreatedMessage = u"DXFﾌｧｲﾙを作成しました. ";
inline constexpr std::u16string_view kCreatedCaption = u"Sorvane2022";
// The box that tells what the region left out of a drawing, a line each.
inline constexpr std::u16string_view kRegionReportCaption = u"Sorvane";
inline constexpr std::u16string_view kMissingFileMessage = u"DXFファイルの作成に失敗しました. ";
inline constexpr std::u16string_view kMissingFileCaption = u"Sorvane";

// The batch command.
inline constexpr std::u16string_view kBatchNeedsDxfMode = u"CSVから一括作成は、DXF出力のときに使えます. ";
inline constexpr std::u16string_view kBatchCaption = u"Sorvane";
inline constexpr std::u16string_view kBatchSaveName = u"一括.DXF";

// The convert command.
inline constexpr std::u16string_view kSelectionRequest =
    u"(if (setq ss (ssget \":L:S\" '((0 . \"TEXT\"))))(sslength ss))\r";
inline constexpr std::u16string_view kEntityListRequest = u"(entget (ssname ss 0))\r";
inline constexpr std::u16string_view kEntityListEcho = u"コマンド: (entget ";
inline constexpr std::u16string_view kStyleRequestStart = u"(entget (tblobjname \"STYLE\" ";
inline constexpr std::u16string_view kStyleRequestEnd = u"))\r";
inline constexpr std::u16string_view kTrueTypeExtensions[] = {u".TTF", u".TTC"};
inline constexpr std::u16string_view kStyleListing = u"-STYLE\r";
inline constexpr std::u16string_view kStyleListingEcho = u"コマンド: -STYLE";
inline constexpr std::u16string_view kFullFontNameMarker = u"完全なフォント名 = ";
inline constexpr std::u16string_view kShxQuestion = u"SHXﾌｫﾝﾄです.TTF袋文字に変換しますか？";
inline constexpr std::u16string_view kShxQuestionCaption = u"Sorvane";
