// The release packages as a user gets them: the sums hold, both programs
// start from the unpacked folder and tell the project's version, the guide
// is there and every link in the package leads to a file in it; and built
// again from the same sources in other folders, they are the same bytes.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <regex>
#include <set>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "bench/bench_environment.h"
#include "bench/cli_program.h"
#include "bench/sizer_program.h"
#include "bench/target_program.h"
#include "sizer_version.h"
#include "test_names.h"

namespace bench {
namespace {

namespace fs = std::filesystem;

const std::string kPackages = SIZER_BUILD_DIR "/packages";
const std::string kGuide = "README.txt";

std::string PackageName(Arch arch) {
  return std::string("sizer-") + SIZER_VERSION_TEXT +
         (arch == Arch::X86_64 ? "-win64" : "-win32");
}

std::string ReadFile(const fs::path& path) {
  std::ifstream file(path, std::ios::binary);
  std::ostringstream text;
  text << file.rdbuf();
  return text.str();
}

// A folder of its own for one test, gone with it.
class UnpackedPackage {
 public:
  explicit UnpackedPackage(Arch arch) {
    char path[] = "/tmp/bench-package-XXXXXX";
    if (mkdtemp(path) == nullptr)
      throw std::runtime_error("no temporary folder");
    dir_ = path;
    root_ = dir_ + "/" + PackageName(arch);
    status_ =
        RunCommand({"unzip", "-q", kPackages + "/" + PackageName(arch) + ".zip",
                    "-d", dir_},
                   {}, kLongWait);
  }
  ~UnpackedPackage() { fs::remove_all(dir_); }

  bool Unpacked() const { return status_ == 0; }
  // The package's one folder, where everything it holds is.
  const std::string& Root() const { return root_; }
  std::string File(const std::string& name) const { return root_ + "/" + name; }

 private:
  std::string dir_;
  std::string root_;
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
       {"sizer.exe", "sizer-cli.exe", "sizer-keys.exe", "sizer.ini",
        kGuide.c_str(),
        "LICENSE.txt"})
    EXPECT_TRUE(fs::is_regular_file(package.File(name))) << name;

  const CliResult version =
      RunCli(package.File("sizer-cli.exe"), {"--version"});
  EXPECT_EQ(version.status, 0);
  EXPECT_EQ(version.out, std::string("sizer-cli ") + SIZER_VERSION_TEXT + "\n");

  TargetProgram target(arch);
  for (const char* name : {"sizer.exe", "sizer-cli.exe", "sizer-keys.exe"})
    EXPECT_EQ(target.FileVersion("Z:" + package.File(name)), SIZER_VERSION_TEXT)
        << name;
  const Hwnd window = target.Open("packaged target");
  SizerProgram sizer(package.File("sizer.exe"), target);
  const std::vector<std::string> entries =
      target.Combo(sizer.Control(control::kWindow)).entries;
  EXPECT_NE(std::find(entries.begin(), entries.end(), "packaged target"),
            entries.end());
  const CliResult got = RunCli(package.File("sizer-cli.exe"),
                               {"get", "--title", "packaged target"});
  EXPECT_EQ(got.status, 0) << got.err;
  // The template beside it is the settings file, and it is whole, marked
  // as UTF-8 for every Notepad.
  std::ifstream shipped(package.File("sizer.ini"), std::ios::binary);
  std::string mark(3, '\0');
  shipped.read(mark.data(), 3);
  EXPECT_EQ(mark, "\xEF\xBB\xBF");
  const CliResult presets = RunCli(package.File("sizer-cli.exe"), {"presets"});
  EXPECT_EQ(presets.status, 0) << presets.err;
  EXPECT_NE(presets.out.find("Запись 720p"), std::string::npos);
  target.Close(window);
}

// The statuses of a table whose rows start "| N |", the first such table
// after the line that holds `heading`.
std::set<int> StatusRows(const std::string& text, const std::string& heading) {
  std::set<int> statuses;
  const std::size_t start = text.find(heading);
  if (start == std::string::npos) return statuses;
  std::istringstream lines(text.substr(start));
  const std::regex row(R"(^\| *([0-9]+) *\|.*)");
  std::string line;
  bool inTable = false;
  while (std::getline(lines, line)) {
    if (!line.empty() && line.back() == '\r') line.pop_back();
    std::smatch match;
    if (std::regex_match(line, match, row)) {
      statuses.insert(std::stoi(match[1]));
      inTable = true;
    } else if (inTable && line.rfind('|', 0) != 0) {
      break;
    }
  }
  return statuses;
}

TEST_P(PackageTest, GuideSpeaksToTheUserInNotepadsLineEnds) {
  const UnpackedPackage package(GetParam());
  ASSERT_TRUE(package.Unpacked());
  const std::string guide = ReadFile(package.File(kGuide));
  ASSERT_FALSE(guide.empty());
  EXPECT_NE(guide.find("Утилита изменения размеров окон"), std::string::npos);
  for (std::size_t at = guide.find('\n'); at != std::string::npos;
       at = guide.find('\n', at + 1)) {
    ASSERT_TRUE(at > 0 && guide[at - 1] == '\r')
        << "a line without CR LF at byte " << at;
  }
  // Every exit status of the developers' table, and no other.
  const std::set<int> documented =
      StatusRows(ReadFile(SIZER_SOURCE_DIR "/README.md"), "Exit status");
  ASSERT_FALSE(documented.empty());
  EXPECT_EQ(StatusRows(guide, "Коды завершения"), documented);
}

// The targets of a text's Markdown links and pictures and of its HTML
// href and src attributes.
std::vector<std::string> LinkTargets(const std::string& text) {
  static const std::regex link(
      R"re(\]\(\s*<?([^)>\s]+)|(?:href|src)\s*=\s*"([^"]*)")re");
  std::vector<std::string> targets;
  for (std::sregex_iterator it(text.begin(), text.end(), link), end; it != end;
       ++it) {
    targets.push_back((*it)[1].matched ? (*it)[1].str() : (*it)[2].str());
  }
  return targets;
}

TEST_P(PackageTest, EveryLinkInItLeadsToAFileInIt) {
  const UnpackedPackage package(GetParam());
  ASSERT_TRUE(package.Unpacked());
  const fs::path root = fs::canonical(package.Root());
  const std::regex scheme("^[A-Za-z][A-Za-z0-9+.-]*:");
  int texts = 0;
  for (const fs::directory_entry& entry :
       fs::recursive_directory_iterator(root)) {
    if (!entry.is_regular_file()) continue;
    const std::string content = ReadFile(entry.path());
    if (content.find('\0') != std::string::npos) continue;  // not text
    ++texts;
    for (std::string target : LinkTargets(content)) {
      // Pages on the web, and places in the same file.
      if (std::regex_search(target, scheme) || target.rfind('#', 0) == 0)
        continue;
      target = target.substr(0, target.find_first_of("#?"));
      const fs::path file =
          fs::weakly_canonical(entry.path().parent_path() / target);
      const std::string relative = file.lexically_relative(root).string();
      EXPECT_TRUE(fs::is_regular_file(file) && relative.rfind("..", 0) != 0)
          << entry.path().filename() << " links to " << target
          << ", which is not in the package";
    }
  }
  EXPECT_GE(texts, 2) << "the guide and the licence at least";
}

INSTANTIATE_TEST_SUITE_P(Arch, PackageTest,
                         ::testing::Values(Arch::X86_64, Arch::I686),
                         ArchTestName);

// Built a second time from scratch, from a copy of the sources at another
// path into another build folder, as on a user's machine, the packages are
// the same bytes: the release's date comes from the commit, and nothing of
// the machine or the time of the build gets into them.
TEST(PackageRebuildTest, GivesTheSameBytesFromOtherFolders) {
  const std::string dir = SIZER_BUILD_DIR "/rebuilt";
  fs::remove_all(dir);
  fs::create_directories(dir + "/source");
  const ProcessOptions logged{{}, false, Bench().LogFile("rebuild.log")};
  constexpr Milliseconds kBuildTime{840000};  // a clean build on 2 cores
  // What a clone holds: the tracked files and new ones, not the build.
  ASSERT_EQ(RunCommand({"sh", "-c",
                        "cd '" SIZER_SOURCE_DIR
                        "' && git ls-files -z --cached --others "
                        "--exclude-standard | tar --null -T - "
                        "--ignore-failed-read -cf - | tar -xf - -C '" +
                            dir + "/source'"},
                       logged, kLongWait),
            0)
      << logged.logFile;
  // The date the first build took from the commit: the copy is no clone.
  ProcessOptions dated = logged;
  dated.environment.push_back(
      "SOURCE_DATE_EPOCH=" +
      ReadFile(SIZER_BUILD_DIR "/generated/source_date_epoch"));
  ASSERT_EQ(RunCommand({"cmake", "-S", dir + "/source", "-B", dir + "/build",
                        "-DSIZER_TESTS=OFF"},
                       dated, kBuildTime),
            0)
      << logged.logFile;
  const unsigned jobs = std::max(2u, std::thread::hardware_concurrency() / 2);
  ASSERT_EQ(RunCommand({"cmake", "--build", dir + "/build", "--target",
                        "packages", "--parallel", std::to_string(jobs)},
                       dated, kBuildTime),
            0)
      << logged.logFile;

  const std::string sums = ReadFile(kPackages + "/SHA256SUMS");
  ASSERT_FALSE(sums.empty());
  EXPECT_EQ(ReadFile(dir + "/build/packages/SHA256SUMS"), sums)
      << "the rebuilt packages differ from " << kPackages
      << " (built from these sources? cmake --build " SIZER_BUILD_DIR
         " makes them); the rebuild is kept in "
      << dir;
  if (!HasFailure()) fs::remove_all(dir);
}

}  // namespace
}  // namespace bench
