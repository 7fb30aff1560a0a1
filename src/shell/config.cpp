// The configuration screen.
#include "shell/config.h"

#include <array>
#include <cstring>

#include "generic/animate.h"
#include "generic/help.h"
#include "generic/input.h"
#include "generic/menubar2.h"
#include "generic/menus.h"
#include "generic/msgbox.h"
#include "generic/screens2.h"
#include "generic/sctrans.h"
#include "generic/vga.h"
#include "model/stload.h"

namespace vellamore {

namespace {

// The mark of the current value of each choice: sprite set 1, frame 12.
constexpr int MARK_FRAME = 12;
// These places repeat the tops and lefts of the mark boxes in config_words and must be changed
// together with them. A first choice of 2 puts its mark at 104 + 14 * 2 = 132, the top of the
// third box.
constexpr int FIRST_MARK_X = 257;
constexpr int FIRST_MARK_TOP = 104;
constexpr int MARK_ROW_STEP = 14;
constexpr int SECOND_MARK_X = 453;
constexpr std::array<int, 3> THIRD_MARK_X = {194, 367, 539};
constexpr int THIRD_MARK_Y = 196;

constexpr std::uint16_t MARK_BOX_FILL = 20;
constexpr int FIELD_COUNT = CONFIG_DONE_FIELD + 1;

// Word 0 is the background picture; each field has six words.
constexpr std::size_t FIELD_WORDS = 6;
constexpr std::uint16_t R = RESTORE_COLOUR;
// A field's words are fill, top, left, width, height and a second colour. The order of the rows is
// the field numbering: three and two labels, then three, two and three mark boxes, three large
// boxes and DONE. apply_choice derives values from that order, so rows cannot be moved on their
// own.
std::array<std::uint16_t, 1 + FIELD_COUNT * FIELD_WORDS> config_words = {
    CONFIGURATION_PICTURE,
    R, 104, 70, 186, 13, R,   R, 118, 70, 186, 13, R,   R, 132, 70, 186, 13, R,
    R, 104, 307, 146, 13, R,  R, 118, 307, 146, 13, R,
    MARK_BOX_FILL, 104, 257, 28, 13, MARK_BOX_FILL,
    MARK_BOX_FILL, 118, 257, 28, 13, MARK_BOX_FILL,
    MARK_BOX_FILL, 132, 257, 28, 13, MARK_BOX_FILL,
    MARK_BOX_FILL, 104, 453, 28, 13, MARK_BOX_FILL,
    MARK_BOX_FILL, 118, 453, 28, 13, MARK_BOX_FILL,
    MARK_BOX_FILL, 196, 194, 28, 13, MARK_BOX_FILL,
    MARK_BOX_FILL, 196, 367, 28, 13, MARK_BOX_FILL,
    MARK_BOX_FILL, 196, 539, 28, 13, MARK_BOX_FILL,
    R, 215, 78, 135, 151, R,  R, 215, 251, 135, 151, R,  R, 215, 424, 135, 151, R,
    BUTTON_BAR, 451, 250, 140, 29, 0,
};
constexpr std::array<FieldEntry, FIELD_COUNT + 1> make_config_fields() {
    std::array<FieldEntry, FIELD_COUNT + 1> fields{};
    for (int field = 0; field < FIELD_COUNT; ++field) {
        // The offset skips the picture word: field 5, the first mark box, starts at word 1 + 5 * 6
        // = 31.
        fields[static_cast<std::size_t>(field)] = {
            field == CONFIG_DONE_FIELD ? FIELD_BUTTON : FIELD_BOX,
            static_cast<std::uint16_t>(1 + field * FIELD_WORDS)};
    }
    fields[FIELD_COUNT] = {FIELD_END, 0};
    return fields;
}
constexpr std::array<FieldEntry, FIELD_COUNT + 1> config_fields = make_config_fields();
std::array<std::uint8_t, FIELD_COUNT> config_drag_classes = {};
constexpr BackgroundEntry config_background[] = {{BACKGROUND_IMAGE, 0}, {BACKGROUND_END, 0}};

void restrict_options_menu() {
    // Between them the masks have bits 0 to 5 and bit 7 at zero, so of the low eight only bit 6 is
    // left.
    for (int mask : {0xfffe, 0xfff1, 0xffef, 0xffdf, 0xff7f}) set_options_menu_mask(mask);
}

void draw_mark(int x, int y) { draw_sprite_frame(SPRITE_SET_MISC2, MARK_FRAME, y, x, work_screen); }

void draw_marks() {
    if (system_record == nullptr) return;
    const SystemRecord& record = *system_record;
    // A stored value above 2 has no box and gets no mark. For the third choice the same test also
    // keeps the index inside THIRD_MARK_X.
    if (record.config_choice_104 <= 2) {
        draw_mark(FIRST_MARK_X, FIRST_MARK_TOP + MARK_ROW_STEP * record.config_choice_104);
    }
    // Only 1 selects the upper row. Any other stored value marks the lower one, at 118.
    draw_mark(SECOND_MARK_X, record.config_choice_100 == 1 ? FIRST_MARK_TOP
                                                           : FIRST_MARK_TOP + MARK_ROW_STEP);
    if (record.config_choice_106 <= 2) {
        draw_mark(THIRD_MARK_X[record.config_choice_106], THIRD_MARK_Y);
    }
    screen_redrawn = 1;
}

// The choice fields; DONE stays as it is.
void draw_choice_fields() {
    // Filling the boxes again wipes the old marks, so draw_marks has to follow.
    for (int field = 0; field < CONFIG_DONE_FIELD; ++field) draw_field(field);
}

void configuration_setup(const ScreenDescriptor*, int) {
    restrict_options_menu();
    draw_status_bar();
    // The fields come before the marks, whose boxes would otherwise be painted over them.
    for (int field = 0; field < FIELD_COUNT; ++field) draw_field(field);
    draw_marks();
    selected_field = NO_FIELD;
    draw_menu_bar();
}

void configuration_text(int field, int, TextStyle& style, char* text) {
    style = TextStyle{FONT_MAIN, 0, NO_SHADOW, ALIGN_CENTRE, ALIGN_CENTRE};
    text[0] = '\0';
    if (field == CONFIG_DONE_FIELD) std::strcpy(text, "DONE");
}

void redraw_from_background() { reenter_screen(SCREEN_CONFIGURATION, 2); }

// Sets the byte a click on a choice field stands for; true for the two memory choices.
bool apply_choice(SystemRecord& record, int field) {
    // The first label fields start at 0, so the field number is itself the value.
    if (field < CONFIG_SECOND_LABEL_FIELDS) {
        record.config_choice_104 = static_cast<std::uint8_t>(field);
        return true;
    }
    if (field >= CONFIG_FIRST_MARK_FIELDS && field < CONFIG_SECOND_MARK_FIELDS) {
        record.config_choice_104 = static_cast<std::uint8_t>(field - CONFIG_FIRST_MARK_FIELDS);
        return true;
    }
    // The label and the mark box of the second choice's first value come first: 1, then 0.
    if (field == CONFIG_SECOND_LABEL_FIELDS || field == CONFIG_SECOND_MARK_FIELDS) {
        record.config_choice_100 = 1;
        return true;
    }
    if (field == CONFIG_SECOND_LABEL_FIELDS + 1 || field == CONFIG_SECOND_MARK_FIELDS + 1) {
        record.config_choice_100 = 0;
        return true;
    }
    if (field >= CONFIG_THIRD_MARK_FIELDS && field < CONFIG_THIRD_PICTURE_FIELDS) {
        // The value is the distance from the first field of the group, so a mark box and the large
        // box in the same position set the same value. This choice has no bearing on memory, hence
        // the false below.
        record.config_choice_106 = static_cast<std::uint8_t>(field - CONFIG_THIRD_MARK_FIELDS);
    } else if (field >= CONFIG_THIRD_PICTURE_FIELDS && field < CONFIG_DONE_FIELD) {
        record.config_choice_106 = static_cast<std::uint8_t>(field - CONFIG_THIRD_PICTURE_FIELDS);
    }
    return false;
}

// Stores the choice first and checks it afterwards, as the memory tests read the record. A field
// beyond DONE changes nothing and only has the marks drawn again.
int configuration_click(std::uint16_t field) {
    if (field == CONFIG_DONE_FIELD) {
        draw_field_highlighted(CONFIG_DONE_FIELD);
        present_screen();
        return RESULT_ACCEPT;
    }
    if (field < CONFIG_DONE_FIELD && system_record != nullptr) {
        SystemRecord& record = *system_record;
        if (apply_choice(record, field)) {
            if (const char* line = configuration_memory_refusal(record)) {
                show_message("YOUR SYSTEM DOES NOT HAVE", "ENOUGH MEMORY. YOU NEED AT", line, 1);
                // A refused choice is not put back to its former value: the first and second
                // choices both take their defaults, while the third stays. The screen is then
                // entered again, so the drawing below is skipped.
                set_configuration_defaults(record);
                redraw_from_background();
                return RESULT_STAY;
            }
            // This is only a warning, and the choice stands.
            if (configuration_strains_memory(record)) {
                show_message("THIS CONFIGURATION WILL STRAIN", "YOUR SYSTEM. ACTION MAY BE SLOW.",
                             "", 1);
            }
        }
        draw_choice_fields();
    }
    draw_marks();
    return RESULT_STAY;
}

int menu_command(int code) {
    if (code >= KEY_F1 && code <= KEY_F6) return RESULT_STAY;
    if (code != KEY_F10) return code;
    const int result = show_help(SCREEN_CONFIGURATION);
    if (result == RESULT_STAY) redraw_from_background();
    return result;
}

int configuration_event(int event) {
    switch (event) {
    case KEY_ENTER: return configuration_click(selected_field);
    case KEY_ESC: return menu_command(run_menu_bar(0));
    case KEY_F10: return menu_command(KEY_F10);
    case EVENT_MOUSE_DOWN:
        // A press elsewhere does nothing yet. The choice is made when KEY_ENTER arrives with the
        // field in selected_field.
        if (menu_title_at_mouse() != 0 && mouse_button_down() != 0) {
            return menu_command(run_menu_bar(1));
        }
        return RESULT_STAY;
    default: return RESULT_STAY;
    }
}

const ScreenDescriptor configuration_screen =
    make_screen_descriptor(config_background, config_fields.data(), config_words,
                           config_drag_classes, configuration_setup, configuration_text,
                           configuration_event);

} // namespace

// Picks the first and second choices from memory_amount_111 alone: below 4000000 they are 1 and 1,
// below 5000000 1 and 0, below 7000000 2 and 1, and from there on 2 and 0. An amount of 6000000
// therefore gives 2 and 1. config_default_101 is 0 only from 12000000 up. The third choice is not
// touched.
void set_configuration_defaults(SystemRecord& record) {
    const std::int32_t memory = record.memory_amount_111;
    std::uint8_t first = 2;
    std::uint8_t second = 0;
    std::uint8_t second_default = 1;
    if (memory < 4000000) {
        first = 1;
        second = 1;
    } else if (memory < 5000000) {
        first = 1;
    } else if (memory < 7000000) {
        second = 1;
    } else if (memory >= 12000000) {
        second_default = 0;
    }
    record.config_choice_104 = first;
    record.config_choice_100 = second;
    record.config_default_101 = second_default;
    record.config_default_105 = 1;
}

// Returns the last line of the refusal message, which continues "YOU NEED AT", or null when the
// choice is allowed. Only the most demanding first choice can be refused, and the total it needs
// depends on the second choice.
const char* configuration_memory_refusal(const SystemRecord& record) {
    if (record.config_choice_104 != CONFIG_MOST_DEMANDING) return nullptr;
    // Summed wide: two stored amounts near the top of their range must not overflow.
    const std::int64_t total = static_cast<std::int64_t>(record.memory_amount_111) +
                               static_cast<std::int64_t>(record.memory_amount_115);
    if (record.config_choice_100 == 1) {
        return total < CONFIG_TOTAL_NEEDED_FAST ? "LEAST 6000K OF FREE RAM." : nullptr;
    }
    return total < CONFIG_TOTAL_NEEDED_SLOW ? "LEAST 7000K OF FREE RAM." : nullptr;
}

bool configuration_strains_memory(const SystemRecord& record) {
    if (record.config_choice_104 != CONFIG_MOST_DEMANDING) return false;
    // A refused configuration is not reported as a strain too, so at most one of the two messages
    // applies.
    if (configuration_memory_refusal(record) != nullptr) return false;
    const std::int64_t memory = record.memory_amount_111;
    // Only the first amount counts here, whereas the refusal adds both. A system can thus pass on
    // its total and still be warned.
    return memory < (record.config_choice_100 == 1 ? CONFIG_STRAIN_BELOW_FAST
                                                   : CONFIG_STRAIN_BELOW_SLOW);
}

void register_configuration_screen() {
    register_screen(SCREEN_CONFIGURATION, &configuration_screen);
}

} // namespace vellamore
