/*
 * Prepares the Wine prefix of a bench run by running Wine's own command line tools and throwing
 * BenchError when a needed step fails. MakeFreshPrefix comes first, since it waits for the
 * prefix's server to exit; StartWineServer then brings up the lasting one, and StopWineServer ends
 * it. All Wine commands get their variables from WineEnvironment and write to the setup's log
 * file.
 */
#include "wine_prefix.h"

#include <filesystem>
#include <fstream>

#include "bench_error.h"
#include "child_process.h"

namespace bench {

namespace {

constexpr Milliseconds kPrefixLimit{180000};
constexpr Milliseconds kServerLimit{60000};
constexpr char kWineFontDir[] = "/usr/share/wine/fonts";

void RunWine(const WineSetup& wine, const std::vector<std::string>& command,
             Milliseconds limit) {
  ProcessOptions options{WineEnvironment(wine), false, wine.logFile};
  if (RunCommand(command, options, limit) != 0) {
    std::string text;
    for (const std::string& word : command) text += word + " ";
    throw BenchError("failed: " + text + "(see " + wine.logFile + ")");
  }
}

// The Desktop value names an entry under Desktops, so "shell" must be spelled alike in both
// places. With a width of 1280 and a height of 720 the entry reads "1280x720". Turning the crash
// dialog off lets a crashed program end instead of waiting for somebody to close it.
std::string BenchRegistry(const WineSetup& wine) {
  const std::string size = std::to_string(wine.desktopWidth) + "x" +
                           std::to_string(wine.desktopHeight);
  return "REGEDIT4\n\n"
         "[HKEY_CURRENT_USER\\Software\\Wine\\WineDbg]\n"
         "\"ShowCrashDialog\"=dword:00000000\n\n"
         "[HKEY_CURRENT_USER\\Software\\Wine\\Explorer]\n"
         "\"Desktop\"=\"shell\"\n\n"
         "[HKEY_CURRENT_USER\\Software\\Wine\\Explorer\\Desktops]\n"
         "\"shell\"=\"" +
         size + "\"\n\n";
}

// Debian's Wine does not look in its own font folder, so without these
// copies Tahoma, the layout's font, falls back to another face and the
// caption buttons, drawn with Marlett, to plain letters.
void InstallWineFonts(const WineSetup& wine) {
  const std::filesystem::path fonts =
      std::filesystem::path(wine.prefix) / "drive_c/windows/Fonts";
  std::error_code error;
  for (const auto& entry :
       std::filesystem::directory_iterator(kWineFontDir, error)) {
    if (entry.path().extension() == ".ttf") {
      std::filesystem::copy_file(
          entry.path(), fonts / entry.path().filename(),
          std::filesystem::copy_options::overwrite_existing, error);
      if (error) throw BenchError("cannot copy " + entry.path().string());
    }
  }
  // Set here only if the folder could not be opened, which leaves the loop nothing to go through;
  // a failed copy has already thrown.
  if (error) throw BenchError(std::string("no fonts in ") + kWineFontDir);
}

}  // namespace

std::vector<std::string> WineEnvironment(const WineSetup& wine) {
  // In the overrides, an empty value and "d" both disable a library.
  return {"WINEPREFIX=" + wine.prefix, "DISPLAY=" + wine.display,
          "WINEDEBUG=-all",
          "WINEDLLOVERRIDES=mscoree,mshtml=;winemenubuilder.exe=d"};
}

void MakeFreshPrefix(const WineSetup& wine) {
  // Keeps an empty name and "/" away from the rm -rf below.
  if (wine.prefix.size() < 2) throw BenchError("no prefix named");
  RunCommand({"rm", "-rf", wine.prefix}, {}, kServerLimit);
  // Creates the Windows folders, the Fonts folder among them, that the next step copies into.
  RunWine(wine, {"wineboot", "-i"}, kPrefixLimit);
  InstallWineFonts(wine);
  const std::string registry = wine.prefix + "/bench.reg";
  // The temporary stream closes at the end of this statement, so the file is complete before reg
  // reads it.
  std::ofstream(registry) << BenchRegistry(wine);
  RunWine(wine, {"wine", "reg", "import", registry}, kServerLimit);
  SetScreenDpi(wine, 96);
  // Everything written down before the run's own server starts.
  RunWine(wine, {"wineserver", "-w"}, kServerLimit);
}

void StartWineServer(const WineSetup& wine) {
  RunWine(wine, {"wineserver", "-p"}, kServerLimit);
}

void StopWineServer(const WineSetup& wine) {
  ProcessOptions options{WineEnvironment(wine), false, wine.logFile};
  // RunCommand rather than RunWine: the exit status is ignored, so having no server to stop is no
  // error. The second command waits until the server is gone.
  RunCommand({"wineserver", "-k"}, options, kServerLimit);
  RunCommand({"wineserver", "-w"}, options, kServerLimit);
}

void SetScreenDpi(const WineSetup& wine, int dpi) {
  // /f overwrites the earlier value without asking; 96 is Windows' 100 %, 144 would be 150 %.
  RunWine(wine,
          {"wine", "reg", "add", "HKCU\\Control Panel\\Desktop", "/v",
           "LogPixels", "/t", "REG_DWORD", "/d", std::to_string(dpi), "/f"},
          kServerLimit);
}

}  // namespace bench
