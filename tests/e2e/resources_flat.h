// What a soak allows a program's resources to move by, from the reading
// after its warm-up to the one at its end.
#pragma once

#include <gtest/gtest.h>

#include <cstdlib>

#include "bench/target_program.h"

namespace bench {

// Windows are counted exactly: each one a program makes is a handle a leak
// would pile up. GDI objects may differ by a few that the system caches for
// a while (a DC, a brush of a control's colour). Private memory may move by
// what the heap keeps back after freeing, which a megabyte covers; a leak of
// one entry's text per refresh of the main window's list (about 60 bytes
// times the thousand entries times the hundreds of refreshes) would be over
// ten megabytes.
inline constexpr long long kGdiTolerance = 4;
inline constexpr long long kPrivateBytesTolerance = 1024 * 1024;

inline void ExpectStayedFlat(const ProcessResources& start,
                             const ProcessResources& end) {
  EXPECT_EQ(end.windows, start.windows);
  // The bench's prefix is a 64-bit one, where Wine names the table for
  // every process, a 32-bit one's in the 64-bit block beside its own: a
  // reading that fails is a fault of the reading, not a figure to pass over.
  ASSERT_GE(start.gdiObjects, 0);
  ASSERT_GE(end.gdiObjects, 0);
  EXPECT_LE(std::abs(end.gdiObjects - start.gdiObjects), kGdiTolerance);
  EXPECT_LE(end.privateBytes - start.privateBytes, kPrivateBytesTolerance);
}

}  // namespace bench
