// Where sizer-cli finds sizer-keys, and what it tells it: the hidden
// window's class and title, and the message sent to it before sizer-cli
// sizes a window for its user, so that a rule that settles that window
// leaves it to the user from then on.
#pragma once

namespace command_line {

inline constexpr char16_t kResidentClass[] = u"SizerKeysResident";
// Its title once its keys are registered and its icon shown.
inline constexpr char16_t kResidentTitle[] = u"sizer-keys";
// WM_APP + 2 (its icon's is WM_APP + 1), which only the window of its own
// class takes; the window to be sized is its wParam. Sent, not posted: it
// is handled before the resize, whose change it explains.
inline constexpr unsigned kSizingForUserMessage = 0x8002;

}  // namespace command_line
