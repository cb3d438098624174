// Choosing an entry of a drop-down list by typing the first letters of its
// text: the typed letters add up, and start afresh after a pause.
#pragma once

#include <cstdint>
#include <string>

#include "gui/list_entries.h"

namespace gui {

class TypeAhead {
 public:
  static constexpr std::uint32_t kPauseMs = 500;

  // Adds `unit`, typed at `timeMs` (a wrapping millisecond clock), to the
  // typed text; gives the first entry whose text begins with the typed text,
  // whatever the letter case, or -1.
  int Type(char16_t unit, std::uint32_t timeMs, const ListEntries& entries);

 private:
  std::u16string typed_;
  std::uint32_t lastTimeMs_ = 0;
};

}  // namespace gui
