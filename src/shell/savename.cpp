// The save-name popup.
#include "shell/savename.h"

#include <algorithm>
#include <array>
#include <cstring>
#include <string_view>

#include "generic/animate.h"
#include "generic/input.h"
#include "generic/menubar2.h"
#include "generic/menus.h"
#include "generic/screens2.h"
#include "generic/sctrans.h"
#include "generic/vga.h"
#include "generic/yesno.h"
#include "model/ststrngs.h"

namespace vellamore {

namespace {

// The mark beside the chosen option: sprite set 0, frame 41.
constexpr int OPTION_MARK_FRAME = 41;
constexpr int OPTION_MARK_X = 232;
// These are the tops of the two option boxes in save_name_words, and OPTION_MARK_X is their left
// edge; moving a box means moving its mark too.
constexpr std::array<int, 2> OPTION_MARK_Y = {214, 231};

constexpr int FIELD_COUNT = SAVE_CANCEL_FIELD + 1;
constexpr std::size_t FIELD_WORDS = 6;
std::array<std::uint16_t, 1 + FIELD_COUNT * FIELD_WORDS> save_name_words = {
    SAVE_NAME_PICTURE,
    85, 134, 232, 176, 21, 5,              // the name
    87, 214, 232, 20, 15, 87,              // option 0
    87, 231, 232, 20, 15, 87,              // option 1
    BUTTON_BEVEL, 254, 328, 91, 27, 3,     // DONE
    BUTTON_BEVEL, 254, 220, 91, 27, 3,     // CANCEL
};
// Each number is the index of the field's first word in save_name_words, 1 + 6 * field, and the
// entries stand in the order of the SAVE_..._FIELD constants.
constexpr FieldEntry save_name_fields[] = {{FIELD_BOX, 1},     {FIELD_BOX, 7},
                                           {FIELD_BOX, 13},    {FIELD_BUTTON, 19},
                                           {FIELD_BUTTON, 25}, {FIELD_END, 0}};
std::array<std::uint8_t, FIELD_COUNT> save_name_drag_classes = {};
constexpr BackgroundEntry save_name_background[] = {{BACKGROUND_IMAGE, 0}, {BACKGROUND_END, 0}};

// The name being entered and the option chosen.
std::array<char, SAVE_NAME_LENGTH + 1> name_buffer = {};
int chosen_option = 1;

// Clearing all 9 bytes first and copying at most 8 keeps the text terminated and leaves nothing of
// a longer earlier name.
void copy_into_buffer(std::string_view text) {
    name_buffer.fill('\0');
    const std::size_t length = std::min(text.size(), SAVE_NAME_LENGTH);
    std::memcpy(name_buffer.data(), text.data(), length);
}

void draw_option_mark() {
    draw_sprite_frame(SPRITE_SET_MISC, OPTION_MARK_FRAME,
                      OPTION_MARK_Y[static_cast<std::size_t>(chosen_option)], OPTION_MARK_X,
                      work_screen);
    screen_redrawn = 1;
}

// The boxes are redrawn first and the mark last, because the mark lies on a box and would be
// painted over by it.
void choose_option(int option) {
    chosen_option = option;
    draw_field(SAVE_OPTION_0_FIELD);
    draw_field(SAVE_OPTION_1_FIELD);
    draw_option_mark();
}

void save_name_setup(const ScreenDescriptor*, int) {
    selected_field = NO_FIELD;
    // Together the masks have zeros in bits 0 to 5 and bit 7. The scouting screen uses the same
    // list without 0xffdf, the mask for bit 5.
    for (int mask : {0xfffe, 0xfff1, 0xffef, 0xffdf, 0xff7f}) set_options_menu_mask(mask);
    for (int field = 0; field < FIELD_COUNT; ++field) draw_field(field);
    // Each run starts with option 1, whatever was chosen the time before. The name is not touched
    // here, as ask_save_name has already filled it in.
    chosen_option = 1;
    draw_option_mark();
    draw_menu_bar();
}

void save_name_text(int field, int, TextStyle& style, char* text) {
    style = TextStyle{FONT_MAIN, 0, NO_SHADOW, ALIGN_LEFT, ALIGN_LEFT};
    text[0] = '\0';
    if (field == SAVE_NAME_FIELD) {
        std::memcpy(text, name_buffer.data(), name_buffer.size());
    } else if (field == SAVE_DONE_FIELD || field == SAVE_CANCEL_FIELD) {
        style.ink = 82;
        style.shadow = 0;
        std::strcpy(text, field == SAVE_DONE_FIELD ? "DONE" : "CANCEL");
    }
    // Only the copy being drawn is changed here; name_buffer keeps its letters as they were
    // entered.
    upper_case_text(text);
}

int save_name_event(int event) {
    // This test has to come before the one for EVENT_NONE below, or a button held on a menu title
    // would be dropped when no event comes with it.
    if ((event == EVENT_NONE || event == EVENT_MOUSE_DOWN) && menu_title_at_mouse() != 0 &&
        mouse_button_down() != 0) {
        return run_menu_bar(1);
    }
    // Esc does nothing here; a poll without an event acts on nothing either.
    if (event == KEY_ESC || event == EVENT_NONE) return RESULT_STAY;
    // From here the selected field alone decides, whatever the event is: with an option selected,
    // any key that gets this far chooses it, and with DONE selected it accepts.
    switch (selected_field) {
    case SAVE_NAME_FIELD:
        edit_text_key(name_buffer.data(), event, SAVE_NAME_LENGTH);
        draw_field_highlighted(SAVE_NAME_FIELD);
        break;
    case SAVE_OPTION_0_FIELD: choose_option(0); break;
    case SAVE_OPTION_1_FIELD: choose_option(1); break;
    case SAVE_DONE_FIELD:
        draw_field_highlighted(SAVE_DONE_FIELD);
        // The highlighted button is presented before returning, since the present_screen call at
        // the end is not reached on this path.
        present_screen();
        return RESULT_ACCEPT;
    case SAVE_CANCEL_FIELD:
        draw_field_highlighted(SAVE_CANCEL_FIELD);
        present_screen();
        return RESULT_CANCEL;
    default: return RESULT_STAY;
    }
    present_screen();
    return RESULT_STAY;
}

const ScreenDescriptor save_name_screen =
    make_screen_descriptor(save_name_background, save_name_fields, save_name_words,
                           save_name_drag_classes, save_name_setup, save_name_text,
                           save_name_event);

} // namespace

void register_save_name_screen() { register_screen(SCREEN_SAVE_NAME, &save_name_screen); }

// The default is cut before the popup runs, so a name of 10 characters comes back as its first 8
// if it is accepted unchanged. RESULT_ACCEPT itself does not reach the caller: it is replaced by
// 258 or 259 according to chosen_option, while other results pass through before the name is
// written.
int ask_save_name(std::string& name) {
    const std::string fallback = name.substr(0, SAVE_NAME_LENGTH);
    copy_into_buffer(fallback);
    register_save_name_screen();
    const int result = run_screen(SCREEN_SAVE_NAME);
    if (result != RESULT_ACCEPT) return result;
    if (name_buffer[0] == '\0') copy_into_buffer(fallback);
    name = name_buffer.data();
    return chosen_option == 0 ? SAVE_NAME_OPTION_0 : SAVE_NAME_OPTION_1;
}

} // namespace vellamore
