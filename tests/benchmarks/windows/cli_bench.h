// sizer-cli's list against a bare walk making the same system calls, and
// its start-up against an empty console program and against the cheapest
// program that asks the window system the same.
#pragma once

namespace bench {

void RunCliBench(const wchar_t* selfPath, const wchar_t* cliPath,
                 const wchar_t* emptyConsolePath,
                 const wchar_t* bareForegroundPath, int repetitions);

}  // namespace bench
