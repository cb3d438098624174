#include "window_queries.h"

#include <windows.h>
// After windows.h, which it needs.
#include <shellapi.h>

#include <cwchar>
#include <string>

#include "gdi_owners.h"
#include "win32_fields.h"

namespace bench {

namespace {

constexpr UINT kControlReadTimeoutMs = 2000;

// Sends a read-only message to another program's control; false when that
// program did not answer in time.
bool AskControl(HWND control, UINT message, WPARAM wParam, LPARAM lParam,
                LRESULT& result) {
  DWORD_PTR answer = 0;
  if (!SendMessageTimeoutW(control, message, wParam, lParam, SMTO_ABORTIFHUNG,
                           kControlReadTimeoutMs, &answer)) {
    return false;
  }
  result = static_cast<LRESULT>(answer);
  return true;
}

bool OneHandle(const Arguments& args, HWND& window) {
  return args.size() == 1 && ParseHandle(args[0], window);
}

std::string HandleList(HWND first) {
  std::string fields;
  // Bounded, so that a Z order changing under the walk cannot keep it going.
  for (int i = 0; first != nullptr && i < 100000; ++i) {
    if (!fields.empty()) fields += ' ';
    fields += FormatHandle(first);
    first = GetWindow(first, GW_HWNDNEXT);
  }
  return Ok(fields);
}

std::string OwnProcess(const Arguments&) {
  return Ok(std::to_string(GetCurrentProcessId()));
}

// find CLASS TITLE, each a quoted text or "-" for none.
std::string Find(const Arguments& args) {
  if (args.size() != 2) return Fail("usage: find CLASS TITLE");
  std::wstring className, title;
  const bool anyClass = args[0] == "-";
  const bool anyTitle = args[1] == "-";
  if ((!anyClass && !UnquoteWide(args[0], className)) ||
      (!anyTitle && !UnquoteWide(args[1], title))) {
    return Fail("bad text");
  }
  return Ok(FormatHandle(FindWindowW(anyClass ? nullptr : className.c_str(),
                                     anyTitle ? nullptr : title.c_str())));
}

std::string TopLevel(const Arguments&) {
  return HandleList(GetTopWindow(nullptr));
}

std::string Children(const Arguments& args) {
  HWND window;
  if (!OneHandle(args, window)) return Fail("usage: children H");
  return HandleList(GetWindow(window, GW_CHILD));
}

std::string Exists(const Arguments& args) {
  HWND window;
  if (!OneHandle(args, window)) return Fail("usage: exists H");
  return Ok(IsWindow(window) ? "1" : "0");
}

// ok CLASS ID STYLE EXSTYLE PID VISIBLE  window rect: L T R B
//    client rect on the screen: L T R B  PARENT OWNER
std::string Info(const Arguments& args) {
  HWND window;
  if (!OneHandle(args, window)) return Fail("usage: info H");
  if (!IsWindow(window)) return Fail("no such window");
  wchar_t className[256] = L"";
  GetClassNameW(window, className, 256);
  DWORD process = 0;
  GetWindowThreadProcessId(window, &process);
  RECT bounds{}, client{};
  GetWindowRect(window, &bounds);
  GetClientRect(window, &client);
  MapWindowPoints(window, nullptr, reinterpret_cast<POINT*>(&client), 2);
  return Ok(
      QuoteWide(className) + " " +
      std::to_string(GetWindowLongPtrW(window, GWLP_ID)) + " " +
      FormatHex(static_cast<unsigned>(GetWindowLongW(window, GWL_STYLE))) +
      " " +
      FormatHex(static_cast<unsigned>(GetWindowLongW(window, GWL_EXSTYLE))) +
      " " + std::to_string(process) + " " +
      (IsWindowVisible(window) ? "1" : "0") + " " + FormatRect(bounds) + " " +
      FormatRect(client) + " " + FormatHandle(GetAncestor(window, GA_PARENT)) +
      " " + FormatHandle(GetWindow(window, GW_OWNER)));
}

// The caption as the system keeps it, read without a message.
std::string Title(const Arguments& args) {
  HWND window;
  if (!OneHandle(args, window)) return Fail("usage: title H");
  // Grown until the title fits: asking for its length would send a message.
  std::wstring title(256, L'\0');
  int copied;
  while ((copied = InternalGetWindowText(window, &title[0],
                                         static_cast<int>(title.size()))) ==
         static_cast<int>(title.size()) - 1) {
    title.resize(title.size() * 2);
  }
  title.resize(copied);
  return Ok(QuoteWide(title));
}

// A control's text as the control itself gives it (an edit field's content).
std::string Text(const Arguments& args) {
  HWND window;
  if (!OneHandle(args, window)) return Fail("usage: text H");
  LRESULT length = 0;
  if (!AskControl(window, WM_GETTEXTLENGTH, 0, 0, length)) {
    return Fail("no answer");
  }
  std::wstring text(length + 1, L'\0');
  LRESULT copied = 0;
  if (!AskControl(window, WM_GETTEXT, text.size(),
                  reinterpret_cast<LPARAM>(&text[0]), copied)) {
    return Fail("no answer");
  }
  text.resize(copied);
  return Ok(QuoteWide(text));
}

// ok SELECTED "entry" ...
std::string Combo(const Arguments& args) {
  HWND window;
  if (!OneHandle(args, window)) return Fail("usage: combo H");
  LRESULT count = 0, selected = 0;
  if (!AskControl(window, CB_GETCOUNT, 0, 0, count) ||
      !AskControl(window, CB_GETCURSEL, 0, 0, selected)) {
    return Fail("no answer");
  }
  std::string fields = std::to_string(selected);
  for (LRESULT i = 0; i < count; ++i) {
    LRESULT length = 0, copied = 0;
    if (!AskControl(window, CB_GETLBTEXTLEN, i, 0, length) || length < 0) {
      return Fail("no entry text");
    }
    std::wstring entry(length + 1, L'\0');
    if (!AskControl(window, CB_GETLBTEXT, i,
                    reinterpret_cast<LPARAM>(&entry[0]), copied) ||
        copied < 0) {
      return Fail("no entry text");
    }
    entry.resize(copied);
    fields += " " + QuoteWide(entry);
  }
  return Ok(fields);
}

// ok SELECTED DROPPED COUNT TOP ROW_HEIGHT: the combo box's state without
// its entries, cheap to ask again and again of a long list; TOP is the
// first entry its list shows.
std::string ComboSelection(const Arguments& args) {
  HWND window;
  if (!OneHandle(args, window)) return Fail("usage: comboselection H");
  LRESULT selected = 0, dropped = 0, count = 0, top = 0, rowHeight = 0;
  if (!AskControl(window, CB_GETCURSEL, 0, 0, selected) ||
      !AskControl(window, CB_GETDROPPEDSTATE, 0, 0, dropped) ||
      !AskControl(window, CB_GETCOUNT, 0, 0, count) ||
      !AskControl(window, CB_GETTOPINDEX, 0, 0, top) ||
      !AskControl(window, CB_GETITEMHEIGHT, 0, 0, rowHeight)) {
    return Fail("no answer");
  }
  return Ok(std::to_string(selected) + " " + (dropped ? "1" : "0") + " " +
            std::to_string(count) + " " + std::to_string(top) + " " +
            std::to_string(rowHeight));
}

std::string Checked(const Arguments& args) {
  HWND window;
  if (!OneHandle(args, window)) return Fail("usage: checked H");
  LRESULT state = 0;
  if (!AskControl(window, BM_GETCHECK, 0, 0, state)) return Fail("no answer");
  return Ok(std::to_string(state));
}

// ok FOCUS ACTIVE CAPTURE of the thread that owns the window.
std::string Focus(const Arguments& args) {
  HWND window;
  if (!OneHandle(args, window)) return Fail("usage: focus H");
  GUITHREADINFO info = {};
  info.cbSize = sizeof info;
  if (!GetGUIThreadInfo(GetWindowThreadProcessId(window, nullptr), &info)) {
    return Fail("no thread");
  }
  return Ok(FormatHandle(info.hwndFocus) + " " + FormatHandle(info.hwndActive) +
            " " + FormatHandle(info.hwndCapture));
}

std::string Foreground(const Arguments&) {
  return Ok(FormatHandle(GetForegroundWindow()));
}

std::string Taskbar(const Arguments&) {
  APPBARDATA data = {};
  data.cbSize = sizeof data;
  if (!SHAppBarMessage(ABM_GETTASKBARPOS, &data)) return Fail("no taskbar");
  return Ok(FormatRect(data.rc));
}

// workarea H: what the taskbar leaves free of the screen that H is on.
std::string WorkArea(const Arguments& args) {
  HWND window;
  if (args.size() != 1 || !ParseHandle(args[0], window)) {
    return Fail("usage: workarea H");
  }
  MONITORINFO monitor = {};
  monitor.cbSize = sizeof monitor;
  if (!GetMonitorInfoW(MonitorFromWindow(window, MONITOR_DEFAULTTONEAREST),
                       &monitor)) {
    return Fail("no monitor");
  }
  return Ok(FormatRect(monitor.rcWork));
}

// textsize FACE POINTS TEXT: ok WIDTH HEIGHT, the width of TEXT and the text
// height (tmHeight) in that face and size on this screen: what a label sized
// to its text measures.
std::string TextSize(const Arguments& args) {
  std::wstring face, text;
  long long points = 0;
  if (args.size() != 3 || !UnquoteWide(args[0], face) ||
      !ParseInt(args[1], points) || !UnquoteWide(args[2], text)) {
    return Fail("usage: textsize FACE POINTS TEXT");
  }
  const ScreenDc screen;
  const SelectedFont font(
      screen.Get(),
      CreateFontW(-MulDiv(static_cast<int>(points),
                          GetDeviceCaps(screen.Get(), LOGPIXELSY), 72),
                  0, 0, 0, FW_NORMAL, FALSE, FALSE, FALSE, DEFAULT_CHARSET,
                  OUT_DEFAULT_PRECIS, CLIP_DEFAULT_PRECIS, DEFAULT_QUALITY,
                  DEFAULT_PITCH, face.c_str()));
  TEXTMETRICW metrics = {};
  GetTextMetricsW(screen.Get(), &metrics);
  SIZE extent = {};
  GetTextExtentPoint32W(screen.Get(), text.c_str(),
                        static_cast<int>(text.size()), &extent);
  return Ok(std::to_string(extent.cx) + " " + std::to_string(metrics.tmHeight));
}

std::string ScreenDpi(const Arguments&) {
  const ScreenDc screen;
  return Ok(std::to_string(GetDeviceCaps(screen.Get(), LOGPIXELSY)));
}

// fileversion "PATH": the product version that the file's version resource
// gives, as a quoted text.
std::string FileVersion(const Arguments& args) {
  std::wstring path;
  if (args.size() != 1 || !UnquoteWide(args[0], path)) {
    return Fail("usage: fileversion PATH");
  }
  DWORD ignored = 0;
  const DWORD size = GetFileVersionInfoSizeW(path.c_str(), &ignored);
  std::string data(size, '\0');
  if (size == 0 || !GetFileVersionInfoW(path.c_str(), 0, size, data.data())) {
    return Fail("no version resource");
  }
  // The first translation that the resource lists.
  struct Translation {
    WORD language;
    WORD codePage;
  }* translations = nullptr;
  UINT length = 0;
  if (!VerQueryValueW(data.data(), L"\\VarFileInfo\\Translation",
                      reinterpret_cast<void**>(&translations), &length) ||
      length < sizeof *translations) {
    return Fail("no translation");
  }
  wchar_t key[64];
  swprintf(key, 64, L"\\StringFileInfo\\%04x%04x\\ProductVersion",
           translations->language, translations->codePage);
  wchar_t* version = nullptr;
  if (!VerQueryValueW(data.data(), key, reinterpret_cast<void**>(&version),
                      &length)) {
    return Fail("no product version");
  }
  return Ok(QuoteWide(version));
}

}  // namespace

void AddWindowQueries(CommandTable& commands) {
  commands["pid"] = OwnProcess;
  commands["find"] = Find;
  commands["toplevel"] = TopLevel;
  commands["children"] = Children;
  commands["exists"] = Exists;
  commands["info"] = Info;
  commands["title"] = Title;
  commands["text"] = Text;
  commands["combo"] = Combo;
  commands["comboselection"] = ComboSelection;
  commands["checked"] = Checked;
  commands["focus"] = Focus;
  commands["foreground"] = Foreground;
  commands["taskbar"] = Taskbar;
  commands["workarea"] = WorkArea;
  commands["dpi"] = ScreenDpi;
  commands["textsize"] = TextSize;
  commands["fileversion"] = FileVersion;
}

}  // namespace bench
