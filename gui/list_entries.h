// The entries of a drop-down list and its sorted mode, kept apart from the
// control so that the control can mirror them and tests can use them alone.
#pragma once

#include <string>
#include <vector>

#include "gui/controls.h"

namespace gui {

struct ListEntry {
  std::u16string text;
  Object object = 0;
};

class ListEntries {
 public:
  int Count() const { return static_cast<int>(entries_.size()); }
  const ListEntry& At(int index) const { return entries_[index]; }
  bool Sorted() const { return sorted_; }

  void Clear() { entries_.clear(); }
  void Reserve(int count) { entries_.reserve(count); }
  // Gives the index the entry went to: its sorted place (after equal texts)
  // while sorted mode is on, else the end.
  int Add(std::u16string text, Object object);
  // Clamps `index` to 0..Count(); gives the index used.
  int Insert(int index, std::u16string text, Object object);
  // Switching it on sorts the entries (stable: equal texts keep their order).
  void SetSorted(bool sorted);

 private:
  std::vector<ListEntry> entries_;
  bool sorted_ = false;
};

}  // namespace gui
