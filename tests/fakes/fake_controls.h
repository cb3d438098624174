// Plain controls for the logic's tests, counting what the logic writes.
#pragma once

#include <string>
#include <vector>

#include "gui/controls.h"
#include "gui/list_entries.h"

namespace fakes {

// Entries and their sorting are left to gui::ListEntries; the selection is a bare number beside
// them that a test can set or read directly.
class FakeList final : public gui::ListControl {
 public:
  int Count() const override { return entries.Count(); }
  gui::Object ObjectAt(int index) const override {
    return entries.At(index).object;
  }
  const std::u16string& TextAt(int index) const {
    return entries.At(index).text;
  }
  // The selection goes with the entries. Add and Insert do not touch it: with index 2 selected, an
  // insert at 0 leaves 2, which is then another entry.
  void Clear() override {
    entries.Clear();
    itemIndex = -1;
  }
  void Add(std::u16string text, gui::Object object) override {
    entries.Add(std::move(text), object);
  }
  void Insert(int index, std::u16string text, gui::Object object) override {
    entries.Insert(index, std::move(text), object);
  }
  bool Sorted() const override { return entries.Sorted(); }
  void SetSorted(bool sorted) override { entries.SetSorted(sorted); }
  int ItemIndex() const override { return itemIndex; }
  void SetItemIndex(int index) override { itemIndex = index; }
  // Holds nothing back between the two calls; the depth returns to 0 only when each BeginUpdate
  // has had its EndUpdate, which a test can check.
  void BeginUpdate() override { ++updateDepth; }
  void EndUpdate() override { --updateDepth; }

  gui::ListEntries entries;
  int itemIndex = -1;
  int updateDepth = 0;
};

class FakeText final : public gui::TextControl {
 public:
  explicit FakeText(std::u16string initial = {}) : text(std::move(initial)) {}
  std::u16string Text() const override { return text; }
  // Counts each call, even one that sets the same text again, so that needless writes show. The
  // initial text is not counted.
  void SetText(std::u16string_view value) override {
    text = value;
    ++writes;
  }
  std::u16string text;
  int writes = 0;
};

class FakeCheck final : public gui::CheckControl {
 public:
  bool Checked() const override { return checked; }
  bool checked = false;
};

class FakeItems final : public gui::ItemsControl {
 public:
  // The texts are fixed by the test, with nothing selected at first. ItemText does not check its
  // index, which must lie from 0 to Count() - 1.
  explicit FakeItems(std::vector<std::u16string> texts)
      : items(std::move(texts)) {}
  int Count() const override { return static_cast<int>(items.size()); }
  const std::u16string& ItemText(int index) const override {
    return items[index];
  }
  int ItemIndex() const override { return itemIndex; }
  std::vector<std::u16string> items;
  int itemIndex = -1;
};

class FakeVisible final : public gui::VisibleControl {
 public:
  void SetVisible(bool value) override { visible = value; }
  bool visible = true;
};

class FakeCursor final : public gui::CursorSetting {
 public:
  int Cursor() const override { return cursor; }
  void SetCursor(int value) override { cursor = value; }
  int cursor = gui::crDefault;
};

}  // namespace fakes
