// The menu bar across the top of every full screen, the status bar across the bottom, and the
// bar pieces the field drawer builds bar buttons from.
#pragma once

namespace vellamore {

// Opens the bar (from_mouse 1: the title under the mouse, 0: "Main" with its first item) and
// tracks it; a menu code, the key code of an Opt item, KEY_F6 for the Manager's "Select New
// Team(s)...F6", KEY_F10 for "Help On...F10", or RESULT_STAY when nothing was chosen.
int run_menu_bar(int from_mouse);
// Tracks one open pull-down of a menu in the overlay screen; a menu code, RESULT_STAY, or
// 0x8000 + the menu to open next (item: the one to highlight there, 255 none).
int track_pull_down(int menu, int& item);
// Titles 0..6 in their normal look, into the work screen.
void draw_menu_bar();
void draw_status_bar();
// The 1-based title position under the mouse (8 in place of 2 in the general-manager mode,
// whose menu 7 sits there), 0 for none.
int menu_title_at_mouse();
int mouse_button_down();

// 29-row bar pieces drawn into the work screen.
void draw_raised_bar(int x, int y, int width);
void draw_pressed_bar(int x, int y, int width);
void draw_bar_left_end(int x, int y);
void draw_bar_right_end(int x, int y);

} // namespace vellamore
