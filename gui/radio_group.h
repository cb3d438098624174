// A caption-less group box with radio items laid out column by column.
#pragma once

#include <string>
#include <vector>

#include "gui/control.h"
#include "gui/controls.h"

namespace gui {

class RadioGroup final : public Control, public ItemsControl {
 public:
  // The user marked an item that was not marked.
  NotifyEvent OnClick;

  // Set before Create: the item texts, whose windows get the control IDs
  // firstItemId, firstItemId + 1, ..., and the number of columns.
  void SetItems(const char16_t* const* texts, int count, int firstItemId);
  void SetColumns(int columns) { columns_ = columns; }

  int Count() const override { return static_cast<int>(items_.size()); }
  const std::u16string& ItemText(int index) const override {
    return items_[index];
  }
  int ItemIndex() const override { return itemIndex_; }

  void Rescale() override;

 protected:
  WindowKind Kind() const override;
  void Created() override;
  LRESULT HandleMessage(UINT message, WPARAM wParam, LPARAM lParam) override;

 private:
  void Arrange();
  // Tab stops on the marked item alone, and passes over the group while
  // none is marked.
  void UpdateTabStops();

  std::vector<std::u16string> items_;
  std::vector<HWND> buttons_;
  int firstItemId_ = 0;
  int columns_ = 1;
  int itemIndex_ = -1;
};

}  // namespace gui
