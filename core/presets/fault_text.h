// A fault of the settings file as a message for the user.
#pragma once

#include <string>
#include <string_view>

#include "core/presets/preset.h"

namespace presets {

// A name or value as a fault's message quotes it: «text».
std::u16string Quoted(std::u16string_view text);

// "FILE, строка 12, [preset Запись], size = «0x0»: WHY": the section, the
// key and the value where the fault has them.
std::u16string FaultText(std::u16string_view file, const Fault& fault);

}  // namespace presets
