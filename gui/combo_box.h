// A choose-only drop-down list. The entries live in a mirror that the
// program reads; the window shows the same texts in the same order. Only the
// user's own actions raise OnChange.
#pragma once

#include "gui/control.h"
#include "gui/controls.h"
#include "gui/list_entries.h"
#include "gui/type_ahead.h"

namespace gui {

class ComboBox final : public Control, public ListControl {
 public:
  // The user chose an entry (mouse, arrow keys, typed letters) or pressed
  // Backspace.
  NotifyEvent OnChange;

  int Count() const override { return entries_.Count(); }
  Object ObjectAt(int index) const override {
    return entries_.At(index).object;
  }
  void Clear() override;
  // Both throw std::runtime_error when the window refuses the entry; the
  // entry is then in neither.
  void Add(std::u16string text, Object object) override;
  void Insert(int index, std::u16string text, Object object) override;
  bool Sorted() const override { return entries_.Sorted(); }
  void SetSorted(bool sorted) override;
  int ItemIndex() const override;
  void SetItemIndex(int index) override;
  void BeginUpdate() override;
  void EndUpdate() override;

  void Rescale() override;
  void Command(WORD code) override;

 protected:
  WindowKind Kind() const override;
  Bounds Placement() const override;
  LRESULT HandleMessage(UINT message, WPARAM wParam, LPARAM lParam) override;

 private:
  void InsertIntoWindow(int index, const std::u16string& text);
  // Fills the window anew from the mirror.
  void Refill();
  // Removes mirror entries [from, to), keeping the order and sorted mode.
  void DropEntries(int from, int to);
  void ReserveForEntries(int count, std::size_t units);

  ListEntries entries_;
  TypeAhead typeAhead_;
  int updateDepth_ = 0;
};

}  // namespace gui
