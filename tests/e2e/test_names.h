// Parameter names for the tests' names: the architecture of the build.
#pragma once

#include <gtest/gtest.h>

#include <string>

#include "bench/windows_programs.h"

namespace bench {

inline std::string ArchTestName(const ::testing::TestParamInfo<Arch>& info) {
  return ArchName(info.param);
}

}  // namespace bench
