// The title screen, the credits and the title splash.
#include "shell/title.h"

#include <array>

#include "generic/animate.h"
#include "generic/cmpload.h"
#include "generic/cursor.h"
#include "generic/help.h"
#include "generic/input.h"
#include "generic/menubar2.h"
#include "generic/menus.h"
#include "generic/msgbox.h"
#include "generic/screens2.h"
#include "generic/sctrans.h"
#include "generic/svgac.h"
#include "generic/system.h"
#include "model/universe.h"
#include "platform/display.h"

namespace vellamore {

namespace {

// What the buttons stand for in the Main menu.
constexpr int EXHIBITION_GAME_CODE = menu_code(MENU_MAIN, 0);
constexpr int FANTASY_DRAFT_CODE = menu_code(MENU_MAIN, 2);
constexpr int GM_MODE_CODE = menu_code(MENU_MAIN, 3);
constexpr int EXIT_TO_SYSTEM_CODE = menu_code(MENU_MAIN, 6);

// The overlay frame drawn over every button.
constexpr int BUTTON_OVERLAY_FRAME = 25;

struct ButtonPicture {
    int frame, x, y;
};
constexpr std::array<ButtonPicture, TITLE_BUTTON_COUNT> pressed_pictures = {{
    {20, 116, 121}, {19, 317, 118}, {22, 119, 175}, {23, 331, 175}, {25, 227, 221}}};
constexpr std::array<ButtonPicture, TITLE_BUTTON_COUNT> button_overlays = {{
    {BUTTON_OVERLAY_FRAME, 123, 125},
    {BUTTON_OVERLAY_FRAME, 321, 125},
    {BUTTON_OVERLAY_FRAME, 123, 179},
    {BUTTON_OVERLAY_FRAME, 321, 179},
    {BUTTON_OVERLAY_FRAME, 227, 221}}};

// Word 0 is the picture; each button is a box the background shows through.
constexpr std::size_t BOX_WORDS = 6;
std::array<std::uint16_t, 1 + TITLE_BUTTON_COUNT * BOX_WORDS> title_words = {
    TITLE_PICTURE,
    RESTORE_COLOUR, 121, 134, 175, 30, RESTORE_COLOUR, //
    RESTORE_COLOUR, 121, 331, 175, 30, RESTORE_COLOUR, //
    RESTORE_COLOUR, 175, 134, 175, 30, RESTORE_COLOUR, //
    RESTORE_COLOUR, 175, 331, 175, 30, RESTORE_COLOUR, //
    RESTORE_COLOUR, 221, 238, 162, 23, RESTORE_COLOUR, //
};
constexpr FieldEntry title_fields[] = {{FIELD_BOX, 1},  {FIELD_BOX, 7},  {FIELD_BOX, 13},
                                       {FIELD_BOX, 19}, {FIELD_BOX, 25}, {FIELD_END, 0}};
std::array<std::uint8_t, TITLE_BUTTON_COUNT> title_drag_classes = {};
constexpr BackgroundEntry title_background[] = {{BACKGROUND_IMAGE, 0}, {BACKGROUND_END, 0}};

// Only "Music On/Off...F7" of the Opt menu can be chosen here.
void restrict_options_menu() {
    for (int mask : {0xfffe, 0xfff1, 0xffef, 0xffdf, 0xff7f}) set_options_menu_mask(mask);
}

void draw_buttons_and_bar() {
    for (int field = 0; field < TITLE_BUTTON_COUNT; ++field) draw_field(field);
    draw_menu_bar();
    draw_title_buttons();
}

bool in_general_manager_mode() {
    return current_universe != nullptr && current_universe->gm_mode != 0;
}

// A code from the menu bar: the Opt keys F1-F6 do nothing here, F10 shows help.
int menu_result(int code) {
    if (code >= KEY_F1 && code <= KEY_F6) return RESULT_STAY;
    if (code != KEY_F10) return code;
    const int result = show_help(SCREEN_TITLE);
    if (result == RESULT_STAY) redraw_title_screen(TITLE_REDRAW_RELOAD_PALETTE);
    return result;
}

int run_manager_tips() {
    const int result = run_screen(SCREEN_MANAGER_TIPS);
    // Left with their own button, or refused because the tips are not there: back to the title.
    if (result != RESULT_ACCEPT && result != RESULT_NO_SCREEN) return result;
    redraw_title_screen(TITLE_REDRAW_RELOAD_PICTURE);
    set_cursor_image(CURSOR_ARROW, 1);
    return RESULT_STAY;
}

int press_button(int button) {
    draw_title_button_pressed(button);
    draw_title_buttons();
    present_screen();
    switch (button) {
    case TITLE_EXHIBITION_BUTTON: return EXHIBITION_GAME_CODE;
    case TITLE_EXIT_BUTTON: return EXIT_TO_SYSTEM_CODE;
    case TITLE_DRAFT_BUTTON:
        if (in_general_manager_mode()) {
            show_message("YOU CAN NOT DRAFT TEAMS", "WHILE IN THE DU RADAREVUD.", "", 1);
            return RESULT_STAY;
        }
        return FANTASY_DRAFT_CODE;
    case TITLE_GM_BUTTON: return GM_MODE_CODE;
    default: return run_manager_tips();
    }
}

// Shows the work screen as it is, without the cursor and without the dirty rectangles.
void show_whole_work_screen() {
    copy_buffer_to_video(work_screen, SCREEN_BYTES);
    host::present();
}

// Waits for a key for at most the given seconds; the key, 0 when the time ran out.
int key_within_seconds(std::uint32_t seconds) {
    start_seconds_timer();
    for (;;) {
        const int key = poll_keys();
        if (key != 0) return key;
        if (seconds_elapsed(seconds) != 0) return 0;
        idle_wait_step();
    }
}

} // namespace

const ScreenDescriptor title_screen =
    make_screen_descriptor(title_background, title_fields, title_words, title_drag_classes,
                           title_screen_setup, title_screen_text, title_screen_event);

void register_title_screen() { register_screen(SCREEN_TITLE, &title_screen); }

void title_screen_setup(const ScreenDescriptor*, int) {
    selected_field = NO_FIELD;
    restrict_options_menu();
    draw_buttons_and_bar();
}

void title_screen_text(int, int, TextStyle& style, char* text) {
    style = TextStyle{FONT_MAIN, 0, NO_SHADOW, ALIGN_CENTRE, ALIGN_CENTRE};
    text[0] = '\0';
}

int title_screen_event(int event) {
    switch (event) {
    case KEY_ESC: return menu_result(run_menu_bar(0));
    case EVENT_MOUSE_DOWN:
        return menu_title_at_mouse() != 0 ? menu_result(run_menu_bar(1)) : RESULT_STAY;
    case KEY_F10: return menu_result(KEY_F10);
    case KEY_ENTER:
        if (selected_field < TITLE_BUTTON_COUNT) return press_button(selected_field);
        return RESULT_STAY;
    default: return RESULT_STAY;
    }
}

void redraw_title_screen(int mode) {
    make_screen_current(SCREEN_TITLE);
    current_screen_number = SCREEN_TITLE;
    restrict_options_menu();
    if (mode == TITLE_REDRAW_FROM_BACKGROUND) {
        copy_rect(work_screen, background_screen, 0, 0, SCREEN_WIDTH, SCREEN_WIDTH, 0, 0,
                  SCREEN_WIDTH, SCREEN_HEIGHT);
    } else if (mode == TITLE_REDRAW_RELOAD_PICTURE) {
        load_screen_image(TITLE_PICTURE);
    } else if (mode == TITLE_REDRAW_RELOAD_PALETTE) {
        // Help showed its page in another palette: load the title's again, whatever is cached.
        forget_palette_group();
        load_screen_palette(SCREEN_TITLE);
        load_screen_image(TITLE_PICTURE);
    }
    draw_buttons_and_bar();
    present_screen();
    if (mode == TITLE_REDRAW_RELOAD_PALETTE) fade_in(0);
}

void draw_title_button_pressed(int button) {
    if (button < 0 || button >= TITLE_BUTTON_COUNT) return;
    const ButtonPicture& picture = pressed_pictures[static_cast<std::size_t>(button)];
    draw_sprite_frame(SPRITE_SET_MISC2, picture.frame, picture.y, picture.x, work_screen);
    screen_redrawn = 1;
}

void draw_title_buttons() {
    for (const ButtonPicture& overlay : button_overlays) {
        draw_sprite_frame(SPRITE_SET_MISC2, overlay.frame, overlay.y, overlay.x, work_screen);
    }
    screen_redrawn = 1;
}

int show_credits() {
    fade_out(0);
    show_cursor(0);
    for (int picture = 0; picture < CREDITS_PICTURES; ++picture) {
        load_screen_image(CREDITS_FIRST_PICTURE + picture);
        show_whole_work_screen();
        if (picture == 0) {
            load_palette("credits.pal");
            fade_in(0);
        }
        if (key_within_seconds(CREDITS_PICTURE_SECONDS) == KEY_ESC) break;
    }
    forget_palette_group(); // the next screen loads its own palette again
    show_cursor(1);
    return RESULT_STAY;
}

void show_title_splash() {
    fade_out(0);
    load_palette("title.pal");
    load_screen_image(TITLE_SPLASH_PICTURE);
    show_whole_work_screen();
    fade_in(0);
    wait_ms_or_key(TITLE_SPLASH_MS);
    fade_out(0);
    load_palette("mainmenu.pal");
}

} // namespace vellamore
