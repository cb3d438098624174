// A Win32 critical section and its scoped holder: the helper's threads share
// the event log, and this toolchain's thread model has no std::mutex.
#pragma once

#include <windows.h>

namespace bench {

class CriticalSection {
 public:
  CriticalSection() { InitializeCriticalSection(&section_); }
  ~CriticalSection() { DeleteCriticalSection(&section_); }
  CriticalSection(const CriticalSection&) = delete;
  CriticalSection& operator=(const CriticalSection&) = delete;

  void Enter() { EnterCriticalSection(&section_); }
  void Leave() { LeaveCriticalSection(&section_); }

 private:
  CRITICAL_SECTION section_;
};

class Held {
 public:
  explicit Held(CriticalSection& section) : section_(section) {
    section_.Enter();
  }
  ~Held() { section_.Leave(); }
  Held(const Held&) = delete;
  Held& operator=(const Held&) = delete;

 private:
  CriticalSection& section_;
};

}  // namespace bench
