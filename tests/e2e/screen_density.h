// A screen density for the programs that a test starts, back to 96 DPI when
// the test ends. Made before the programs start: each reads it at its start.
#pragma once

#include "bench/bench_environment.h"
#include "bench/wine_prefix.h"

namespace bench {

class ScreenDensity {
 public:
  explicit ScreenDensity(int dpi) : dpi_(dpi) {
    if (dpi_ != 96) SetScreenDpi(Bench().wine, dpi_);
  }
  ~ScreenDensity() {
    if (dpi_ != 96) SetScreenDpi(Bench().wine, 96);
  }
  ScreenDensity(const ScreenDensity&) = delete;
  ScreenDensity& operator=(const ScreenDensity&) = delete;

 private:
  int dpi_;
};

}  // namespace bench
