#include "gui/list_entries.h"

#include <algorithm>

#include "gui/text.h"

namespace gui {

namespace {

bool TextLess(const ListEntry& a, const ListEntry& b) {
  return CompareTextIgnoringCase(a.text, b.text) < 0;
}

}  // namespace

int ListEntries::Add(std::u16string text, Object object) {
  ListEntry entry{std::move(text), object};
  // Entries that come in order go to the end without a search.
  const bool inOrder =
      !sorted_ || entries_.empty() || !TextLess(entry, entries_.back());
  auto place = inOrder ? entries_.end()
                       : std::upper_bound(entries_.begin(), entries_.end(),
                                          entry, TextLess);
  // begin() only after the insert: the insert may move the entries.
  auto inserted = entries_.insert(place, std::move(entry));
  return static_cast<int>(inserted - entries_.begin());
}

int ListEntries::Insert(int index, std::u16string text, Object object) {
  index = std::clamp(index, 0, Count());
  entries_.insert(entries_.begin() + index, ListEntry{std::move(text), object});
  return index;
}

void ListEntries::SetSorted(bool sorted) {
  if (sorted && !sorted_)
    std::stable_sort(entries_.begin(), entries_.end(), TextLess);
  sorted_ = sorted;
}

}  // namespace gui
