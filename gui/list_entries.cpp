#include "gui/list_entries.h"

#include <algorithm>

#include "base/text.h"

namespace gui {

int ListEntries::Add(std::u16string text, Object object) {
  ListEntry entry{std::move(text), object};
  const text::IgnoringCaseLess less;
  // Entries that come in order go to the end without a search.
  const bool inOrder =
      !sorted_ || entries_.empty() || !less(entry.text, entries_.back().text);
  auto place = inOrder ? entries_.end()
                       : std::ranges::upper_bound(entries_, entry.text, less,
                                                  &ListEntry::text);
  // begin() only after the insert: the insert may move the entries.
  auto inserted = entries_.insert(place, std::move(entry));
  return static_cast<int>(inserted - entries_.begin());
}

int ListEntries::Insert(int index, std::u16string text, Object object) {
  index = std::clamp(index, 0, Count());
  entries_.insert(entries_.begin() + index, ListEntry{std::move(text), object});
  return index;
}

int ListEntries::IndexOf(Object object) const {
  for (int i = 0; i < Count(); ++i)
    if (entries_[static_cast<std::size_t>(i)].object == object) return i;
  return -1;
}

void ListEntries::SetSorted(bool sorted) {
  if (sorted && !sorted_)
    std::ranges::stable_sort(entries_, text::IgnoringCaseLess{},
                             &ListEntry::text);
  sorted_ = sorted;
}

}  // namespace gui
