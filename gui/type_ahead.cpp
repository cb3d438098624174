/*
 * Extends a typed prefix and searches the entries for it from the top.
 */
#include "gui/type_ahead.h"

#include <string_view>

#include "base/text.h"

namespace gui {

int TypeAhead::Type(char16_t unit, std::uint32_t timeMs,
                    const ListEntries& entries) {
  // Unsigned subtraction survives the clock's wrap: from 0xFFFFFF00 to 0x00000010 is 272 ms, no
  // pause.
  if (timeMs - lastTimeMs_ >= kPauseMs) typed_.clear();
  lastTimeMs_ = timeMs;
  typed_ += unit;
  for (int i = 0; i < entries.Count(); ++i) {
    std::u16string_view text = entries.At(i).text;
    if (text.size() >= typed_.size() &&
        text::CompareTextIgnoringCase(text.substr(0, typed_.size()), typed_) ==
            0)
      return i;
  }
  return -1;
}

}  // namespace gui
