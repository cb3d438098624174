// A layout: a named set of saved windows, each with what finds it again
// (its program, class and title) and what it is to get (its outer box and
// its state), and the monitors it was saved on. Plain values; the settings
// file keeps one section a layout:
//
//   [layout Работа]
//   screens = 0,0 1280x1024; 1280,0 1920x1080
//   hotkey = Ctrl+Alt+1
//   auto = yes
//   window = notepad.exe | Notepad | 100,80 800x600 | normal | Заметки
//
// For the front ends: the layouts of a file are `presets::ReadSettings(
// bytes).layouts`; CaptureLayout (layout_restore.h) makes one of the
// windows open, presets::SaveLayout (settings_store.h) keeps it,
// MatchLayout (layout_match.h) finds its windows again and RestoreLayout
// gives them their boxes and states.
#pragma once

#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "core/presets/hotkey.h"
#include "core/selection/window_facts.h"
#include "winsys/winsys.h"

namespace layouts {

struct SavedWindow {
  // The executable's file name ("notepad.exe"); empty where it could not
  // be read.
  std::u16string program;
  std::u16string windowClass;
  std::u16string title;  // as SavedTitle gives it
  // The outer box in the normal state: the one a minimised or maximised
  // window is restored to.
  winsys::Rect box;
  selection::WindowState state = selection::WindowState::kNormal;

  friend bool operator==(const SavedWindow&, const SavedWindow&) = default;
};

struct Layout {
  std::u16string name;
  std::optional<presets::Hotkey> hotkey;
  // Restored by sizer-keys when the display comes back to `screens`.
  bool autoRestore = false;
  std::vector<winsys::Rect> screens;  // the monitors' rectangles, as saved
  std::vector<SavedWindow> windows;

  friend bool operator==(const Layout&, const Layout&) = default;
};

// The layout of that name, letter case aside; null when there is none.
const Layout* FindLayout(std::span<const Layout> layouts,
                         std::u16string_view name);

// A title as a layout keeps it and compares it: on one line (every control
// character a space), trimmed.
std::u16string SavedTitle(std::u16string_view title);

template <typename T>
using ValueOrWhy = std::variant<T, std::u16string>;

// "X,Y WxH": a box's corner and size, the size above 0.
ValueOrWhy<winsys::Rect> ParseBoxText(std::u16string_view text);
std::u16string BoxText(const winsys::Rect& box);

// Boxes separated by ";", at least one.
ValueOrWhy<std::vector<winsys::Rect>> ParseScreens(std::u16string_view text);
std::u16string ScreensText(std::span<const winsys::Rect> screens);

// "PROGRAM | CLASS | BOX | STATE | TITLE": the title last, so that it may
// hold "|" itself (a program's file name cannot, a class rarely does: a
// window whose class holds one is not saved); STATE "normal", "maximized"
// or "minimized".
ValueOrWhy<SavedWindow> ParseSavedWindow(std::u16string_view text);
std::u16string SavedWindowText(const SavedWindow& window);

// Whether the window can be written as a line that reads back the same.
bool IsSavable(const SavedWindow& window);

std::u16string_view StateText(selection::WindowState state);

}  // namespace layouts
