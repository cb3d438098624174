// A screen density for the programs that a test starts, back to 96 DPI when
// the test ends. Made before the programs start, each of which reads it at
// its start; Wine's desktop, which keeps the density it started with, is
// started anew with it, so that every program agrees on the screen's pixels
// as on a real system.
#pragma once

#include "bench/bench_environment.h"
#include "bench/wine_prefix.h"

namespace bench {

class ScreenDensity {
 public:
  explicit ScreenDensity(int dpi) : dpi_(dpi) {
    if (dpi_ != 96) Set(dpi_);
  }
  ~ScreenDensity() {
    if (dpi_ != 96) Set(96);
  }
  ScreenDensity(const ScreenDensity&) = delete;
  ScreenDensity& operator=(const ScreenDensity&) = delete;

 private:
  static void Set(int dpi) {
    SetScreenDpi(Bench().wine, dpi);
    StopWineServer(Bench().wine);
    StartWineServer(Bench().wine);
  }

  int dpi_;
};

}  // namespace bench
