/*
 * Launches the empty program, the bare program and the utility in turn, many times over, and
 * prints medians of their start-up time and memory. It does so in two passes, one with few windows
 * open for the times and one with many for the memory. Phase builds run in both passes and report
 * through a named shared mapping, which is cleared before each launch and copied into a PhaseRun
 * after it. Printing waits until both passes are over. The tables are arrays indexed by Program,
 * PhaseBuild or phase, so their order has to follow those enumerations.
 */
#include "startup_bench.h"

#include <windows.h>

#include <algorithm>
#include <cstdio>
#include <string>
#include <vector>

#include "bench_host.h"
#include "phase_marks.h"
#include "process_probe.h"
#include "timing.h"

namespace bench {

namespace {

// Start-up on a desktop of a usual size; memory with a long list.
constexpr int kUsualDesktop = 30;
// Also the argument of ShownTitleUnits in PrintMemory, so the title bytes subtracted there match
// the windows that were open.
constexpr int kLongList = 1000;

// The values index the paths, readiness, labels and result arrays; a new program needs an entry in
// each of them, in the same place.
enum Program { kEmpty, kBare, kUtility, kProgramCount };
// The phase builds of the bare program and of the utility.
enum PhaseBuild { kBarePhases, kUtilityPhases, kPhaseBuildCount };
// The empty program is waited for until it answers, the other two until their list has entries, so
// their times include filling it.
const Readiness kReadiness[kProgramCount] = {
    Readiness::Answering, Readiness::ListFilled, Readiness::ListFilled};

// One name for each mark, in the order in which the marks are subtracted from each other in
// LaunchPhaseBuild.
const char* const kPhaseNames[kPhaseCount] = {
    "to wWinMain (loading, C runtime)",
    "common controls initialised",
    "main window, font, tooltip",
    "controls",
    "first refresh (utility: in the show event)",
    "shown and activated",
    "first paint",
};

// Gives 0 if the attributes cannot be read. The size comes in two halves: a high part of 1 and a
// low part of 0 make 4,294,967,296 bytes.
ULONGLONG FileSize(const wchar_t* path) {
  WIN32_FILE_ATTRIBUTE_DATA data = {};
  if (!::GetFileAttributesExW(path, GetFileExInfoStandard, &data)) return 0;
  return (ULONGLONG(data.nFileSizeHigh) << 32) | data.nFileSizeLow;
}

// A missing or zero base gives 0 instead of a division by zero, so a table without measurements
// still prints.
double Ratio(double a, double b) { return b > 0 ? a / b : 0.0; }

double Kilobytes(double bytes) { return bytes / 1024; }

// The mapping the phase build writes its marks into.
class MarksMapping {
 public:
  // INVALID_HANDLE_VALUE asks for memory backed by the paging file, and the name lets another
  // process open the same section. The initialisers run in the order of the member declarations,
  // so mapping_ has to stay declared before marks_. If either call fails, marks_ is null and Fresh
  // reports it.
  MarksMapping()
      : mapping_(::CreateFileMappingW(INVALID_HANDLE_VALUE, nullptr,
                                      PAGE_READWRITE, 0, sizeof(PhaseMarks),
                                      kPhaseMarksName)),
        marks_(mapping_ ? static_cast<PhaseMarks*>(::MapViewOfFile(
                              mapping_, FILE_MAP_WRITE, 0, 0, 0))
                        : nullptr) {}
  ~MarksMapping() {
    if (marks_) ::UnmapViewOfFile(marks_);
    if (mapping_) ::CloseHandle(mapping_);
  }
  // A copy would unmap the view and close the handle a second time.
  MarksMapping(const MarksMapping&) = delete;
  MarksMapping& operator=(const MarksMapping&) = delete;

  // Cleared for the next start.
  PhaseMarks* Fresh(bool walkHeaps) {
    // The same pointer comes back each time, so the caller has to copy the results of one launch
    // before it asks for the next. Clearing matters because LaunchAndMeasure waits for a mark to
    // be written, and one left from the previous launch would look written already.
    if (!marks_) return nullptr;
    ::ZeroMemory(marks_, sizeof(*marks_));
    marks_->walkHeaps = walkHeaps ? 1 : 0;
    return marks_;
  }

 private:
  HANDLE mapping_;
  PhaseMarks* marks_;
};

// What one launch of a phase build reported, copied out of the mapping. Durations are differences
// between marks, while the byte counts are levels at the end of a phase.
struct PhaseRun {
  double startup = 0;                  // until the list is filled, seconds
  double durations[kPhaseCount] = {};  // of each phase, seconds
  LONGLONG heapBytes[kPhaseCount] = {};
  LONGLONG privateBytes[kPhaseCount] = {};
};

PhaseRun LaunchPhaseBuild(const wchar_t* path, MarksMapping& mapping,
                          bool walkHeaps) {
  PhaseRun run;
  PhaseMarks* marks = mapping.Fresh(walkHeaps);
  // Without a mapping nothing is launched and the run holds zeros.
  if (!marks) return run;
  // Readiness does not show that the first paint has been marked, so that mark is waited for as
  // well before the ticks are read. The wait for it is not part of launch.seconds.
  const Launch launch = LaunchAndMeasure(path, Readiness::ListFilled,
                                         &marks->ticks[kFirstPainted]);
  LARGE_INTEGER frequency;
  ::QueryPerformanceFrequency(&frequency);
  run.startup = launch.seconds;
  // The first phase is counted from just before the process was created. With a start at 1,000
  // ticks and marks at 1,500 and 1,800, the first two durations are 500 and 300 ticks, then
  // divided by the counter's frequency. This relies on the performance counter being common to
  // both processes.
  LONGLONG previous = launch.startTicks;
  for (int phase = 0; phase < kPhaseCount; ++phase) {
    run.durations[phase] =
        double(marks->ticks[phase] - previous) / frequency.QuadPart;
    previous = marks->ticks[phase];
    run.heapBytes[phase] = marks->heapBytes[phase];
    run.privateBytes[phase] = marks->privateBytes[phase];
  }
  return run;
}

using PhaseRuns = std::vector<PhaseRun>[kPhaseBuildCount];

double MedianStartup(const std::vector<PhaseRun>& runs) {
  std::vector<double> startups;
  for (const PhaseRun& run : runs) startups.push_back(run.startup);
  return Median(startups);
}

// The median is taken for each phase by itself, so the values for two phases may come from
// different launches.
double MedianDuration(const std::vector<PhaseRun>& runs, int phase) {
  std::vector<double> durations;
  for (const PhaseRun& run : runs) durations.push_back(run.durations[phase]);
  return Median(durations);
}

// The member pointer chooses which of the two byte arrays of a run is read. With an even number of
// runs Median takes the upper of the middle two: of 10, 20, 30 and 40 it gives 30.
double MedianBytes(const std::vector<PhaseRun>& runs,
                   LONGLONG (PhaseRun::*bytes)[kPhaseCount], int phase) {
  std::vector<LONGLONG> values;
  for (const PhaseRun& run : runs) values.push_back((run.*bytes)[phase]);
  return double(Median(values));
}

double MedianHeap(const std::vector<PhaseRun>& runs, int phase) {
  return MedianBytes(runs, &PhaseRun::heapBytes, phase);
}

double MedianPrivate(const std::vector<PhaseRun>& runs, int phase) {
  return MedianBytes(runs, &PhaseRun::privateBytes, phase);
}

// Prints the whole start-ups first, each as a ratio to the empty and to the bare program, and then
// the phases. The whole times come from the ordinary programs, the phases from the phase builds,
// whose own start-up is listed so that the cost of marking can be seen.
void PrintStartup(const std::vector<double> (&times)[kProgramCount],
                  const std::vector<double>& emptyVisible,
                  const PhaseRuns& phaseRuns, int repetitions) {
  double median[kProgramCount];
  for (int p = 0; p < kProgramCount; ++p) median[p] = Median(times[p]);
  std::printf(
      "start-up until the window is shown and answers (the utility and the "
      "bare program: with the list filled), median of %d alternated\n",
      repetitions);
  std::printf("  %-50s %9s %9s %9s\n", "", "ms", "/ empty", "/ bare");
  const char* const labels[kProgramCount] = {
      "empty one-window program", "bare program with the same window",
      "utility"};
  for (int p = 0; p < kProgramCount; ++p)
    std::printf("  %-50s %9.1f %9.2f %9.2f\n", labels[p], median[p] * 1000,
                Ratio(median[p], median[kEmpty]),
                Ratio(median[p], median[kBare]));
  std::printf("  %-50s %9.1f %9.2f %9.2f\n",
              "empty program, until visible only (not painted)",
              Median(emptyVisible) * 1000,
              Ratio(Median(emptyVisible), median[kEmpty]),
              Ratio(Median(emptyVisible), median[kBare]));
  std::printf("  %-50s %9s %9.2f\n", "utility / empty until visible only", "",
              Ratio(median[kUtility], Median(emptyVisible)));
  const char* const buildLabels[kPhaseBuildCount] = {
      "bare program's phase build", "utility's phase build"};
  for (int b = 0; b < kPhaseBuildCount; ++b)
    std::printf("  %-50s %9.1f %9.2f %9.2f\n", buildLabels[b],
                MedianStartup(phaseRuns[b]) * 1000,
                Ratio(MedianStartup(phaseRuns[b]), median[kEmpty]),
                Ratio(MedianStartup(phaseRuns[b]), median[kBare]));
  std::printf("start-up by phase, ms (phase builds, medians)\n");
  std::printf("  %-50s %9s %9s %9s %9s\n", "", "bare", "utility", "more", "at");
  // The last column adds up the utility's medians: phases of 10 and 5 ms show 10 and then 15. A
  // sum of medians need not equal the median of the whole start-up.
  double total = 0;
  for (int phase = 0; phase < kPhaseCount; ++phase) {
    const double bare = MedianDuration(phaseRuns[kBarePhases], phase);
    const double utility = MedianDuration(phaseRuns[kUtilityPhases], phase);
    total += utility;
    std::printf("  %-50s %9.1f %9.1f %9.1f %9.1f\n", kPhaseNames[phase],
                bare * 1000, utility * 1000, (utility - bare) * 1000,
                total * 1000);
  }
}

void PrintModules(const std::vector<std::wstring> (&modules)[kProgramCount]) {
  std::printf(
      "libraries loaded when the window shows: empty %zu, bare %zu, "
      "utility %zu\n",
      modules[kEmpty].size(), modules[kBare].size(), modules[kUtility].size());
  // Every name once, in the utility's load order, followed by those that only the other programs
  // load. Starting with the utility is what gives the rows that order.
  std::vector<std::wstring> all;
  for (int p : {kUtility, kBare, kEmpty})
    for (const std::wstring& name : modules[p])
      if (std::find(all.begin(), all.end(), name) == all.end())
        all.push_back(name);
  std::printf("  %-28s %8s %8s %8s\n", "", "empty", "bare", "utility");
  for (const std::wstring& name : all) {
    std::printf("  %-28ls", name.c_str());
    for (int p = 0; p < kProgramCount; ++p) {
      const auto& list = modules[p];
      std::printf(
          " %8s",
          std::find(list.begin(), list.end(), name) != list.end() ? "x" : "-");
    }
    std::printf("\n");
  }
}

// Memory is a median over the repetitions, but the regions come from a single launch, so the two
// tables need not add up to the same figure.
void PrintMemory(const std::vector<SIZE_T> (&memory)[kProgramCount],
                 const Regions (&regions)[kProgramCount],
                 const PhaseRuns& heapRuns, int repetitions) {
  double median[kProgramCount];
  for (int p = 0; p < kProgramCount; ++p) median[p] = double(Median(memory[p]));
  // The listed titles, 2 bytes a unit: the bare program keeps them in the
  // control only, the utility also in its mirror of the entries.
  const double titleBytes = double(ShownTitleUnits(kLongList)) * 2;
  std::printf("private memory, %d windows listed, median of %d alternated\n",
              kLongList, repetitions);
  std::printf("  %-50s %9s %9s %9s\n", "", "KB", "/ empty", "/ bare");
  std::printf("  %-50s %9.0f %9.2f\n", "empty one-window program",
              Kilobytes(median[kEmpty]), 1.0);
  std::printf("  %-50s %9.0f %9.2f %9.2f\n",
              "bare program with the same window", Kilobytes(median[kBare]),
              Ratio(median[kBare], median[kEmpty]), 1.0);
  std::printf("  %-50s %9.0f %9.2f %9.2f\n", "utility",
              Kilobytes(median[kUtility]),
              Ratio(median[kUtility], median[kEmpty]),
              Ratio(median[kUtility], median[kBare]));
  std::printf("  %-50s %9.0f %9.2f %9.2f\n",
              "utility less its second copy of the titles",
              Kilobytes(median[kUtility] - titleBytes),
              Ratio(median[kUtility] - titleBytes, median[kEmpty]),
              Ratio(median[kUtility] - titleBytes, median[kBare]));
  std::printf("  %-50s %9.0f %9.2f\n", "utility less both copies of the titles",
              Kilobytes(median[kUtility] - 2 * titleBytes),
              Ratio(median[kUtility] - 2 * titleBytes, median[kEmpty]));
  std::printf("committed memory by region, KB (%d windows listed)\n",
              kLongList);
  std::printf("  %-50s %9s %9s %9s\n", "", "empty", "bare", "utility");
  // Each row holds a pointer to a field of Regions, so one loop reads that field for all three
  // programs.
  const struct {
    const char* name;
    SIZE_T Regions::*field;
  } rows[] = {{"module data (writable image pages)", &Regions::moduleData},
              {"module code and constants (shared)", &Regions::moduleCode},
              {"private: heaps, stacks, thread blocks", &Regions::privateData},
              {"mapped views", &Regions::mapped}};
  for (const auto& row : rows)
    std::printf("  %-50s %9.0f %9.0f %9.0f\n", row.name,
                Kilobytes(double(regions[kEmpty].*row.field)),
                Kilobytes(double(regions[kBare].*row.field)),
                Kilobytes(double(regions[kUtility].*row.field)));
  std::printf(
      "heap blocks in use and committed private pages, KB (phase builds, "
      "medians)\n");
  std::printf("  %-50s %9s %9s %9s %9s\n", "", "heap", "", "private", "");
  std::printf("  %-50s %9s %9s %9s %9s\n", "", "bare", "utility", "bare",
              "utility");
  for (int phase = 0; phase < kPhaseCount; ++phase)
    std::printf("  after %-44s %9.0f %9.0f %9.0f %9.0f\n", kPhaseNames[phase],
                Kilobytes(MedianHeap(heapRuns[kBarePhases], phase)),
                Kilobytes(MedianHeap(heapRuns[kUtilityPhases], phase)),
                Kilobytes(MedianPrivate(heapRuns[kBarePhases], phase)),
                Kilobytes(MedianPrivate(heapRuns[kUtilityPhases], phase)));
  // The first refresh adds the drop-down's entries; what the walk made
  // besides them it has freed.
  std::printf(
      "  %-50s %9.0f %9.0f\n", "of which the drop-down's entries",
      Kilobytes(MedianHeap(heapRuns[kBarePhases], kShowEventHandled) -
                MedianHeap(heapRuns[kBarePhases], kControlsMade)),
      Kilobytes(MedianHeap(heapRuns[kUtilityPhases], kShowEventHandled) -
                MedianHeap(heapRuns[kUtilityPhases], kControlsMade)));
  std::printf("  %-50s %9.0f\n", "  their titles, once", Kilobytes(titleBytes));
}

}  // namespace

void RunStartupBench(const wchar_t* selfPath, const StartupPrograms& programs,
                     int repetitions) {
  const wchar_t* const paths[kProgramCount] = {programs.empty, programs.bare,
                                               programs.utility};
  // One mapping serves all the phase launches; they run one at a time and each starts by clearing
  // it.
  MarksMapping mapping;
  std::vector<double> times[kProgramCount], emptyVisible;
  std::vector<std::wstring> modules[kProgramCount];
  const wchar_t* const phaseBuilds[kPhaseBuildCount] = {programs.barePhases,
                                                        programs.phases};
  PhaseRuns phaseRuns;
  {
    // The block ends this host before the next one is made, so the 30 windows are not added to the
    // long list.
    WindowHost host(selfPath, kUsualDesktop);
    for (int i = 0; i < repetitions; ++i) {
      // Each repetition launches every program once, so a slow spell of the machine falls on all
      // of them and not on one.
      for (int p = 0; p < kProgramCount; ++p) {
        Launch launch = LaunchAndMeasure(paths[p], kReadiness[p]);
        times[p].push_back(launch.seconds);
        // The modules are kept from the first launch only, and are moved since that launch is not
        // used again.
        if (i == 0) modules[p] = std::move(launch.modules);
      }
      // The heaps are not walked here, because the walk would add its own time to the phases.
      for (int b = 0; b < kPhaseBuildCount; ++b)
        phaseRuns[b].push_back(
            LaunchPhaseBuild(phaseBuilds[b], mapping, false));
      emptyVisible.push_back(
          LaunchAndMeasure(programs.empty, Readiness::Visible).seconds);
    }
  }
  std::vector<SIZE_T> memory[kProgramCount];
  Regions regions[kProgramCount];
  PhaseRuns heapRuns;
  {
    WindowHost host(selfPath, kLongList);
    for (int i = 0; i < repetitions; ++i) {
      for (int p = 0; p < kProgramCount; ++p) {
        const Launch launch = LaunchAndMeasure(paths[p], kReadiness[p]);
        memory[p].push_back(launch.privateBytes);
        if (i == 0) regions[p] = launch.regions;
      }
      // Heap walks are done in the first three repetitions at most. Their durations are never
      // printed; PrintMemory reads the byte counts alone.
      for (int b = 0; i < 3 && b < kPhaseBuildCount; ++b)
        heapRuns[b].push_back(LaunchPhaseBuild(phaseBuilds[b], mapping, true));
    }
  }
  PrintStartup(times, emptyVisible, phaseRuns, repetitions);
  PrintModules(modules);
  PrintMemory(memory, regions, heapRuns, repetitions);
  // Whole kilobytes, rounded down: 2,047 bytes print as 1.
  std::printf("executable size, KB: utility %llu, bare %llu, empty %llu\n",
              FileSize(programs.utility) / 1024, FileSize(programs.bare) / 1024,
              FileSize(programs.empty) / 1024);
}

}  // namespace bench
