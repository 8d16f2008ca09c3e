#pragma once
// The controls of the main window: place, caption or initial text, hint and
// font of each, in the order the Tab key visits them.

#include <span>

#include "platform/win32/controls.h"

enum Form1Control : int {
  kEdit4 = 100,
  kCheckBox1,
  kButton2,
  kButton3,
  kButton1,
  kEdit1,
  kEdit2,
  kEdit3,
  kEdit5,
  kCheckBox2,
  kCheckBox3,
  kEdit6,
  kEdit7,
  kUpDown1,
  kLabel6,
  kLabel5,
  kLabel7,
  kLabel1,
  kLabel2,
  kLabel3,
  kLabel4,
  kProgressBar1,
};

// The popup menu's one command.
inline constexpr int kAbout1 = 200;

inline constexpr SIZE kForm1Client{236, 206};
inline constexpr ControlPlace kPanel1{2, 2, 113, 97};
inline constexpr ControlPlace kPanel2{118, 2, 111, 97};

enum class Form1Font {
  Small,  // "ＭＳ Ｐゴシック" 12 px
  Hatch,  // the same at 13 px
  Text,   // Edit4's font
};

struct Form1ControlSpec {
  ControlSpec control;
  Form1Font font;
  bool numberKeysOnly;  // typed characters pass the application's key filter
  bool inputMethodOff;
};

std::span<const Form1ControlSpec> Form1Controls();
