/*
 * Turns raw events into menu-bar outcomes. answer_bar_event either passes F10 straight on or lets
 * open_menu_bar run the bar, and bar_result then settles the code, so a screen only sees stay, the
 * result of help or a code to leave with.
 */
#include "shell/barkeys.h"

#include "generic/help.h"
#include "generic/input.h"
#include "generic/menubar2.h"
#include "generic/menus.h"
#include "generic/screens2.h"

namespace vellamore {

namespace {

int bar_result(int code, int help_topic, void (*redraw_after_help)()) {
    if (code >= KEY_F1 && code <= KEY_F6) return RESULT_STAY;
    if (code != KEY_F10) return code;
    const int result = show_help(help_topic);
    if (result == RESULT_STAY && redraw_after_help != nullptr) redraw_after_help();
    return result;
}

} // namespace

void restrict_options_to_music() {
    for (int mask : {0xfffe, 0xfff1, 0xffef, 0xffdf, 0xff7f}) set_options_menu_mask(mask);
}

int open_menu_bar(int event) {
    if (event == KEY_ESC) return run_menu_bar(0);
    if (event == EVENT_MOUSE_DOWN && menu_title_at_mouse() != 0 && mouse_button_down() != 0)
        return run_menu_bar(1);
    return -1;
}

bool answer_bar_event(int event, int help_topic, void (*redraw_after_help)(), int& result) {
    // F10 skips the bar. Only a negative code means the event was for neither.
    int code = event == KEY_F10 ? KEY_F10 : open_menu_bar(event);
    if (code < 0) return false;
    result = bar_result(code, help_topic, redraw_after_help);
    return true;
}

} // namespace vellamore
