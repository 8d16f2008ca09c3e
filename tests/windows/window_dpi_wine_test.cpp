// Sorvane.exe's main window, about box and options dialog at 96, 144 and 192
// DPI (Wine's LogPixels): every control at its 96-DPI place scaled, inside the window and
// clear of every other, and every text whole, measured in the control's face
// and size against the control's client width. Screenshots of each DPI go to
// the build folder.

#include <gtest/gtest.h>

#include <windows.h>
#include <commctrl.h>

#include <string>
#include <vector>

#include <release_version.h>

#include "tests/windows/main_window_places.h"
#include "tests/windows/sorvane_process.h"
#include "tests/windows/window_probe.h"

namespace {

constexpr int kDesignDpi = 96;
// Character heights at 96 DPI: the hatch box caption is one pixel taller, and the text field uses
// its own large height.
constexpr int kSmallPixels = 12, kHatchPixels = 13, kTextFieldPixels = 37;

// The DPI Wine gives the programs it starts while this lives.
class SystemDpi {
 public:
  explicit SystemDpi(DWORD dpi) { Set(dpi); }
  // Restores design DPI so that later tests, and programs started after this one, begin at 96.
  ~SystemDpi() { Set(kDesignDpi); }
  SystemDpi(const SystemDpi&) = delete;
  SystemDpi& operator=(const SystemDpi&) = delete;

 private:
  static void Set(DWORD dpi) {
    // Sets the value under the current user; only programs started afterwards see it, so each test
    // makes SystemDpi before SorvaneProcess.
    RegSetKeyValueW(HKEY_CURRENT_USER, L"Control Panel\\Desktop", L"LogPixels", REG_DWORD, &dpi, sizeof dpi);
  }
};

// MulDiv rounds to nearest: 13 px at 144 DPI is 19.5, which gives 20.
int Scaled(int pixels, int dpi) { return MulDiv(pixels, dpi, kDesignDpi); }

// Edges scale, so that neighbours still touch and never overlap.
Place Scaled(const Place& place, int dpi) {
  // Width comes from the scaled right edge, not the scaled width. A place at left 10 and width 5
  // becomes left 15, right 23 (22.5 rounded), width 8 at 144 DPI. A neighbour starting at 15 also
  // moves to 23, so the two still touch.
  const int left = Scaled(place.left, dpi), top = Scaled(place.top, dpi);
  return {left, top, Scaled(place.left + place.width, dpi) - left, Scaled(place.top + place.height, dpi) - top};
}

// Measures in the face Wine actually draws with; faces missing from the table are returned as
// given.
const wchar_t* StandIn(const wchar_t* face) {
  for (const auto& [windowsFace, standIn] : kStandInFaces) {
    if (std::wstring_view(windowsFace) == face) return standIn;
  }
  return face;
}

// The width of the text in the face at that character height, as GDI lays it out.
int TextWidth(const std::wstring& text, const wchar_t* face, int pixels) {
  LOGFONTW description{};
  // A negative height asks for character height without internal leading, matching how the pixel
  // sizes here are given.
  description.lfHeight = -pixels;
  description.lfCharSet = DEFAULT_CHARSET;
  // At most LF_FACESIZE - 1 units are copied, and the zeroed struct supplies the terminator.
  wcsncpy(description.lfFaceName, StandIn(face), LF_FACESIZE - 1);
  const HFONT font = CreateFontIndirectW(&description);
  const HDC dc = CreateCompatibleDC(nullptr);
  const HGDIOBJ previous = SelectObject(dc, font);
  SIZE extent{};
  GetTextExtentPoint32W(dc, text.c_str(), static_cast<int>(text.size()), &extent);
  // The font is deselected before it is deleted, because GDI does not delete a font still selected
  // into a DC.
  SelectObject(dc, previous);
  DeleteDC(dc);
  DeleteObject(font);
  return extent.cx;
}

int ClientWidth(HWND control) {
  RECT client;
  GetClientRect(control, &client);
  // The client rectangle always starts at 0,0, so right is the width.
  return client.right;
}

// A control whose text must show whole: its face, its character height at
// 96 DPI, and the width its frame takes beside the text (an edit's caret, the
// box of a check box with the gap after it, a button's edges).
struct TextControl {
  const char* name;
  const wchar_t* className;
  Place place;
  const wchar_t* face;
  int pixels;
  int besideText;
};

// Each entry is looked up by class at its place scaled to the DPI, then its text is checked
// against the client width.
const TextControl kTextControls[] = {
    {"HeightField", L"Edit", kHeightFieldPlace, L"ＭＳ Ｐゴシック", kSmallPixels, 1},
    {"WidthField", L"Edit", kWidthFieldPlace, L"ＭＳ Ｐゴシック", kSmallPixels, 1},
    {"ObliqueField", L"Edit", kObliqueFieldPlace, L"ＭＳ Ｐゴシック", kSmallPixels, 1},
    {"DivisionField", L"Edit", kDivisionFieldPlace, L"ＭＳ Ｐゴシック", kSmallPixels, 1},
    {"PitchField", L"Edit", kPitchFieldPlace, L"ＭＳ Ｐゴシック", kSmallPixels, 1},
    {"HatchAngleField", L"Edit", kHatchAngleFieldPlace, L"ＭＳ Ｐゴシック", kSmallPixels, 1},
    {"TextField", L"Edit", kTextFieldPlace, L"ＭＳ Ｐ明朝", kTextFieldPixels, 1},
    {"NoOutlineBox", L"Button", kNoOutlineBoxPlace, L"ＭＳ Ｐゴシック", kSmallPixels, 16},
    {"HatchBox", L"Button", kHatchBoxPlace, L"ＭＳ Ｐゴシック", kHatchPixels, 16},
    {"CrossHatchBox", L"Button", kCrossHatchBoxPlace, L"ＭＳ Ｐゴシック", kSmallPixels, 4},
    {"DxfOutBox", L"Button", kDxfOutBoxPlace, L"ＭＳ Ｐゴシック", kSmallPixels, 16},
    {"CreateButton", L"Button", kCreateButtonPlace, L"ＭＳ Ｐゴシック", kSmallPixels, 4},
    {"ConvertButton", L"Button", kConvertButtonPlace, L"ＭＳ Ｐゴシック", kSmallPixels, 4},
    {"FontButton", L"Button", kFontButtonPlace, L"ＭＳ Ｐゴシック", kSmallPixels, 4},
    {"FontNameLabel", L"Static", kFontNameLabelPlace, L"ＭＳ Ｐゴシック", kSmallPixels, 0},
};

std::vector<HWND> Children(HWND parent) {
  std::vector<HWND> children;
  EnumChildWindows(
      parent,
      [](HWND child, LPARAM found) {
        // found carries the vector's address. EnumChildWindows also visits descendants of
        // children, and each one is placed relative to parent.
        reinterpret_cast<std::vector<HWND>*>(found)->push_back(child);
        return TRUE;
      },
      reinterpret_cast<LPARAM>(&children));
  return children;
}

bool Overlap(const Place& a, const Place& b) {
  // Edges that only touch do not overlap; a right edge at 23 beside a left edge at 23 passes.
  return a.left < b.left + b.width && b.left < a.left + a.width && a.top < b.top + b.height &&
         b.top < a.top + a.height;
}

// Every child inside the parent's client area, and no two overlapping.
void ExpectEachChildInsideAndClear(HWND parent) {
  RECT client;
  GetClientRect(parent, &client);
  const std::vector<HWND> children = Children(parent);
  for (std::size_t i = 0; i < children.size(); ++i) {
    const Place a = PlaceIn(parent, children[i]);
    const std::wstring text = ControlText(children[i]);
    EXPECT_TRUE(a.left >= 0 && a.top >= 0 && a.left + a.width <= client.right && a.top + a.height <= client.bottom)
        << testing::PrintToString(text) << " at " << testing::PrintToString(a) << " is cut by the window's edge";
    // Each pair is tested once, with j starting after i.
    for (std::size_t j = i + 1; j < children.size(); ++j) {
      const Place b = PlaceIn(parent, children[j]);
      EXPECT_FALSE(Overlap(a, b)) << testing::PrintToString(text) << " at " << testing::PrintToString(a)
                                  << " overlaps " << testing::PrintToString(ControlText(children[j])) << " at "
                                  << testing::PrintToString(b);
    }
  }
}

void ExpectTextWhole(HWND control, const TextControl& expected, int dpi) {
  const std::wstring text = ControlText(control);
  // besideText scales with the font; e.g. a check box's 16 becomes 24 at 144 DPI.
  const int width = TextWidth(text, expected.face, Scaled(expected.pixels, dpi));
  EXPECT_LE(width + Scaled(expected.besideText, dpi), ClientWidth(control))
      << expected.name << " cannot show " << testing::PrintToString(text) << " whole";
}

class WindowAtDpi : public testing::TestWithParam<int> {
 protected:
  // Places and sizes in the program's own pixels, not scaled back to 96 DPI
  // as Windows does for a program unaware of DPI.
  static void SetUpTestSuite() { SetThreadDpiAwarenessContext(DPI_AWARENESS_CONTEXT_PER_MONITOR_AWARE_V2); }

  std::string ScreenshotPath(const char* name) const {
    // E.g. "main-window-144dpi.png", so each DPI keeps its own shot.
    return std::string(SORVANE_SCREENSHOT_DIR) + "/" + name + "-" + std::to_string(GetParam()) + "dpi.png";
  }
};

TEST_P(WindowAtDpi, MainWindowScalesEveryPlaceAndShowsEveryTextWhole) {
  const int dpi = GetParam();
  TestFolder folder;
  // Order matters: the DPI is set before the program starts. Destruction runs in reverse, so the
  // program ends before the DPI is reset, and the folder is removed last.
  SystemDpi systemDpi(dpi);
  SorvaneProcess sorvane(folder);
  const HWND main = sorvane.Main();

  RECT client;
  GetClientRect(main, &client);
  // 236 by 206 at design DPI; at 192 DPI, exactly 472 by 412.
  EXPECT_EQ(client.right, Scaled(236, dpi));
  EXPECT_EQ(client.bottom, Scaled(206, dpi));

  for (const TextControl& expected : kTextControls) {
    // No match means the control is missing from its scaled place, and its text is then not
    // checked.
    const HWND control = ChildAt(main, expected.className, Scaled(expected.place, dpi));
    EXPECT_TRUE(control) << expected.name << " is not at its place scaled";
    if (control) ExpectTextWhole(control, expected, dpi);
  }
  // Labels with no entry in kTextControls, found by their text rather than by place, with no frame
  // width beside the text.
  for (const wchar_t* label : {L"文字高さ", L"横幅係数", L"傾斜角度", L"曲線分割数", L"ﾋﾟｯﾁ", L"角度"}) {
    const HWND control = ChildWithText(main, L"Static", label);
    // ASSERT returns from the test, and sorvane's destructor then ends the program.
    ASSERT_TRUE(control);
    EXPECT_LE(TextWidth(label, L"ＭＳ Ｐゴシック", Scaled(kSmallPixels, dpi)), ClientWidth(control))
        << testing::PrintToString(std::wstring(label)) << " is cut";
  }
  ExpectEachChildInsideAndClear(main);
  TakeScreenshot(ScreenshotPath("main-window"));
  // Close posts WM_CLOSE and reports whether the program ended within its default wait.
  EXPECT_TRUE(sorvane.Close());
}

TEST_P(WindowAtDpi, AboutBoxScalesAndShowsEveryLineWholeInsideItsPanel) {
  const int dpi = GetParam();
  TestFolder folder;
  SystemDpi systemDpi(dpi);
  SorvaneProcess sorvane(folder);
  constexpr WPARAM kAboutCommand = 200;  // the popup menu's "バージョン情報"
  PostMessageW(sorvane.Main(), WM_COMMAND, kAboutCommand, 0);
  const HWND about = WaitForTopLevel(sorvane.Id(), L"TAboutBox", L"バージョン情報");
  ASSERT_TRUE(about);

  RECT client;
  GetClientRect(about, &client);
  EXPECT_EQ(client.right, Scaled(216, dpi));
  EXPECT_EQ(client.bottom, Scaled(155, dpi));
  // The panel's 96-DPI rectangle, scaled like the other places; each line must end inside its
  // right edge.
  const Place panel = Scaled(Place{8, 8, 201, 97}, dpi);
  for (const wchar_t* line : {L"Sorvane for IJCAD", L"Ver.1.21b (Release " SORVANE_RELEASE_VERSION ")", L"TrueType袋文字作成ツール",
                              L"Copyright (C) 2022 Sorvane", L"IJCADユーザーは無料で使えます"}) {
    const HWND label = ChildWithText(about, L"Static", line);
    ASSERT_TRUE(label) << testing::PrintToString(std::wstring(line));
    const Place place = PlaceIn(about, label);
    // Compared with the label's width within the about box, so a label narrower than the measured
    // text fails.
    EXPECT_LE(TextWidth(line, L"ＭＳ Ｐゴシック", Scaled(kSmallPixels, dpi)), place.width)
        << testing::PrintToString(std::wstring(line)) << " is drawn smaller than its DPI asks";
    EXPECT_LE(place.left + place.width, panel.left + panel.width)
        << testing::PrintToString(std::wstring(line)) << " runs out of its panel";
  }
  EXPECT_TRUE(ChildAt(about, L"Button", Scaled(Place{75, 119, 75, 25}, dpi)));
  ExpectEachChildInsideAndClear(about);
  Sleep(300);
  TakeScreenshot(ScreenshotPath("about-box"));
  // IDOK as its OK button would send; the box must be gone before the main window is closed.
  PostMessageW(about, WM_COMMAND, IDOK, 0);
  EXPECT_TRUE(WaitUntilGone(sorvane.Id(), L"TAboutBox", L"バージョン情報"));
  EXPECT_TRUE(sorvane.Close());
}

// The options dialog from the system menu: its size scaled, every caption and
// label whole, nothing cut or overlapping.
TEST_P(WindowAtDpi, OptionsDialogScalesAndShowsEveryTextWhole) {
  const int dpi = GetParam();
  TestFolder folder;
  SystemDpi systemDpi(dpi);
  SorvaneProcess sorvane(folder);
  constexpr WPARAM kOptionsCommand = 0x0100;  // the system menu's "詳細設定…"
  PostMessageW(sorvane.Main(), WM_SYSCOMMAND, kOptionsCommand, 0);
  const HWND options = WaitForTopLevel(sorvane.Id(), L"SorvaneOptions", L"詳細設定");
  ASSERT_TRUE(options);

  RECT client;
  GetClientRect(options, &client);
  EXPECT_EQ(client.right, Scaled(248, dpi));
  EXPECT_EQ(client.bottom, Scaled(270, dpi));
  // Pairs a class and caption with the frame width beside the text, as TextControl's besideText
  // does.
  struct Captioned {
    const wchar_t* className;
    const wchar_t* text;
    int besideText;
  };
  for (const Captioned& c : {Captioned{L"Button", L"縦書き", 16}, Captioned{L"Button", L"カーニング", 16},
                             Captioned{L"Button", L"ﾌﾟﾛﾎﾟｰｼｮﾅﾙ", 16}, Captioned{L"Button", L"結合", 16},
                             Captioned{L"Button", L"OK", 4}, Captioned{L"Button", L"キャンセル", 4},
                             Captioned{L"Static", L"行間", 0}, Captioned{L"Static", L"揃え", 0},
                             Captioned{L"Static", L"ｵﾌｾｯﾄ", 0}, Captioned{L"Static", L"角", 0},
                             Captioned{L"Static", L"留め限度", 0}, Captioned{L"Static", L"縁取り", 0},
                             Captioned{L"Static", L"許容差", 0}, Captioned{L"Button", L"円弧", 16}}) {
    const HWND control = ChildWithText(options, c.className, c.text);
    ASSERT_TRUE(control) << testing::PrintToString(std::wstring(c.text));
    EXPECT_LE(TextWidth(c.text, L"ＭＳ Ｐゴシック", Scaled(kSmallPixels, dpi)) + Scaled(c.besideText, dpi),
              ClientWidth(control))
        << testing::PrintToString(std::wstring(c.text)) << " is cut";
  }
  ExpectEachChildInsideAndClear(options);
  Sleep(300);
  TakeScreenshot(ScreenshotPath("options-dialog"));
  // Dismissed as its cancel button would, then awaited before the main window closes.
  PostMessageW(options, WM_COMMAND, IDCANCEL, 0);
  EXPECT_TRUE(WaitUntilGone(sorvane.Id(), L"SorvaneOptions", L"詳細設定"));
  EXPECT_TRUE(sorvane.Close());
}

// Runs each test at 96, 144 and 192 DPI, named e.g.
// "Wine/WindowAtDpi.MainWindowScalesEveryPlaceAndShowsEveryTextWhole/144dpi".
INSTANTIATE_TEST_SUITE_P(Wine, WindowAtDpi, testing::Values(96, 144, 192),
                         [](const testing::TestParamInfo<int>& info) { return std::to_string(info.param) + "dpi"; });

}  // namespace
