// The menu's save of the windows open now as a new layout, into the
// settings file, and what to say of it.
#pragma once

#include <functional>
#include <optional>
#include <string>

#include "core/presets/preset.h"
#include "keys/notices.h"
#include "winsys/file_system.h"
#include "winsys/winsys.h"

namespace keys {

// Saves the listed windows as the layout `name` into the file at `path`
// (made from the template where there is none), never over one of that
// name; `wait` as presets::SaveLayout takes it. Said always but with
// Notify::kNone: the user asked for it and may not know the name.
std::optional<Notice> SaveWindowsAsLayout(winsys::WindowSystem& ws,
                                          winsys::FileSystem& files,
                                          const std::u16string& path,
                                          std::u16string name,
                                          const std::function<bool()>& wait,
                                          presets::Notify notify);

}  // namespace keys
