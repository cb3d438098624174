// Numbers and window handles as protocol fields, on both sides of the pipe.
#pragma once

#include <cstdint>
#include <string>

namespace bench {

// Window handles are 32-bit values in every process, whatever its
// architecture, so 32-bit and 64-bit programs name windows alike.
std::string FormatHandle(std::uintptr_t handle);
// Sign-extended, as the system widens a 32-bit handle in a 64-bit process.
bool ParseHandle(const std::string& field, std::uintptr_t& handle);

std::string FormatHex(unsigned value);
// Decimal, or hexadecimal after "0x"; an optional "-" first.
bool ParseInt(const std::string& field, long long& value);

}  // namespace bench
