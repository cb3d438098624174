// sizer-keys against the bare program that registers the same keys, shows
// the same icon and sizes the window in front on a key (and, for rules,
// hears of windows by the same WinEvent hook and sizes them): a key press
// to the window's WM_SIZE, a window's opening to its rule's size, start-up
// until the icon shows and the keys are registered, private memory with
// twenty presets, CPU time over a minute without input, and the
// executable's size against its goal. Each start of either program is
// alternated with one of the other.
#pragma once

namespace bench {

void RunKeysBench(const wchar_t* keysPath, const wchar_t* barePath, int starts);

}  // namespace bench
