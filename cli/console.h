// What sizer-cli needs of its surroundings besides the window system: its
// two output streams, a clock that Ctrl+C can interrupt, and the files and
// folders of the settings file.
#pragma once

#include <string_view>

#include "core/presets/settings_location.h"
#include "winsys/clock.h"
#include "winsys/file_system.h"

namespace cli {

class Output {
 public:
  virtual ~Output() = default;
  // UTF-16, any units; the stream writes it as its medium needs.
  virtual void Write(std::u16string_view text) = 0;
};

// Results go to `out`, messages to `err`.
struct Console {
  Output& out;
  Output& err;
  winsys::Clock& clock;
  winsys::FileSystem& files;
  presets::SettingsFolders folders;
};

}  // namespace cli
