/*
 * Fills a command table with handlers that each turn a line's argument fields into typed values,
 * call the window system and format what it gives as reply fields. Arguments that cannot be read
 * are answered with a failure before the window system is called. The handlers hold the window
 * system by reference, so it must outlive the table. Where an operation can fail, the reply opens
 * with 1 or 0, and the values follow only after a 1.
 */
#include "winsys_commands.h"

#include <windows.h>

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <type_traits>

#include "protocol/fields.h"
#include "protocol/line_protocol.h"

namespace bench {

namespace {

// Parses the arguments as handles and numbers, in order.
template <typename... Values>
bool Parse(const Arguments& args, Values&... values) {
  // The count is checked first, so that args[at++] below cannot run past the end.
  if (args.size() != sizeof...(Values)) return false;
  std::size_t at = 0;
  auto one = [&](auto& value) {
    const std::string& field = args[at++];
    // The choice goes by type alone: a value whose type is the same as winsys::Handle is read as a
    // handle, the others as integers. Being if constexpr in a generic lambda, only the branch that
    // fits the type is instantiated.
    if constexpr (std::is_same_v<std::decay_t<decltype(value)>,
                                 winsys::Handle>) {
      return ParseHandle(field, value);
    } else {
      long long number = 0;
      if (!ParseInt(field, number)) return false;
      value = static_cast<std::decay_t<decltype(value)>>(number);
      return true;
    }
  };
  // The fold over && runs from left to right and stops at the first field that cannot be read,
  // which keeps `at` in step with the values. Values before that field have been written by then,
  // so a caller must not use them after false. For WindowFromPoint, "10 20" gives X 10 and Y 20.
  return (one(values) && ...);
}

std::string Flag(bool value) { return value ? "1" : "0"; }

std::string RectFields(const winsys::Rect& rect) {
  return std::to_string(rect.Left) + " " + std::to_string(rect.Top) + " " +
         std::to_string(rect.Right) + " " + std::to_string(rect.Bottom);
}

// One reply for a wrong count and for an unreadable field alike.
const std::string kUsage = "bad arguments";

}  // namespace

void AddWindowSystemCommands(CommandTable& commands,
                             winsys::WindowSystem& system) {
  commands["FindWindowOfClass"] = [&](const Arguments& args) {
    std::u16string className, title;
    // Parse knows no texts, so this is checked by hand, the count first because the fields are
    // indexed after it. There is no "-" for either text, as the helper target's find has: both
    // pointers passed on are non-null.
    if (args.size() != 2 || !UnquoteText(args[0], className) ||
        !UnquoteText(args[1], title)) {
      return Fail(kUsage);
    }
    return Ok(FormatHandle(
        system.FindWindowOfClass(className.c_str(), title.c_str())));
  };
  commands["GetWindow"] = [&](const Arguments& args) {
    winsys::Handle h = 0;
    // Only these two words pass, so below whatever is not "first" must be "next".
    if (args.size() != 2 || !ParseHandle(args[0], h) ||
        (args[1] != "first" && args[1] != "next")) {
      return Fail(kUsage);
    }
    return Ok(FormatHandle(system.GetWindow(h, args[1] == "first"
                                                   ? winsys::Relation::First
                                                   : winsys::Relation::Next)));
  };
  commands["WindowProcessId"] = [&](const Arguments& args) {
    winsys::Handle h = 0;
    if (!Parse(args, h)) return Fail(kUsage);
    return Ok(std::to_string(system.WindowProcessId(h)));
  };
  commands["OwnProcessId"] = [&](const Arguments&) {
    return Ok(std::to_string(system.OwnProcessId()));
  };
  commands["IsWindowVisible"] = [&](const Arguments& args) {
    winsys::Handle h = 0;
    if (!Parse(args, h)) return Fail(kUsage);
    return Ok(Flag(system.IsWindowVisible(h)));
  };
  commands["WindowTextLength"] = [&](const Arguments& args) {
    winsys::Handle h = 0;
    if (!Parse(args, h)) return Fail(kUsage);
    return Ok(std::to_string(system.WindowTextLength(h)));
  };
  // ok COPIED "TEXT", with room for SIZE units, the NUL included.
  commands["CopyWindowText"] = [&](const Arguments& args) {
    winsys::Handle h = 0;
    int size = 0;
    // A size below 1 would leave no room even for the NUL. A size of 5 leaves room for four units
    // of text.
    if (!Parse(args, h, size) || size < 1) return Fail(kUsage);
    std::u16string buffer(size, u'\0');
    const int copied = system.CopyWindowText(h, &buffer[0], size);
    // Cuts the text at its first NUL instead of at `copied`, so that the reply shows both what was
    // reported and what was written. c_str() ends in a NUL of its own, so the search stops even if
    // the call filled the whole buffer.
    buffer.resize(std::char_traits<char16_t>::length(buffer.c_str()));
    return Ok(std::to_string(copied) + " " + QuoteText(buffer));
  };
  commands["IsWindow"] = [&](const Arguments& args) {
    winsys::Handle h = 0;
    if (!Parse(args, h)) return Fail(kUsage);
    return Ok(Flag(system.IsWindow(h)));
  };
  commands["SetWindowPos"] = [&](const Arguments& args) {
    winsys::Handle h = 0;
    int x = 0, y = 0, width = 0, height = 0;
    unsigned flags = 0;
    if (!Parse(args, h, x, y, width, height, flags)) return Fail(kUsage);
    // Only kDone gives 1; any other result is told as 0, without saying which it was.
    return Ok(Flag(system.SetWindowPos(h, x, y, width, height, flags) ==
                   winsys::PositionResult::kDone));
  };
  commands["SendMessageWithTimeout"] = [&](const Arguments& args) {
    winsys::Handle h = 0;
    unsigned message = 0, timeoutMs = 0;
    std::uintptr_t wParam = 0;
    std::intptr_t lParam = 0;
    if (!Parse(args, h, message, wParam, lParam, timeoutMs)) {
      return Fail(kUsage);
    }
    return Ok(Flag(
        system.SendMessageWithTimeout(h, message, wParam, lParam, timeoutMs)));
  };
  // Sends without waiting, then looks for the answer every few
  // milliseconds up to the limit: ok 1 L T R B, the window's rectangle as
  // the answer came (0 0 0 0 for a window gone), or ok 0 without one.
  commands["SendMessageWithAnswer"] = [&](const Arguments& args) {
    winsys::Handle h = 0;
    unsigned message = 0, limitMs = 0;
    std::uintptr_t wParam = 0;
    std::intptr_t lParam = 0;
    if (!Parse(args, h, message, wParam, lParam, limitMs)) {
      return Fail(kUsage);
    }
    // Shared with the callback, which may run only after this handler has given up and returned;
    // its copy keeps the place it writes to alive. Each command has its own, so a late answer
    // cannot pass for that of a later command. The optional tells "no answer yet" from the zero
    // rectangle of a window gone.
    const auto answered = std::make_shared<std::optional<winsys::Rect>>();
    // The handle and the pointer are copied, since the handler's locals may be gone when this
    // runs; of what it uses, only the window system is held by reference.
    system.SendMessageWithAnswer(h, message, wParam, lParam, [&, h, answered] {
      winsys::Rect rect;
      *answered = system.GetWindowRect(h, rect) ? rect : winsys::Rect{};
    });
    const ULONGLONG until = GetTickCount64() + limitMs;
    // Answers are delivered before each test of the result, the first included, so even a limit of
    // 0 looks once, and an answer that comes during the last sleep is still seen.
    for (system.DeliverAnswers(); !*answered && GetTickCount64() < until;
         system.DeliverAnswers())
      Sleep(5);
    return *answered ? Ok("1 " + RectFields(**answered)) : Ok("0");
  };
  // ok 1 L T R B, or ok 0 when the query failed.
  commands["TaskbarRect"] = [&](const Arguments&) {
    winsys::Rect rect;
    return system.TaskbarRect(rect) ? Ok("1 " + RectFields(rect)) : Ok("0");
  };
  commands["GetWindowRect"] = [&](const Arguments& args) {
    winsys::Handle h = 0;
    if (!Parse(args, h)) return Fail(kUsage);
    winsys::Rect rect;
    // The leading 1 tells a rectangle that is really 0 0 0 0 from a failed query.
    return system.GetWindowRect(h, rect) ? Ok("1 " + RectFields(rect))
                                         : Ok("0");
  };
  commands["GetDesktopWindow"] = [&](const Arguments&) {
    return Ok(FormatHandle(system.GetDesktopWindow()));
  };
  commands["GetCursorPos"] = [&](const Arguments&) {
    winsys::Point point;
    return system.GetCursorPos(point) ? Ok("1 " + std::to_string(point.X) +
                                           " " + std::to_string(point.Y))
                                      : Ok("0");
  };
  commands["WindowFromPoint"] = [&](const Arguments& args) {
    winsys::Point point;
    // The coordinates are filled straight into the point, X first.
    if (!Parse(args, point.X, point.Y)) return Fail(kUsage);
    return Ok(FormatHandle(system.WindowFromPoint(point)));
  };
  commands["GetParent"] = [&](const Arguments& args) {
    winsys::Handle h = 0;
    if (!Parse(args, h)) return Fail(kUsage);
    return Ok(FormatHandle(system.GetParent(h)));
  };
  commands["VisibleFrame"] = [&](const Arguments& args) {
    winsys::Handle h = 0;
    if (!Parse(args, h)) return Fail(kUsage);
    winsys::Rect rect;
    return system.VisibleFrame(h, rect) ? Ok("1 " + RectFields(rect)) : Ok("0");
  };
  commands["IsCloaked"] = [&](const Arguments& args) {
    winsys::Handle h = 0;
    if (!Parse(args, h)) return Fail(kUsage);
    return Ok(Flag(system.IsCloaked(h)));
  };
  commands["VisibleFrameBorder"] = [&](const Arguments& args) {
    winsys::Handle h = 0;
    if (!Parse(args, h)) return Fail(kUsage);
    return Ok(std::to_string(system.VisibleFrameBorder(h)));
  };
  commands["ClassName"] = [&](const Arguments& args) {
    winsys::Handle h = 0;
    if (!Parse(args, h)) return Fail(kUsage);
    return Ok(QuoteText(system.ClassName(h)));
  };
  commands["FindChildOfClass"] = [&](const Arguments& args) {
    winsys::Handle parent = 0;
    std::u16string className;
    if (args.size() != 2 || !ParseHandle(args[0], parent) ||
        !UnquoteText(args[1], className)) {
      return Fail(kUsage);
    }
    return Ok(FormatHandle(system.FindChildOfClass(parent, className.c_str())));
  };
  commands["MonitorDpi"] = [&](const Arguments& args) {
    winsys::Handle h = 0;
    if (!Parse(args, h)) return Fail(kUsage);
    return Ok(std::to_string(system.MonitorDpi(h)));
  };
  // ok 1 LEVEL, or ok 0 when it cannot be read.
  commands["IntegrityLevel"] = [&](const Arguments& args) {
    winsys::ProcessId process = 0;
    if (!Parse(args, process)) return Fail(kUsage);
    const std::optional<std::uint32_t> level = system.IntegrityLevel(process);
    // The level is an optional, so a level of 0 would be told as "1 0", apart from one that cannot
    // be read.
    return level ? Ok("1 " + std::to_string(*level)) : Ok("0");
  };
}

}  // namespace bench
