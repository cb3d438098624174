// Window handles are 32-bit values in every process, whatever its
// architecture: the number a handle is known by on the command line and in
// the output, and the handle of a number.
#pragma once

#include <cstdint>
#include <string>

#include "winsys/winsys.h"

namespace cli {

std::uint32_t HandleNumber(winsys::Handle h);
winsys::Handle HandleFromNumber(std::uint32_t number);

// "0x0001002A": the form --hwnd reads back.
std::u16string HandleText(winsys::Handle h);

}  // namespace cli
