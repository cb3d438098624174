// sizer-keys stays a small program that can sit in memory all day: its
// executable, static and stripped, within 256 KB for x86_64 and 320 KB for
// i686.
#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <iostream>
#include <string>

#include "bench/windows_programs.h"
#include "test_names.h"

namespace bench {
namespace {

constexpr std::uintmax_t kKilobyte = 1024;

std::uintmax_t SizeGoal(Arch arch) {
  return (arch == Arch::X86_64 ? 256 : 320) * kKilobyte;
}

class KeysSizeTest : public ::testing::TestWithParam<Arch> {};

TEST_P(KeysSizeTest, ExecutableIsWithinItsSizeGoal) {
  const std::uintmax_t size =
      std::filesystem::file_size(KeysExecutable(GetParam()));
  std::cout << "sizer-keys.exe, " << ArchName(GetParam()) << ": " << size
            << " bytes, goal " << SizeGoal(GetParam()) << std::endl;
  RecordProperty("bytes", std::to_string(size));
  EXPECT_LE(size, SizeGoal(GetParam()));
}

INSTANTIATE_TEST_SUITE_P(Builds, KeysSizeTest,
                         ::testing::Values(Arch::X86_64, Arch::I686),
                         ArchTestName);

}  // namespace
}  // namespace bench
