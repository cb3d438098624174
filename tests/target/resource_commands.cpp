#include "resource_commands.h"

#include <windows.h>
// After windows.h, which they need.
#include <psapi.h>
#include <winternl.h>

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "win32_fields.h"

namespace bench {

namespace {

// The GDI handle table that Wine keeps in every process, where the system
// keeps it: named by the process's PEB, 0x10000 entries, and an entry in use
// has a type. Wine 8's GetGuiResources is a stub that answers 0, so this is
// the count of the GDI objects a process holds.
constexpr std::size_t kGdiHandleCount = 0x10000;
constexpr std::size_t kPebGdiTableOffset = sizeof(void*) == 8 ? 0xF8 : 0x94;
// A 32-bit Wine process in a 64-bit prefix also has a 64-bit PEB, one page
// below its own, and Wine names the table there and leaves its own PEB's
// pointer empty.
constexpr std::uintptr_t kWowPeb64Below = 0x1000;
constexpr std::uintptr_t kPeb64GdiTableOffset = 0xF8;

struct GdiHandleEntry {
  std::uint64_t object;
  std::uint32_t owner;
  std::uint16_t unique;
  std::uint8_t type;
  std::uint8_t flags;
  std::uint64_t userPointer;
};
static_assert(sizeof(GdiHandleEntry) == 24);

class ProcessHandle {
 public:
  explicit ProcessHandle(DWORD id)
      : handle_(OpenProcess(PROCESS_QUERY_INFORMATION | PROCESS_VM_READ, FALSE,
                            id)) {}
  ~ProcessHandle() {
    if (handle_ != nullptr) CloseHandle(handle_);
  }
  ProcessHandle(const ProcessHandle&) = delete;
  ProcessHandle& operator=(const ProcessHandle&) = delete;

  HANDLE Get() const { return handle_; }

 private:
  HANDLE handle_;
};

bool ReadFrom(HANDLE process, std::uintptr_t address, void* buffer,
              std::size_t size) {
  SIZE_T read = 0;
  return ReadProcessMemory(process, reinterpret_cast<const void*>(address),
                           buffer, size, &read) &&
         read == size;
}

// Where the table is in the process, 0 where it is not named.
std::uint64_t GdiTableAddress(HANDLE process, std::uintptr_t peb) {
  std::uintptr_t table = 0;
  if (ReadFrom(process, peb + kPebGdiTableOffset, &table, sizeof table) &&
      table != 0) {
    return table;
  }
  std::uint64_t wowTable = 0;
  if (sizeof(void*) == 4 &&
      ReadFrom(process, peb - kWowPeb64Below + kPeb64GdiTableOffset, &wowTable,
               sizeof wowTable) &&
      wowTable <= UINTPTR_MAX) {
    return wowTable;
  }
  return 0;
}

// The GDI objects in use, or "-" where the table cannot be read.
std::string GdiObjects(HANDLE process) {
  PROCESS_BASIC_INFORMATION basic = {};
  if (NtQueryInformationProcess(process, ProcessBasicInformation, &basic,
                                sizeof basic, nullptr) != 0) {
    return "-";
  }
  const std::uint64_t table = GdiTableAddress(
      process, reinterpret_cast<std::uintptr_t>(basic.PebBaseAddress));
  std::vector<GdiHandleEntry> entries(kGdiHandleCount);
  if (table == 0 ||
      !ReadFrom(process, static_cast<std::uintptr_t>(table), entries.data(),
                entries.size() * sizeof(GdiHandleEntry))) {
    return "-";
  }
  long long inUse = 0;
  for (const GdiHandleEntry& entry : entries) {
    if (entry.type != 0) ++inUse;
  }
  return std::to_string(inUse);
}

struct WindowCount {
  DWORD process;
  long long windows;
};

BOOL CALLBACK CountDescendant(HWND, LPARAM windows) {
  ++*reinterpret_cast<long long*>(windows);
  return TRUE;
}

BOOL CALLBACK CountTopLevel(HWND window, LPARAM param) {
  auto& count = *reinterpret_cast<WindowCount*>(param);
  DWORD process = 0;
  GetWindowThreadProcessId(window, &process);
  if (process == count.process) {
    ++count.windows;
    EnumChildWindows(window, CountDescendant,
                     reinterpret_cast<LPARAM>(&count.windows));
  }
  return TRUE;
}

// The process's top-level windows and all their descendants: the USER
// objects that a program makes and could leave behind.
long long WindowsOf(DWORD process) {
  WindowCount count{process, 0};
  EnumWindows(CountTopLevel, reinterpret_cast<LPARAM>(&count));
  return count.windows;
}

// What the helper holds on request, to show that the readings move.
class HeldObjects {
 public:
  HeldObjects() = default;
  ~HeldObjects() {
    HoldFonts(0);
    HoldMemory(0);
  }
  HeldObjects(const HeldObjects&) = delete;
  HeldObjects& operator=(const HeldObjects&) = delete;

  bool HoldFonts(long long count) {
    for (const HFONT font : fonts_) DeleteObject(font);
    fonts_.clear();
    for (long long i = 0; i < count; ++i) {
      const HFONT font = CreateFontW(
          -12 - static_cast<int>(i), 0, 0, 0, FW_NORMAL, FALSE, FALSE, FALSE,
          DEFAULT_CHARSET, OUT_DEFAULT_PRECIS, CLIP_DEFAULT_PRECIS,
          DEFAULT_QUALITY, DEFAULT_PITCH, L"Tahoma");
      if (font == nullptr) return false;
      fonts_.push_back(font);
    }
    return true;
  }
  // Committed and written, so that it is private memory by any reckoning.
  bool HoldMemory(long long kilobytes) {
    if (memory_ != nullptr) VirtualFree(memory_, 0, MEM_RELEASE);
    memory_ = nullptr;
    if (kilobytes == 0) return true;
    const SIZE_T bytes = static_cast<SIZE_T>(kilobytes) * 1024;
    memory_ = static_cast<char*>(
        VirtualAlloc(nullptr, bytes, MEM_RESERVE | MEM_COMMIT, PAGE_READWRITE));
    if (memory_ == nullptr) return false;
    for (SIZE_T i = 0; i < bytes; i += 4096) memory_[i] = 1;
    return true;
  }

 private:
  std::vector<HFONT> fonts_;
  char* memory_ = nullptr;
};

bool OneCount(const Arguments& args, long long& count) {
  return args.size() == 1 && ParseInt(args[0], count) && count >= 0;
}

}  // namespace

void AddResourceCommands(CommandTable& commands) {
  // resources PID: ok WINDOWS GDI PRIVATE_BYTES GUI_GDI GUI_USER, the last
  // two as GetGuiResources tells them (0 from Wine's stub).
  commands["resources"] = [](const Arguments& args) {
    long long id = 0;
    if (!OneCount(args, id)) return Fail("usage: resources PID");
    const ProcessHandle process(static_cast<DWORD>(id));
    if (process.Get() == nullptr) return Fail("no such process");
    PROCESS_MEMORY_COUNTERS memory = {};
    memory.cb = sizeof memory;
    if (!GetProcessMemoryInfo(process.Get(), &memory, sizeof memory)) {
      return Fail("no memory counters");
    }
    return Ok(
        std::to_string(WindowsOf(static_cast<DWORD>(id))) + " " +
        GdiObjects(process.Get()) + " " + std::to_string(memory.PagefileUsage) +
        " " + std::to_string(GetGuiResources(process.Get(), GR_GDIOBJECTS)) +
        " " + std::to_string(GetGuiResources(process.Get(), GR_USEROBJECTS)));
  };
  const auto held = std::make_shared<HeldObjects>();
  // holdfonts N: the helper holds N fonts of its own from now on, in place
  // of those it held.
  commands["holdfonts"] = [held](const Arguments& args) {
    long long count = 0;
    if (!OneCount(args, count)) return Fail("usage: holdfonts N");
    return held->HoldFonts(count) ? Ok() : Fail("no font");
  };
  // holdmemory KB: likewise that much private memory.
  commands["holdmemory"] = [held](const Arguments& args) {
    long long kilobytes = 0;
    if (!OneCount(args, kilobytes)) return Fail("usage: holdmemory KB");
    return held->HoldMemory(kilobytes) ? Ok() : Fail("no memory");
  };
}

}  // namespace bench
