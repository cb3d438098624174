// What the program's logic may do with the controls of its main window. The
// Win32 controls of this folder implement these; tests use plain fakes.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace gui {

// The value an entry of a drop-down carries besides its text.
using Object = std::uintptr_t;

// Cursor numbers of the application-wide cursor table.
constexpr int crDefault = 0;
constexpr int crArrow = -2;

// A choose-only drop-down list whose entries carry an object.
class ListControl {
 public:
  virtual ~ListControl() = default;
  virtual int Count() const = 0;
  virtual Object ObjectAt(int index) const = 0;
  virtual void Clear() = 0;
  // Goes to its sorted place while sorted mode is on, else to the end.
  virtual void Add(std::u16string text, Object object) = 0;
  // Stays at `index` whatever the sorted mode.
  virtual void Insert(int index, std::u16string text, Object object) = 0;
  virtual bool Sorted() const = 0;
  // Switching it on re-sorts the entries already there.
  virtual void SetSorted(bool sorted) = 0;
  // -1 for none. Setting it from code never raises the change event.
  virtual int ItemIndex() const = 0;
  virtual void SetItemIndex(int index) = 0;
  // Brackets a rebuild: the control need not show the entries in between.
  virtual void BeginUpdate() = 0;
  virtual void EndUpdate() = 0;
};

// An edit field's Text or a label's Caption.
class TextControl {
 public:
  virtual ~TextControl() = default;
  virtual std::u16string Text() const = 0;
  virtual void SetText(std::u16string_view text) = 0;
};

class CheckControl {
 public:
  virtual ~CheckControl() = default;
  virtual bool Checked() const = 0;
};

// A radio group: fixed item texts and the marked item (-1 for none).
class ItemsControl {
 public:
  virtual ~ItemsControl() = default;
  virtual int Count() const = 0;
  virtual const std::u16string& ItemText(int index) const = 0;
  virtual int ItemIndex() const = 0;
};

class VisibleControl {
 public:
  virtual ~VisibleControl() = default;
  virtual void SetVisible(bool visible) = 0;
};

// The application-wide cursor setting: any value but crDefault makes every
// control of the program show that cursor of the cursor table.
class CursorSetting {
 public:
  virtual ~CursorSetting() = default;
  virtual int Cursor() const = 0;
  virtual void SetCursor(int cursor) = 0;
};

}  // namespace gui
