// The commented file that a new settings file starts as, and that the
// release packages hold beside the programs.
#pragma once

#include <string_view>

namespace presets {

// UTF-8 with CR LF line ends, without a byte-order mark.
std::string_view SettingsTemplate();

}  // namespace presets
