// Start-up time, private memory, loaded libraries and file size of the
// utility against the empty one-window program and the bare program that
// shows the same window, measured side by side; and the utility's own
// start-up phase by phase.
#pragma once

namespace bench {

struct StartupPrograms {
  const wchar_t* utility;
  const wchar_t* empty;
  const wchar_t* bare;
  const wchar_t* phases;      // the utility's phase build
  const wchar_t* barePhases;  // the bare program's
};

void RunStartupBench(const wchar_t* selfPath, const StartupPrograms& programs,
                     int repetitions);

}  // namespace bench
