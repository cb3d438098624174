// The application icon: a window inside a dashed resize frame.
#pragma once

#include <vector>

#include "icon_format.h"

// Every size in 256 colours and in 32-bit colour with alpha.
std::vector<IconImage> MainIconImages();
