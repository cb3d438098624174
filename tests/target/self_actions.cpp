#include "self_actions.h"

#include <windows.h>

#include <cstring>
#include <string>

#include "win32_fields.h"

namespace bench {

namespace {

// A handle that names no window leaves the id at 0, which is not this process, so it is refused
// too.
bool IsOwnWindow(HWND window) {
  DWORD process = 0;
  GetWindowThreadProcessId(window, &process);
  return process == GetCurrentProcessId();
}

bool PutOnClipboard(const std::wstring& text) {
  // One character more for the terminating null that CF_UNICODETEXT needs: "abc" takes 4 * 2 = 8
  // bytes.
  const std::size_t bytes = (text.size() + 1) * sizeof(wchar_t);
  HGLOBAL memory = GlobalAlloc(GMEM_MOVEABLE, bytes);
  if (memory == nullptr) return false;
  std::memcpy(GlobalLock(memory), text.c_str(), bytes);
  GlobalUnlock(memory);
  if (!OpenClipboard(nullptr)) {
    GlobalFree(memory);
    return false;
  }
  EmptyClipboard();
  // The clipboard owns the memory once it has taken it.
  const bool taken = SetClipboardData(CF_UNICODETEXT, memory) != nullptr;
  // Ownership passes only on success, so a refused block is still ours to free.
  if (!taken) GlobalFree(memory);
  CloseClipboard();
  return taken;
}

}  // namespace

void AddSelfActions(CommandTable& commands, GuiThreadChannel& gui) {
  // resize H W H: the window takes that outer size where it is.
  commands["resize"] = [&](const Arguments& args) {
    HWND window;
    long long width = 0, height = 0;
    if (args.size() != 3 || !ParseHandle(args[0], window) ||
        !ParseInt(args[1], width) || !ParseInt(args[2], height)) {
      return Fail("usage: resize H WIDTH HEIGHT");
    }
    return gui.Run([&] {
      if (!IsOwnWindow(window)) return Fail("not ours");
      SetWindowPos(window, nullptr, 0, 0, static_cast<int>(width),
                   static_cast<int>(height),
                   SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
      return Ok();
    });
  };
  // retitle H "TEXT": the window takes that title.
  commands["retitle"] = [&](const Arguments& args) {
    HWND window;
    std::wstring title;
    if (args.size() != 2 || !ParseHandle(args[0], window) ||
        !UnquoteWide(args[1], title)) {
      return Fail("usage: retitle H TEXT");
    }
    return gui.Run([&] {
      if (!IsOwnWindow(window)) return Fail("not ours");
      return SetWindowTextW(window, title.c_str()) ? Ok() : Fail("refused");
    });
  };
  // hotkey H MODIFIERS KEY: the window holds that key (RegisterHotKey's
  // modifiers and virtual key, in decimal) under the number 1, as another
  // program may hold a key that the utility wants.
  commands["hotkey"] = [&](const Arguments& args) {
    HWND window;
    long long modifiers = 0, key = 0;
    if (args.size() != 3 || !ParseHandle(args[0], window) ||
        !ParseInt(args[1], modifiers) || !ParseInt(args[2], key)) {
      return Fail("usage: hotkey H MODIFIERS KEY");
    }
    return gui.Run([&] {
      if (!IsOwnWindow(window)) return Fail("not ours");
      return RegisterHotKey(window, 1, static_cast<UINT>(modifiers),
                            static_cast<UINT>(key))
                 ? Ok()
                 : Fail("refused " + std::to_string(GetLastError()));
    });
  };
  commands["clipboard"] = [&](const Arguments& args) {
    std::wstring text;
    if (args.size() != 1 || !UnquoteWide(args[0], text)) {
      return Fail("usage: clipboard TEXT");
    }
    return gui.Run(
        [&] { return PutOnClipboard(text) ? Ok() : Fail("clipboard busy"); });
  };
}

}  // namespace bench
