#include "shell_actions.h"

#include <windows.h>
// After windows.h, which it needs.
#include <shellapi.h>

#include <string>

#include "win32_fields.h"

namespace bench {

void AddShellActions(CommandTable& commands) {
  // forget-icon H ID: the shell drops the icon that window H added under
  // that number.
  commands["forget-icon"] = [](const Arguments& args) {
    HWND owner;
    long long id = 0;
    if (args.size() != 2 || !ParseHandle(args[0], owner) ||
        !ParseInt(args[1], id)) {
      return Fail("usage: forget-icon H ID");
    }
    NOTIFYICONDATAW data = {};
    data.cbSize = sizeof data;
    data.hWnd = owner;
    data.uID = static_cast<UINT>(id);
    return Shell_NotifyIconW(NIM_DELETE, &data) ? Ok() : Fail("no such icon");
  };
  // broadcast "NAME": the registered message so named, posted to every
  // top-level window, as the shell posts "TaskbarCreated" once it is up.
  commands["broadcast"] = [](const Arguments& args) {
    std::wstring name;
    if (args.size() != 1 || !UnquoteWide(args[0], name)) {
      return Fail("usage: broadcast NAME");
    }
    const UINT message = RegisterWindowMessageW(name.c_str());
    return message != 0 && PostMessageW(HWND_BROADCAST, message, 0, 0)
               ? Ok()
               : Fail("not posted");
  };
}

}  // namespace bench
