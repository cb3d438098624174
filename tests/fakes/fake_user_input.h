// The user's input as a test says it is: a key or button held, and the
// windows whose move or size loop runs.
#pragma once

#include <set>

#include "winsys/user_input.h"

namespace fakes {

class FakeUserInput final : public winsys::UserInput {
 public:
  bool AnyHeld() override { return held; }
  bool InMoveOrSize(winsys::Handle h) override {
    return movingOrSizing.contains(h);
  }

  bool held = false;
  std::set<winsys::Handle> movingOrSizing;
};

}  // namespace fakes
