#include "wine_notepad.h"

#include "bench_environment.h"
#include "bench_error.h"
#include "wine_prefix.h"

namespace bench {

namespace {

constexpr char kClass[] = "Notepad";

}  // namespace

WineNotepad::WineNotepad(TargetProgram& observer)
    : observer_(observer),
      process_({"wine", "notepad"},
               ProcessOptions{WineEnvironment(Bench().wine), false,
                              Bench().LogFile("notepad.log")}) {
  if (!WaitUntil(
          [&] {
            window_ = observer_.Find(kClass, "");
            return window_ != 0 && observer_.Info(window_).visible;
          },
          kLongWait)) {
    throw BenchError("Notepad did not show");
  }
}

WineNotepad::~WineNotepad() {
  process_.Kill();
  WaitUntil([&] { return observer_.Find(kClass, "") == 0; });
}

}  // namespace bench
