/*
 * Turns each window-system call into one text command for a probe program under Wine, and the
 * fields of its reply back into C++ values. All calls share one channel, and each waits for its
 * own reply before it returns. Handles go into a command through Field and free text through
 * Quote; AtLeast states how many fields a reply must have before one is read by index. Operations
 * that can fail answer "1" in the first field on success, with any results after it. The
 * constructor starts the program and waits for a first answer, and the destructor closes the
 * channel.
 */
#include "winsys_probe.h"

#include <string>
#include <vector>

#include "bench_environment.h"
#include "reply_fields.h"

namespace bench {

namespace {

// Only the exact field "1" counts as true; whatever else the probe sends there is false.
bool Flag(const Fields& fields) { return AtLeast(fields, 1)[0] == "1"; }

// The bench's Wine environment, with `library` disabled when one is named.
std::vector<std::string> ProbeEnvironment(const std::string& library) {
  std::vector<std::string> environment = WineEnvironment(Bench().wine);
  if (library.empty()) return environment;
  // The override is added to the WINEDLLOVERRIDES entry that the environment already holds, not as
  // a second variable of that name. For a library called `example` the value gains ";example=d",
  // where Wine takes `d` as disabled. This relies on WineEnvironment supplying the entry: with
  // none in the list, nothing would be disabled.
  for (std::string& variable : environment)
    if (variable.rfind("WINEDLLOVERRIDES=", 0) == 0)
      variable += ";" + library + "=d";
  return environment;
}

// start.exe needs shell32 itself: started directly, only the probe goes
// without the library.
std::string Loader(Arch arch, const std::string& unloadableLibrary) {
  return unloadableLibrary.empty() ? "wine" : DirectLoader(arch);
}

}  // namespace

WinsysProbe::WinsysProbe(Arch arch) : WinsysProbe(arch, std::string()) {}

WinsysProbe::WinsysProbe(Arch arch, const std::string& unloadableLibrary)
    : channel_({Loader(arch, unloadableLibrary), ProbeExecutable(arch)},
               ProcessOptions{ProbeEnvironment(unloadableLibrary), true,
                              Bench().LogFile("winsys_probe.log")}) {
  // The answer itself is dropped: the question is there to wait until Wine has started the
  // program. It gets the long limit, so that later calls, which mostly name no limit, need not
  // allow for the start.
  channel_.Ask("OwnProcessId", kLongWait);
}

WinsysProbe::~WinsysProbe() { channel_.Close(); }

Hwnd WinsysProbe::FindWindowOfClass(const std::string& className,
                                    const std::string& title) {
  return HandleField(
      AtLeast(channel_.Ask("FindWindowOfClass " + Quote(className) + " " +
                           Quote(title)),
              1)[0]);
}

Hwnd WinsysProbe::GetWindowFirst(Hwnd window) {
  // Shares the probe's GetWindow command with GetWindowNext; the last word alone tells the two
  // apart, so a change to the command must be made in both.
  return HandleField(
      AtLeast(channel_.Ask("GetWindow " + Field(window) + " first"), 1)[0]);
}

Hwnd WinsysProbe::GetWindowNext(Hwnd window) {
  return HandleField(
      AtLeast(channel_.Ask("GetWindow " + Field(window) + " next"), 1)[0]);
}

unsigned WinsysProbe::WindowProcessId(Hwnd window) {
  return static_cast<unsigned>(
      Number(AtLeast(channel_.Ask("WindowProcessId " + Field(window)), 1)[0]));
}

unsigned WinsysProbe::OwnProcessId() {
  return static_cast<unsigned>(
      Number(AtLeast(channel_.Ask("OwnProcessId"), 1)[0]));
}

bool WinsysProbe::IsWindowVisible(Hwnd window) {
  return Flag(channel_.Ask("IsWindowVisible " + Field(window)));
}

int WinsysProbe::WindowTextLength(Hwnd window) {
  return static_cast<int>(
      Number(AtLeast(channel_.Ask("WindowTextLength " + Field(window)), 1)[0]));
}

CopiedText WinsysProbe::CopyWindowText(Hwnd window, int size) {
  // Two fields are required, the count and then the quoted text. The count is the one the probe
  // reports, not the length of the string returned here, so a test can check each by itself.
  const Fields fields = AtLeast(channel_.Ask("CopyWindowText " + Field(window) +
                                             " " + std::to_string(size)),
                                2);
  return CopiedText{static_cast<int>(Number(fields[0])), Unquote(fields[1])};
}

bool WinsysProbe::IsWindow(Hwnd window) {
  return Flag(channel_.Ask("IsWindow " + Field(window)));
}

bool WinsysProbe::SetWindowPos(Hwnd window, int x, int y, int width, int height,
                               unsigned flags) {
  return Flag(
      channel_.Ask("SetWindowPos " + Field(window) + " " + std::to_string(x) +
                   " " + std::to_string(y) + " " + std::to_string(width) + " " +
                   std::to_string(height) + " " + std::to_string(flags)));
}

bool WinsysProbe::SendMessageWithTimeout(Hwnd window, unsigned message,
                                         std::uintptr_t wParam,
                                         std::intptr_t lParam,
                                         unsigned timeoutMs) {
  // The channel waits ten seconds longer than the message may take: a timeout of 5000 gives the
  // reply 15000 ms. With an equal limit, the wait here could run out before the probe had told of
  // the timeout. The parameters travel as decimal text, wParam unsigned and lParam signed, so an
  // lParam of -1 is sent as "-1".
  return Flag(channel_.Ask(
      "SendMessageWithTimeout " + Field(window) + " " +
          std::to_string(message) + " " + std::to_string(wParam) + " " +
          std::to_string(lParam) + " " + std::to_string(timeoutMs),
      Milliseconds(timeoutMs + 10000)));
}

bool WinsysProbe::SendMessageWithAnswer(Hwnd window, unsigned message,
                                        std::uintptr_t wParam,
                                        std::intptr_t lParam, unsigned limitMs,
                                        Rect& bounds) {
  // Only the flag is required at first, so a reply without an answer needs no rectangle. The limit
  // has the same ten seconds to spare as in SendMessageWithTimeout.
  const Fields fields = AtLeast(
      channel_.Ask("SendMessageWithAnswer " + Field(window) + " " +
                       std::to_string(message) + " " + std::to_string(wParam) +
                       " " + std::to_string(lParam) + " " +
                       std::to_string(limitMs),
                   Milliseconds(limitMs + 10000)),
      1);
  // `bounds` keeps the caller's value when no answer came.
  if (fields[0] != "1") return false;
  bounds = RectFields(fields, 1);
  return true;
}

// The common path of the queries that answer with a flag and a rectangle. The rectangle's fields
// begin at index 1, after the flag, and `rect` is written only on success.
bool WinsysProbe::RectReply(const std::string& command, Rect& rect) {
  const Fields fields = AtLeast(channel_.Ask(command), 1);
  if (fields[0] != "1") return false;
  rect = RectFields(fields, 1);
  return true;
}

bool WinsysProbe::TaskbarRect(Rect& rect) {
  return RectReply("TaskbarRect", rect);
}

bool WinsysProbe::GetWindowRect(Hwnd window, Rect& rect) {
  return RectReply("GetWindowRect " + Field(window), rect);
}

Hwnd WinsysProbe::GetDesktopWindow() {
  return HandleField(AtLeast(channel_.Ask("GetDesktopWindow"), 1)[0]);
}

bool WinsysProbe::GetCursorPos(int& x, int& y) {
  const Fields fields = AtLeast(channel_.Ask("GetCursorPos"), 1);
  if (fields[0] != "1") return false;
  // Three fields are asked for only now that the flag is "1", and this one check covers the next
  // line's index too. The fields "1", "40", "60" give x = 40 and y = 60.
  x = static_cast<int>(Number(AtLeast(fields, 3)[1]));
  y = static_cast<int>(Number(fields[2]));
  return true;
}

Hwnd WinsysProbe::WindowFromPoint(int x, int y) {
  return HandleField(
      AtLeast(channel_.Ask("WindowFromPoint " + std::to_string(x) + " " +
                           std::to_string(y)),
              1)[0]);
}

Hwnd WinsysProbe::GetParent(Hwnd window) {
  return HandleField(AtLeast(channel_.Ask("GetParent " + Field(window)), 1)[0]);
}

bool WinsysProbe::VisibleFrame(Hwnd window, Rect& rect) {
  return RectReply("VisibleFrame " + Field(window), rect);
}

bool WinsysProbe::IsCloaked(Hwnd window) {
  return Flag(channel_.Ask("IsCloaked " + Field(window)));
}

int WinsysProbe::VisibleFrameBorder(Hwnd window) {
  return static_cast<int>(Number(
      AtLeast(channel_.Ask("VisibleFrameBorder " + Field(window)), 1)[0]));
}

std::string WinsysProbe::ClassName(Hwnd window) {
  return Unquote(AtLeast(channel_.Ask("ClassName " + Field(window)), 1)[0]);
}

Hwnd WinsysProbe::FindChildOfClass(Hwnd parent, const std::string& className) {
  return HandleField(AtLeast(channel_.Ask("FindChildOfClass " + Field(parent) +
                                          " " + Quote(className)),
                             1)[0]);
}

unsigned WinsysProbe::MonitorDpi(Hwnd window) {
  return static_cast<unsigned>(
      Number(AtLeast(channel_.Ask("MonitorDpi " + Field(window)), 1)[0]));
}

bool WinsysProbe::IntegrityLevel(unsigned processId, unsigned& level) {
  const Fields fields =
      AtLeast(channel_.Ask("IntegrityLevel " + std::to_string(processId)), 1);
  if (fields[0] != "1") return false;
  // The level is the second field and is required only after success; on failure the caller's
  // `level` stays as it was.
  level = static_cast<unsigned>(Number(AtLeast(fields, 2)[1]));
  return true;
}

}  // namespace bench
