// The yes/no question box.
#include "generic/yesno.h"

#include <array>
#include <cctype>

#include "generic/cmpload.h"
#include "generic/font.h"
#include "generic/input.h"
#include "generic/screens2.h"
#include "generic/sctrans.h"
#include "generic/svgac.h"
#include "generic/vga.h"

namespace vellamore {

// Each call through these pointers is guarded by a null test, so the box also runs before any hook
// is set: it then shows its fields and answers, but opens no menu.
PopupMenuHooks popup_menu_hooks;
std::uint8_t yes_no_menu_allowed = 1;

namespace {

constexpr std::uint16_t LINE_FILL = 116;

// The pointers are borrowed, not copied: yes_no_text reads them when a line is drawn, so the
// caller's strings must stay alive until ask_yes_no returns.
const char* question_lines[3] = {"", "", ""};
int question_image = YES_NO_IMAGE;

// Six words a field, in field order, with the top before the left edge: the lines start at y 165,
// 178 and 191, 13 apart for boxes 12 high.
std::array<std::uint16_t, 3 * 6 + 2 * 6> yes_no_words = {
    LINE_FILL, 165, 160, 292, 12, LINE_FILL, //
    LINE_FILL, 178, 160, 292, 12, LINE_FILL, //
    LINE_FILL, 191, 160, 292, 12, LINE_FILL, //
    BUTTON_BEVEL_FLAT, 229, 219, 58, 21, 3,  //
    BUTTON_BEVEL_FLAT, 229, 335, 58, 21, 3,  //
};
std::array<std::uint8_t, 5> yes_no_drag_classes = {};
// Each number is the offset of the field's first word in yes_no_words, so YES, field 3, starts at
// 3 * 6 = 18. The order here must match the field constants.
constexpr FieldEntry yes_no_fields[] = {{FIELD_BOX, 0},     {FIELD_BOX, 6},     {FIELD_BOX, 12},
                                        {FIELD_BUTTON, 18}, {FIELD_BUTTON, 24}, {FIELD_END, 0}};
constexpr BackgroundEntry kept_picture[] = {{BACKGROUND_KEEP, 0}, {BACKGROUND_END, 0}};

bool is_menu_housekeeping(int result) {
    return (result >= 571 && result <= 576) || result == 580;
}

void yes_no_setup(const ScreenDescriptor*, int) {
    if (popup_menu_hooks.set_options_menu_mask != nullptr) {
        // The masks clear different bits: bit 0, bits 1 to 3, bit 4 and bit 5.
        for (int mask : {0xfffe, 0xfff1, 0xffef, 0xffdf}) popup_menu_hooks.set_options_menu_mask(mask);
    }
    if (popup_menu_hooks.set_help_menu_mask != nullptr) popup_menu_hooks.set_help_menu_mask(0xfffd);
    // The picture goes down first because the fields are drawn on top of it.
    draw_overlay_image(question_image, YES_NO_IMAGE_Y, YES_NO_IMAGE_X, work_screen);
    for (int field = 0; field <= YES_NO_NO_FIELD; ++field) draw_field(field);
    // No button is chosen yet: Enter answers only after YES or NO itself was hit, never with
    // a field the calling screen or an earlier box left chosen.
    selected_field = NO_FIELD;
    if (popup_menu_hooks.draw_menu_bar != nullptr) popup_menu_hooks.draw_menu_bar();
}

void yes_no_text(int field, int, TextStyle& style, char* text) {
    style = TextStyle{FONT_MAIN, 0, NO_SHADOW, ALIGN_CENTRE, ALIGN_CENTRE};
    text[0] = '\0';
    const char* from = nullptr;
    if (field < YES_NO_LINE_FIELDS) {
        from = question_lines[field];
    } else {
        style.ink = 5;
        style.shadow = 0;
        from = field == YES_NO_YES_FIELD ? "YES" : "NO";
    }
    int n = 0;
    // Stopping at FIELD_TEXT_BYTES - 1 cuts a long line and leaves room for the closing zero.
    for (; from != nullptr && from[n] != '\0' && n < FIELD_TEXT_BYTES - 1; ++n) text[n] = from[n];
    text[n] = '\0';
    upper_case_text(text);
}

int yes_no_run(int event) {
    int result = RESULT_STAY;
    // Enter without a chosen button falls through to popup_menu_event, which answers RESULT_STAY,
    // so the box stays open.
    if (event == KEY_ENTER &&
        (selected_field == YES_NO_YES_FIELD || selected_field == YES_NO_NO_FIELD)) {
        draw_field_highlighted(selected_field);
        present_screen();
        result = selected_field == YES_NO_YES_FIELD ? RESULT_ACCEPT : RESULT_CANCEL;
    } else if (yes_no_menu_allowed == 1) {
        result = popup_menu_event(event);
    }
    // The help mask narrowed in yes_no_setup is opened again only when the box ends; while it
    // stays up the mask is kept.
    if (result != RESULT_STAY && popup_menu_hooks.set_help_menu_mask != nullptr) {
        popup_menu_hooks.set_help_menu_mask(0xffff);
    }
    return result;
}

} // namespace

const ScreenDescriptor yes_no_screen =
    make_screen_descriptor(kept_picture, yes_no_fields, yes_no_words, yes_no_drag_classes,
                           yes_no_setup, yes_no_text, yes_no_run);

void upper_case_text(char* text) {
    for (; text != nullptr && *text != '\0'; ++text) {
        *text = static_cast<char>(std::toupper(static_cast<unsigned char>(*text)));
    }
}

int popup_menu_event(int event) {
    if (popup_menu_hooks.run_menu_bar == nullptr) return RESULT_STAY;
    int result = RESULT_STAY;
    if (event == KEY_ESC) {
        result = popup_menu_hooks.run_menu_bar(0);
    } else if (event == EVENT_MOUSE_DOWN && mouse_state.buttons != 0 &&
               popup_menu_hooks.menu_title_at_mouse != nullptr &&
               popup_menu_hooks.menu_title_at_mouse()) {
        result = popup_menu_hooks.run_menu_bar(1);
    }
    return is_menu_housekeeping(result) ? RESULT_STAY : result;
}

int ask_yes_no(const char* line1, const char* line2, const char* line3, int overlay_image) {
    // Lines and image are stored before run_screen, since the set-up and text callbacks take no
    // arguments for them.
    question_lines[0] = line1 != nullptr ? line1 : "";
    question_lines[1] = line2 != nullptr ? line2 : "";
    question_lines[2] = line3 != nullptr ? line3 : "";
    question_image = overlay_image;
    if (current_screen_number == NO_SCREEN_NUMBER) load_screen_image(0);
    if (screen_descriptor(SCREEN_YES_NO) == nullptr) register_screen(SCREEN_YES_NO, &yes_no_screen);
    return run_screen(SCREEN_YES_NO);
}

} // namespace vellamore
