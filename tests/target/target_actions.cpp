/*
 * Fills the command table with handlers that create, change, close and stall the helper's windows,
 * and that report the events recorded for them. Handlers with arguments parse them on the calling
 * thread, so a malformed line gets its usage reply without disturbing the GUI thread. The work
 * itself then goes as a job through the channel to the window collection, and the job's string
 * becomes the reply; reading events is the exception and asks the log directly. The handlers keep
 * references to the channel, the windows and the log, so those three must outlive the table's use.
 */
#include "target_actions.h"

#include <string>

#include "win32_fields.h"

namespace bench {

namespace {

// Reads four consecutive fields starting at index first, and leaves bounds untouched unless all
// four are present and numeric. The fields go into the RECT as they come, so right and bottom
// carry width and height, not coordinates: "10 20 300 200" gives right 300, not 310.
bool ParseBounds(const Arguments& args, std::size_t first, RECT& bounds) {
  long long values[4];
  for (int i = 0; i < 4; ++i) {
    if (first + i >= args.size() || !ParseInt(args[first + i], values[i])) {
      return false;
    }
  }
  bounds = RECT{static_cast<LONG>(values[0]), static_cast<LONG>(values[1]),
                static_cast<LONG>(values[2]), static_cast<LONG>(values[3])};
  return true;
}

// open [hidden] [noactivate] [popup] [fixed] [owner H] [at X Y W H] [class
// NAME] [puts-back MS]... [fights MS]
//      "TITLE"
bool ParseWindowRequest(const Arguments& args, WindowRequest& request) {
  // The empty check must come first, since back() needs at least one element.
  if (args.empty() || !UnquoteWide(args.back(), request.title)) return false;
  long long ms = 0;
  // Stops short of the last field, which is the title, so a title that reads like an option is not
  // taken for one.
  for (std::size_t i = 0; i + 1 < args.size(); ++i) {
    if (args[i] == "hidden") {
      request.visible = false;
    } else if (args[i] == "noactivate") {
      request.activate = false;
    } else if (args[i] == "popup") {
      request.popup = true;
    } else if (args[i] == "fixed") {
      // The test i + 2 < size keeps the title from serving as the option's value: in owner "T" the
      // size is 2, the test fails at i = 0 and the request is refused.
      request.fixedSize = true;
    } else if (args[i] == "owner" && i + 2 < args.size() &&
               ParseHandle(args[i + 1], request.owner)) {
      ++i;
    } else if (args[i] == "at" && ParseBounds(args, i + 1, request.bounds)) {
      request.placed = true;
      // Skips the four numbers; the loop's own increment then passes the last of them. With "at"
      // at index 0, i becomes 4 and then 5, the next option or the title.
      i += 4;
    } else if (args[i] == "class" && i + 2 < args.size()) {
      request.className.assign(args[i + 1].begin(), args[i + 1].end());
      ++i;
    } else if ((args[i] == "puts-back" || args[i] == "fights") &&
               i + 2 < args.size() && ParseInt(args[i + 1], ms) && ms > 0 &&
               request.putsBackMs.size() < kMostPutBacks) {
      // A repeated puts-back adds another delay in the order given, while a repeated fights
      // replaces the earlier value.
      if (args[i] == "fights")
        request.fightsMs = static_cast<int>(ms);
      else
        request.putsBackMs.push_back(static_cast<int>(ms));
      ++i;
    } else {
      // Unknown words end here, and so do known options whose value is missing or malformed. The
      // request may be half filled by then, so the caller must drop it.
      return false;
    }
  }
  return true;
}

// Must run in the same job as the call that made the window, because the last error is kept per
// thread.
std::string Created(HWND window) {
  if (window != nullptr) return Ok(FormatHandle(window));
  // Saved before the calls below, which could overwrite it.
  const DWORD error = GetLastError();
  return Fail("not created: " + std::to_string(error) + ", desktop " +
              FormatHandle(GetDesktopWindow()));
}

}  // namespace

void AddTargetActions(CommandTable& commands, GuiThreadChannel& gui,
                      TargetWindows& windows, EventLog& log) {
  commands["open"] = [&](const Arguments& args) {
    WindowRequest request;
    if (!ParseWindowRequest(args, request)) {
      return Fail(
          "usage: open [hidden] [noactivate] [popup] [fixed] [owner H] "
          "[at X Y W H] [class NAME] [puts-back MS]... [fights MS] TITLE");
    }
    // The job borrows the request by reference, which holds because Run waits for the job's reply
    // before this handler returns.
    return gui.Run([&] { return Created(windows.Open(request)); });
  };
  // control PARENT button|edit X Y W H "TEXT"
  commands["control"] = [&](const Arguments& args) {
    HWND parent;
    RECT bounds;
    std::wstring text;
    if (args.size() != 7 || !ParseHandle(args[0], parent) ||
        (args[1] != "button" && args[1] != "edit") ||
        !ParseBounds(args, 2, bounds) || !UnquoteWide(args[6], text)) {
      return Fail("usage: control PARENT button|edit X Y W H TEXT");
    }
    // The check above admits just the two words, so anything but "button" is "edit" here.
    const ControlKind kind =
        args[1] == "button" ? ControlKind::Button : ControlKind::Edit;
    return gui.Run([&] {
      return Created(windows.AddControl(parent, kind, bounds, text));
    });
  };
  // child PARENT CLASS X Y W H: a plain child of a class of ours so named.
  commands["child"] = [&](const Arguments& args) {
    HWND parent;
    RECT bounds;
    if (args.size() != 6 || !ParseHandle(args[0], parent) ||
        !ParseBounds(args, 2, bounds)) {
      return Fail("usage: child PARENT CLASS X Y W H");
    }
    const std::wstring className(args[1].begin(), args[1].end());
    return gui.Run(
        [&] { return Created(windows.AddChild(parent, className, bounds)); });
  };
  commands["close"] = [&](const Arguments& args) {
    HWND window;
    if (args.size() != 1 || !ParseHandle(args[0], window)) {
      return Fail("usage: close H");
    }
    return gui.Run(
        [&] { return windows.Close(window) ? Ok() : Fail("not ours"); });
  };
  // limit H W H: the window is at most W x H from now on.
  commands["limit"] = [&](const Arguments& args) {
    HWND window;
    long long width = 0, height = 0;
    if (args.size() != 3 || !ParseHandle(args[0], window) ||
        !ParseInt(args[1], width) || !ParseInt(args[2], height) || width <= 0 ||
        height <= 0) {
      return Fail("usage: limit H W H");
    }
    return gui.Run([&] {
      return windows.LimitSize(window, static_cast<int>(width),
                               static_cast<int>(height))
                 ? Ok()
                 : Fail("not ours");
    });
  };
  commands["close-when-asked"] = [&](const Arguments& args) {
    HWND window;
    if (args.size() != 1 || !ParseHandle(args[0], window)) {
      return Fail("usage: close-when-asked H");
    }
    return gui.Run([&] {
      return windows.CloseWhenAsked(window) ? Ok() : Fail("not ours");
    });
  };
  // stall-when-reached H MS: the window stalls for MS milliseconds at the
  // first message that reaches it from another thread from now on.
  commands["stall-when-reached"] = [&](const Arguments& args) {
    HWND window;
    long long ms = 0;
    if (args.size() != 2 || !ParseHandle(args[0], window) ||
        !ParseInt(args[1], ms) || ms <= 0 || ms > 600000) {
      return Fail("usage: stall-when-reached H MS");
    }
    return gui.Run([&] {
      return windows.StallWhenReached(window, static_cast<int>(ms))
                 ? Ok()
                 : Fail("not ours");
    });
  };
  commands["tooltip"] = [&](const Arguments&) {
    return gui.Run([&] { return Created(windows.CreateTooltip()); });
  };
  // The GUI thread answers nothing, neither input nor sent messages, for
  // MS milliseconds from the reply on.
  commands["hang"] = [&](const Arguments& args) {
    long long ms = 0;
    if (args.size() != 1 || !ParseInt(args[0], ms) || ms <= 0) {
      return Fail("usage: hang MS");
    }
    // The job replies at once and the stall follows, so the driver has its answer while the GUI
    // thread is stuck; a later command that needs that thread waits the stall out.
    return gui.Run([] { return Ok(); }, static_cast<DWORD>(ms));
  };
  // ok EVENT ... : what the window received since the last take, in order.
  commands["events"] = [&](const Arguments& args) {
    HWND window;
    std::vector<std::string> events;
    if (args.size() != 1 || !ParseHandle(args[0], window)) {
      return Fail("usage: events H");
    }
    if (!log.Take(window, events)) return Fail("not tracked");
    std::string fields;
    // Joins with single blanks and no leading one; with no events the reply is a success without
    // fields, distinct from "not tracked".
    for (const std::string& event : events) {
      fields += (fields.empty() ? "" : " ") + event;
    }
    return Ok(fields);
  };
}

}  // namespace bench
