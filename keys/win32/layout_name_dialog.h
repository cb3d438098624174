// The small window in which the user names a layout that the menu saves:
// a field, filled with a name the user may keep, and «Сохранить» and
// «Отмена». Modal: its own message loop runs until it is closed, the keys
// and the icon's messages still handled meanwhile.
#pragma once

#include <windows.h>

#include <optional>
#include <string>

namespace keys {

// The class of its window; a test finds it by it.
inline constexpr wchar_t kLayoutNameClass[] = L"SizerKeysLayoutName";

// The name entered, trimmed; none when the user cancelled, entered
// nothing, or the program is ending.
std::optional<std::u16string> AskLayoutName(HINSTANCE instance,
                                            const std::u16string& suggested);

}  // namespace keys
