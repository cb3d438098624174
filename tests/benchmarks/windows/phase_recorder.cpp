/*
 * Records when a start-up phase was reached, and on request the memory in use then, in shared
 * memory that another process created. The constructor opens that mapping by name; if it is
 * absent, `marks_` stays null and Mark returns at once. Memory is measured from inside, by walking
 * this process's own heaps and address space.
 */
#include "phase_recorder.h"

namespace bench {

namespace {

LONGLONG HeapBusyBytes() {
  HANDLE heaps[64];
  const DWORD count = ::GetProcessHeaps(64, heaps);
  LONGLONG busy = 0;
  for (DWORD i = 0; i < count && i < 64; ++i) {
    // A zeroed entry tells HeapWalk to start at the heap's first block, so it is cleared for each
    // heap.
    PROCESS_HEAP_ENTRY entry = {};
    while (::HeapWalk(heaps[i], &entry))
      if (entry.wFlags & PROCESS_HEAP_ENTRY_BUSY) busy += entry.cbData;
  }
  return busy;
}

LONGLONG CommittedPrivateBytes() {
  LONGLONG committed = 0;
  MEMORY_BASIC_INFORMATION region;
  const char* address = nullptr;
  while (::VirtualQuery(address, &region, sizeof(region)) == sizeof(region)) {
    if (region.State == MEM_COMMIT && region.Type == MEM_PRIVATE)
      committed += region.RegionSize;
    const char* next =
        static_cast<const char*>(region.BaseAddress) + region.RegionSize;
    if (next <= address) break;
    address = next;
  }
  return committed;
}

}  // namespace

PhaseRecorder::PhaseRecorder()
    : mapping_(::OpenFileMappingW(FILE_MAP_WRITE, FALSE, kPhaseMarksName)),
      marks_(mapping_ ? static_cast<PhaseMarks*>(
                            ::MapViewOfFile(mapping_, FILE_MAP_WRITE, 0, 0, 0))
                      : nullptr) {}

PhaseRecorder::~PhaseRecorder() {
  if (marks_) ::UnmapViewOfFile(marks_);
  if (mapping_) ::CloseHandle(mapping_);
}

void PhaseRecorder::Mark(Phase phase) {
  if (!marks_) return;
  // The time is taken before the walks, so their cost does not count towards this phase, though it
  // delays the later ones.
  LARGE_INTEGER now;
  ::QueryPerformanceCounter(&now);
  marks_->ticks[phase] = now.QuadPart;
  if (!marks_->walkHeaps) return;
  marks_->heapBytes[phase] = HeapBusyBytes();
  marks_->privateBytes[phase] = CommittedPrivateBytes();
}

}  // namespace bench
