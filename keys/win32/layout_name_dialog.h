// The small window in which the user names a layout that the menu saves
// (IDD_LAYOUT_NAME of its resources): a field, filled with a name the user
// may keep, and «Сохранить» and «Отмена». Modal: its own message loop runs
// until it is closed, the keys and the icon's messages still handled
// meanwhile.
#pragma once

#include <windows.h>

#include <optional>
#include <string>

namespace keys {

// Its title; a test finds it by it.
inline constexpr wchar_t kLayoutNameTitle[] = L"Сохранить расположение окон";

// The name entered, trimmed; none when the user cancelled, entered
// nothing, or the program is ending.
std::optional<std::u16string> AskLayoutName(HINSTANCE instance,
                                            const std::u16string& suggested);

}  // namespace keys
