// The mouse handler and the driver-level cursor routines.
//
// The program never shows a system pointer: the mouse handler, run by the event pump for every
// mouse event (platform/input.h), moves the program's own position by the motion counters and
// draws the cursor image straight into video memory, saving and restoring the pixels under it.
// The foreground only reads the position and the buttons from mouse_state (generic/svgac.h).
#pragma once

#include <cstdint>

namespace vellamore {

// Added to the mouse position by the hit test while a drag image is the cursor; 0 otherwise.
extern std::int16_t drag_offset_x;
extern std::int16_t drag_offset_y;
// Set while the handler's code and data count as locked (released by release_mouse).
extern std::uint8_t mouse_locked;
// 1 while the cursor is a picture of the screen (a drag image, a dragged thumb) whose limits
// already keep the whole picture on the screen; 0 for the sprite cursors.
extern std::uint8_t cursor_is_drag_image;

// Resets the driver and installs the handler (every motion and button event): the position
// becomes (0, 0), the unread motion is dropped and the cursor is marked hidden. 0 when no mouse
// answers (never on this machine: the host always has a pointer), else 1.
int mouse_reset_and_install();
// Resets the driver, which removes the handler.
void mouse_reset();
// Stores the position, nothing is drawn. Below a lower limit a coordinate becomes that limit;
// above an upper limit it becomes the upper limit less the cursor's width (height), except
// while a drag image is the cursor: its limits already allow for its size, so there it becomes
// the limit. The host pointer is put on the new hot spot (the position plus the drag offset),
// so that motion is counted from there.
void set_mouse_position(int x, int y);
void set_mouse_limits(int lower_x, int upper_x, int lower_y, int upper_y);
// Saves the pixels under the cursor at the current position and draws it there.
void draw_cursor_now();
// Puts the saved pixels back where the cursor was last drawn.
void erase_cursor_now();
// Erases and draws again when the position differs from the last drawn one.
void redraw_cursor_if_moved();
void get_mouse_position(int& x, int& y);
// set_mouse_position (column + 5, row).
void move_mouse_to(int row, int column);

// The handler: run by the event pump with the event's condition mask and the buttons held.
void mouse_event_handler(std::uint16_t condition_mask, std::uint16_t buttons);

} // namespace vellamore
