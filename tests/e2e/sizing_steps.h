// What the tests of the size fields, the apply button and the size readout
// do and read in the utility's main window: a click on a control as a
// person makes it, and the controls' texts as the helper reads them.
#pragma once

#include <string>

#include "bench/sizer_program.h"
#include "bench/target_program.h"
#include "bench/x_input.h"

namespace bench {

constexpr int kPreset640x480 = control::kFirstPreset;
constexpr int kPreset800x600 = control::kFirstPreset + 1;
constexpr int kPreset1280x1024 = control::kFirstPreset + 7;
constexpr int kPreset3840x2400 = control::kFirstPreset + 17;
constexpr int kCustomPreset = control::kFirstPreset + 18;

inline void ClickControl(SizerProgram& sizer, int id) {
  Click(sizer.CenterX(id), sizer.CenterY(id));
}

inline std::string ControlText(TargetProgram& observer, SizerProgram& sizer,
                               int id) {
  return observer.Text(sizer.Control(id));
}

// True once the width and height fields hold these texts, within the
// usual time limit.
inline bool FieldsBecome(TargetProgram& observer, SizerProgram& sizer,
                         const std::string& width, const std::string& height) {
  return WaitUntil([&] {
    return ControlText(observer, sizer, control::kScreenWidth) == width &&
           ControlText(observer, sizer, control::kScreenHeight) == height;
  });
}

// The input given so far has been handled once a Tab, pressed after it, has
// moved the focus on to the control `next`.
inline bool TabReaches(SizerProgram& sizer, int next) {
  PressKeys("Tab");
  return WaitUntil(
      [&] { return sizer.FocusedControl() == sizer.Control(next); });
}

// The blue label's text for a window of that size.
inline std::string SizeText(int width, int height) {
  return "Размеры окна: " + std::to_string(width) + " x " +
         std::to_string(height);
}

}  // namespace bench
