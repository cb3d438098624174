// A fault of the settings file as a message for the user.
#pragma once

#include <string>
#include <string_view>

#include "core/presets/preset.h"

namespace presets {

// "FILE, строка 12, [preset Запись], size = «0x0»: WHY": the section, the
// key and the value where the fault has them.
std::u16string FaultText(std::u16string_view file, const Fault& fault);

}  // namespace presets
