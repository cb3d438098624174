// The numbers of sizer-keys' dialogs and their controls, shared by its
// resources and its code.
#pragma once

#define IDD_LAYOUT_NAME 100
#define IDC_LAYOUT_NAME 101
