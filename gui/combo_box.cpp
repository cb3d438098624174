/*
 * Keeps the entries of a drop-down list in entries_ and repeats changes in the window, the mirror
 * going first because it decides the index. When the window refuses a text, the mirror gives up
 * that entry too, so an index means the same on both sides. Sorting is the mirror's work alone:
 * the window has no sort style and is refilled when the order changes. The selection is kept by
 * the window only.
 */
#include "gui/combo_box.h"

#include <stdexcept>

#include "base/text.h"
#include "base/win32/wide.h"

namespace gui {

namespace {

// Entries shown at once by the opened list, and the height of one, in
// layout pixels.
constexpr int kDropDownCount = 8;
constexpr int kItemHeight = 13;

// Turns drawing off for a scope unless a BeginUpdate has done so already.
class RedrawOff {
 public:
  // With drawing already off, window_ stays null and the destructor does nothing, so an enclosing
  // BeginUpdate stays in force until its own EndUpdate.
  RedrawOff(HWND window, bool alreadyOff)
      : window_(alreadyOff ? nullptr : window) {
    if (window_) ::SendMessageW(window_, WM_SETREDRAW, FALSE, 0);
  }
  ~RedrawOff() {
    if (!window_) return;
    ::SendMessageW(window_, WM_SETREDRAW, TRUE, 0);
    ::InvalidateRect(window_, nullptr, TRUE);
  }
  RedrawOff(const RedrawOff&) = delete;
  RedrawOff& operator=(const RedrawOff&) = delete;

 private:
  HWND window_;
};

}  // namespace

Control::WindowKind ComboBox::Kind() const {
  return {L"ComboBox", WS_TABSTOP | WS_GROUP | WS_VSCROLL | CBS_DROPDOWNLIST, 0,
          false};
}

Bounds ComboBox::Placement() const {
  // The window's height includes the opened list.
  Bounds place = Control::Placement();
  // Where the scale leaves 13 as it is, this adds 8 * 13 + 2 = 106 pixels to the closed height.
  place.height += kDropDownCount * CurrentScale()(kItemHeight) + 2;
  return place;
}

void ComboBox::Rescale() {
  Control::Rescale();
  HWND window = Handle();
  ::SendMessageW(window, CB_SETITEMHEIGHT, 0, CurrentScale()(kItemHeight));
  // The closed box takes the layout's height: its selection field is what
  // remains inside the frame.
  RECT closed;
  ::GetWindowRect(window, &closed);
  const int field = static_cast<int>(
      ::SendMessageW(window, CB_GETITEMHEIGHT, static_cast<WPARAM>(-1), 0));
  // The closed window less its field is the frame. A scaled height of 21, a window of 23 and a
  // field of 17 give 21 - (23 - 17) = 15.
  const int wanted = CurrentScale()(LayoutBounds().height) -
                     (closed.bottom - closed.top - field);
  if (wanted > 0 && wanted != field)
    ::SendMessageW(window, CB_SETITEMHEIGHT, static_cast<WPARAM>(-1), wanted);
}

// `units` counts UTF-16 units with a terminator for each text, while CB_INITSTORAGE takes bytes:
// 10 units are 20 bytes.
void ComboBox::ReserveForEntries(int count, std::size_t units) {
  entries_.Reserve(count);
  ::SendMessageW(Handle(), CB_INITSTORAGE, static_cast<WPARAM>(count),
                 static_cast<LPARAM>(units * sizeof(wchar_t)));
}

void ComboBox::Clear() {
  // Measured before the mirror is emptied. Texts of 2 and 1 units give 3 + 2 = 5, terminators
  // included.
  const int count = entries_.Count();
  std::size_t units = 0;
  for (int i = 0; i < count; ++i) units += entries_.At(i).text.size() + 1;
  entries_.Clear();
  ::SendMessageW(Handle(), CB_RESETCONTENT, 0, 0);
  // A cleared list is mostly filled again to about its former size.
  if (count > 0) ReserveForEntries(count, units);
}

// An index of -1 appends. CB_INSERTSTRING does not sort, so a text lands exactly where the mirror
// has it.
void ComboBox::InsertIntoWindow(int index, const std::u16string& text) {
  const LRESULT result =
      ::SendMessageW(Handle(), CB_INSERTSTRING, static_cast<WPARAM>(index),
                     reinterpret_cast<LPARAM>(base::Wide(text)));
  if (result == CB_ERR || result == CB_ERRSPACE)
    throw std::runtime_error("Cannot insert a line into the list.");
}

void ComboBox::Add(std::u16string text, Object object) {
  const int index = entries_.Add(std::move(text), object);
  try {
    InsertIntoWindow(index, entries_.At(index).text);
  } catch (...) {
    // Takes the entry back out of the mirror before the exception goes on.
    DropEntries(index, index + 1);
    throw;
  }
}

void ComboBox::Insert(int index, std::u16string text, Object object) {
  index = entries_.Insert(index, std::move(text), object);
  try {
    InsertIntoWindow(index, entries_.At(index).text);
  } catch (...) {
    DropEntries(index, index + 1);
    throw;
  }
}

void ComboBox::SetSorted(bool sorted) {
  // Entries that came in order keep it: the window already shows them so.
  const bool resort = sorted && !entries_.Sorted() && !InOrder();
  // `resort` has to be worked out before this call, which changes the mode it depends on.
  // Switching sorting off refills nothing.
  entries_.SetSorted(sorted);
  if (resort) Refill();
}

bool ComboBox::InOrder() const {
  const text::IgnoringCaseLess less;
  for (int i = 1; i < entries_.Count(); ++i)
    if (less(entries_.At(i).text, entries_.At(i - 1).text)) return false;
  return true;
}

void ComboBox::Refill() {
  RedrawOff redrawOff(Handle(), updateDepth_ > 0);
  // CB_RESETCONTENT also clears the selection, so its index is read beforehand.
  const int selected = ItemIndex();
  const int count = entries_.Count();
  std::size_t units = 0;
  for (int i = 0; i < count; ++i) units += entries_.At(i).text.size() + 1;
  ::SendMessageW(Handle(), CB_RESETCONTENT, 0, 0);
  ReserveForEntries(count, units);
  // Declared outside the loop for the handler: if entry 3 of 5 is refused, the window holds
  // entries 0 to 2 and the mirror drops [3, 5).
  int filled = 0;
  try {
    for (; filled < count; ++filled)
      InsertIntoWindow(-1, entries_.At(filled).text);
  } catch (...) {
    DropEntries(filled, count);
    throw;
  }
  ::SendMessageW(Handle(), CB_SETCURSEL, static_cast<WPARAM>(selected), 0);
}

void ComboBox::DropEntries(int from, int to) {
  ListEntries kept;
  // Sorted mode goes on while empty, so the kept order stays as it was.
  kept.SetSorted(entries_.Sorted());
  kept.Reserve(entries_.Count() - (to - from));
  for (int i = 0; i < entries_.Count(); ++i) {
    if (i >= from && i < to) continue;
    const ListEntry& entry = entries_.At(i);
    kept.Insert(kept.Count(), entry.text, entry.object);
  }
  entries_ = std::move(kept);
}

int ComboBox::ItemIndex() const {
  return static_cast<int>(::SendMessageW(Handle(), CB_GETCURSEL, 0, 0));
}

Object ComboBox::Selected() const {
  const int index = ItemIndex();
  if (index < 0 || index >= Count()) return 0;
  return ObjectAt(index);
}

void ComboBox::SetItemIndex(int index) {
  // CB_SETCURSEL sends no CBN_SELCHANGE, so a selection set from code does not raise OnChange.
  if (index == ItemIndex()) return;
  ::SendMessageW(Handle(), CB_SETCURSEL, static_cast<WPARAM>(index), 0);
}

void ComboBox::BeginUpdate() {
  if (updateDepth_++ == 0) ::SendMessageW(Handle(), WM_SETREDRAW, FALSE, 0);
}

void ComboBox::EndUpdate() {
  // Pairs may nest: the outermost one turns drawing on again, and a surplus EndUpdate is ignored.
  if (updateDepth_ == 0 || --updateDepth_ > 0) return;
  ::SendMessageW(Handle(), WM_SETREDRAW, TRUE, 0);
  ::InvalidateRect(Handle(), nullptr, TRUE);
}

void ComboBox::Command(WORD code) {
  if (code == CBN_SELCHANGE && OnChange) OnChange(*this);
}

LRESULT ComboBox::HandleMessage(UINT message, WPARAM wParam, LPARAM lParam) {
  if (message != WM_CHAR)
    return Control::HandleMessage(message, wParam, lParam);
  const auto unit = static_cast<char16_t>(wParam);
  if (unit == u'\b') {
    if (OnChange) OnChange(*this);
    return 0;
  }
  // Control characters such as Enter (13) go on to the window. Printable ones stop here, so the
  // window's own letter search does not compete with typeAhead_.
  if (unit < u' ') return Default(message, wParam, lParam);
  const int match = typeAhead_.Type(
      unit, static_cast<std::uint32_t>(::GetMessageTime()), entries_);
  if (match >= 0) {
    ::SendMessageW(Handle(), CB_SETCURSEL, static_cast<WPARAM>(match), 0);
    // Raised by hand, since the window does not report a selection made by message.
    if (OnChange) OnChange(*this);
  }
  return 0;
}

}  // namespace gui
