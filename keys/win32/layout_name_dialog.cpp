#include "keys/win32/layout_name_dialog.h"

#include "base/owned.h"
#include "base/text.h"
#include "base/win32/wide.h"
#include "base/win32/window_procedure.h"
#include "keys/win32/owned_window.h"

namespace keys {

namespace {

struct DeleteFontHandle {
  void operator()(HFONT h) const { ::DeleteObject(h); }
};
using OwnedFont = base::Owned<HFONT, DeleteFontHandle>;

constexpr int kNameField = 100;

// Measures in pixels at a text height of 13 (8 points at 96 DPI); on the
// screen they grow with the height of the message font.
constexpr int kLayoutTextHeight = 13;

struct Part {
  const wchar_t* windowClass;
  const wchar_t* text;
  DWORD style;
  int id;
  int left, top, width, height;
};

constexpr Part kParts[] = {
    {L"STATIC", L"Имя нового расположения окон:", SS_LEFT, 0, 10, 10, 260, 15},
    {L"EDIT", L"", WS_BORDER | WS_TABSTOP | ES_AUTOHSCROLL, kNameField, 10, 28,
     260, 21},
    {L"BUTTON", L"Сохранить", WS_TABSTOP | BS_DEFPUSHBUTTON, IDOK, 114, 60, 75,
     23},
    {L"BUTTON", L"Отмена", WS_TABSTOP | BS_PUSHBUTTON, IDCANCEL, 195, 60, 75,
     23},
};
constexpr int kClientWidth = 280;
constexpr int kClientHeight = 93;

class LayoutNameDialog {
 public:
  std::optional<std::u16string> Ask(HINSTANCE instance,
                                    const std::u16string& suggested);

 private:
  LRESULT Handle(HWND h, UINT message, WPARAM wParam, LPARAM lParam);
  // Makes the parts from the table, scaled to the font.
  void Lay(HINSTANCE instance, const std::u16string& suggested);
  void End(bool saved);

  OwnedWindow window_;
  OwnedFont font_;
  bool done_ = false;
  std::optional<std::u16string> name_;
};

OwnedFont MessageFont() {
  NONCLIENTMETRICSW metrics = {};
  metrics.cbSize = sizeof metrics;
  if (!::SystemParametersInfoW(SPI_GETNONCLIENTMETRICS, sizeof metrics,
                               &metrics, 0))
    return OwnedFont(nullptr);
  return OwnedFont(::CreateFontIndirectW(&metrics.lfMessageFont));
}

int TextHeightOf(HWND window, HFONT font) {
  const HDC dc = ::GetDC(window);
  const HGDIOBJ old = ::SelectObject(dc, font);
  TEXTMETRICW metrics = {};
  ::GetTextMetricsW(dc, &metrics);
  ::SelectObject(dc, old);
  ::ReleaseDC(window, dc);
  return metrics.tmHeight > 0 ? metrics.tmHeight : kLayoutTextHeight;
}

std::optional<std::u16string> LayoutNameDialog::Ask(
    HINSTANCE instance, const std::u16string& suggested) {
  WNDCLASSEXW windowClass = {};
  windowClass.cbSize = sizeof(windowClass);
  windowClass.lpfnWndProc =
      base::BoundWindowProcedure<LayoutNameDialog, &LayoutNameDialog::Handle>;
  windowClass.hInstance = instance;
  windowClass.hCursor = ::LoadCursorW(nullptr, IDC_ARROW);
  windowClass.hbrBackground = reinterpret_cast<HBRUSH>(COLOR_BTNFACE + 1);
  windowClass.lpszClassName = kLayoutNameClass;
  // Registered at the first call; later ones find the class there.
  ::RegisterClassExW(&windowClass);
  ::CreateWindowExW(WS_EX_DLGMODALFRAME | WS_EX_TOPMOST, kLayoutNameClass,
                    L"Сохранить расположение окон",
                    WS_POPUP | WS_CAPTION | WS_SYSMENU, CW_USEDEFAULT,
                    CW_USEDEFAULT, 0, 0, nullptr, nullptr, instance, this);
  if (!window_) return std::nullopt;
  Lay(instance, suggested);
  ::ShowWindow(window_.Get(), SW_SHOW);
  ::SetForegroundWindow(window_.Get());
  MSG message;
  while (!done_) {
    if (::GetMessageW(&message, nullptr, 0, 0) <= 0) {
      // The program ends: the quit is the outer loop's.
      ::PostQuitMessage(static_cast<int>(message.wParam));
      break;
    }
    if (::IsDialogMessageW(window_.Get(), &message)) continue;
    ::TranslateMessage(&message);
    ::DispatchMessageW(&message);
  }
  window_.Reset();
  return name_;
}

void LayoutNameDialog::Lay(HINSTANCE instance,
                           const std::u16string& suggested) {
  const HWND h = window_.Get();
  font_ = MessageFont();
  const int textHeight =
      font_ ? TextHeightOf(h, font_.Get()) : kLayoutTextHeight;
  const auto scaled = [textHeight](int value) {
    return ::MulDiv(value, textHeight, kLayoutTextHeight);
  };
  for (const Part& part : kParts) {
    const HWND control = ::CreateWindowExW(
        0, part.windowClass, part.text, WS_CHILD | WS_VISIBLE | part.style,
        scaled(part.left), scaled(part.top), scaled(part.width),
        scaled(part.height), h,
        reinterpret_cast<HMENU>(static_cast<INT_PTR>(part.id)), instance,
        nullptr);
    if (font_)
      ::SendMessageW(control, WM_SETFONT, reinterpret_cast<WPARAM>(font_.Get()),
                     FALSE);
  }
  // The window's frame around the client area the table asks for, in the
  // middle of the screen.
  RECT bounds = {0, 0, scaled(kClientWidth), scaled(kClientHeight)};
  ::AdjustWindowRectEx(&bounds, WS_POPUP | WS_CAPTION | WS_SYSMENU, FALSE,
                       WS_EX_DLGMODALFRAME);
  const int width = bounds.right - bounds.left;
  const int height = bounds.bottom - bounds.top;
  ::SetWindowPos(h, nullptr, (::GetSystemMetrics(SM_CXSCREEN) - width) / 2,
                 (::GetSystemMetrics(SM_CYSCREEN) - height) / 2, width, height,
                 SWP_NOZORDER | SWP_NOACTIVATE);
  const HWND field = ::GetDlgItem(h, kNameField);
  ::SetWindowTextW(field, base::Wide(suggested));
  ::SendMessageW(field, EM_SETSEL, 0, -1);
  ::SetFocus(field);
}

void LayoutNameDialog::End(bool saved) {
  if (saved) {
    const HWND field = ::GetDlgItem(window_.Get(), kNameField);
    std::u16string entered(
        static_cast<std::size_t>(::GetWindowTextLengthW(field)) + 1, u'\0');
    entered.resize(static_cast<std::size_t>(::GetWindowTextW(
        field, base::Wide(entered.data()), static_cast<int>(entered.size()))));
    const std::u16string_view name = text::Trim(entered);
    if (!name.empty()) name_ = std::u16string(name);
  }
  done_ = true;
}

LRESULT LayoutNameDialog::Handle(HWND h, UINT message, WPARAM wParam,
                                 LPARAM lParam) {
  switch (message) {
    case WM_NCCREATE:
      window_.Reset(h);
      break;
    case WM_COMMAND:
      if (LOWORD(wParam) == IDOK || LOWORD(wParam) == IDCANCEL) {
        End(LOWORD(wParam) == IDOK);
        return 0;
      }
      break;
    case WM_CLOSE:
      End(false);
      return 0;
    case WM_NCDESTROY:
      window_.Release();
      break;
    default:
      break;
  }
  return ::DefWindowProcW(h, message, wParam, lParam);
}

}  // namespace

std::optional<std::u16string> AskLayoutName(HINSTANCE instance,
                                            const std::u16string& suggested) {
  LayoutNameDialog dialog;
  return dialog.Ask(instance, suggested);
}

}  // namespace keys
