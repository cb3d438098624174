// sizer-cli's layouts against bare programs making the same calls: a
// restore of 50 windows against the same reads and one SetWindowPos each,
// and a save with 1,000 windows open against list of the same.
#pragma once

namespace bench {

void RunLayoutBench(const wchar_t* selfPath, int repetitions);

}  // namespace bench
