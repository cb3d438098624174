// An Xvfb display of the bench's own, on a free number from 20 to 99, so
// that it never meets a developer's display, another run's or another
// test's.
#pragma once

#include <sys/types.h>

#include <string>

namespace bench {

struct DisplayInfo {
  std::string name;  // ":20"
  pid_t serverPid = -1;
};

// Starts the display and leaves it running; it is ended by StopDisplay.
DisplayInfo StartDisplay(int width, int height, const std::string& logFile);
void StopDisplay(const DisplayInfo& display);

}  // namespace bench
