// The main window's class, caption and control IDs: what the program gives
// its windows and what a test looks them up by.
#pragma once

namespace main_window {

inline constexpr char16_t kFormClass[] = u"TForm1";
inline constexpr char16_t kApplicationTitle[] =
    u"Утилита изменения размеров окон";

namespace control {
constexpr int kLabel1 = 101;
constexpr int kLabel2 = 102;
constexpr int kX = 103;
constexpr int kLInfo = 104;
constexpr int kWindow = 105;
constexpr int kButton1 = 106;
constexpr int kResolution = 107;
constexpr int kScreenWidth = 108;
constexpr int kScreenHeight = 109;
constexpr int kCbExcludeStartBar = 110;
constexpr int kButton2 = 111;
constexpr int kPanel1 = 112;
constexpr int kImage1 = 113;
// The radio buttons of Resolution, in item order.
constexpr int kFirstPreset = 200;
constexpr int kPresetCount = 19;
}  // namespace control

}  // namespace main_window
