#include "restless_window_actions.h"

#include <string>

#include "win32_fields.h"

namespace bench {

namespace {

bool ParseNumbers(const Arguments& args, std::size_t first, std::size_t count,
                  long long* values) {
  for (std::size_t i = 0; i < count; ++i) {
    if (first + i >= args.size() || !ParseInt(args[first + i], values[i])) {
      return false;
    }
  }
  return true;
}

RECT Bounds(const long long* values) {
  return RECT{static_cast<LONG>(values[0]), static_cast<LONG>(values[1]),
              static_cast<LONG>(values[2]), static_cast<LONG>(values[3])};
}

}  // namespace

void AddRestlessWindowActions(CommandTable& commands, TitleFlicker& flicker,
                              WindowChurn& churn, WindowStorm& storm) {
  // retitle-loop X Y W H "FIRST" "SECOND": ok H, the flickering window.
  commands["retitle-loop"] = [&](const Arguments& args) {
    long long bounds[4];
    std::wstring first, second;
    if (args.size() != 6 || !ParseNumbers(args, 0, 4, bounds) ||
        !UnquoteWide(args[4], first) || !UnquoteWide(args[5], second)) {
      return Fail("usage: retitle-loop X Y W H FIRST SECOND");
    }
    const HWND window = flicker.Start(Bounds(bounds), first, second);
    return window != nullptr ? Ok(FormatHandle(window))
                             : Fail("already running or not created");
  };
  // stop-retitle: ok COUNT, the retitles made; the window is closed.
  commands["stop-retitle"] = [&](const Arguments&) {
    const long retitles = flicker.Stop();
    return retitles >= 0 ? Ok(std::to_string(retitles)) : Fail("not running");
  };
  // churn COUNT ALIVE X Y W H "PREFIX" [hide-odd]: starts, and answers at
  // once.
  commands["churn"] = [&](const Arguments& args) {
    long long numbers[6];
    ChurnPlan plan;
    plan.hideOdd = args.size() == 8 && args[7] == "hide-odd";
    if (args.size() != (plan.hideOdd ? 8u : 7u) ||
        !ParseNumbers(args, 0, 6, numbers) || numbers[0] < 0 ||
        numbers[1] < 1 || !UnquoteWide(args[6], plan.prefix)) {
      return Fail("usage: churn COUNT ALIVE X Y W H PREFIX [hide-odd]");
    }
    plan.count = static_cast<long>(numbers[0]);
    plan.alive = static_cast<long>(numbers[1]);
    plan.bounds = Bounds(numbers + 2);
    return churn.Start(plan) ? Ok() : Fail("already running");
  };
  // churn-wait MS: ok ENDED OPENED FAILED, ENDED 1 once every churned window
  // is closed, after at most MS milliseconds.
  commands["churn-wait"] = [&](const Arguments& args) {
    long long limitMs = 0;
    ChurnOutcome outcome;
    if (args.size() != 1 || !ParseInt(args[0], limitMs) || limitMs < 0) {
      return Fail("usage: churn-wait MS");
    }
    const bool ended = churn.Wait(static_cast<DWORD>(limitMs), outcome);
    return Ok(std::string(ended ? "1 " : "0 ") +
              std::to_string(outcome.opened) + " " +
              std::to_string(outcome.failed));
  };
  // storm COUNT EVERY PERIOD LIFE X Y W H SW SH: starts, and answers at
  // once; every EVERY-th window is of the class BenchStormMarked, to be
  // sized SW x SH, the others of BenchStormPlain.
  commands["storm"] = [&](const Arguments& args) {
    long long n[10];
    if (args.size() != 10 || !ParseNumbers(args, 0, 10, n) || n[0] < 0 ||
        n[1] < 1 || n[2] < 0 || n[3] < 0) {
      return Fail("usage: storm COUNT EVERY PERIOD LIFE X Y W H SW SH");
    }
    StormPlan plan;
    plan.count = static_cast<long>(n[0]);
    plan.every = static_cast<long>(n[1]);
    plan.periodMs = static_cast<DWORD>(n[2]);
    plan.lifeMs = static_cast<DWORD>(n[3]);
    plan.bounds = Bounds(n + 4);
    plan.sized = SIZE{static_cast<LONG>(n[8]), static_cast<LONG>(n[9])};
    return storm.Start(plan) ? Ok() : Fail("already running");
  };
  // storm-wait MS: ok ENDED OPENED ONCE NEVER WRONG MORE TOUCHED SLOWEST,
  // of the windows closed so far, after at most MS milliseconds; SLOWEST
  // the longest a marked window waited to be sized, in milliseconds.
  commands["storm-wait"] = [&](const Arguments& args) {
    long long limitMs = 0;
    if (args.size() != 1 || !ParseInt(args[0], limitMs) || limitMs < 0) {
      return Fail("usage: storm-wait MS");
    }
    StormOutcome o;
    const bool ended = storm.Wait(static_cast<DWORD>(limitMs), o);
    std::string fields = ended ? "1" : "0";
    for (long value : {o.opened, o.markedOnce, o.markedNever, o.markedWrong,
                       o.markedMore, o.plainTouched, o.slowestMs})
      fields += " " + std::to_string(value);
    return Ok(fields);
  };
}

}  // namespace bench
