/*
 * Creates top-level windows whose title or class each differs from the host's in one way, and
 * raises them to the top of the Z order. They are destroyed with the object. AllBefore enumerates
 * top-level windows to confirm that every decoy precedes a given window, so a search in that order
 * meets the decoys first.
 */
#include "tests/windows/decoy_windows.h"

#include <algorithm>
#include <stdexcept>

namespace {

struct Decoy {
  const wchar_t* title;
  const wchar_t* className;
};

constexpr Decoy kDecoys[] = {
    {L"IJCAD", L"Afx:decoy:8:0"},                          // no blank after the name
    {L"ijcad 2024 - [Decoy.dwg]", L"Afx:decoy:8:0"},       // lower case
    {L"IJCAD 2024 - [Decoy.dwg]", L"Afx:decoy:3:0"},       // class without ":8:"
    {L"IJCAD 2024 - [Decoy.dwg]", L"Decoy:Afx::8:0"},      // class not beginning "Afx:"
    {L"IJCAD テキスト ウィンドウ", L"Afx:decoy:b:0"},       // text window of another process
};

void RegisterOnce(const wchar_t* className) {
  WNDCLASSEXW windowClass{};
  windowClass.cbSize = sizeof windowClass;
  windowClass.lpfnWndProc = DefWindowProcW;
  windowClass.hInstance = GetModuleHandleW(nullptr);
  windowClass.lpszClassName = className;
  // An existing class is accepted, because the first two decoys share one. Also, classes stay
  // registered after the windows are destroyed, so a later DecoyWindows in the same process finds
  // them already there.
  if (!RegisterClassExW(&windowClass) && GetLastError() != ERROR_CLASS_ALREADY_EXISTS) {
    throw std::runtime_error("cannot register a decoy window class");
  }
}

struct Order {
  std::vector<HWND> windows;
};

// Returning TRUE keeps the enumeration going through every top-level window.
BOOL CALLBACK Collect(HWND window, LPARAM context) {
  reinterpret_cast<Order*>(context)->windows.push_back(window);
  return TRUE;
}

}  // namespace

DecoyWindows::DecoyWindows() {
  for (const Decoy& decoy : kDecoys) {
    RegisterOnce(decoy.className);
    HWND window = CreateWindowExW(0, decoy.className, decoy.title, WS_OVERLAPPEDWINDOW, 0, 0, 200, 100, nullptr,
                                  nullptr, GetModuleHandleW(nullptr), nullptr);
    if (!window) throw std::runtime_error("cannot create a decoy window");
    windows_.push_back(window);
    // Each decoy is raised without being activated. Each later decoy lands above the earlier ones,
    // so the last one created comes first in the order.
    SetWindowPos(window, HWND_TOP, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE);
  }
}

DecoyWindows::~DecoyWindows() {
  for (HWND window : windows_) DestroyWindow(window);
}

bool DecoyWindows::AllBefore(HWND window) const {
  Order order;
  EnumWindows(Collect, reinterpret_cast<LPARAM>(&order));
  // When `window` is not enumerated, `host` is the end, and only the decoys' presence is checked.
  const auto host = std::find(order.windows.begin(), order.windows.end(), window);
  return std::all_of(windows_.begin(), windows_.end(), [&](HWND decoy) {
    return std::find(order.windows.begin(), host, decoy) != host;
  });
}
