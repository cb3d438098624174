// The slot of the application-wide cursor table that holds the drag cursor.
#pragma once

constexpr int crDragCursor = 5;
