// What a test of the utility works with: the helper target, which opens the
// other program's windows and answers the test's questions, and the utility
// itself once the test has set the scene and started it. Whatever runs is
// ended with the session.
#pragma once

#include <optional>

#include "bench/sizer_program.h"
#include "bench/target_program.h"

namespace bench {

class SizerSession {
 public:
  explicit SizerSession(Arch arch) : arch_(arch), target_(arch) {}

  TargetProgram& Target() { return target_; }
  SizerProgram& StartSizer() {
    sizer_.emplace(arch_, target_);
    return *sizer_;
  }

 private:
  Arch arch_;
  TargetProgram target_;
  std::optional<SizerProgram> sizer_;
};

}  // namespace bench
