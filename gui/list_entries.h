// The entries of a drop-down list and its sorted mode, kept apart from the
// control so that the control can mirror them and tests can use them alone.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace gui {

// The value an entry of a drop-down carries besides its text.
using Object = std::uintptr_t;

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
  // The first entry, from the top, that carries `object`; -1 for none.
  int IndexOf(Object object) const;
  // Switching it on sorts the entries (stable: equal texts keep their order).
  void SetSorted(bool sorted);

 private:
  std::vector<ListEntry> entries_;
  bool sorted_ = false;
};

}  // namespace gui
