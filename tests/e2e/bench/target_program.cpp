/*
 * Each method builds one line of text, sends it with HelperChannel::Ask and waits for the reply,
 * whose fields it turns back into handles, numbers, texts or structs. The windows live in the
 * helper, so the only state kept here is the channel, and callers hold on to the handles they get.
 * Ask throws BenchError for an "error" reply, so a method that returns nothing still reports a
 * refused command. Where fields are read by index, AtLeast mostly checks their count first.
 * Long-running work comes in pairs, a start that returns at once with its reply and a later wait
 * or stop that fetches the result.
 */
#include "target_program.h"

#include "bench_environment.h"
#include "bench_error.h"
#include "reply_fields.h"
#include "wait_until.h"

namespace bench {

// The reply to "pid" is dropped, as only its arrival matters. Without one Ask throws, so no object
// exists whose helper did not answer. The limit is passed explicitly because Ask's usual ten
// seconds are meant for a helper already running.
TargetProgram::TargetProgram(Arch arch)
    // Started by the loader itself: Wine's start.exe, which `wine` puts
    // before a 64-bit program, now and then fails to start it on a loaded
    // machine ("Application could not be started").
    : channel_({DirectLoader(arch), TargetExecutable(arch)},
               ProcessOptions{WineEnvironment(Bench().wine), true,
                              Bench().LogFile("target.log")}) {
  // The first answer also waits out Wine's start.
  channel_.Ask("pid", kLongWait);
}

// Closing the channel closes the helper's input, which is its sign to end. This also runs after
// Terminate, when the helper is gone already.
TargetProgram::~TargetProgram() { channel_.Close(); }

// Only options that differ from their defaults add words, and the quoted title comes last. With
// WindowOptions::At(10, 20, 300, 200) the line is "open at 10 20 300 200" and then the title; with
// default options it is just "open" and the title.
Hwnd TargetProgram::Open(const std::string& title,
                         const WindowOptions& options) {
  std::string command = "open";
  if (!options.visible) command += " hidden";
  if (!options.activate) command += " noactivate";
  if (options.popup) command += " popup";
  if (options.fixedSize) command += " fixed";
  if (options.owner != 0) command += " owner " + Field(options.owner);
  // A flag of its own, since 0, 0 is a valid position and cannot stand for "not placed".
  if (options.placed) {
    command += " at " + std::to_string(options.left) + " " +
               std::to_string(options.top) + " " +
               std::to_string(options.width) + " " +
               std::to_string(options.height);
  }
  // Sent without quotes, which is why the class name has to be one word.
  if (!options.className.empty()) command += " class " + options.className;
  // The word is repeated for each time: {100, 300} adds " puts-back 100 puts-back 300", and an
  // empty list adds nothing.
  for (const int ms : options.putsBackMs)
    command += " puts-back " + std::to_string(ms);
  if (options.fightsMs > 0)
    command += " fights " + std::to_string(options.fightsMs);
  // AtLeast turns an "ok" without a handle into a BenchError; without it, [0] would read past the
  // end of an empty vector.
  return HandleField(AtLeast(channel_.Ask(command + " " + Quote(title)), 1)[0]);
}

Hwnd TargetProgram::AddButton(Hwnd parent, const Rect& bounds,
                              const std::string& text) {
  return AddControl(parent, "button", bounds, text);
}

Hwnd TargetProgram::AddEdit(Hwnd parent, const Rect& bounds,
                            const std::string& text) {
  return AddControl(parent, "edit", bounds, text);
}

// The class name goes unquoted and so must be one word. Unlike AddControl, no text is sent.
Hwnd TargetProgram::AddChild(Hwnd parent, const std::string& className,
                             const Rect& bounds) {
  return HandleField(
      AtLeast(channel_.Ask("child " + Field(parent) + " " + className + " " +
                           std::to_string(bounds.left) + " " +
                           std::to_string(bounds.top) + " " +
                           std::to_string(bounds.Width()) + " " +
                           std::to_string(bounds.Height())),
              1)[0]);
}

// Shared by AddButton and AddEdit, which differ only in `kind`. The text is quoted because it may
// hold spaces, while `kind` is a fixed word.
Hwnd TargetProgram::AddControl(Hwnd parent, const char* kind,
                               const Rect& bounds, const std::string& text) {
  return HandleField(
      AtLeast(channel_.Ask("control " + Field(parent) + " " + kind + " " +
                           std::to_string(bounds.left) + " " +
                           std::to_string(bounds.top) + " " +
                           std::to_string(bounds.Width()) + " " +
                           std::to_string(bounds.Height()) + " " + Quote(text)),
              1)[0]);
}

void TargetProgram::Close(Hwnd window) {
  channel_.Ask("close " + Field(window));
}

std::string TargetProgram::FileVersion(const std::string& path) {
  return Unquote(AtLeast(channel_.Ask("fileversion " + Quote(path)), 1)[0]);
}

void TargetProgram::LimitSize(Hwnd window, int width, int height) {
  channel_.Ask("limit " + Field(window) + " " + std::to_string(width) + " " +
               std::to_string(height));
}

void TargetProgram::CloseWhenAsked(Hwnd window) {
  channel_.Ask("close-when-asked " + Field(window));
}

void TargetProgram::StallWhenReached(Hwnd window, int milliseconds) {
  channel_.Ask("stall-when-reached " + Field(window) + " " +
               std::to_string(milliseconds));
}

Hwnd TargetProgram::CreateTooltip() {
  return HandleField(AtLeast(channel_.Ask("tooltip"), 1)[0]);
}

void TargetProgram::Hang(int milliseconds) {
  channel_.Ask("hang " + std::to_string(milliseconds));
}

void TargetProgram::Resize(Hwnd window, int width, int height) {
  channel_.Ask("resize " + Field(window) + " " + std::to_string(width) + " " +
               std::to_string(height));
}

void TargetProgram::SetClipboardText(const std::string& text) {
  channel_.Ask("clipboard " + Quote(text));
}

void TargetProgram::ForgetIcon(Hwnd owner, unsigned id) {
  channel_.Ask("forget-icon " + Field(owner) + " " + std::to_string(id));
}

void TargetProgram::Broadcast(const std::string& registeredMessage) {
  channel_.Ask("broadcast " + Quote(registeredMessage));
}

void TargetProgram::SetDisplayMode(int width, int height) {
  channel_.Ask("display-mode " + std::to_string(width) + " " +
               std::to_string(height));
}

void TargetProgram::PowerEvent(unsigned event) {
  channel_.Ask("power-event " + std::to_string(event));
}

// A key that another program holds comes back as an "error" reply, and Ask turns that into the
// exception the caller sees.
void TargetProgram::HoldHotkey(Hwnd window, unsigned modifiers,
                               unsigned virtualKey) {
  channel_.Ask("hotkey " + Field(window) + " " + std::to_string(modifiers) +
               " " + std::to_string(virtualKey));
}

namespace {

// A Rect holds edges, but the commands take position and size: left 10, top 20, right 110, bottom
// 50 becomes "10 20 100 30".
std::string BoundsFields(const Rect& bounds) {
  return std::to_string(bounds.left) + " " + std::to_string(bounds.top) + " " +
         std::to_string(bounds.Width()) + " " + std::to_string(bounds.Height());
}

}  // namespace

void TargetProgram::Retitle(Hwnd window, const std::string& title) {
  channel_.Ask("retitle " + Field(window) + " " + Quote(title));
}

Hwnd TargetProgram::StartRetitling(const Rect& bounds, const std::string& first,
                                   const std::string& second) {
  return HandleField(
      AtLeast(channel_.Ask("retitle-loop " + BoundsFields(bounds) + " " +
                           Quote(first) + " " + Quote(second)),
              1)[0]);
}

// The count arrives only with this reply; nothing on this side keeps track of the retitles while
// they run.
long long TargetProgram::StopRetitling() {
  return Number(AtLeast(channel_.Ask("stop-retitle"), 1)[0]);
}

void TargetProgram::StartChurn(int count, int alive, const Rect& bounds,
                               const std::string& prefix, bool hideOdd) {
  channel_.Ask("churn " + std::to_string(count) + " " + std::to_string(alive) +
               " " + BoundsFields(bounds) + " " + Quote(prefix) +
               (hideOdd ? " hide-odd" : ""));
}

// With a limit of 20000 ms the command says 20000 and Ask waits 25000. The margin lets the helper
// report a churn that has not ended, with its counts, before Ask would give up and throw.
ChurnProgress TargetProgram::WaitForChurn(Milliseconds limit) {
  // The helper waits up to the limit, the reply a little longer.
  const Fields fields =
      AtLeast(channel_.Ask("churn-wait " + std::to_string(limit.count()),
                           limit + Milliseconds(5000)),
              3);
  // Filled by position, so the reply's order has to match the members of ChurnProgress: ended,
  // opened, failed.
  return ChurnProgress{fields[0] == "1", Number(fields[1]), Number(fields[2])};
}

void TargetProgram::StartStorm(int count, int every, Milliseconds period,
                               Milliseconds life, const Rect& bounds,
                               TextSize sized) {
  channel_.Ask("storm " + std::to_string(count) + " " + std::to_string(every) +
               " " + std::to_string(period.count()) + " " +
               std::to_string(life.count()) + " " + BoundsFields(bounds) + " " +
               std::to_string(sized.width) + " " +
               std::to_string(sized.height));
}

// Allows the reply the same five extra seconds as WaitForChurn.
StormProgress TargetProgram::WaitForStorm(Milliseconds limit) {
  const Fields fields =
      AtLeast(channel_.Ask("storm-wait " + std::to_string(limit.count()),
                           limit + Milliseconds(5000)),
              8);
  // The eight fields follow the order of StormProgress's members. As seven of them are plain
  // numbers, swapping two members there would mix up the counts without a compile error.
  return StormProgress{fields[0] == "1",  Number(fields[1]), Number(fields[2]),
                       Number(fields[3]), Number(fields[4]), Number(fields[5]),
                       Number(fields[6]), Number(fields[7])};
}

void TargetProgram::ShowAs(Hwnd window, const std::string& state) {
  channel_.Ask("showas " + Field(window) + " " + state);
}

// Here the exception is the success: a helper that ended cannot reply, so Ask throws.
void TargetProgram::Terminate() {
  try {
    channel_.Ask("terminate");
  } catch (const BenchError&) {
    return;  // no reply: the helper has ended
  }
  // Reached only when a reply came, which means the helper is still running. It stands outside the
  // try block, or the catch above would swallow it.
  throw BenchError("the helper did not end");
}

// No minimum count here, because a window without events is a normal case and gives an empty list.
std::vector<std::string> TargetProgram::TakeEvents(Hwnd window) {
  return channel_.Ask("events " + Field(window));
}

unsigned TargetProgram::ProcessId() {
  return static_cast<unsigned>(Number(AtLeast(channel_.Ask("pid"), 1)[0]));
}

// An empty argument is sent as a bare "-", so that both places in the command stay filled.
Hwnd TargetProgram::Find(const std::string& className,
                         const std::string& title) {
  return HandleField(AtLeast(
      channel_.Ask("find " + (className.empty() ? "-" : Quote(className)) +
                   " " + (title.empty() ? "-" : Quote(title))),
      1)[0]);
}

std::vector<Hwnd> TargetProgram::TopLevelWindows() {
  return Handles(channel_.Ask("toplevel"));
}

std::vector<Hwnd> TargetProgram::Children(Hwnd window) {
  return Handles(channel_.Ask("children " + Field(window)));
}

bool TargetProgram::Exists(Hwnd window) {
  return AtLeast(channel_.Ask("exists " + Field(window)), 1)[0] == "1";
}

// Sixteen fields are checked once, which covers every index below: six single values, four numbers
// each for `bounds` (6 to 9) and `client` (10 to 13), then parent and owner.
WindowInfo TargetProgram::Info(Hwnd window) {
  const auto fields = AtLeast(channel_.Ask("info " + Field(window)), 16);
  WindowInfo info;
  info.className = Unquote(fields[0]);
  info.id = Number(fields[1]);
  // Read as long long and then narrowed, because a style with its top bit set, such as WS_POPUP
  // (2147483648), does not fit a signed int.
  info.style = static_cast<unsigned>(Number(fields[2]));
  info.exStyle = static_cast<unsigned>(Number(fields[3]));
  info.processId = static_cast<unsigned>(Number(fields[4]));
  info.visible = fields[5] == "1";
  info.bounds = RectFields(fields, 6);
  info.client = RectFields(fields, 10);
  info.parent = HandleField(fields[14]);
  info.owner = HandleField(fields[15]);
  return info;
}

std::string TargetProgram::Title(Hwnd window) {
  return Unquote(AtLeast(channel_.Ask("title " + Field(window)), 1)[0]);
}

std::string TargetProgram::Text(Hwnd window) {
  return Unquote(AtLeast(channel_.Ask("text " + Field(window)), 1)[0]);
}

// The selection comes first and each further field is one entry, so a single field is a valid
// reply: a combo box without entries. A reply of 2 and three texts gives selected 2 and three
// entries.
ComboState TargetProgram::Combo(Hwnd comboBox) {
  const auto fields = AtLeast(channel_.Ask("combo " + Field(comboBox)), 1);
  ComboState state;
  state.selected = static_cast<int>(Number(fields[0]));
  for (std::size_t i = 1; i < fields.size(); ++i) {
    state.entries.push_back(Unquote(fields[i]));
  }
  return state;
}

ComboSelection TargetProgram::Selection(Hwnd comboBox) {
  const auto fields =
      AtLeast(channel_.Ask("comboselection " + Field(comboBox)), 5);
  return ComboSelection{static_cast<int>(Number(fields[0])), fields[1] == "1",
                        static_cast<int>(Number(fields[2])),
                        static_cast<int>(Number(fields[3])),
                        static_cast<int>(Number(fields[4]))};
}

// The number is handed on as it is instead of being reduced to a bool.
int TargetProgram::Checked(Hwnd button) {
  return static_cast<int>(
      Number(AtLeast(channel_.Ask("checked " + Field(button)), 1)[0]));
}

FocusState TargetProgram::Focus(Hwnd windowOfThread) {
  const auto fields =
      AtLeast(channel_.Ask("focus " + Field(windowOfThread)), 3);
  return FocusState{HandleField(fields[0]), HandleField(fields[1]),
                    HandleField(fields[2])};
}

// The menu's window serves to name its thread, and a capture by whichever window of that thread
// counts.
bool TargetProgram::MenuTracks(Hwnd menu) { return Focus(menu).capture != 0; }

Hwnd TargetProgram::Foreground() {
  return HandleField(AtLeast(channel_.Ask("foreground"), 1)[0]);
}

Rect TargetProgram::Taskbar() { return RectFields(channel_.Ask("taskbar"), 0); }

Rect TargetProgram::WorkArea(Hwnd window) {
  return RectFields(channel_.Ask("workarea " + Field(window)), 0);
}

int TargetProgram::Dpi() {
  return static_cast<int>(Number(AtLeast(channel_.Ask("dpi"), 1)[0]));
}

// The face is quoted like the text, since font names often contain spaces.
TextSize TargetProgram::MeasureText(const std::string& face, int points,
                                    const std::string& text) {
  const Fields fields =
      AtLeast(channel_.Ask("textsize " + Quote(face) + " " +
                           std::to_string(points) + " " + Quote(text)),
              2);
  return TextSize{static_cast<int>(Number(fields[0])),
                  static_cast<int>(Number(fields[1]))};
}

ProcessResources TargetProgram::Resources(unsigned processId) {
  const Fields fields =
      AtLeast(channel_.Ask("resources " + std::to_string(processId)), 5);
  ProcessResources resources;
  resources.windows = Number(fields[0]);
  // "-" means the count could not be read. It becomes -1, which keeps it apart from a true count
  // of 0.
  resources.gdiObjects = fields[1] == "-" ? -1 : Number(fields[1]);
  resources.privateBytes = Number(fields[2]);
  resources.guiResourcesGdi = Number(fields[3]);
  resources.guiResourcesUser = Number(fields[4]);
  return resources;
}

void TargetProgram::HoldFonts(int count) {
  channel_.Ask("holdfonts " + std::to_string(count));
}

void TargetProgram::HoldMemory(int kilobytes) {
  channel_.Ask("holdmemory " + std::to_string(kilobytes));
}

// Polls until a visible tooltip window holds the words. WaitUntil's outcome needs no check,
// because `found` stays empty when the limit passes.
std::string TargetProgram::Balloon(const std::string& words,
                                   Milliseconds limit) {
  std::string found;
  WaitUntil(
      [&] {
        // The windows are listed anew at each try, so a balloon that appears during the wait is
        // seen. Class and visibility are tested before the text is asked for, which saves a round
        // trip for other windows. If several balloons match, the last one listed is returned.
        for (const Hwnd window : TopLevelWindows()) {
          const WindowInfo info = Info(window);
          if (info.className != "tooltips_class32" || !info.visible) continue;
          const std::string text = Text(window);
          if (text.find(words) != std::string::npos) found = text;
        }
        return !found.empty();
      },
      limit);
  return found;
}

}  // namespace bench
