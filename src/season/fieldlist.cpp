/*
 * Shared plumbing for the season screens: redrawing, menu and help handling, bounded text copying
 * and scrolling lists. An event is first turned into a code by season_menu_code; a code of 0 means
 * it is left to the screen, and any other code goes through season_menu_result, which yields the
 * result the run callback returns. Printable screens put the F5 step in front of that. Each
 * ScrolledList keeps its own position and passes it to the common scroll bar routines.
 */
#include "season/fieldlist.h"

#include <cstring>

#include "generic/cmpload.h"
#include "generic/help.h"
#include "generic/input.h"
#include "generic/menubar2.h"
#include "generic/menus.h"
#include "generic/print.h"
#include "generic/screens2.h"
#include "generic/scrolbar.h"
#include "generic/sctrans.h"
#include "generic/vga.h"

namespace vellamore {

void redraw_season_screen(int number, int picture, int how, void (*draw_fields)()) {
    make_screen_current(number);
    current_screen_number = static_cast<std::uint8_t>(number);
    // Any how other than 1 or 2 draws the fields over what the work screen already holds.
    if (how == 1) {
        copy_rect(work_screen, background_screen, 0, 0, SCREEN_WIDTH, SCREEN_WIDTH, 0, 0,
                  SCREEN_WIDTH, SCREEN_HEIGHT);
    } else if (how == 2) {
        forget_palette_group();
        load_screen_palette(number);
        load_screen_image(picture);
    }
    if (draw_fields != nullptr) draw_fields();
    present_screen();
    if (how == 2) fade_in(0);
}

int season_menu_result(int code, int last_ignored_key, int help_topic,
                       void (*redraw_after_help)()) {
    // With KEY_F6 as the last ignored key, F1 to F6 stay on the screen while F7 is returned to the
    // caller.
    if (code >= KEY_F1 && code <= last_ignored_key) return RESULT_STAY;
    if (code != KEY_F10) return code;
    const int result = show_help(help_topic);
    // When help ends with another result, the screen is being left and is not drawn again.
    if (result == RESULT_STAY && redraw_after_help != nullptr) redraw_after_help();
    return result;
}

int season_menu_code(int event) {
    if (event == KEY_ESC) return run_menu_bar(0);
    if (event == EVENT_MOUSE_DOWN && menu_title_at_mouse() != 0 && mouse_button_down() != 0)
        return run_menu_bar(1);
    if (event == KEY_F5 || event == KEY_F10) return event;
    // 0 is the "not taken" mark, so a menu bar result of 0 is also treated by season_menu_event as
    // an event left to the screen.
    return 0;
}

bool season_menu_event(int event, int& result, int last_ignored_key, int help_topic,
                       void (*redraw_after_help)()) {
    const int code = season_menu_code(event);
    // result is not written here, so the caller must set it beforehand if it reads it after false.
    if (code == 0) return false;
    result = season_menu_result(code, last_ignored_key, help_topic, redraw_after_help);
    return true;
}

char* copy_text(char* out, std::size_t size, std::string_view text) {
    // size must be at least 1, since size - 1 would wrap at 0. With size 5 a text of seven
    // characters is cut to four, and out + 4 is returned.
    const std::size_t n = text.size() < size - 1 ? text.size() : size - 1;
    if (n > 0) std::memcpy(out, text.data(), n);
    out[n] = '\0';
    return out + n;
}

void restrict_options_menu_to_music() {
    for (int mask : {0xfffe, 0xffef, 0xfff1, 0xffdf, 0xff7f}) set_options_menu_mask(mask);
}

void restrict_options_menu_to_print_and_music() {
    // The same masks as for music alone except 0xffef, whose absence leaves "Print Options" open
    // to choice.
    for (int mask : {0xfffe, 0xfff1, 0xffdf, 0xff7f}) set_options_menu_mask(mask);
}

int printable_season_menu_result(int code, int screen_number, void (*redraw_after_print)(int),
                                 int last_ignored_key, void (*redraw_after_help)()) {
    if (code != KEY_F5) return season_menu_result(code, last_ignored_key, screen_number, redraw_after_help);
    // Preset so that a dialog that returns 0 without a menu choice keeps the screen.
    int menu_code = RESULT_STAY;
    if (print_current_screen_dialog(screen_number, &menu_code) == 0) return menu_code;
    redraw_after_print(1);
    return RESULT_STAY;
}

void ScrolledList::reset(std::uint32_t lines) {
    // Only the position and length change; the rows, first field and bar geometry stay as the
    // screen set them.
    count = lines;
    first = 0;
    percent = 0;
}

void ScrolledList::draw_bar() const {
    list_scroller_setup(bar_top, bar_bottom, bar_x, rows, count, first);
}

bool ScrolledList::take_mouse() {
    return list_scroll_mouse(first, percent, bar_x, bar_top, bar_bottom, count, rows) == KEY_ENTER;
}

void ScrolledList::scroll(std::uint16_t code) {
    // No row is highlighted as the list is drawn again.
    std::uint16_t highlighted = NO_FIELD;
    list_scroll_keys(first, percent, code, count, first_field, rows, bar_top, bar_bottom, bar_x,
                     highlighted, 1);
}

int ScrolledList::line_of(int field) const {
    if (field < first_field || field >= first_field + static_cast<int>(rows)) return -1;
    const std::uint32_t line = first + static_cast<std::uint32_t>(field - first_field);
    return line < count ? static_cast<int>(line) : -1;
}

} // namespace vellamore
