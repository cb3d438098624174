// The user's input on Win32: each question a direct call.
#pragma once

#include "winsys/user_input.h"

namespace winsys {

class Win32UserInput final : public UserInput {
 public:
  bool AnyHeld() override;
  bool InMoveOrSize(Handle h) override;
};

}  // namespace winsys
