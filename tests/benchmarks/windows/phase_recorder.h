// Writes the marks of one start-up into the bench's mapping, when the bench
// made one; for the bench's phase builds only.
#pragma once

#include "phase_marks.h"

namespace bench {

class PhaseRecorder {
 public:
  PhaseRecorder();
  ~PhaseRecorder();
  PhaseRecorder(const PhaseRecorder&) = delete;
  PhaseRecorder& operator=(const PhaseRecorder&) = delete;

  // The moment, and when asked the heaps' busy bytes, after `phase`.
  void Mark(Phase phase);

 private:
  HANDLE mapping_;
  PhaseMarks* marks_;
};

}  // namespace bench
