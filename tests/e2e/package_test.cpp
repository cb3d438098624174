// The release packages as a user gets them: the sums hold, and both
// programs start from the unpacked folder and tell the project's version.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <string>

#include "bench/cli_program.h"
#include "bench/sizer_program.h"
#include "bench/target_program.h"
#include "sizer_version.h"
#include "test_names.h"

namespace bench {
namespace {

const std::string kPackages = SIZER_BUILD_DIR "/packages";

std::string PackageName(Arch arch) {
  return std::string("sizer-") + SIZER_VERSION_TEXT +
         (arch == Arch::X86_64 ? "-win64" : "-win32");
}

// A folder of its own for one test, gone with it.
class UnpackedPackage {
 public:
  explicit UnpackedPackage(Arch arch) {
    char path[] = "/tmp/bench-package-XXXXXX";
    if (mkdtemp(path) == nullptr)
      throw std::runtime_error("no temporary folder");
    dir_ = path;
    status_ =
        RunCommand({"unzip", "-q", kPackages + "/" + PackageName(arch) + ".zip",
                    "-d", dir_},
                   {}, kLongWait);
  }
  ~UnpackedPackage() { std::filesystem::remove_all(dir_); }

  bool Unpacked() const { return status_ == 0; }
  std::string File(Arch arch, const std::string& name) const {
    return dir_ + "/" + PackageName(arch) + "/" + name;
  }

 private:
  std::string dir_;
  int status_ = -1;
};

class PackageTest : public ::testing::TestWithParam<Arch> {};

TEST_P(PackageTest, UnpacksAndBothProgramsRunFromIt) {
  const Arch arch = GetParam();
  std::string output;
  ASSERT_EQ(RunCommand({"sh", "-c",
                        "cd '" + kPackages + "' && sha256sum -c SHA256SUMS"},
                       {}, kLongWait, &output),
            0)
      << output;
  const UnpackedPackage package(arch);
  ASSERT_TRUE(package.Unpacked());
  for (const char* name :
       {"sizer.exe", "sizer-cli.exe", "README.md", "LICENSE"})
    EXPECT_TRUE(std::filesystem::is_regular_file(package.File(arch, name)))
        << name;

  const CliResult version =
      RunCli(package.File(arch, "sizer-cli.exe"), {"--version"});
  EXPECT_EQ(version.status, 0);
  EXPECT_EQ(version.out, std::string("sizer-cli ") + SIZER_VERSION_TEXT + "\n");

  TargetProgram target(arch);
  for (const char* name : {"sizer.exe", "sizer-cli.exe"})
    EXPECT_EQ(target.FileVersion("Z:" + package.File(arch, name)),
              SIZER_VERSION_TEXT)
        << name;
  const Hwnd window = target.Open("packaged target");
  SizerProgram sizer(package.File(arch, "sizer.exe"), target);
  const std::vector<std::string> entries =
      target.Combo(sizer.Control(control::kWindow)).entries;
  EXPECT_NE(std::find(entries.begin(), entries.end(), "packaged target"),
            entries.end());
  const CliResult got = RunCli(package.File(arch, "sizer-cli.exe"),
                               {"get", "--title", "packaged target"});
  EXPECT_EQ(got.status, 0) << got.err;
  target.Close(window);
}

INSTANTIATE_TEST_SUITE_P(Arch, PackageTest,
                         ::testing::Values(Arch::X86_64, Arch::I686),
                         ArchTestName);

}  // namespace
}  // namespace bench
