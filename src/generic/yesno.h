// The yes/no question box: three lines over the current picture with YES and NO buttons, run
// as screen SCREEN_YES_NO. Also the menu-bar entries that the popups share, reached through
// hooks that the menu-bar module sets (a hook that is not set does nothing).
#pragma once

#include <cstdint>

#include "generic/fields.h"

namespace vellamore {

// What the popups need from the menu bar. run_menu_bar (1 from the mouse, 0 from the keyboard)
// returns a menu code; not set: the popup stays.
struct PopupMenuHooks {
    int (*run_menu_bar)(int from_mouse) = nullptr;
    bool (*menu_title_at_mouse)() = nullptr;
    void (*set_options_menu_mask)(int mask) = nullptr;
    void (*set_help_menu_mask)(std::uint16_t mask) = nullptr;
    void (*draw_menu_bar)() = nullptr;
};
extern PopupMenuHooks popup_menu_hooks;

// The box's fields.
constexpr int YES_NO_LINE_FIELDS = 3; // fields 0-2
constexpr int YES_NO_YES_FIELD = 3;
constexpr int YES_NO_NO_FIELD = 4;
// Where the box picture (340 x 125) goes: it encloses the lines and the buttons.
constexpr int YES_NO_IMAGE_X = 150;
constexpr int YES_NO_IMAGE_Y = 145;
constexpr int YES_NO_IMAGE = 11;

// While 0 the box does not open the menu bar (the year-end processing clears it).
extern std::uint8_t yes_no_menu_allowed;
extern const ScreenDescriptor yes_no_screen;

// RESULT_ACCEPT (256) for YES, RESULT_CANCEL (257) for NO, or a menu code. With no screen
// current, full-screen image 0 is loaded first so the box has a picture behind it.
int ask_yes_no(const char* line1, const char* line2, const char* line3, int overlay_image);

// The menu handling the popups share: KEY_ESC opens the bar from the keyboard, EVENT_MOUSE_DOWN
// over a title opens it from the mouse; the codes 571-576 and 580 become RESULT_STAY. Returns
// RESULT_STAY for every other event.
int popup_menu_event(int event);
// Upper-cases a field text in place.
void upper_case_text(char* text);

} // namespace vellamore
