// A person's input, through the X server of the bench's display: the pointer
// and the keyboard as xdotool drives them. Screen coordinates are the
// desktop's, which fills the display from its top left corner.
#pragma once

#include <string>

namespace bench {

void MovePointer(int x, int y);
void Click(int x, int y);
void RightClick(int x, int y);
// The same without the pause that xdotool leaves after a click (a tenth
// of a second): for a long run of clicks.
void ClickAtOnce(int x, int y);
// The left button held down at that place, for a drag in steps with
// MovePointer, and let go wherever the pointer is then.
void PressLeftButton(int x, int y);
void ReleaseLeftButton();
// Key names as xdotool knows them: "Tab", "alt+F4", "Down".
void PressKeys(const std::string& keys);
// The same chord held down, without the pauses between keys that PressKeys
// leaves, and let go: for a long run of presses.
void PressKeysDown(const std::string& keys);
void ReleaseKeys(const std::string& keys);
// UTF-8 text, typed key by key.
void TypeText(const std::string& text);

}  // namespace bench
