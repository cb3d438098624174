// Counts the test program's heap allocations, to show code that makes none.
#pragma once

namespace tests {

long AllocationCount();

}  // namespace tests
