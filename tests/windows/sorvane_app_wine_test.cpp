// Sorvane.exe with its handlers, driven from outside through its real windows
// as a user drives it: the settings file at the first and second start, the
// check-box couplings and the key filter, DXF mode with its save dialog and
// message, the hatch's angle and cross, the error box, the options dialog and
// a text of two lines, and host mode against the simulated IJCAD.

#include <windows.h>

#include <gtest/gtest.h>

#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include "tests/windows/clipboard_probe.h"
#include "tests/windows/fake_ijcad_process.h"
#include "tests/windows/main_window_places.h"
#include "tests/windows/sorvane_process.h"
#include "tests/windows/window_probe.h"

namespace {

constexpr wchar_t kCreated[] = L"DXFﾌｧｲﾙを作成しました. ";

std::string ScreenshotPath(const char* name) { return std::string(SORVANE_SCREENSHOT_DIR) + "/" + name; }

// The settings file as the first start writes it at exit.
std::wstring DefaultSettings() {
  return L"[Sorvane]\r\nTextH=200.0\r\nTextW=1.0\r\nTextO=0.0\r\nTextB=5\r\nHatchP=2.0\r\nHatchR=0.0\r\n"
         L"NoOutLine=0\r\nHaatch=0\r\nDxfOut=0\r\nText=AutoCAD\r\nFont=ＭＳ Ｐ明朝\r\n";
}

// ezdxf's reading of a drawing, one "name value" line per figure.
std::string DrawingSummary(const TestFolder& folder, const std::string& drawing) {
  const std::string output = folder.UnixPath("summary.txt");
  const std::string script = std::string(SORVANE_SOURCE_DIR) + "/tests/windows/drawing_summary.py";
  const std::string command = "/usr/bin/python3 '" + script + "' '" + folder.UnixPath(drawing) + "'";
  RunOnLinux(std::wstring(command.begin(), command.end()), output);
  return folder.Read(L"summary.txt");
}

double SummaryValue(const std::string& summary, const std::string& name) {
  std::istringstream lines(summary);
  for (std::string line; std::getline(lines, line);) {
    if (line.starts_with(name + " ")) return std::stod(line.substr(name.size() + 1));
  }
  return -1;
}

class SorvaneOnWine : public testing::Test {
 protected:
  HWND At(const SorvaneProcess& sorvane, const wchar_t* className, const Place& place) {
    const HWND control = ChildAt(sorvane.Main(), className, place);
    EXPECT_TRUE(control) << "nothing at " << testing::PrintToString(place);
    return control;
  }
  HWND Edit(const SorvaneProcess& sorvane, const Place& place) { return At(sorvane, L"Edit", place); }
  HWND Button(const SorvaneProcess& sorvane, const Place& place) { return At(sorvane, L"Button", place); }
  // Picks the face in the font dialog that "ﾌｫﾝﾄ" opens, and accepts it.
  void ChooseFace(const SorvaneProcess& sorvane, const wchar_t* face) {
    constexpr int kFaceList = 0x470;  // cmb1
    ClickLater(Button(sorvane, kFontButtonPlace));
    const HWND dialog = WaitForClass(sorvane.Id(), L"#32770");
    ASSERT_TRUE(dialog) << "the font dialog";
    const HWND faces = GetDlgItem(dialog, kFaceList);
    const LRESULT index = SendMessageW(faces, CB_FINDSTRINGEXACT, -1, reinterpret_cast<LPARAM>(face));
    ASSERT_NE(index, CB_ERR) << "the dialog lists the face";
    SendMessageW(faces, CB_SETCURSEL, index, 0);
    SendMessageW(dialog, WM_COMMAND, MAKEWPARAM(kFaceList, CBN_SELCHANGE), reinterpret_cast<LPARAM>(faces));
    PostMessageW(dialog, WM_COMMAND, IDOK, 0);
    ASSERT_TRUE(WaitUntilGone(sorvane.Id(), L"#32770", TextOf(dialog)));
  }
  // Accepts "作成"'s save dialog with the file in the test's folder; the
  // dialog offers `offered`.
  void AnswerSaveDialog(const SorvaneProcess& sorvane, const std::wstring& offered, const std::wstring& file) {
    const HWND save = WaitForClass(sorvane.Id(), L"#32770");
    ASSERT_TRUE(save) << "the save dialog";
    HWND name = GetDlgItem(save, 0x47c);  // the file name box (cmb13, or edt1 below)
    if (!name) name = GetDlgItem(save, 0x480);
    ASSERT_TRUE(name);
    if (ClassOf(name) == L"ComboBox") name = FindWindowExW(name, nullptr, L"Edit", nullptr);
    EXPECT_EQ(ControlText(name), offered);
    SetText(name, folder_.Path(file));
    PostMessageW(save, WM_COMMAND, IDOK, 0);
  }
  // Accepts "作成"'s save dialog with the file in the test's folder, and the
  // message that says the file was made.
  void SaveDrawing(const SorvaneProcess& sorvane, const std::wstring& file) {
    AnswerSaveDialog(sorvane, file, file);
    AcceptCreatedMessage(sorvane);
  }
  // The message that says the file was made, and the run's end after it.
  void AcceptCreatedMessage(const SorvaneProcess& sorvane) {
    const HWND message = WaitForTopLevel(sorvane.Id(), L"#32770", L"Sorvane2022");
    ASSERT_TRUE(message);
    EXPECT_EQ(MessageBoxText(message), kCreated);
    PostMessageW(message, WM_COMMAND, IDOK, 0);
    ASSERT_TRUE(WaitUntilGone(sorvane.Id(), L"#32770", L"Sorvane2022"));
    // The run ends a moment after its message: the window opens its buttons
    // again, all in one handler, which a sent message waits for.
    const HWND create = Button(sorvane, kCreateButtonPlace);
    for (int tries = 0; tries < 200 && !IsWindowEnabled(create); ++tries) Sleep(25);
    ASSERT_TRUE(IsWindowEnabled(create)) << "the run did not end";
    ASSERT_TRUE(SendMessageTimeoutW(sorvane.Main(), WM_NULL, 0, 0, SMTO_NORMAL, 5000, nullptr));
  }
  static bool Checked(HWND box) { return SendMessageW(box, BM_GETCHECK, 0, 0) == BST_CHECKED; }
  static void SetText(HWND control, const std::wstring& text) {
    SendMessageW(control, WM_SETTEXT, 0, reinterpret_cast<LPARAM>(text.c_str()));
  }

  TestFolder folder_;
};

TEST_F(SorvaneOnWine, FirstStartShowsTheDefaultsAndWritesExactlyThemAtExit) {
  SorvaneProcess sorvane(folder_);
  EXPECT_EQ(ControlText(Edit(sorvane, kHeightFieldPlace)), L"200.0");
  EXPECT_EQ(ControlText(Edit(sorvane, kWidthFieldPlace)), L"1.0");
  EXPECT_EQ(ControlText(Edit(sorvane, kObliqueFieldPlace)), L"0.0");
  EXPECT_EQ(ControlText(Edit(sorvane, kDivisionFieldPlace)), L"5");
  EXPECT_EQ(ControlText(Edit(sorvane, kPitchFieldPlace)), L"2.0");
  EXPECT_EQ(ControlText(Edit(sorvane, kHatchAngleFieldPlace)), L"0.0");
  EXPECT_EQ(ControlText(Edit(sorvane, kTextFieldPlace)), L"AutoCAD");
  EXPECT_FALSE(Checked(Button(sorvane, kDxfOutBoxPlace)));
  EXPECT_FALSE(Checked(Button(sorvane, kHatchBoxPlace)));
  EXPECT_FALSE(Checked(Button(sorvane, kNoOutlineBoxPlace)));
  EXPECT_FALSE(Checked(Button(sorvane, kCrossHatchBoxPlace)));
  EXPECT_TRUE(IsWindowEnabled(Edit(sorvane, kPitchFieldPlace))) << "the pitch is open, as it always was";
  EXPECT_FALSE(IsWindowEnabled(Edit(sorvane, kHatchAngleFieldPlace))) << "the angle waits for hatching";
  EXPECT_EQ(ControlText(Button(sorvane, kCreateButtonPlace)), L"作成");
  EXPECT_EQ(ControlText(At(sorvane, L"Static", kFontNameLabelPlace)), L"FontName : ＭＳ Ｐ明朝");
  ASSERT_FALSE(folder_.Has(L"Sorvane.ini"));

  ASSERT_TRUE(sorvane.Close());
  EXPECT_EQ(FromCodePage932(folder_.Read(L"Sorvane.ini")), DefaultSettings());
}

TEST_F(SorvaneOnWine, SecondStartRestoresEditedValuesThroughCodePage932) {
  {
    SorvaneProcess first(folder_);
    SetText(Edit(first, kHeightFieldPlace), L"12.5");
    SetText(Edit(first, kTextFieldPlace), L"袋文字ﾃｽﾄ 表");
    SendMessageW(Edit(first, kDivisionFieldPlace), WM_KEYDOWN, VK_UP, 0);
    Click(Button(first, kNoOutlineBoxPlace));
    Click(Button(first, kDxfOutBoxPlace));
    ChooseFace(first, L"ＭＳ ゴシック");
    EXPECT_EQ(ControlText(At(first, L"Static", kFontNameLabelPlace)), L"FontName : ＭＳ ゴシック");
    ASSERT_TRUE(first.Close());
  }
  EXPECT_NE(folder_.Read(L"Sorvane.ini").find("Text=\x91\xdc\x95\xb6\x8e\x9a\xc3\xbd\xc4 \x95\x5c\r\n"),
            std::string::npos)
      << "the text in code page 932";

  SorvaneProcess second(folder_);
  EXPECT_EQ(ControlText(Edit(second, kHeightFieldPlace)), L"12.5");
  EXPECT_EQ(ControlText(Edit(second, kTextFieldPlace)), L"袋文字ﾃｽﾄ 表");
  EXPECT_EQ(ControlText(Edit(second, kDivisionFieldPlace)), L"6");
  EXPECT_TRUE(Checked(Button(second, kNoOutlineBoxPlace)));
  EXPECT_TRUE(Checked(Button(second, kHatchBoxPlace)));
  EXPECT_TRUE(Checked(Button(second, kDxfOutBoxPlace)));
  EXPECT_EQ(ControlText(Button(second, kCreateButtonPlace)), L"DXF");
  EXPECT_EQ(ControlText(At(second, L"Static", kFontNameLabelPlace)), L"FontName : ＭＳ ゴシック");
  ASSERT_TRUE(second.Close());
}

TEST_F(SorvaneOnWine, CheckBoxesKeepNoOutlineWithHatchingAndSwitchTheCreateCaption) {
  SorvaneProcess sorvane(folder_);
  const HWND noOutline = Button(sorvane, kNoOutlineBoxPlace), hatch = Button(sorvane, kHatchBoxPlace);
  Click(noOutline);
  EXPECT_TRUE(Checked(noOutline));
  EXPECT_TRUE(Checked(hatch)) << "no outline checks hatching";
  Click(hatch);
  EXPECT_FALSE(Checked(hatch));
  EXPECT_FALSE(Checked(noOutline)) << "clearing hatching clears no outline";
  Click(noOutline);
  Click(noOutline);
  EXPECT_FALSE(Checked(noOutline));
  EXPECT_TRUE(Checked(hatch)) << "clearing no outline leaves hatching";

  const HWND cross = Button(sorvane, kCrossHatchBoxPlace);
  Click(hatch);
  Click(cross);
  EXPECT_TRUE(Checked(cross));
  EXPECT_TRUE(Checked(hatch)) << "cross checks hatching";
  Click(hatch);
  EXPECT_FALSE(Checked(cross)) << "clearing hatching clears cross";

  const HWND dxfOut = Button(sorvane, kDxfOutBoxPlace), create = Button(sorvane, kCreateButtonPlace);
  Click(dxfOut);
  EXPECT_EQ(ControlText(create), L"DXF");
  Click(dxfOut);
  EXPECT_EQ(ControlText(create), L"作成");
}

TEST_F(SorvaneOnWine, NumberFieldsTakeOnlyDigitsPeriodMinusAndBackspace) {
  SorvaneProcess sorvane(folder_);
  Click(Button(sorvane, kHatchBoxPlace));
  for (const Place& place :
       {kHeightFieldPlace, kWidthFieldPlace, kObliqueFieldPlace, kPitchFieldPlace, kHatchAngleFieldPlace}) {
    const HWND field = Edit(sorvane, place);
    SetText(field, L"");
    SendMessageW(field, EM_SETSEL, 0, 0);
    TypeCharacters(field, L"1a2,.-x3 e9\b");
    EXPECT_EQ(ControlText(field), L"12.-3") << testing::PrintToString(place);
  }
  for (const Place& place : {kTextFieldPlace, kDivisionFieldPlace}) {
    const HWND field = Edit(sorvane, place);
    SetText(field, L"");
    TypeCharacters(field, L"a,b");
    EXPECT_EQ(ControlText(field), L"a,b") << "not filtered";
  }
}

TEST_F(SorvaneOnWine, DxfModeSavesTheOfferedFileAndSaysSo) {
  SorvaneProcess sorvane(folder_);
  Click(Button(sorvane, kDxfOutBoxPlace));
  SetText(Edit(sorvane, kTextFieldPlace), L"A");
  SetText(Edit(sorvane, kHeightFieldPlace), L"12.5");
  ClickLater(Button(sorvane, kCreateButtonPlace));
  SaveDrawing(sorvane, L"A.DXF");
  EXPECT_FALSE(IsWindowEnabled(Edit(sorvane, kHatchAngleFieldPlace))) << "the run's end leaves the angle off";
  EXPECT_TRUE(IsWindowEnabled(Edit(sorvane, kPitchFieldPlace))) << "and the pitch on";

  const std::string summary = DrawingSummary(folder_, "A.DXF");
  EXPECT_EQ(SummaryValue(summary, "errors"), 0) << summary;
  EXPECT_NE(summary.find("layers 0\n"), std::string::npos) << summary;
  EXPECT_NEAR(SummaryValue(summary, "top"), 12.5, 1e-6) << summary;
  ASSERT_TRUE(sorvane.Close());
}

// Picks "CSVから一括作成…" on the window's popup menu, and the list in the
// open dialog that follows.
void PickListFromPopup(const SorvaneProcess& sorvane, const std::wstring& list, const char* menuScreenshot) {
  SetForegroundWindow(sorvane.Main());
  Sleep(300);
  RECT frame;
  GetWindowRect(sorvane.Main(), &frame);
  PostMessageW(sorvane.Main(), WM_CONTEXTMENU, reinterpret_cast<WPARAM>(sorvane.Main()),
               MAKELPARAM(frame.left + 60, frame.top + 60));
  ASSERT_TRUE(WaitForTopLevel(sorvane.Id(), L"#32768", L"")) << "the popup menu opens";
  Sleep(300);
  if (menuScreenshot) TakeScreenshot(ScreenshotPath(menuScreenshot));
  for (int item = 0; item < 3; ++item) PressKey(VK_DOWN);  // バージョン情報, 詳細設定…, CSVから一括作成…
  PressKey(VK_RETURN);

  const HWND open = WaitForClass(sorvane.Id(), L"#32770");
  ASSERT_TRUE(open) << "the open dialog for the list";
  const std::wstring openTitle = TextOf(open);
  HWND name = GetDlgItem(open, 0x47c);
  if (!name) name = GetDlgItem(open, 0x480);
  ASSERT_TRUE(name);
  if (ClassOf(name) == L"ComboBox") name = FindWindowExW(name, nullptr, L"Edit", nullptr);
  SendMessageW(name, WM_SETTEXT, 0, reinterpret_cast<LPARAM>(list.c_str()));
  PostMessageW(open, WM_COMMAND, IDOK, 0);
  ASSERT_TRUE(WaitUntilGone(sorvane.Id(), L"#32770", openTitle));
}

// The popup menu's "CSVから一括作成…" on a list saved in Shift_JIS as a
// spreadsheet saves it: the open dialog takes the list, the save dialog the
// sheet, and each row is a plate of the text field's template, one below the other.
TEST_F(SorvaneOnWine, PopupEntryLettersAShiftJisListOntoOneSheet) {
  folder_.Write(L"list.csv", ToCodePage932(L"\"氏名\",\"部署\"\r\n\"山田\",\"総務\"\r\n\"佐藤\",\"営業\"\r\n"
                                           L"\"鈴木\",\"技術\"\r\n"));
  SorvaneProcess sorvane(folder_);
  Click(Button(sorvane, kDxfOutBoxPlace));
  SetText(Edit(sorvane, kTextFieldPlace), L"{氏名} {部署}");
  SetText(Edit(sorvane, kHeightFieldPlace), L"10");
  ASSERT_NO_FATAL_FAILURE(PickListFromPopup(sorvane, folder_.Path(L"list.csv"), "batch-menu.png"));
  AnswerSaveDialog(sorvane, L"一括.DXF", L"sheet.dxf");
  const HWND created = WaitForTopLevel(sorvane.Id(), L"#32770", L"Sorvane2022");
  ASSERT_TRUE(created);
  Sleep(300);
  TakeScreenshot(ScreenshotPath("batch-sheet-made.png"));
  AcceptCreatedMessage(sorvane);

  const std::string summary = DrawingSummary(folder_, "sheet.dxf");
  EXPECT_EQ(SummaryValue(summary, "errors"), 0) << summary;
  EXPECT_NE(summary.find("layers 0\n"), std::string::npos) << summary;
  // Three plates of 10-unit letters, one under the other, 10 apart: taller
  // than two cells of 10 and their gaps.
  EXPECT_GT(SummaryValue(summary, "height"), 2 * (10 + 10)) << summary;
  ASSERT_TRUE(sorvane.Close());
}

// A field that is not Shift_JIS: the error box names its row and column,
// no save dialog comes, and the window is usable again.
TEST_F(SorvaneOnWine, PopupEntryNamesTheRowAndColumnOfABadFieldAndWritesNothing) {
  folder_.Write(L"list.csv", ToCodePage932(L"氏名,部署\r\n山田,総務\r\n") + "\x8d\xb2,\x81\r\n");
  SorvaneProcess sorvane(folder_);
  Click(Button(sorvane, kDxfOutBoxPlace));
  SetText(Edit(sorvane, kTextFieldPlace), L"{氏名} {部署}");
  ASSERT_NO_FATAL_FAILURE(PickListFromPopup(sorvane, folder_.Path(L"list.csv"), nullptr));
  const HWND error = WaitForTopLevel(sorvane.Id(), L"#32770", kSorvaneTitle);
  ASSERT_TRUE(error) << "the error box, and no save dialog";
  EXPECT_EQ(MessageBoxText(error), L"CSVの3行目、2列目: the field is not Shift_JIS (its byte 1)");
  Sleep(300);
  TakeScreenshot(ScreenshotPath("batch-bad-field.png"));
  PostMessageW(error, WM_COMMAND, IDOK, 0);
  ASSERT_TRUE(WaitUntilGone(sorvane.Id(), L"#32770", kSorvaneTitle));
  const HWND create = Button(sorvane, kCreateButtonPlace);
  for (int tries = 0; tries < 200 && !IsWindowEnabled(create); ++tries) Sleep(25);
  EXPECT_TRUE(IsWindowEnabled(create)) << "the command ended";
  EXPECT_FALSE(folder_.Has(L"一括.DXF"));
  ASSERT_TRUE(sorvane.Close());
}

// The options dialog's controls (desktop/options_dialog.cpp).
constexpr int kVerticalBox = 501, kOffsetField = 507, kBordersField = 510;

// Opens the options dialog through the system menu.
HWND OpenOptions(const SorvaneProcess& sorvane) {
  constexpr WPARAM kOptionsCommand = 0x0100;
  PostMessageW(sorvane.Main(), WM_SYSCOMMAND, kOptionsCommand, 0);
  return WaitForTopLevel(sorvane.Id(), L"SorvaneOptions", L"詳細設定");
}

void CloseOptions(const SorvaneProcess& sorvane, HWND options, int button) {
  PostMessageW(options, WM_COMMAND, button, 0);
  ASSERT_TRUE(WaitUntilGone(sorvane.Id(), L"SorvaneOptions", L"詳細設定"));
}

// Enter, with Ctrl held when asked, as the user presses it: the window
// first, its text field focused.
void PressEnter(HWND main, bool withCtrl) {
  SetForegroundWindow(main);
  Sleep(300);
  ASSERT_TRUE(PressKey(VK_RETURN, withCtrl ? VK_CONTROL : 0));
  Sleep(500);
}

// An offset and a border set in the dialog: the drawing has the grown letter
// and its ring, the label says options are on, and all comes back after a restart.
TEST_F(SorvaneOnWine, OptionsDialogOffsetAndBorderRingTheLetterAndComeBack) {
  std::string plain;
  {
    SorvaneProcess first(folder_);
    Click(Button(first, kDxfOutBoxPlace));
    SetText(Edit(first, kTextFieldPlace), L"I");
    SetText(Edit(first, kHeightFieldPlace), L"10");
    ClickLater(Button(first, kCreateButtonPlace));
    SaveDrawing(first, L"I.DXF");
    plain = DrawingSummary(folder_, "I.DXF");

    const HWND options = OpenOptions(first);
    ASSERT_TRUE(options);
    SetText(GetDlgItem(options, kOffsetField), L"0.5");
    SetText(GetDlgItem(options, kBordersField), L"2");
    Sleep(300);
    TakeScreenshot(ScreenshotPath("options-dialog-set.png"));
    CloseOptions(first, options, IDOK);
    EXPECT_EQ(ControlText(At(first, L"Static", kFontNameLabelPlace)), L"FontName : ＭＳ Ｐ明朝  [詳細設定]");

    ClickLater(Button(first, kCreateButtonPlace));
    SaveDrawing(first, L"I.DXF");
    ASSERT_TRUE(first.Close());
  }
  const std::string ringed = DrawingSummary(folder_, "I.DXF");
  EXPECT_EQ(SummaryValue(ringed, "errors"), 0) << ringed;
  EXPECT_EQ(SummaryValue(plain, "polylines"), 1) << plain;
  EXPECT_EQ(SummaryValue(ringed, "polylines"), 2) << "the grown I and its ring\n" << ringed;
  // The ring is grown from the final lettering: the offset letter, then the border.
  EXPECT_NEAR(SummaryValue(ringed, "widest"), SummaryValue(plain, "widest") + 2 * (0.5 + 2), 0.05) << plain << ringed;
  const std::string settings = folder_.Read(L"Sorvane.ini");
  EXPECT_NE(settings.find("Offset=0.5\r\n"), std::string::npos) << settings;
  EXPECT_NE(settings.find("Borders=2\r\n"), std::string::npos) << settings;

  SorvaneProcess second(folder_);
  EXPECT_EQ(ControlText(At(second, L"Static", kFontNameLabelPlace)), L"FontName : ＭＳ Ｐ明朝  [詳細設定]");
  const HWND options = OpenOptions(second);
  ASSERT_TRUE(options);
  EXPECT_EQ(ControlText(GetDlgItem(options, kOffsetField)), L"0.5");
  EXPECT_EQ(ControlText(GetDlgItem(options, kBordersField)), L"2");
  CloseOptions(second, options, IDCANCEL);
  ASSERT_TRUE(second.Close());
}

// An inward offset that removes strokes: after the run, before the message
// that the file was made, a box names each character that lost parts.
TEST_F(SorvaneOnWine, OffsetThatRemovesStrokesShowsItsNoticeAfterTheRun) {
  SorvaneProcess sorvane(folder_);
  Click(Button(sorvane, kDxfOutBoxPlace));
  SetText(Edit(sorvane, kTextFieldPlace), L"回三");
  SetText(Edit(sorvane, kHeightFieldPlace), L"20");
  const HWND options = OpenOptions(sorvane);
  ASSERT_TRUE(options);
  SetText(GetDlgItem(options, kOffsetField), L"-0.5");
  CloseOptions(sorvane, options, IDOK);
  ClickLater(Button(sorvane, kCreateButtonPlace));
  AnswerSaveDialog(sorvane, L"回三.DXF", L"thin.dxf");

  const HWND notice = WaitForTopLevel(sorvane.Id(), L"#32770", L"Sorvane");
  ASSERT_TRUE(notice) << "the notice of what the offset removed";
  const std::wstring told = MessageBoxText(notice);
  EXPECT_NE(told.find(L"ｵﾌｾｯﾄ removes"), std::wstring::npos) << testing::PrintToString(told);
  EXPECT_NE(told.find(L"\"回\" (U+56DE)"), std::wstring::npos) << testing::PrintToString(told);
  EXPECT_NE(told.find(L"\"三\" (U+4E09)"), std::wstring::npos) << testing::PrintToString(told);
  TakeScreenshot(ScreenshotPath("offset-notice.png"));
  PostMessageW(notice, WM_COMMAND, IDOK, 0);
  ASSERT_TRUE(WaitUntilGone(sorvane.Id(), L"#32770", L"Sorvane"));
  AcceptCreatedMessage(sorvane);
  EXPECT_GT(folder_.Read(L"thin.dxf").size(), 1000u);
  ASSERT_TRUE(sorvane.Close());
}

// Two lines typed with Ctrl+Enter and written vertically: two columns, each
// four letters tall; the text and the option come back after a restart.
TEST_F(SorvaneOnWine, TwoLinesTypedWithCtrlEnterBecomeTwoVerticalColumns) {
  {
    SorvaneProcess first(folder_);
    Click(Button(first, kDxfOutBoxPlace));
    SetText(Edit(first, kHeightFieldPlace), L"10");
    const HWND text = Edit(first, kTextFieldPlace);
    SetText(text, L"ABCD");
    // A click into the field focuses it (the click on DXFOUT focused the box).
    SendMessageW(text, WM_LBUTTONDOWN, MK_LBUTTON, 0);
    SendMessageW(text, WM_LBUTTONUP, 0, 0);
    SendMessageW(text, EM_SETSEL, 4, 4);
    PressEnter(first.Main(), false);
    EXPECT_EQ(ControlText(text), L"ABCD") << "plain Enter starts no line";
    PressEnter(first.Main(), true);
    TypeCharacters(text, L"EFGH");
    ASSERT_EQ(ControlText(text), L"ABCD\r\nEFGH") << "Ctrl+Enter starts a line";

    const HWND options = OpenOptions(first);
    ASSERT_TRUE(options);
    Click(GetDlgItem(options, kVerticalBox));
    CloseOptions(first, options, IDOK);
    ClickLater(Button(first, kCreateButtonPlace));
    SaveDrawing(first, L"ABCD EFGH.DXF");
    TakeScreenshot(ScreenshotPath("two-lines.png"));
    ASSERT_TRUE(first.Close());
  }
  const std::string columns = DrawingSummary(folder_, "ABCD EFGH.DXF");
  EXPECT_EQ(SummaryValue(columns, "errors"), 0) << columns;
  EXPECT_GT(SummaryValue(columns, "height"), 3 * 10) << "four letters down each column\n" << columns;
  EXPECT_GT(SummaryValue(columns, "width"), 10 * 1.5) << "two columns side by side\n" << columns;
  EXPECT_LT(SummaryValue(columns, "width"), 10 * 3) << "two columns, not a line of four\n" << columns;
  EXPECT_NE(folder_.Read(L"Sorvane.ini").find("Text=ABCD\\nEFGH\r\nTextEscaped=1\r\n"), std::string::npos);

  SorvaneProcess second(folder_);
  EXPECT_EQ(ControlText(Edit(second, kTextFieldPlace)), L"ABCD\r\nEFGH");
  const HWND options = OpenOptions(second);
  ASSERT_TRUE(options);
  EXPECT_TRUE(Checked(GetDlgItem(options, kVerticalBox)));
  CloseOptions(second, options, IDCANCEL);
  ASSERT_TRUE(second.Close());
}

// "ｸﾛｽ" turns hatching on, which opens the angle field to typing; the
// drawing's hatch lines run at 30 and 120 degrees, and both values are there
// again at the next start.
TEST_F(SorvaneOnWine, HatchAngleAndCrossDrawTwoDirectionsAndComeBackAtTheNextStart) {
  {
    SorvaneProcess sorvane(folder_);
    const HWND angle = Edit(sorvane, kHatchAngleFieldPlace);
    EXPECT_FALSE(IsWindowEnabled(angle));
    Click(Button(sorvane, kCrossHatchBoxPlace));
    EXPECT_TRUE(Checked(Button(sorvane, kHatchBoxPlace)));
    ASSERT_TRUE(IsWindowEnabled(angle));
    SetText(angle, L"");
    TypeCharacters(angle, L"30");
    EXPECT_EQ(ControlText(angle), L"30");

    Click(Button(sorvane, kDxfOutBoxPlace));
    SetText(Edit(sorvane, kTextFieldPlace), L"A");
    SetText(Edit(sorvane, kHeightFieldPlace), L"10.0");
    ClickLater(Button(sorvane, kCreateButtonPlace));
    SaveDrawing(sorvane, L"A.DXF");
    EXPECT_TRUE(IsWindowEnabled(angle)) << "the run's end opens the angle again";
    const std::string summary = DrawingSummary(folder_, "A.DXF");
    EXPECT_EQ(SummaryValue(summary, "errors"), 0) << summary;
    EXPECT_NE(summary.find("directions 30,120\n"), std::string::npos) << summary;
    TakeScreenshot(ScreenshotPath("hatch-angle-and-cross.png"));
    ASSERT_TRUE(sorvane.Close());
  }
  SorvaneProcess again(folder_);
  EXPECT_EQ(ControlText(Edit(again, kHatchAngleFieldPlace)), L"30");
  EXPECT_TRUE(IsWindowEnabled(Edit(again, kHatchAngleFieldPlace)));
  EXPECT_TRUE(Checked(Button(again, kCrossHatchBoxPlace)));
  EXPECT_TRUE(Checked(Button(again, kHatchBoxPlace)));
  ASSERT_TRUE(again.Close());
}

// An angle that is not a number is refused by name before the save dialog.
TEST_F(SorvaneOnWine, HatchAngleThatIsNoNumberShowsTheErrorBoxNamingIt) {
  SorvaneProcess sorvane(folder_);
  Click(Button(sorvane, kHatchBoxPlace));
  Click(Button(sorvane, kDxfOutBoxPlace));
  SetText(Edit(sorvane, kHatchAngleFieldPlace), L"3,0");
  ClickLater(Button(sorvane, kCreateButtonPlace));

  const HWND error = WaitForTopLevel(sorvane.Id(), L"#32770", L"Sorvane Ver.1.21b");
  ASSERT_TRUE(error) << "the error box, and no save dialog";
  EXPECT_EQ(MessageBoxText(error), L"hatch angle: '3,0' is not a valid floating point value");
  PostMessageW(error, WM_COMMAND, IDOK, 0);
  ASSERT_TRUE(WaitUntilGone(sorvane.Id(), L"#32770", L"Sorvane Ver.1.21b"));
  ASSERT_TRUE(sorvane.Close());
}

TEST_F(SorvaneOnWine, FieldThatIsNoNumberShowsTheErrorBoxAndTheWindowStaysUsable) {
  SorvaneProcess sorvane(folder_);
  SetText(Edit(sorvane, kHeightFieldPlace), L"1,5");
  ClickLater(Button(sorvane, kCreateButtonPlace));

  const HWND error = WaitForTopLevel(sorvane.Id(), L"#32770", L"Sorvane Ver.1.21b");
  ASSERT_TRUE(error) << "the error box captioned with the application title";
  EXPECT_EQ(MessageBoxText(error), L"'1,5' is not a valid floating point value");
  EXPECT_TRUE(IsWindow(sorvane.Main()));
  PostMessageW(error, WM_COMMAND, IDOK, 0);
  ASSERT_TRUE(WaitUntilGone(sorvane.Id(), L"#32770", L"Sorvane Ver.1.21b"));

  Click(Button(sorvane, kDxfOutBoxPlace));
  EXPECT_EQ(ControlText(Button(sorvane, kCreateButtonPlace)), L"DXF") << "the handlers still run";
  EXPECT_FALSE(folder_.Has(L"Sorvane.dxf"));
  ASSERT_TRUE(sorvane.Close());
}

// The characters the simulated IJCAD received, decoded from its key log.
std::wstring TypedInto(const FakeIjcadProcess& ijcad) {
  std::wistringstream log(TextOf(FindWindowExW(ijcad.MainWindow(), nullptr, L"FakeIjcadKeyLog", nullptr)));
  std::wstring typed, token;
  while (log >> token) typed += static_cast<wchar_t>(std::stoul(token.substr(0, 4), nullptr, 16));
  return typed;
}

// Waits until the simulated IJCAD has received the text, or a minute passed.
std::wstring WaitForTyped(const FakeIjcadProcess& ijcad, const std::wstring& text) {
  const ULONGLONG deadline = GetTickCount64() + 60000;
  while (TypedInto(ijcad).find(text) == std::wstring::npos && GetTickCount64() < deadline) Sleep(200);
  return TypedInto(ijcad);
}

// Waits until the window is back from its minimised state and repainted.
void WaitForRestore(const SorvaneProcess& sorvane) {
  const ULONGLONG deadline = GetTickCount64() + 30000;
  while (IsIconic(sorvane.Main()) && GetTickCount64() < deadline) Sleep(100);
  DWORD_PTR ignored;
  SendMessageTimeoutW(sorvane.Main(), WM_NULL, 0, 0, SMTO_NORMAL, 5000, &ignored);
  Sleep(500);
}

TEST_F(SorvaneOnWine, HostModeInsertsAtThePickedPointOnTheHostsLayer) {
  FakeIjcadProcess ijcad(L"--layer \"文字 A\" --pick \"(12.5 30.0 0.0)\" --pick-after 1500");
  SorvaneProcess sorvane(folder_);
  SetText(Edit(sorvane, kTextFieldPlace), L"A");
  SetText(Edit(sorvane, kHeightFieldPlace), L"5.0");
  ClickLater(Button(sorvane, kCreateButtonPlace));

  const std::wstring insert = L"-INSERT *" + folder_.Path(L"Sorvane.dxf") + L"\r12.5,30\r1 0 ";
  const std::wstring typed = WaitForTyped(ijcad, insert);
  EXPECT_NE(typed.find(L"(getpoint \"作成点(左下)を指示 : \")\r"), std::wstring::npos);
  EXPECT_NE(typed.find(insert), std::wstring::npos) << testing::PrintToString(typed);
  EXPECT_TRUE(typed.ends_with(insert)) << "nothing after the insert";

  WaitForRestore(sorvane);
  EXPECT_FALSE(IsIconic(sorvane.Main()));
  const std::string summary = DrawingSummary(folder_, "Sorvane.dxf");
  EXPECT_EQ(SummaryValue(summary, "errors"), 0) << summary;
  EXPECT_NE(summary.find("layers 文字 A\n"), std::string::npos) << summary;
  EXPECT_NEAR(SummaryValue(summary, "top"), 5.0, 1e-6) << summary;
  ASSERT_TRUE(sorvane.Close());
}

TEST_F(SorvaneOnWine, EscapeDuringThePickInsertsNothingAndRestoresTheWindow) {
  FakeIjcadProcess ijcad(L"--pick-after 30000");
  SorvaneProcess sorvane(folder_);
  SetText(Edit(sorvane, kTextFieldPlace), L"A");
  ClickLater(Button(sorvane, kCreateButtonPlace));
  WaitForTyped(ijcad, L"(getpoint ");
  ASSERT_TRUE(IsIconic(sorvane.Main())) << "minimised while the user picks";

  // The user holds Escape until the window comes back; the host's own pick
  // would come only after 30 s.
  const ULONGLONG pressed = GetTickCount64();
  INPUT escape[2]{};
  escape[0].type = escape[1].type = INPUT_KEYBOARD;
  escape[0].ki.wVk = escape[1].ki.wVk = VK_ESCAPE;
  escape[1].ki.dwFlags = KEYEVENTF_KEYUP;
  while (IsIconic(sorvane.Main()) && GetTickCount64() - pressed < 15000) {
    SetForegroundWindow(ijcad.MainWindow());
    SendInput(1, &escape[0], sizeof(INPUT));
    Sleep(600);  // held over a poll of the wait
    SendInput(1, &escape[1], sizeof(INPUT));
    Sleep(400);
  }

  WaitForRestore(sorvane);
  EXPECT_FALSE(IsIconic(sorvane.Main()));
  EXPECT_LT(GetTickCount64() - pressed, 20000u) << "the key ended the wait, not the host's pick";
  EXPECT_EQ(TypedInto(ijcad).find(L"-INSERT"), std::wstring::npos);
  ASSERT_TRUE(sorvane.Close());
}

// A click sent by another program, answered within the time.
void SentClick(HWND button) {
  DWORD_PTR ignored;
  SendMessageTimeoutW(button, BM_CLICK, 0, 0, SMTO_NORMAL, 10000, &ignored);
}

struct ClickCase {
  const char* name;
  void (*click)(HWND button);
};

void PrintTo(const ClickCase& click, std::ostream* out) { *out << click.name; }

class ClicksDuringThePick : public SorvaneOnWine, public testing::WithParamInterface<ClickCase> {};

// A user who clicks "変換" again and again while "作成" waits for the pick:
// every click meets the busy window and is dropped, none is kept until the
// create command has ended.
TEST_P(ClicksDuringThePick, OnConvertStartNothingThenOrLater) {
  FakeIjcadProcess ijcad(L"--pick \"(12.5 30.0 0.0)\" --pick-after 1500");
  SorvaneProcess sorvane(folder_);
  SetText(Edit(sorvane, kTextFieldPlace), L"A");
  const HWND convert = Button(sorvane, kConvertButtonPlace);
  ClickLater(Button(sorvane, kCreateButtonPlace));
  WaitForTyped(ijcad, L"(getpoint ");

  const std::wstring insert = L"-INSERT *" + folder_.Path(L"Sorvane.dxf") + L"\r12.5,30\r1 0 ";
  int clicks = 0;
  for (const ULONGLONG end = GetTickCount64() + 60000;
       TypedInto(ijcad).find(insert) == std::wstring::npos && GetTickCount64() < end; ++clicks) {
    GetParam().click(convert);
    Sleep(50);
  }
  EXPECT_GE(clicks, 10);
  WaitForRestore(sorvane);
  Sleep(3000);  // a click kept for later would have asked the host to select by now

  const std::wstring typed = TypedInto(ijcad);
  EXPECT_TRUE(typed.ends_with(insert)) << testing::PrintToString(typed);
  EXPECT_EQ(typed.find(L"(ssget "), std::wstring::npos) << "no convert command ran";
  EXPECT_FALSE(IsIconic(sorvane.Main()));
  ASSERT_TRUE(sorvane.Close());
}

INSTANTIATE_TEST_SUITE_P(Clicks, ClicksDuringThePick,
                         testing::Values(ClickCase{"Posted", ClickLater}, ClickCase{"Sent", SentClick}),
                         [](const auto& info) { return std::string(info.param.name); });

// A TEXT "ABC", 3.5 high, width factor 0.8, slanted 15 degrees, at (100, 50),
// in a style on the font file given.
void WriteConvertScript(const TestFolder& folder, const std::string& fontFile, const std::string& face) {
  folder.Write(L"convert.txt",
               "((-1 . <図形名: 7ff6a1b2c3d0>) (0 . \"TEXT\") (5 . \"2A1\") (8 . \"0\") (10 100.0 50.0 0.0) "
               "(40 . 3.5) (1 . \"ABC\") (50 . 0.523598775598299) (41 . 0.8) (51 . 0.261799387799149) "
               "(7 . \"Standard\") (71 . 0) (72 . 0) (11 0.0 0.0 0.0) (210 0.0 0.0 1.0) (73 . 0))\n"
               "((-1 . <図形名: 7ff6a1b2c3e0>) (0 . \"STYLE\") (2 . \"Standard\") (70 . 0) (40 . 0.0) (41 . 1.0) "
               "(50 . 0.0) (71 . 0) (42 . 2.5) (3 . \"" + fontFile + "\") (4 . \"\"))\n" + face + "\n");
}

class ConvertOnWine : public SorvaneOnWine {
 protected:
  // Starts the simulated IJCAD with the TEXT in a style on the font file
  // and any further arguments, then Sorvane.exe, and clicks "変換".
  void StartConvert(const std::string& fontFile, const std::string& face, const std::wstring& hostArguments = L"") {
    WriteConvertScript(folder_, fontFile, face);
    ijcad_.emplace(L"--layer MARK --pick-after 800 --convert \"" + folder_.Path(L"convert.txt") + L"\" " +
                   hostArguments);
    sorvane_.emplace(folder_);
    ClickLater(Button(*sorvane_, kConvertButtonPlace));
  }
  // The question for a style without a TrueType font.
  HWND ShxQuestion() {
    const HWND question = WaitForTopLevel(sorvane_->Id(), L"#32770", L"Sorvane", 60000);
    EXPECT_TRUE(question);
    EXPECT_EQ(MessageBoxText(question), L"SHXﾌｫﾝﾄです.TTF袋文字に変換しますか？");
    return question;
  }
  // The lettering inserted at the text's place on the host's layer, the text
  // erased, the fields holding the text's values.
  void ExpectTextReplaced() {
    const std::wstring insertAndErase =
        L"-INSERT *" + folder_.Path(L"Sorvane.dxf") + L"\r100,50\r1 0\r\x1b" L"ERASE SINGLE P ";
    const std::wstring typed = WaitForTyped(*ijcad_, insertAndErase);
    EXPECT_TRUE(typed.ends_with(insertAndErase)) << testing::PrintToString(typed);
    WaitForRestore(*sorvane_);
    EXPECT_EQ(ControlText(Edit(*sorvane_, kHeightFieldPlace)), L"3.5");
    EXPECT_EQ(ControlText(Edit(*sorvane_, kWidthFieldPlace)), L"0.80");
    EXPECT_EQ(ControlText(Edit(*sorvane_, kObliqueFieldPlace)), L"15.0");
    EXPECT_EQ(ControlText(Edit(*sorvane_, kTextFieldPlace)), L"ABC");
    const std::string summary = DrawingSummary(folder_, "Sorvane.dxf");
    EXPECT_EQ(SummaryValue(summary, "errors"), 0) << summary;
    EXPECT_NE(summary.find("layers MARK\n"), std::string::npos) << summary;
    EXPECT_GE(SummaryValue(summary, "polylines"), 6) << "A: 2 contours, B: 3, C: 1";
  }
  std::wstring FontLabel() { return ControlText(At(*sorvane_, L"Static", kFontNameLabelPlace)); }

  std::optional<FakeIjcadProcess> ijcad_;
  std::optional<SorvaneProcess> sorvane_;
};

TEST_F(ConvertOnWine, TrueTypeTextIsReplacedAtItsPlaceAndErased) {
  StartConvert("msgothic.ttc", "ＭＳ ゴシック");
  ExpectTextReplaced();
  EXPECT_EQ(FontLabel(), L"FontName : ＭＳ ゴシック");
  TakeScreenshot(ScreenshotPath("after-convert.png"));
  ASSERT_TRUE(sorvane_->Close());
}

// The convert command reads the host's history several times. After the
// first, the tool owns the clipboard, having put the user's text back; a host
// that copies 400 ms late must then hear from the tool before it can write.
TEST_F(ConvertOnWine, HostThatCopiesItsHistoryLateIsReadAndTheUsersClipboardComesBack) {
  ASSERT_TRUE(PutOnClipboard({{CF_UNICODETEXT, UnicodeTextBytes(L"利用者がコピーした文")}}));
  StartConvert("msgothic.ttc", "ＭＳ ゴシック", L"--copy-after 400");
  ExpectTextReplaced();
  Sleep(3000);  // a history copy still held up would land by now
  EXPECT_EQ(ClipboardUnicodeText(), L"利用者がコピーした文");
  ASSERT_TRUE(sorvane_->Close());
}

TEST_F(ConvertOnWine, ShxStyleAsksAndYesConvertsInTheCurrentFace) {
  StartConvert("txt.shx", "");
  const HWND question = ShxQuestion();
  ASSERT_TRUE(question);
  PostMessageW(question, WM_COMMAND, IDYES, 0);
  ExpectTextReplaced();
  EXPECT_EQ(FontLabel(), L"FontName : ＭＳ Ｐ明朝") << "the face stays";
  ASSERT_TRUE(sorvane_->Close());
}

TEST_F(ConvertOnWine, ShxStyleAnsweredNoLeavesEverything) {
  StartConvert("txt.shx", "");
  const HWND question = ShxQuestion();
  ASSERT_TRUE(question);
  const std::wstring typedBefore = TypedInto(*ijcad_);
  PostMessageW(question, WM_COMMAND, IDNO, 0);
  WaitForRestore(*sorvane_);

  EXPECT_FALSE(IsIconic(sorvane_->Main()));
  EXPECT_EQ(TypedInto(*ijcad_), typedBefore) << "nothing typed after the answer";
  EXPECT_EQ(ControlText(Edit(*sorvane_, kHeightFieldPlace)), L"200.0");
  EXPECT_EQ(ControlText(Edit(*sorvane_, kTextFieldPlace)), L"AutoCAD");
  EXPECT_FALSE(folder_.Has(L"Sorvane.dxf"));
  ASSERT_TRUE(sorvane_->Close());
}

}  // namespace
