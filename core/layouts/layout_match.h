// Finding a layout's saved windows again among the windows open now (those
// that `list` shows):
// 1. a window is a candidate for a saved one only with the same program
//    (the executable's file name) and class, letter case aside;
// 2. among those, the same title first, then the closest title: the fewest
//    units inserted, removed or replaced to make one of the other (edit
//    distance; titles compared up to their first kMaxComparedTitle units),
//    the closest pair of all taken first;
// 3. where all that is equal, the saved order meets the candidates' order
//    by title, then by their place on the screen.
// One-to-one, and the same on every run for the same windows: neither
// handles nor the order in which the system lists windows decide it (save
// for windows alike in program, class, title and box, which no one tells
// apart). A saved window whose closest title is as close to another
// candidate as to the one it got says so: a tie is never decided silently.
#pragma once

#include <optional>
#include <span>
#include <string>
#include <vector>

#include "core/layouts/layout.h"
#include "winsys/winsys.h"

namespace layouts {

inline constexpr std::size_t kMaxComparedTitle = 256;

// An open window as the matching sees it.
struct Candidate {
  winsys::Handle window = 0;
  std::u16string program;
  std::u16string windowClass;
  std::u16string title;  // as SavedTitle gives it
  winsys::Rect rect;     // where it is now: the last tie-breaker
};

struct WindowMatch {
  // The candidate's index; none: no window left for this saved one.
  std::optional<std::size_t> candidate;
  bool sameTitle = false;
  // The other candidates whose titles were exactly as close.
  std::vector<std::size_t> tiedWith;
};

// One match for each saved window, in their order.
std::vector<WindowMatch> MatchLayout(std::span<const SavedWindow> saved,
                                     std::span<const Candidate> candidates);

// The edit distance of the titles, each cut to kMaxComparedTitle units.
std::size_t TitleDistance(std::u16string_view a, std::u16string_view b);

}  // namespace layouts
