#pragma once
// Sorvane.exe started for one test from a folder of its own, so that its
// settings file and temporary drawing land there.

#include <windows.h>

#include <string>

// A fresh, empty folder in the build folder; removed with its files.
class TestFolder {
 public:
  TestFolder();
  ~TestFolder();
  TestFolder(const TestFolder&) = delete;
  TestFolder& operator=(const TestFolder&) = delete;

  // The path of a file in the folder.
  std::wstring Path(const std::wstring& name) const { return path_ + L"\\" + name; }
  // The same file as Linux programs name it.
  std::string UnixPath(const std::string& name) const { return unixPath_ + "/" + name; }
  bool Has(const std::wstring& name) const;
  // The file's bytes; empty when it is missing.
  std::string Read(const std::wstring& name) const;
  void Write(const std::wstring& name, const std::string& bytes) const;

 private:
  std::string unixPath_;
  std::wstring path_;
};

// The settings file's bytes in code page 932 as UTF-16.
std::wstring FromCodePage932(const std::string& bytes);
std::string ToCodePage932(const std::wstring& text);

class SorvaneProcess {
 public:
  // Copies Sorvane.exe into the folder, starts it there and waits for its
  // main window. Throws when it does not appear within a minute.
  explicit SorvaneProcess(const TestFolder& folder);
  // Ends the program if it still runs.
  ~SorvaneProcess();
  SorvaneProcess(const SorvaneProcess&) = delete;
  SorvaneProcess& operator=(const SorvaneProcess&) = delete;

  DWORD Id() const { return process_.dwProcessId; }
  HWND Main() const { return main_; }
  // Closes the main window as its close button does; true when the program
  // then ended within the time.
  bool Close(DWORD milliseconds = 20000);

 private:
  PROCESS_INFORMATION process_{};
  HWND main_ = nullptr;
};

inline constexpr wchar_t kSorvaneTitle[] = L"Sorvane Ver.1.21b";

// The faces Sorvane.exe is given under Wine for the Windows Japanese faces.
// The mincho and the fixed gothic are their metric-compatible IPA faces. The
// windows' own face, "ＭＳ Ｐゴシック" at 12 px, is drawn by Windows from its
// bitmaps, whose digits are 6 px wide; IPA P Gothic's are 8 px there and fill
// a number field that Windows leaves room in, where Ume P Gothic is drawn to
// the bitmaps' widths.
inline constexpr const wchar_t* kStandInFaces[][2] = {{L"ＭＳ Ｐゴシック", L"Ume P Gothic"},
                                                      {L"ＭＳ ゴシック", L"IPAGothic"},
                                                      {L"ＭＳ Ｐ明朝", L"IPAPMincho"},
                                                      {L"ＭＳ 明朝", L"IPAMincho"}};
