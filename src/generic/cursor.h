// The program's own mouse cursor: the arrow and the other frames of sprite set 0 as cursor
// images, the save-under buffer, showing and hiding, and the start-up and release of the mouse.
#pragma once

namespace vellamore {

// The arrow: frame 6 of sprite set 0. Every screen and popup restores it when it ends.
constexpr int CURSOR_ARROW = 6;
// The busy cursor: frame 7 of sprite set 0.
constexpr int CURSOR_BUSY = 7;

// Takes the arrow as the image, allocates the save-under buffer, installs the mouse handler
// (ending the program when no mouse answers), sets the limits to keep the image on the screen
// and the position to (0, 0). The cursor stays hidden until it is shown or a picture is
// presented. Also connects release_mouse to the platform shut-down and set_mouse_position to
// presenting. Sprite set 0 must be loaded; without its arrow there is no image, and presenting
// sends the pictures without a cursor.
void cursor_startup();
// Shows (on nonzero) or hides the cursor; returns the previous visible state (0 or 1). Showing
// a hidden cursor saves the pixels under it and draws it; hiding a shown one erases it.
int show_cursor(int on);
// Unconditionally draws (on) or erases (off) the cursor and sets the visible flag to match;
// used around drag images.
void force_cursor(int on);
// Makes frame n of sprite set 0 the cursor, keeps it on the screen and clears the drag offsets;
// shows it when show is nonzero. A frame that does not exist (or is larger than the screen)
// leaves the old image; the cursor is then hidden all the same.
void set_cursor_image(int frame, int show);
void free_cursor_buffer();
// Resets the mouse (removing the handler), unlocks the handler and the image and frees the
// save-under buffer, in that order. Reached from release_display through platform_hooks.
void release_mouse();

} // namespace vellamore
