// Sorvane.exe's main window and about box as a user meets them, driven from
// outside through its real windows: caption, frame, the place and text of
// every control, the up-down and its arrow keys, the Tab order, the popup
// menu and the about box. Screenshots go to the build folder.

#include <gtest/gtest.h>

#include <windows.h>
#include <commctrl.h>

#include <memory>
#include <string>
#include <vector>

#include <release_version.h>

#include "tests/windows/fake_ijcad_process.h"
#include "tests/windows/main_window_places.h"
#include "tests/windows/sorvane_process.h"
#include "tests/windows/window_probe.h"

namespace {

// SORVANE_SCREENSHOT_DIR is a build-time macro; the file name is joined to it with a slash.
std::string ScreenshotPath(const char* name) { return std::string(SORVANE_SCREENSHOT_DIR) + "/" + name; }

// One program for the whole suite: starting it under Wine costs seconds.
class MainWindowOnWine : public testing::Test {
 protected:
  // The folder is made before the process that takes it, and torn down after the process is
  // closed; each suite deriving from this fixture, such as ControlPlaces, starts and closes its
  // own program through these statics.
  static void SetUpTestSuite() {
    folder_ = new TestFolder;
    sorvane_ = new SorvaneProcess(*folder_);
  }
  static void TearDownTestSuite() {
    sorvane_->Close();
    delete sorvane_;
    delete folder_;
  }

  static HWND Main() { return sorvane_->Main(); }
  // Finds the child of that class at exactly that place, or null.
  static HWND Control(const wchar_t* className, const Place& place) { return ChildAt(Main(), className, place); }

  static inline TestFolder* folder_ = nullptr;
  static inline SorvaneProcess* sorvane_ = nullptr;
};


// The focus belongs to the program's GUI thread, not to ours, so GetFocus here would not see it;
// the zeroed info leaves null when the call fails.
HWND FocusOf(HWND window) {
  GUITHREADINFO info{};
  info.cbSize = sizeof info;
  GetGUIThreadInfo(GetWindowThreadProcessId(window, nullptr), &info);
  return info.hwndFocus;
}

// Waits until the window's thread has handled what was sent before.
void Settle(HWND window) {
  // SendMessageTimeoutW returns only once the window's thread has handled WM_NULL or after 5 s, so
  // a hung program cannot stall the test; the sleep leaves time for work that earlier messages set
  // off.
  DWORD_PTR ignored;
  SendMessageTimeoutW(window, WM_NULL, 0, 0, SMTO_NORMAL, 5000, &ignored);
  Sleep(100);
}

// Centring is checked by edge sums: with a work area of 0 to 1024 across, a frame from 394 to 630
// sums to 1024 as well; the tolerance of 1 covers an odd leftover pixel.
TEST_F(MainWindowOnWine, CaptionFrameClientSizeAndPlace) {
  RECT client;
  GetClientRect(Main(), &client);
  EXPECT_EQ(client.right, 236);
  EXPECT_EQ(client.bottom, 206);

  const LONG style = GetWindowLongW(Main(), GWL_STYLE);
  EXPECT_TRUE(style & WS_SYSMENU);
  EXPECT_TRUE(style & WS_MINIMIZEBOX);
  EXPECT_FALSE(style & WS_MAXIMIZEBOX);
  EXPECT_FALSE(style & WS_THICKFRAME) << "the border does not resize";
  EXPECT_TRUE(GetWindowLongW(Main(), GWL_EXSTYLE) & WS_EX_TOPMOST);

  RECT frame, work;
  GetWindowRect(Main(), &frame);
  SystemParametersInfoW(SPI_GETWORKAREA, 0, &work, 0);
  EXPECT_NEAR(frame.left + frame.right, work.left + work.right, 1) << "centred across";
  EXPECT_NEAR(frame.top + frame.bottom, work.top + work.bottom, 1) << "centred down";
}

struct ControlCase {
  const char* name;
  const wchar_t* className;
  Place place;
  // An empty caption is still checked, as for the up-down and progress bar; only nullptr skips it.
  const wchar_t* caption;  // nullptr: a field, whose text the settings decide
  bool rightAligned;
  bool enabled;
};

void PrintTo(const ControlCase& control, std::ostream* out) { *out << control.name; }

class ControlPlaces : public MainWindowOnWine, public testing::WithParamInterface<ControlCase> {};

// Alignment is checked for Edit controls only; enabled state is checked for every control.
TEST_P(ControlPlaces, ControlSitsAtItsPlaceWithItsCaption) {
  const ControlCase& expected = GetParam();
  const HWND control = Control(expected.className, expected.place);
  ASSERT_TRUE(control) << "nothing of that class at that place";
  if (expected.caption) {
    EXPECT_EQ(TextOf(control), expected.caption);
  }
  // Comparing through wstring_view compares the class names' text, not the pointers.
  if (expected.className == std::wstring_view(L"Edit")) {
    EXPECT_EQ((GetWindowLongW(control, GWL_STYLE) & ES_RIGHT) != 0, expected.rightAligned);
  }
  EXPECT_EQ(IsWindowEnabled(control) != 0, expected.enabled);
}

// The angle field is expected disabled because hatching starts off; the create button's caption is
// not checked.
INSTANTIATE_TEST_SUITE_P(
    MainWindow, ControlPlaces,
    testing::Values(ControlCase{"HeightField", L"Edit", kHeightFieldPlace, nullptr, true, true},
                    ControlCase{"WidthField", L"Edit", kWidthFieldPlace, nullptr, true, true},
                    ControlCase{"ObliqueField", L"Edit", kObliqueFieldPlace, nullptr, true, true},
                    ControlCase{"DivisionField", L"Edit", kDivisionFieldPlace, nullptr, true, true},
                    ControlCase{"DivisionUpDown", UPDOWN_CLASSW, kDivisionUpDownPlace, L"", false, true},
                    ControlCase{"NoOutlineBox", L"Button", kNoOutlineBoxPlace, L"輪郭線不要", false, true},
                    ControlCase{"HatchBox", L"Button", kHatchBoxPlace, L"ﾊｯﾁﾝｸﾞする", false, true},
                    ControlCase{"PitchField", L"Edit", kPitchFieldPlace, nullptr, true, true},
                    ControlCase{"CrossHatchBox", L"Button", kCrossHatchBoxPlace, L"ｸﾛｽ", false, true},
                    ControlCase{"HatchAngleField", L"Edit", kHatchAngleFieldPlace, nullptr, true, false},
                    ControlCase{"DxfOutBox", L"Button", kDxfOutBoxPlace, L"DXFOUT", false, true},
                    ControlCase{"CreateButton", L"Button", kCreateButtonPlace, nullptr, false, true},
                    ControlCase{"ConvertButton", L"Button", kConvertButtonPlace, L"変換", false, true},
                    ControlCase{"FontButton", L"Button", kFontButtonPlace, L"ﾌｫﾝﾄ", false, true},
                    ControlCase{"TextField", L"Edit", kTextFieldPlace, nullptr, false, true},
                    ControlCase{"ProgressBar", PROGRESS_CLASSW, kProgressBarPlace, L"", false, true}),
    [](const testing::TestParamInfo<ControlCase>& info) { return std::string(info.param.name); });

// Labels are found by their text and only their top-left corner is compared; the font name label
// is found by place since its text follows the chosen font.
TEST_F(MainWindowOnWine, LabelsStartAtTheirPlaces) {
  struct Label {
    const wchar_t* text;
    int left, top;
  };
  for (const Label& label : {Label{L"文字高さ", 13, 12}, Label{L"横幅係数", 13, 34}, Label{L"傾斜角度", 13, 56},
                             Label{L"曲線分割数", 8, 78}, Label{L"ﾋﾟｯﾁ", 152, 54}, Label{L"角度", 152, 76}}) {
    const HWND control = ChildWithText(Main(), L"Static", label.text);
    ASSERT_TRUE(control) << "no label " << testing::PrintToString(std::wstring(label.text));
    const Place place = PlaceIn(Main(), control);
    EXPECT_EQ(place.left, label.left);
    EXPECT_EQ(place.top, label.top);
  }
  const HWND fontName = ChildAt(Main(), L"Static", kFontNameLabelPlace);
  ASSERT_TRUE(fontName);
  // rfind at position 0 tests that the text starts with "FontName : ".
  EXPECT_EQ(TextOf(fontName).rfind(L"FontName : ", 0), 0u);
}

// From 5, one Up gives 6, eight more reach 10 and stop there, and twelve Downs stop at 1; the keys
// are sent straight to the field, not through the input queue, and setting the position afterwards
// must rewrite the field's text.
TEST_F(MainWindowOnWine, UpDownStepsTheDivisionFieldWithinOneToTenByItsArrowKeys) {
  const HWND divisionField = Control(L"Edit", kDivisionFieldPlace), upDown = Control(UPDOWN_CLASSW, kDivisionUpDownPlace);
  ASSERT_TRUE(divisionField && upDown);
  EXPECT_EQ(SendMessageW(upDown, UDM_GETBUDDY, 0, 0), reinterpret_cast<LRESULT>(divisionField));
  const LRESULT range = SendMessageW(upDown, UDM_GETRANGE, 0, 0);
  EXPECT_EQ(LOWORD(range), 10);  // the maximum
  EXPECT_EQ(HIWORD(range), 1);

  SendMessageW(upDown, UDM_SETPOS32, 0, 5);
  SendMessageW(divisionField, WM_KEYDOWN, VK_UP, 0);
  EXPECT_EQ(ControlText(divisionField), L"6");
  for (int i = 0; i < 8; ++i) SendMessageW(divisionField, WM_KEYDOWN, VK_UP, 0);
  EXPECT_EQ(ControlText(divisionField), L"10");
  for (int i = 0; i < 12; ++i) SendMessageW(divisionField, WM_KEYDOWN, VK_DOWN, 0);
  EXPECT_EQ(ControlText(divisionField), L"1");
  EXPECT_EQ(SendMessageW(upDown, UDM_GETPOS32, 0, 0), 1);
  SendMessageW(upDown, UDM_SETPOS32, 0, 5);
  EXPECT_EQ(ControlText(divisionField), L"5");
}

// The box's state changed and its handler run as a click does, without the
// focus moving.
void Toggle(HWND window, HWND box) {
  // BM_SETCHECK alone does not notify the parent, so BN_CLICKED is sent as well to run the
  // window's handler, while the focus stays where it is.
  const bool checked = SendMessageW(box, BM_GETCHECK, 0, 0) == BST_CHECKED;
  SendMessageW(box, BM_SETCHECK, checked ? BST_UNCHECKED : BST_CHECKED, 0);
  SendMessageW(window, WM_COMMAND, MAKEWPARAM(GetDlgCtrlID(box), BN_CLICKED), reinterpret_cast<LPARAM>(box));
}

// Tab steps from the text field round the window and back to it, with
// hatching off and on: the angle takes the focus only while hatching is on.
TEST_F(MainWindowOnWine, TabVisitsTheControlsInOrderFromTheTextField) {
  // Each list starts and ends at the text field, so 13 Tab presses go round with hatching off and
  // 14 with it on; the angle field appears only in the second round.
  const std::vector<Place> common = {kTextFieldPlace,     kDxfOutBoxPlace,   kCreateButtonPlace, kConvertButtonPlace,
                                     kFontButtonPlace,    kHeightFieldPlace, kWidthFieldPlace,   kObliqueFieldPlace,
                                     kDivisionFieldPlace, kHatchBoxPlace,    kNoOutlineBoxPlace, kPitchFieldPlace};
  std::vector<Place> hatchingOff = common, hatchingOn = common;
  hatchingOff.insert(hatchingOff.end(), {kCrossHatchBoxPlace, kTextFieldPlace});
  hatchingOn.insert(hatchingOn.end(), {kCrossHatchBoxPlace, kHatchAngleFieldPlace, kTextFieldPlace});
  const HWND hatch = Control(L"Button", kHatchBoxPlace);
  ASSERT_TRUE(hatch);
  for (const std::vector<Place>* expected : {&hatchingOff, &hatchingOn}) {
    // The window must be in the foreground for the real key presses to reach it.
    SetForegroundWindow(Main());
    Settle(Main());
    ASSERT_EQ(FocusOf(Main()), ChildAt(Main(), L"Edit", kTextFieldPlace)) << "the text field has the focus";
    std::vector<Place> visited = {PlaceIn(Main(), FocusOf(Main()))};
    for (std::size_t i = 1; i < expected->size(); ++i) {
      PressKey(VK_TAB);
      Settle(Main());
      visited.push_back(PlaceIn(Main(), FocusOf(Main())));
    }
    EXPECT_EQ(visited, *expected);
    // The first toggle turns hatching on for the second round, and the second turns it off again,
    // as the final check requires.
    Toggle(Main(), hatch);
  }
  Settle(Main());
  EXPECT_EQ(SendMessageW(hatch, BM_GETCHECK, 0, 0), BST_UNCHECKED) << "hatching is off again";
}

TEST_F(MainWindowOnWine, RightClickMenuOpensTheAboutBoxWhichOkCloses) {
  SetForegroundWindow(Main());
  Settle(Main());
  RECT frame;
  GetWindowRect(Main(), &frame);
  // The menu is requested at screen coordinates 60 pixels inside the frame's top-left corner;
  // #32768 is the class of a popup menu window.
  PostMessageW(Main(), WM_CONTEXTMENU, reinterpret_cast<WPARAM>(Main()), MAKELPARAM(frame.left + 60, frame.top + 60));
  ASSERT_TRUE(WaitForTopLevel(sorvane_->Id(), L"#32768", L"")) << "the popup menu opens";
  PressKey(VK_DOWN);
  PressKey(VK_RETURN);

  const HWND about = WaitForTopLevel(sorvane_->Id(), L"TAboutBox", L"バージョン情報");
  ASSERT_TRUE(about);
  RECT client;
  GetClientRect(about, &client);
  EXPECT_EQ(client.right, 216);
  EXPECT_EQ(client.bottom, 155);
  // A modal box disables its owner while open.
  EXPECT_FALSE(IsWindowEnabled(Main())) << "the box is modal";
  EXPECT_TRUE(ChildWithText(about, L"Static", L"Sorvane for IJCAD"));
  // The release version macro is joined to the literal at compile time.
  EXPECT_TRUE(ChildWithText(about, L"Static", L"Ver.1.21b (Release " SORVANE_RELEASE_VERSION ")"));
  const HWND ok = ChildAt(about, L"Button", {75, 119, 75, 25});
  ASSERT_TRUE(ok);
  EXPECT_EQ(TextOf(ok), L"OK");
  // The box is settled first so the screenshot shows it painted.
  Settle(about);
  TakeScreenshot(ScreenshotPath("about-box.png"));

  Click(ok);
  EXPECT_TRUE(WaitUntilGone(sorvane_->Id(), L"TAboutBox", L"バージョン情報"));
  Settle(Main());
  EXPECT_TRUE(IsWindowEnabled(Main()));
}

}  // namespace
