// Matching a window by its program, its title and its class: what a
// command's target names and what a rule is for.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "winsys/winsys.h"

namespace selection {

// What a window must have; every part given must hold. The texts are the
// caller's, which outlive the match.
struct WindowMatch {
  // The program's file name, with or without ".exe", letter case aside.
  std::optional<std::u16string_view> process;
  std::optional<winsys::ProcessId> processId;
  std::optional<std::u16string_view> title;     // the whole title, as listed
  std::optional<std::u16string_view> titleHas;  // contained, letter case aside
  // Class names are told apart by the system without letter case.
  std::optional<std::u16string_view> windowClass;
};

// What a match can ask of a window.
struct MatchFacts {
  std::u16string process;  // the executable's file name; may be empty
  std::u16string title;    // as the list shows it
  std::u16string windowClass;
  winsys::ProcessId processId = 0;  // of the program it shows
};

// Every fact of h, for matches not known yet.
MatchFacts FactsOf(winsys::WindowSystem& ws, winsys::Handle h);

// Only the facts of h that `match` asks for: a title and above all a
// program's name take calls to read.
MatchFacts FactsFor(winsys::WindowSystem& ws, winsys::Handle h,
                    const WindowMatch& match);

// Whether every part that the match gives holds for the window; true when
// it gives none.
bool Matches(const WindowMatch& match, const MatchFacts& window);

}  // namespace selection
