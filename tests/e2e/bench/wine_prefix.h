// The bench's Wine: a fresh prefix made once per run, its server kept up for
// the whole run, and every program on the shell desktop (Wine's virtual
// desktop with a taskbar) filling the display.
#pragma once

#include <string>
#include <vector>

namespace bench {

struct WineSetup {
  std::string prefix;
  std::string display;
  int desktopWidth = 0;
  int desktopHeight = 0;
  std::string logFile;
};

// What every Wine program of the bench runs with: the prefix and display,
// no debug output, no installers for Mono and Gecko (nothing can be fetched
// here), no menu entries written to the user's home.
std::vector<std::string> WineEnvironment(const WineSetup& wine);

// Deletes what `prefix` holds and makes it anew, configured for the bench.
void MakeFreshPrefix(const WineSetup& wine);
// Keeps the server up until StopWineServer, so that the programs of one test
// and the next meet the same one.
void StartWineServer(const WineSetup& wine);
void StopWineServer(const WineSetup& wine);

// The screen density that programs started from now on see.
void SetScreenDpi(const WineSetup& wine, int dpi);

}  // namespace bench
