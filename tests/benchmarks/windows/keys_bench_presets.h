// The twenty presets on keys that sizer-keys' benchmark gives it in its
// settings file and that the bare program registers itself: Ctrl+Alt+1 to
// Ctrl+Alt+0, then Ctrl+Alt+F1 to Ctrl+Alt+F10, each a size of its own.
#pragma once

#include <windows.h>

namespace bench {

struct KeysBenchPreset {
  UINT virtualKey;
  const char* hotkey;  // as the settings file writes it
  int width;
  int height;
};

constexpr KeysBenchPreset kKeysBenchPresets[] = {
    {'1', "Ctrl+Alt+1", 640, 480},    {'2', "Ctrl+Alt+2", 500, 400},
    {'3', "Ctrl+Alt+3", 520, 410},    {'4', "Ctrl+Alt+4", 540, 420},
    {'5', "Ctrl+Alt+5", 560, 430},    {'6', "Ctrl+Alt+6", 580, 440},
    {'7', "Ctrl+Alt+7", 600, 450},    {'8', "Ctrl+Alt+8", 620, 460},
    {'9', "Ctrl+Alt+9", 660, 470},    {'0', "Ctrl+Alt+0", 680, 490},
    {VK_F1, "Ctrl+Alt+F1", 700, 500}, {VK_F2, "Ctrl+Alt+F2", 720, 510},
    {VK_F3, "Ctrl+Alt+F3", 740, 520}, {VK_F4, "Ctrl+Alt+F4", 760, 530},
    {VK_F5, "Ctrl+Alt+F5", 780, 540}, {VK_F6, "Ctrl+Alt+F6", 800, 550},
    {VK_F7, "Ctrl+Alt+F7", 820, 560}, {VK_F8, "Ctrl+Alt+F8", 840, 570},
    {VK_F9, "Ctrl+Alt+F9", 860, 580}, {VK_F10, "Ctrl+Alt+F10", 880, 590},
};
constexpr UINT kKeysBenchModifiers = MOD_CONTROL | MOD_ALT;

// The rule of the benchmark of rules: windows of this title get this outer
// size, from sizer-keys' settings file or from the bare program.
inline constexpr wchar_t kRuleTitle[] = L"Окно по правилу";
inline constexpr char kRuleTitleUtf8[] = "Окно по правилу";
constexpr int kRuleWidth = 720;
constexpr int kRuleHeight = 540;

// The bare program's window, titled so once its keys and icon are in place.
inline constexpr wchar_t kBareKeysClass[] = L"SizerBareKeys";
inline constexpr wchar_t kBareKeysReadyTitle[] = L"bare-keys";

}  // namespace bench
