// A caption-less group box with radio items laid out column by column.
#pragma once

#include <string>
#include <vector>

#include "gui/control.h"

namespace gui {

class RadioGroup final : public Control {
 public:
  // The user marked an item that was not marked.
  NotifyEvent OnClick;

  // Set before Create: the item texts, whose windows get the control IDs
  // firstItemId, firstItemId + 1, ..., and the number of columns.
  void SetItems(std::vector<std::u16string> texts, int firstItemId);
  void SetColumns(int columns) { columns_ = columns; }

  int Count() const { return static_cast<int>(items_.size()); }
  const std::u16string& ItemText(int index) const { return items_[index]; }
  int ItemIndex() const { return itemIndex_; }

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
