// The helper target program under Wine, seen from the driver: it opens and
// closes windows of another program on request, tells what they received,
// plays a hung program, and answers questions about any window.
#pragma once

#include <string>
#include <vector>

#include "geometry.h"
#include "helper_channel.h"
#include "windows_programs.h"

namespace bench {

struct WindowOptions {
  bool visible = true;
  bool activate = true;
  bool popup = false;
  bool fixedSize = false;  // without a sizing border
  Hwnd owner = 0;
  bool placed = false;
  int left = 0, top = 0, width = 0, height = 0;
  // A class of the helper's own of this name (one word), to play another
  // program's windows; empty: the helper's usual class.
  std::string className;
  // Plays a program that puts back its own size (the one it opened with)
  // this long after it shows, once for each time given.
  std::vector<int> putsBackMs;
  // Plays a program that puts back its own size this long after every
  // change of its size that it did not make itself; 0: one that does not.
  int fightsMs = 0;

  static WindowOptions Hidden() {
    WindowOptions options;
    options.visible = false;
    return options;
  }
  static WindowOptions At(int left, int top, int width, int height) {
    WindowOptions options;
    options.placed = true;
    options.left = left;
    options.top = top;
    options.width = width;
    options.height = height;
    return options;
  }
};

struct WindowInfo {
  std::string className;
  long long id = 0;
  unsigned style = 0;
  unsigned exStyle = 0;
  unsigned processId = 0;
  bool visible = false;
  Rect bounds;
  Rect client;      // on the screen
  Hwnd parent = 0;  // the desktop window for a top-level window
  Hwnd owner = 0;
};

struct ComboState {
  int selected = -1;
  std::vector<std::string> entries;
};

struct TextSize {
  int width = 0;
  int height = 0;
};

// A combo box's state without its entries.
struct ComboSelection {
  int selected = -1;
  bool dropped = false;
  int count = 0;
  int top = 0;  // the first entry its list shows
  int rowHeight = 0;
};

// What a process holds, as the helper reads it from outside: its windows
// (top-level ones and all their descendants), its GDI objects (-1 where the
// table of them cannot be read), its private memory, and what
// GetGuiResources says (a stub that answers 0 in Wine 8).
struct ProcessResources {
  long long windows = 0;
  long long gdiObjects = -1;
  long long privateBytes = 0;
  long long guiResourcesGdi = 0;
  long long guiResourcesUser = 0;
};

// What became of a storm's windows closed so far.
struct StormProgress {
  bool ended = false;
  long long opened = 0;
  long long markedOnce = 0;    // sized once, to the size planned
  long long markedNever = 0;   // never sized
  long long markedWrong = 0;   // sized once, to another size
  long long markedMore = 0;    // sized more than once
  long long plainTouched = 0;  // unmarked windows sized at all
  long long slowestMs = 0;     // the longest from opening to sized
};

struct FocusState {
  Hwnd focus = 0;
  Hwnd active = 0;
  Hwnd capture = 0;
};

struct ChurnProgress {
  bool ended = false;
  long long opened = 0;
  long long failed = 0;  // windows that could not be made
};

class TargetProgram {
 public:
  explicit TargetProgram(Arch arch);
  ~TargetProgram();

  // Texts are UTF-8 on this side.
  Hwnd Open(const std::string& title, const WindowOptions& options = {});
  Hwnd AddButton(Hwnd parent, const Rect& bounds, const std::string& text);
  Hwnd AddEdit(Hwnd parent, const Rect& bounds, const std::string& text);
  // A plain child window of a class of the helper's own so named (one
  // word), in `parent`, which may be another program's window.
  Hwnd AddChild(Hwnd parent, const std::string& className, const Rect& bounds);
  void Close(Hwnd window);
  // What a program may do while it is resized: keep its window at most
  // that large, or close it when another program asks whether it answers.
  void LimitSize(Hwnd window, int width, int height);
  void CloseWhenAsked(Hwnd window);
  // The window stalls for that long at the first message another program
  // sends it from now on, whatever message it is; it then logs
  // "stalled:MESSAGE" among its events.
  void StallWhenReached(Hwnd window, int milliseconds);
  Hwnd CreateTooltip();
  // The helper's windows stop answering for that long, from now on.
  void Hang(int milliseconds);
  std::vector<std::string> TakeEvents(Hwnd window);
  // What a program does on its own: resize its window where it is, put
  // text on the clipboard.
  void Resize(Hwnd window, int width, int height);
  void SetClipboardText(const std::string& text);
  // The window holds that global key (RegisterHotKey's modifiers and
  // virtual key) until it is closed; each press shows as "hotkey:1" among
  // its events. Throws when another program holds it already.
  void HoldHotkey(Hwnd window, unsigned modifiers, unsigned virtualKey);
  // What the shell does as it restarts: it forgets the icon that a window
  // added under that number, and once it is up it posts that registered
  // message ("TaskbarCreated") to every top-level window.
  void ForgetIcon(Hwnd owner, unsigned id);
  void Broadcast(const std::string& registeredMessage);
  // What the system does as the display changes, in Wine's virtual desktop
  // (every top-level window hears of it; none is moved), and as the
  // computer sleeps (PBT_APMSUSPEND, 4) or wakes (PBT_APMRESUMEAUTOMATIC,
  // 18): every top-level window is told. Throws when the mode is refused.
  void SetDisplayMode(int width, int height);
  void PowerEvent(unsigned event);
  void Retitle(Hwnd window, const std::string& title);
  // A window of the helper at `bounds` whose own thread retitles it, first
  // to one text and then the other, over and over, until StopRetitling
  // closes it and gives how many retitles were made.
  Hwnd StartRetitling(const Rect& bounds, const std::string& first,
                      const std::string& second);
  long long StopRetitling();
  // `count` windows titled "PREFIX 0", "PREFIX 1", ... opened at `bounds`
  // and closed again on threads of the helper's own, at most `alive` at a
  // time, the odd-numbered left hidden with `hideOdd`; WaitForChurn waits
  // up to `limit` for the last to be closed.
  void StartChurn(int count, int alive, const Rect& bounds,
                  const std::string& prefix, bool hideOdd);
  ChurnProgress WaitForChurn(Milliseconds limit);
  // `count` windows at `bounds`, one opened every `period` on a thread of
  // the helper's own and closed `life` after it opened; every `every`-th
  // (the first too) of the class "BenchStormMarked", the others of
  // "BenchStormPlain", each counting how often it was sized; `sized` the
  // size a marked window should get. WaitForStorm waits up to `limit` for
  // the last to be closed.
  void StartStorm(int count, int every, Milliseconds period, Milliseconds life,
                  const Rect& bounds, TextSize sized);
  StormProgress WaitForStorm(Milliseconds limit);
  // "show" (without activating it), "hide", "minimize", "maximize",
  // "showminimized" (minimised, staying active) or "restore", as the window
  // system does it.
  void ShowAs(Hwnd window, const std::string& state);
  // The helper ends at once, as when its process is killed.
  void Terminate();

  unsigned ProcessId();
  // Empty class or title: any.
  Hwnd Find(const std::string& className, const std::string& title);
  std::vector<Hwnd> TopLevelWindows();
  std::vector<Hwnd> Children(Hwnd window);
  bool Exists(Hwnd window);
  WindowInfo Info(Hwnd window);
  std::string Title(Hwnd window);
  // Sent to the control itself, so it also reads edit fields of others.
  std::string Text(Hwnd window);
  // The text of a balloon of a notification icon that shows within the
  // limit and holds `words`; empty when none does.
  std::string Balloon(const std::string& words, Milliseconds limit);
  ComboState Combo(Hwnd comboBox);
  ComboSelection Selection(Hwnd comboBox);
  int Checked(Hwnd button);
  FocusState Focus(Hwnd windowOfThread);
  // Whether a pop-up menu that shows follows the mouse: Wine's menu takes
  // the mouse (its thread's capture) a moment after its window shows, and a
  // click before then goes to the window under the pointer, unseen by it.
  bool MenuTracks(Hwnd menu);
  Hwnd Foreground();
  Rect Taskbar();
  // What the taskbar leaves free of the screen that the window is on.
  Rect WorkArea(Hwnd window);
  int Dpi();
  // The product version in a file's version resource; a Windows path, such
  // as Z:/work/sizer.exe for a file of this machine.
  std::string FileVersion(const std::string& path);
  // The width of a text and the text height in a font face and size, at
  // the screen's DPI now.
  TextSize MeasureText(const std::string& face, int points,
                       const std::string& text);
  ProcessResources Resources(unsigned processId);
  // The helper holds that many fonts, and that much memory, of its own
  // from now on, in place of what it held.
  void HoldFonts(int count);
  void HoldMemory(int kilobytes);

 private:
  Hwnd AddControl(Hwnd parent, const char* kind, const Rect& bounds,
                  const std::string& text);

  HelperChannel channel_;
};

}  // namespace bench
