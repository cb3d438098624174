// The command line and the resident program stay small: sizer-keys sits in
// memory all day and sizer-cli starts for every call of a script. Each
// executable, static and stripped, within its goal for each build. Only
// the files' sizes: no display, no Wine.
#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <iostream>
#include <ostream>
#include <string>

#include "bench/windows_programs.h"

namespace bench {
namespace {

constexpr std::uintmax_t kKilobyte = 1024;

struct SizeGoal {
  const char* program;
  std::string (*executable)(Arch);
  Arch arch;
  std::uintmax_t kilobytes;
};

const SizeGoal kGoals[] = {
    {"sizer_keys", KeysExecutable, Arch::X86_64, 256},
    {"sizer_keys", KeysExecutable, Arch::I686, 320},
    {"sizer_cli", CliExecutable, Arch::X86_64, 256},
    {"sizer_cli", CliExecutable, Arch::I686, 320},
};

// For the tests' messages.
void PrintTo(const SizeGoal& goal, std::ostream* out) {
  *out << goal.program << ", " << ArchName(goal.arch);
}

class ProgramSizeTest : public ::testing::TestWithParam<SizeGoal> {};

TEST_P(ProgramSizeTest, ExecutableIsWithinItsSizeGoal) {
  const SizeGoal& goal = GetParam();
  const std::string path = goal.executable(goal.arch);
  const std::uintmax_t size = std::filesystem::file_size(path);
  std::cout << path << ": " << size << " bytes, goal "
            << goal.kilobytes * kKilobyte << std::endl;
  RecordProperty("bytes", std::to_string(size));
  EXPECT_LE(size, goal.kilobytes * kKilobyte);
}

std::string GoalName(const ::testing::TestParamInfo<SizeGoal>& info) {
  return std::string(info.param.program) + "_" + ArchName(info.param.arch);
}

INSTANTIATE_TEST_SUITE_P(Builds, ProgramSizeTest, ::testing::ValuesIn(kGoals),
                         GoalName);

}  // namespace
}  // namespace bench
