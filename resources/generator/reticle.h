// The reticle of the crosshair picker in its two forms: the drag cursor,
// outlined in white so that it shows on dark backgrounds too, and the picture
// that the main window shows before a drag, without the outline.
#pragma once

#include "icon_format.h"
#include "picture.h"

// The centre of the red square.
constexpr HotSpot kDragCursorHotSpot{15, 16};

Picture DragCursorPicture();
Picture CrosshairPicture();
