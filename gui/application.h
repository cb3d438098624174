// The application object: title, forms, message loop, the standard error box
// and the application-wide cursor table and cursor setting.
#pragma once

#include <windows.h>

#include <exception>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "gui/win32_handles.h"

namespace gui {

class Form;

// Cursor numbers of the application-wide cursor table.
constexpr int crDefault = 0;
constexpr int crArrow = -2;

class Application final {
 public:
  explicit Application(HINSTANCE instance);
  ~Application();
  Application(const Application&) = delete;
  Application& operator=(const Application&) = delete;

  HINSTANCE Instance() const { return instance_; }
  const std::u16string& Title() const { return title_; }
  void SetTitle(std::u16string title) { title_ = std::move(title); }

  // Creates a form that lives as long as the application, handing it `args`
  // after the application; the first one is the main form, whose closing
  // ends the message loop.
  template <class F, class... Args>
  void CreateForm(F*& reference, Args&&... args) {
    auto form = std::make_unique<F>(*this, std::forward<Args>(args)...);
    reference = form.get();
    AdoptForm(std::move(form));
  }
  Form* MainForm() const;

  // Shows the main form as the starter asked (normal, minimised or
  // maximised) and dispatches messages until the main form is closed.
  int Run(int showCommand);

  // Runs `action`; an exception that escapes it is shown in the standard
  // error box, and the program goes on.
  template <class Action>
  void Guard(Action&& action) noexcept {
    try {
      action();
    } catch (const std::exception& error) {
      ShowException(error.what());
    } catch (...) {
      ShowException("Unknown error.");
    }
  }
  void ShowException(const char* message) noexcept;

  // The cursor table: `cursor` becomes number `number`, replacing (and
  // destroying) what was registered there; null empties the slot. A shared
  // cursor (LoadCursorW) outlives DestroyCursor, as the system keeps it.
  void RegisterCursor(int number, HCURSOR cursor);
  // The registered cursor, or the standard arrow for an empty slot.
  HCURSOR CursorHandle(int number) const;

  // The application-wide cursor setting.
  int Cursor() const { return cursor_; }
  void SetCursor(int cursor);

 private:
  void AdoptForm(std::unique_ptr<Form> form);

  HINSTANCE instance_;
  std::u16string title_;
  std::vector<std::unique_ptr<Form>> forms_;
  std::vector<std::pair<int, OwnedCursor>> cursors_;
  int cursor_ = crDefault;
};

}  // namespace gui
