#pragma once
// A top-level window whose messages reach a member function of the object
// that owns it: the object's address travels in CreateWindowExW's parameter,
// is stored at WM_NCCREATE and read back for every later message.

#include <windows.h>

#include <stdexcept>

template <typename Derived>
class BaseWindow {
 public:
  HWND Window() const { return window_; }

 protected:
  // Registers the class once per process under className.
  static void RegisterClassOnce(const wchar_t* className, HICON icon) {
    WNDCLASSEXW windowClass{};
    windowClass.cbSize = sizeof windowClass;
    windowClass.lpfnWndProc = Procedure;
    windowClass.hInstance = GetModuleHandleW(nullptr);
    windowClass.hIcon = icon;
    windowClass.hCursor = LoadCursorW(nullptr, IDC_ARROW);
    windowClass.hbrBackground = reinterpret_cast<HBRUSH>(COLOR_BTNFACE + 1);
    windowClass.lpszClassName = className;
    if (!RegisterClassExW(&windowClass) && GetLastError() != ERROR_CLASS_ALREADY_EXISTS) {
      throw std::runtime_error("Cannot register the window class");
    }
  }

  // Creates the window hidden; SizeToClient then gives it its size.
  void Create(const wchar_t* className, const wchar_t* title, DWORD style, DWORD exStyle, HWND owner) {
    CreateWindowExW(exStyle, className, title, style, CW_USEDEFAULT, CW_USEDEFAULT, CW_USEDEFAULT, CW_USEDEFAULT,
                    owner, nullptr, GetModuleHandleW(nullptr), this);
    if (!window_) throw std::runtime_error("Cannot create a window");
  }

  // The outer size whose client area is the client size, for the window's
  // style and the DPI it is shown at.
  SIZE OuterSize(SIZE client, UINT dpi) const {
    RECT frame{0, 0, client.cx, client.cy};
    AdjustWindowRectExForDpi(&frame, GetWindowLongW(window_, GWL_STYLE), FALSE, GetWindowLongW(window_, GWL_EXSTYLE),
                             dpi);
    return {frame.right - frame.left, frame.bottom - frame.top};
  }

  // Gives the window that client size, centred on the primary monitor's work area.
  void CentreWithClientSize(SIZE client, UINT dpi) {
    const SIZE outer = OuterSize(client, dpi);
    RECT work{};
    SystemParametersInfoW(SPI_GETWORKAREA, 0, &work, 0);
    const int left = work.left + (work.right - work.left - outer.cx) / 2;
    const int top = work.top + (work.bottom - work.top - outer.cy) / 2;
    SetWindowPos(window_, nullptr, left, top, outer.cx, outer.cy, SWP_NOZORDER | SWP_NOACTIVATE);
  }

  // Gives the window that client size at the new DPI, its corner where the
  // system suggests (WM_DPICHANGED's rectangle), so that it stays under the pointer.
  void MoveToDpi(SIZE client, UINT dpi, const RECT& suggested) {
    const SIZE outer = OuterSize(client, dpi);
    SetWindowPos(window_, nullptr, suggested.left, suggested.top, outer.cx, outer.cy, SWP_NOZORDER | SWP_NOACTIVATE);
  }

  BaseWindow() = default;
  ~BaseWindow() = default;
  BaseWindow(const BaseWindow&) = delete;
  BaseWindow& operator=(const BaseWindow&) = delete;

 private:
  static LRESULT CALLBACK Procedure(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    auto* self = reinterpret_cast<BaseWindow*>(GetWindowLongPtrW(window, GWLP_USERDATA));
    if (message == WM_NCCREATE) {
      self = static_cast<BaseWindow*>(reinterpret_cast<CREATESTRUCTW*>(lParam)->lpCreateParams);
      self->window_ = window;
      SetWindowLongPtrW(window, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(self));
    }
    if (!self) return DefWindowProcW(window, message, wParam, lParam);
    const LRESULT result = static_cast<Derived*>(self)->HandleMessage(message, wParam, lParam);
    if (message == WM_NCDESTROY) {
      SetWindowLongPtrW(window, GWLP_USERDATA, 0);
      self->window_ = nullptr;
    }
    return result;
  }

  HWND window_ = nullptr;
};
