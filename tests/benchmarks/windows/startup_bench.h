// Start-up time, private memory and file size of the utility against the
// empty one-window program, measured side by side.
#pragma once

namespace bench {

void RunStartupBench(const wchar_t* selfPath, const wchar_t* utilityPath,
                     const wchar_t* emptyPath, int repetitions);

}  // namespace bench
