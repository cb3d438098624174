// A choose-only drop-down list. The entries live in a mirror that the
// program reads; the window shows the same texts in the same order. Only the
// user's own actions raise OnChange.
#pragma once

#include "gui/control.h"
#include "gui/list_entries.h"
#include "gui/type_ahead.h"

namespace gui {

class ComboBox final : public Control {
 public:
  // The user chose an entry (mouse, arrow keys, typed letters) or pressed
  // Backspace.
  NotifyEvent OnChange;

  int Count() const { return entries_.Count(); }
  Object ObjectAt(int index) const { return entries_.At(index).object; }
  // The first entry, from the top, that carries `object`; -1 for none.
  int IndexOf(Object object) const { return entries_.IndexOf(object); }
  // The object of the entry at ItemIndex; 0 when none is selected.
  Object Selected() const;
  void Clear();
  // Both throw std::runtime_error when the window refuses the entry; the
  // entry is then in neither.
  void Add(std::u16string text, Object object);
  void Insert(int index, std::u16string text, Object object);
  bool Sorted() const { return entries_.Sorted(); }
  void SetSorted(bool sorted);
  int ItemIndex() const;
  void SetItemIndex(int index);
  void BeginUpdate();
  void EndUpdate();

  // Brackets a rebuild for one scope, however it ends.
  class Update {
   public:
    explicit Update(ComboBox& list) : list_(list) { list_.BeginUpdate(); }
    ~Update() { list_.EndUpdate(); }
    Update(const Update&) = delete;
    Update& operator=(const Update&) = delete;

   private:
    ComboBox& list_;
  };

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
  // Whether sorting would leave the entries as they are.
  bool InOrder() const;
  // Removes mirror entries [from, to), keeping the order and sorted mode.
  void DropEntries(int from, int to);
  void ReserveForEntries(int count, std::size_t units);

  ListEntries entries_;
  TypeAhead typeAhead_;
  int updateDepth_ = 0;
};

}  // namespace gui
