/*
 * Owns the forms and the registered cursors, and runs the message loop. Forms are kept in the
 * order of their creation and the first is the main one, so CreateForm has to come before Run. The
 * cursor setting is a number, looked up in a short list when a cursor is to be shown.
 */
#include "gui/application.h"

#include <commctrl.h>

#include "base/win32/wide.h"
#include "gui/form.h"

namespace gui {

Application::Application(HINSTANCE instance) : instance_(instance) {
  // Registers the control classes before a form can exist, since each form is constructed with an
  // Application.
  INITCOMMONCONTROLSEX classes = {sizeof(classes),
                                  ICC_STANDARD_CLASSES | ICC_BAR_CLASSES};
  ::InitCommonControlsEx(&classes);
}

// Forms go before the cursors they may still show.
Application::~Application() { forms_.clear(); }

void Application::AdoptForm(std::unique_ptr<Form> form) {
  forms_.push_back(std::move(form));
}

Form* Application::MainForm() const {
  return forms_.empty() ? nullptr : forms_.front().get();
}

int Application::Run(int showCommand) {
  Form* main = MainForm();
  if (!main) return 0;
  main->Show(showCommand);
  MSG message;
  // WM_QUIT gives 0 and a failure gives -1; the comparison ends the loop on both.
  while (::GetMessageW(&message, nullptr, 0, 0) > 0) {
    // Tab, Shift+Tab and the arrow keys move between the controls.
    HWND window = main->Handle();
    // A message handled here has already been processed and must not be dispatched a second time.
    if (window && ::IsDialogMessageW(window, &message)) continue;
    ::TranslateMessage(&message);
    ::DispatchMessageW(&message);
  }
  // For WM_QUIT, wParam is the exit code given to PostQuitMessage.
  return static_cast<int>(message.wParam);
}

void Application::ShowException(const char* message) noexcept {
  std::u16string text;
  try {
    int length = ::MultiByteToWideChar(CP_UTF8, 0, message, -1, nullptr, 0);
    // The length counts the terminating null: 1 is an empty message and 0 a failed conversion, and
    // both leave the text empty.
    if (length > 1) {
      text.resize(static_cast<std::size_t>(length - 1));
      ::MultiByteToWideChar(CP_UTF8, 0, message, -1,
                            reinterpret_cast<wchar_t*>(&text[0]), length);
    }
  } catch (...) {
    // Nothing may escape a noexcept function: if the text cannot be allocated, the box still
    // appears, without it.
    text.clear();
  }
  ::MessageBoxW(::GetActiveWindow(), base::Wide(text), base::Wide(title_),
                MB_OK | MB_ICONERROR);
}

void Application::RegisterCursor(int number, HCURSOR cursor) {
  for (auto it = cursors_.begin(); it != cursors_.end(); ++it) {
    if (it->first != number) continue;
    if (cursor)
      it->second.Reset(cursor);
    else
      cursors_.erase(it);
    // Leaves the loop at once, as erasing has made the iterator invalid.
    return;
  }
  if (cursor) cursors_.emplace_back(number, OwnedCursor(cursor));
}

HCURSOR Application::CursorHandle(int number) const {
  for (const auto& entry : cursors_)
    if (entry.first == number) return entry.second.Get();
  return ::LoadCursorW(nullptr, IDC_ARROW);
}

void Application::SetCursor(int cursor) {
  if (cursor == cursor_) return;
  cursor_ = cursor;
  // Shown at once: while the mouse is captured nobody asks for it again.
  if (cursor != crDefault) ::SetCursor(CursorHandle(cursor));
}

}  // namespace gui
