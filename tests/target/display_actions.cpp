#include "display_actions.h"

#include <windows.h>

#include <string>

#include "win32_fields.h"

namespace bench {

void AddDisplayActions(CommandTable& commands) {
  // display-mode W H: the display at W x H, 32 bits a pixel, 60 Hz, as
  // Wine's virtual desktop takes a listed mode; it answers the system's
  // code (DISP_CHANGE_*) when that is not DISP_CHANGE_SUCCESSFUL.
  commands["display-mode"] = [](const Arguments& args) {
    long long width = 0, height = 0;
    if (args.size() != 2 || !ParseInt(args[0], width) ||
        !ParseInt(args[1], height)) {
      return Fail("usage: display-mode W H");
    }
    DEVMODEW mode = {};
    mode.dmSize = sizeof mode;
    mode.dmPelsWidth = static_cast<DWORD>(width);
    mode.dmPelsHeight = static_cast<DWORD>(height);
    mode.dmBitsPerPel = 32;
    mode.dmDisplayFrequency = 60;
    mode.dmFields =
        DM_PELSWIDTH | DM_PELSHEIGHT | DM_BITSPERPEL | DM_DISPLAYFREQUENCY;
    const LONG result =
        ChangeDisplaySettingsExW(nullptr, &mode, nullptr, 0, nullptr);
    return result == DISP_CHANGE_SUCCESSFUL
               ? Ok()
               : Fail("refused: " + std::to_string(result));
  };
  // power-event EVENT: WM_POWERBROADCAST with that event (PBT_*) posted to
  // every top-level window, as the system tells them that the computer
  // sleeps (4) or has woken (18).
  commands["power-event"] = [](const Arguments& args) {
    long long event = 0;
    if (args.size() != 1 || !ParseInt(args[0], event)) {
      return Fail("usage: power-event EVENT");
    }
    return PostMessageW(HWND_BROADCAST, WM_POWERBROADCAST,
                        static_cast<WPARAM>(event), 0)
               ? Ok()
               : Fail("not posted");
  };
}

}  // namespace bench
