// A simulated IJCAD for the Wine tests: the windows, titles and classes the
// tool looks for, a command line that answers what it types, a prompt line,
// and a history it copies to the clipboard. Its arguments script the answers:
//   --layer NAME   --pick TEXT   --pick-after MS   --busy MS   --hang MS   --copy-after MS
//   --convert FILE
// Every character message the command-line box receives is also logged, as
// "XXXX/lParam " per message, in the text of a child of the main window of
// class "FakeIjcadKeyLog", for the tests to read.

#include <windows.h>

#include <cstdio>
#include <cwchar>
#include <filesystem>
#include <fstream>
#include <stdexcept>
#include <string>

#include "tests/windows/fake_ijcad_commands.h"

namespace {

constexpr wchar_t kMainClass[] = L"Afx:00400000:8:00010003:00000000:00000000";
constexpr wchar_t kTextClass[] = L"Afx:00400000:b:00010003:00000006:00000000";
constexpr wchar_t kPaneClass[] = L"Afx:00400000:0";
constexpr wchar_t kBoxClass[] = L"FakeIjcadCommandBox";
constexpr wchar_t kKeyLogClass[] = L"FakeIjcadKeyLog";
constexpr wchar_t kMainTitle[] = L"IJCAD 2024 - [Drawing1.dwg]";
constexpr wchar_t kTextTitle[] = L"IJCAD テキスト ウィンドウ";
constexpr UINT_PTR kTimerId = 1;

class FakeIjcad;
FakeIjcad* g_ijcad = nullptr;  // the program's one host, for the window procedures

HWND Create(const wchar_t* className, const wchar_t* title, DWORD style, HWND parent) {
  HWND window = CreateWindowExW(0, className, title, style, 40, 40, 640, 400, parent, nullptr,
                                GetModuleHandleW(nullptr), nullptr);
  if (!window) throw std::runtime_error("CreateWindowExW failed");
  return window;
}

HWND CreateChild(const wchar_t* className, const wchar_t* title, HWND parent) {
  return Create(className, title, WS_CHILD | WS_VISIBLE, parent);
}

class FakeIjcad final : public HostScreen {
 public:
  explicit FakeIjcad(HostScript script) : commands_(*this, std::move(script)) {}

  // The main window gets its title last: the tool finds the host only once
  // every window is in place.
  void Build() {
    text_ = Create(kTextClass, kTextTitle, WS_OVERLAPPEDWINDOW | WS_VISIBLE, nullptr);
    promptLine_ = CreateChild(kPaneClass, L"", CreateChild(kPaneClass, L"", text_));
    main_ = Create(kMainClass, L"", WS_OVERLAPPEDWINDOW | WS_VISIBLE, nullptr);
    const HWND bar = CreateChild(kPaneClass, L"コマンド ライン", main_);
    CreateChild(kPaneClass, L"履歴", bar);
    CreateChild(kBoxClass, L"", CreateChild(kPaneClass, L"", bar));
    keyLog_ = CreateChild(kKeyLogClass, L"", main_);
    commands_.Start();
    SetWindowTextW(main_, kMainTitle);
  }

  void OnChar(WPARAM unit, LPARAM lParam) {
    wchar_t token[40];
    std::swprintf(token, 40, L"%04X/%lld ", static_cast<unsigned>(unit), static_cast<long long>(lParam));
    keys_ += token;
    SetWindowTextW(keyLog_, keys_.c_str());
    commands_.OnChar(static_cast<wchar_t>(unit));
  }
  void OnTimer() { commands_.OnTimer(); }

  void ShowPrompt(const std::wstring& prompt) override { SetWindowTextW(promptLine_, prompt.c_str()); }
  void StartTimer(unsigned milliseconds) override { SetTimer(main_, kTimerId, milliseconds, nullptr); }
  void StopTimer() override { KillTimer(main_, kTimerId); }
  void Quit() override {
    DestroyWindow(main_);
    DestroyWindow(text_);
  }
  void CopyToClipboard(const std::wstring& text) override;
  // Sleeps inside the message that asked for it: the thread takes no message.
  void Hang(unsigned milliseconds) override { Sleep(milliseconds); }

 private:
  HWND main_ = nullptr, text_ = nullptr, promptLine_ = nullptr, keyLog_ = nullptr;
  std::wstring keys_;
  CommandLine commands_;
};

void FakeIjcad::CopyToClipboard(const std::wstring& text) {
  for (int attempt = 0; !OpenClipboard(main_); ++attempt) {
    if (attempt == 100) return void(std::fputs("fake_ijcad: cannot open the clipboard\n", stderr));
    Sleep(10);
  }
  const HGLOBAL memory = GlobalAlloc(GMEM_MOVEABLE, (text.size() + 1) * sizeof(wchar_t));
  std::wmemcpy(static_cast<wchar_t*>(GlobalLock(memory)), text.c_str(), text.size() + 1);
  GlobalUnlock(memory);
  EmptyClipboard();
  SetClipboardData(CF_UNICODETEXT, memory);
  CloseClipboard();
}

LRESULT CALLBACK MainProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
  if (message == WM_TIMER) {
    g_ijcad->OnTimer();
    return 0;
  }
  if (message == WM_DESTROY) PostQuitMessage(0);
  return DefWindowProcW(window, message, wParam, lParam);
}

LRESULT CALLBACK BoxProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
  if (message != WM_CHAR) return DefWindowProcW(window, message, wParam, lParam);
  g_ijcad->OnChar(wParam, lParam);
  return 0;
}

void Register(const wchar_t* name, WNDPROC procedure) {
  WNDCLASSEXW windowClass{};
  windowClass.cbSize = sizeof windowClass;
  windowClass.lpfnWndProc = procedure;
  windowClass.hInstance = GetModuleHandleW(nullptr);
  windowClass.hCursor = LoadCursorW(nullptr, IDC_ARROW);
  windowClass.hbrBackground = reinterpret_cast<HBRUSH>(COLOR_WINDOW + 1);
  windowClass.lpszClassName = name;
  if (!RegisterClassExW(&windowClass)) throw std::runtime_error("RegisterClassExW failed");
}

// Three UTF-8 lines: the entity list, the style entry, the face name.
void ReadConvertFile(const std::wstring& file, HostScript& script) {
  std::ifstream in(std::filesystem::path(file), std::ios::binary);
  std::string lines[3];
  for (std::string& line : lines) std::getline(in, line);
  std::wstring* fields[] = {&script.entityList, &script.styleEntry, &script.fullFontName};
  for (int i = 0; i < 3; ++i) {
    std::wstring& field = *fields[i];
    field.resize(lines[i].size());
    field.resize(MultiByteToWideChar(CP_UTF8, 0, lines[i].data(), static_cast<int>(lines[i].size()), field.data(),
                                     static_cast<int>(field.size())));
  }
}

HostScript ReadScript(int argc, wchar_t** argv) {
  HostScript script;
  for (int i = 1; i + 1 < argc; i += 2) {
    const std::wstring option = argv[i], value = argv[i + 1];
    if (option == L"--layer") script.layer = value;
    else if (option == L"--pick") script.pick = value;
    else if (option == L"--pick-after") script.pickAfterMs = std::stoul(value);
    else if (option == L"--busy") script.busyMs = std::stoul(value);
    else if (option == L"--hang") script.hangMs = std::stoul(value);
    else if (option == L"--copy-after") script.copyAfterMs = std::stoul(value);
    else if (option == L"--convert") ReadConvertFile(value, script);
    else throw std::invalid_argument("unknown option");
  }
  return script;
}

}  // namespace

int wmain(int argc, wchar_t** argv) {
  try {
    Register(kMainClass, MainProc);
    Register(kTextClass, DefWindowProcW);
    Register(kPaneClass, DefWindowProcW);
    Register(kBoxClass, BoxProc);
    Register(kKeyLogClass, DefWindowProcW);
    FakeIjcad ijcad(ReadScript(argc, argv));
    g_ijcad = &ijcad;
    ijcad.Build();
    MSG message;
    while (GetMessageW(&message, nullptr, 0, 0) > 0) {
      TranslateMessage(&message);
      DispatchMessageW(&message);
    }
    return 0;
  } catch (const std::exception& error) {
    std::fprintf(stderr, "fake_ijcad: %s\n", error.what());
    return 1;
  }
}
