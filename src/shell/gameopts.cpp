// The pre-game options screen.
#include "shell/gameopts.h"

#include <algorithm>
#include <cstdio>
#include <cstring>

#include "generic/animate.h"
#include "generic/help.h"
#include "generic/input.h"
#include "generic/menubar2.h"
#include "generic/menus.h"
#include "generic/screens2.h"
#include "generic/sctrans.h"
#include "generic/vga.h"
#include "generic/yesno.h"
#include "model/stload.h"
#include "model/fixed_text.h"
#include "model/ststrngs.h"
#include "shell/launch.h"
#include "shell/setupkit.h"

namespace vellamore {

// Each pair names the system record byte first and the game record byte second, so {9, 20905}
// keeps game byte 20905 in system byte 9. No offset occurs twice on either side, so the order of
// the pairs does not affect the result.
const std::array<OptionSave, 24> saved_option_map = {{
    {26, 21153}, {25, 21152}, {28, 21155}, {27, 21154}, {30, 21157}, {29, 21156},
    {9, 20905},  {102, 20840}, {11, 21136}, {24, 21135}, {13, 21138}, {14, 21139},
    {16, 21141}, {18, 21145}, {17, 21142}, {20, 21143}, {19, 21144}, {103, 21151},
    {21, 21146}, {22, 21147}, {23, 21148}, {15, 21140}, {31, 21149}, {126, 20856},
}};

namespace {

// Byte positions counted from the start of GameRecord, for switches that are reached by offset and
// not by member. A change to the record's layout would silently point them at other bytes.
constexpr std::size_t OFFSET_20856 = 20856;
constexpr std::size_t OFFSET_21135 = 21135;
constexpr std::size_t OFFSET_21139 = 21139;
constexpr std::size_t OFFSET_21149 = 21149;
constexpr int COUNTERS = 3;
// Highest stored counter value; the screen shows it as 10, because options_text adds one.
constexpr std::uint8_t COUNTER_MAX = 9;

constexpr std::uint8_t MODE_PLAIN = 0;   // the only mode with the side's switches
constexpr std::uint8_t MODE_SECOND = 1;  // the only mode with controller 3
constexpr std::uint8_t MODE_THIRD = 2;
constexpr std::uint8_t CONTROLLER_NONE = 0;
constexpr std::uint8_t CONTROLLER_JOYSTICK_1 = 1;
constexpr std::uint8_t CONTROLLER_JOYSTICK_2 = 2;
constexpr std::uint8_t CONTROLLER_THIRD = 3;
constexpr std::uint8_t SIDE_SWITCH_BITS = 0x07;
// One bit for each of a side's three switch boxes, from top to bottom; together they make up
// SIDE_SWITCH_BITS.
constexpr std::uint8_t SIDE_SWITCHES[3] = {1, 2, 4};

// The byte of each single switch field 22..34, then 81 and 89.
constexpr std::size_t SWITCH_OFFSETS[13] = {20905, 20840, 21136, 21137, 21135, 21138, 21139,
                                            21141, 21145, 21142, 21143, 21144, 21140};
// The value each of the four-way choice's boxes stands for, in their order.
constexpr std::uint8_t CHOICE_VALUES[4] = {0, 1, 3, 2};
constexpr int COUNTER_Y[COUNTERS] = {344, 358, 372};
constexpr int MINUS_X = 505;
constexpr int PLUS_X = 534;
constexpr int MINUS_FRAME = 15, PLUS_FRAME = 16, MINUS_PRESSED = 17, PLUS_PRESSED = 18;
constexpr int MARK_FRAME = 14;
// A counter's three fields are not evenly spaced in the numbering (39, 77, 78, then 83 to 85, then
// 86 to 88), so these tables, indexed by counter, take the place of arithmetic.
constexpr int MINUS_FIELDS[COUNTERS] = {OPTIONS_FIRST_MINUS, OPTIONS_SECOND_MINUS, OPTIONS_THIRD_MINUS};
constexpr int PLUS_FIELDS[COUNTERS] = {OPTIONS_FIRST_PLUS, OPTIONS_SECOND_PLUS, OPTIONS_THIRD_PLUS};
constexpr int VALUE_FIELDS[COUNTERS] = {OPTIONS_FIRST_VALUE, OPTIONS_SECOND_VALUE, OPTIONS_THIRD_VALUE};
constexpr int HELP_TOPIC = SCREEN_GAME_OPTIONS;

// Does no bounds check. Callers pass one of the fixed offsets above or, as toggle_option does,
// compare the offset with GAME_RECORD_SIZE first.
std::uint8_t* game_byte(GameRecord& game, std::size_t offset) {
    return reinterpret_cast<std::uint8_t*>(&game) + offset;
}

// Meaningful for sides 0 and 1 only; 2 would wrap to 255, so the rules check the side before they
// index with the result.
std::uint8_t other(int side) { return static_cast<std::uint8_t>(1 - side); }

// ---- Layout ----
//
// The home side's choices stand on the left, the visitors' on the right; the game's own
// switches below them in two columns, the four-way choice under the left column and the three
// counters under the right one.
constexpr int SIDE_LEFT[2] = {340, 40}; // by side: visitors, home
constexpr int LABEL_WIDTH = 200;
constexpr int ROW_HEIGHT = 13;
constexpr int ROW_STEP = 14;
constexpr int BOX_GAP = 5;
constexpr int BOX_WIDTH = 20;
constexpr int MODE_TOP = 64, CONTROLLER_TOP = 112, SIDE_SWITCH_TOP = 174;
constexpr int SWITCH_TOP = 222;
// The first nine of the thirteen switches fill the left column and the other four start the right
// one. Switches 21149 and 20856 follow them there as rows 4 and 5.
constexpr int LEFT_SWITCHES = 9;
constexpr int CHOICE_TOP = 356;
constexpr int VALUE_X = 563, VALUE_WIDTH = 30;
constexpr int BUTTON_TOP = 451, BUTTON_HEIGHT = 29, BUTTON_WIDTH = 120;

constexpr OptionsFieldPlace label_at(int left, int top) { return {left, top, LABEL_WIDTH, ROW_HEIGHT}; }

// Label place of fields 2..38, 81, 89.
constexpr OptionsFieldPlace option_label(int field) {
    // Both sides use the same run of ten labels: three modes, four controllers, three switches.
    // Field 16 belongs to the visitors, whose run starts at 12, so k is 4: the second controller
    // row, at left 340 and top 112 + 14 = 126.
    if (field >= OPTIONS_HOME_MODE_LABELS && field < OPTIONS_SWITCH_LABELS) {
        const bool home = field < OPTIONS_VISITORS_MODE_LABELS;
        const int left = SIDE_LEFT[home ? 1 : 0];
        const int k = field - (home ? OPTIONS_HOME_MODE_LABELS : OPTIONS_VISITORS_MODE_LABELS);
        if (k < 3) return label_at(left, MODE_TOP + ROW_STEP * k);
        if (k < 7) return label_at(left, CONTROLLER_TOP + ROW_STEP * (k - 3));
        return label_at(left, SIDE_SWITCH_TOP + ROW_STEP * (k - 7));
    }
    if (field >= OPTIONS_SWITCH_LABELS && field < OPTIONS_CHOICE_LABELS) {
        const int k = field - OPTIONS_SWITCH_LABELS;
        // Field 22 is row 0 on the left at top 222; field 31 has k = 9 and so starts the right
        // column, also at top 222.
        if (k < LEFT_SWITCHES) return label_at(SIDE_LEFT[1], SWITCH_TOP + ROW_STEP * k);
        return label_at(SIDE_LEFT[0], SWITCH_TOP + ROW_STEP * (k - LEFT_SWITCHES));
    }
    if (field >= OPTIONS_CHOICE_LABELS && field < OPTIONS_FIRST_MINUS)
        return label_at(SIDE_LEFT[1], CHOICE_TOP + ROW_STEP * (field - OPTIONS_CHOICE_LABELS));
    // Rows 4 and 5 of the right column, tops 278 and 292, directly under the four switches that
    // end the numbered run.
    if (field == OPTIONS_SWITCH_21149_LABEL) return label_at(SIDE_LEFT[0], SWITCH_TOP + ROW_STEP * 4);
    return label_at(SIDE_LEFT[0], SWITCH_TOP + ROW_STEP * 5); // 20856
}

// A label at left 40 gets its box at 40 + 200 + 5 = 245, one at left 340 gets it at 545, both on
// the label's own row.
constexpr OptionsFieldPlace box_beside(OptionsFieldPlace label) {
    return {label.left + label.width + BOX_GAP, label.top, BOX_WIDTH, ROW_HEIGHT};
}

// Single source of every field's place: the drawing words, the marks and options_field_place all
// take it from here. A box's place is derived from its label, so field 60 goes back to label 22
// and lands at left 245, top 222. A number that matches no test falls through to the last return
// and gets the SELECT STADIUM place.
constexpr OptionsFieldPlace place_of(int field) {
    if (field == OPTIONS_HOME_NAME) return {SIDE_LEFT[1], 40, 280, 16};
    if (field == OPTIONS_VISITORS_NAME) return {SIDE_LEFT[0], 40, 280, 16};
    if (field >= OPTIONS_HOME_MODE_LABELS && field < OPTIONS_FIRST_MINUS) return option_label(field);
    if (field > OPTIONS_FIRST_MINUS && field < OPTIONS_FIRST_PLUS)
        return box_beside(option_label(field - OPTIONS_CHECK_BOX_OFFSET));
    if (field == OPTIONS_SWITCH_21149_LABEL || field == OPTIONS_SWITCH_20856_LABEL)
        return option_label(field);
    if (field == OPTIONS_SWITCH_21149_BOX || field == OPTIONS_SWITCH_20856_BOX)
        return box_beside(option_label(field - 1));
    for (int c = 0; c < COUNTERS; ++c) {
        if (field == MINUS_FIELDS[c]) return {MINUS_X, COUNTER_Y[c], 26, ROW_HEIGHT};
        if (field == PLUS_FIELDS[c]) return {PLUS_X, COUNTER_Y[c], 26, ROW_HEIGHT};
        if (field == VALUE_FIELDS[c]) return {VALUE_X, COUNTER_Y[c], VALUE_WIDTH, ROW_HEIGHT};
    }
    if (field == OPTIONS_DONE) return {450, BUTTON_TOP, BUTTON_WIDTH, BUTTON_HEIGHT};
    return {70, BUTTON_TOP, BUTTON_WIDTH, BUTTON_HEIGHT}; // SELECT STADIUM
}

// Both comparisons are strict because the first counter's minus (39) and plus (77) stand directly
// before and after the run of boxes 40 to 76.
constexpr bool is_check_box(int field) {
    return (field > OPTIONS_FIRST_MINUS && field < OPTIONS_FIRST_PLUS) ||
           field == OPTIONS_SWITCH_21149_BOX || field == OPTIONS_SWITCH_20856_BOX;
}
constexpr bool is_button(int field) { return field == OPTIONS_DONE || field == OPTIONS_SELECT_STADIUM; }

constexpr std::uint16_t CHECK_BOX_FILL = 0x14;
constexpr std::size_t FIELD_WORDS = 6;
constexpr std::uint16_t R = RESTORE_COLOUR;

// Lays out one picture word followed by six words for each field, so field f starts at 1 + 6 * f;
// DONE, field 79, starts at word 475.
constexpr std::array<std::uint16_t, 1 + OPTIONS_FIELD_COUNT * FIELD_WORDS> make_words() {
    std::array<std::uint16_t, 1 + OPTIONS_FIELD_COUNT * FIELD_WORDS> words{};
    words[0] = GAME_OPTIONS_PICTURE;
    for (int field = 0; field < OPTIONS_FIELD_COUNT; ++field) {
        const OptionsFieldPlace p = place_of(field);
        const std::uint16_t fill = is_button(field) ? BUTTON_BAR : is_check_box(field) ? CHECK_BOX_FILL : R;
        // Labels and boxes get the same fill highlighted as not, so highlighting changes the fill
        // of the two buttons alone.
        const std::uint16_t second = is_button(field) ? 0 : fill;
        const std::size_t at = 1 + static_cast<std::size_t>(field) * FIELD_WORDS;
        words[at + WORD_FILL] = fill;
        words[at + WORD_TOP] = static_cast<std::uint16_t>(p.top);
        words[at + WORD_LEFT] = static_cast<std::uint16_t>(p.left);
        words[at + WORD_WIDTH] = static_cast<std::uint16_t>(p.width);
        words[at + WORD_HEIGHT] = static_cast<std::uint16_t>(p.height);
        words[at + WORD_HIGHLIGHT_FILL] = second;
    }
    return words;
}
// The second member of an entry is the index of the field's first word in options_words. It must
// follow the same 1 + field * FIELD_WORDS rule as make_words, or a field would be drawn from
// another one's numbers. The extra last entry ends the list.
constexpr std::array<FieldEntry, OPTIONS_FIELD_COUNT + 1> make_fields() {
    std::array<FieldEntry, OPTIONS_FIELD_COUNT + 1> fields{};
    for (int field = 0; field < OPTIONS_FIELD_COUNT; ++field)
        fields[static_cast<std::size_t>(field)] = {is_button(field) ? FIELD_BUTTON : FIELD_BOX,
                                                   static_cast<std::uint16_t>(1 + field * FIELD_WORDS)};
    fields[OPTIONS_FIELD_COUNT] = {FIELD_END, 0};
    return fields;
}
std::array<std::uint16_t, 1 + OPTIONS_FIELD_COUNT * FIELD_WORDS> options_words = make_words();
constexpr std::array<FieldEntry, OPTIONS_FIELD_COUNT + 1> options_fields = make_fields();
std::array<std::uint8_t, OPTIONS_FIELD_COUNT> options_drag_classes = {};
constexpr BackgroundEntry options_background[] = {{BACKGROUND_IMAGE, 0}, {BACKGROUND_END, 0}};

// ---- Marks ----

void draw_mark_on(int field) {
    const OptionsFieldPlace p = place_of(field);
    draw_sprite_frame(SPRITE_SET_MISC2, MARK_FRAME, p.top, p.left, work_screen);
    screen_redrawn = 1;
}

bool any_mode(const GameRecord& game, std::uint8_t mode) {
    return game.control_mode[0] == mode || game.control_mode[1] == mode;
}

// Boxes are found by adding the stored value to the start of its group. For the home side, mode 1
// marks box 40 + 1 = 41 and controller 2 marks box 40 + 3 + 2 = 45. A value beyond its group draws
// nothing, since it would otherwise mark a box of the next group.
void draw_side_marks(const GameRecord& game, int side) {
    const int first = side == 1 ? OPTIONS_HOME_MODE_LABELS : OPTIONS_VISITORS_MODE_LABELS;
    const int box = first + OPTIONS_CHECK_BOX_OFFSET;
    if (game.control_mode[side] <= MODE_THIRD) draw_mark_on(box + game.control_mode[side]);
    if (game.controller[side] <= CONTROLLER_THIRD) draw_mark_on(box + 3 + game.controller[side]);
    // The side's switches count in mode 0 only, so in another mode their bits are not shown even
    // if set.
    if (game.control_mode[side] != MODE_PLAIN) return;
    for (int k = 0; k < 3; ++k)
        if ((game.side_switches[side] & SIDE_SWITCHES[k]) != 0) draw_mark_on(box + 7 + k);
}

// A byte of 1 is not always enough for a mark: 21135 also needs a side in mode 2, and 21139 needs
// both sides out of mode 0. These are the conditions under which toggle_option lets the two be
// changed.
bool switch_mark_shown(const GameRecord& game, std::size_t offset) {
    if (game_option_byte(game, offset) != 1) return false;
    if (offset == OFFSET_21135) return any_mode(game, MODE_THIRD);
    if (offset == OFFSET_21139) return game.control_mode[0] != MODE_PLAIN && game.control_mode[1] != MODE_PLAIN;
    return true;
}

// Only adds marks and erases none, so the fields have to be redrawn first, as draw_all does.
void draw_marks(const GameRecord& game) {
    draw_side_marks(game, 1);
    draw_side_marks(game, 0);
    for (int k = 0; k < 13; ++k)
        if (switch_mark_shown(game, SWITCH_OFFSETS[k]))
            draw_mark_on(OPTIONS_SWITCH_LABELS + k + OPTIONS_CHECK_BOX_OFFSET);
    if (switch_mark_shown(game, OFFSET_21149)) draw_mark_on(OPTIONS_SWITCH_21149_BOX);
    if (switch_mark_shown(game, OFFSET_20856)) draw_mark_on(OPTIONS_SWITCH_20856_BOX);
    // The stored value is not the box's position: value 3 marks the third box (field 35 + 2 + 38 =
    // 75) and value 2 the fourth.
    for (int k = 0; k < 4; ++k)
        if (game.option_choice == CHOICE_VALUES[k])
            draw_mark_on(OPTIONS_CHOICE_LABELS + k + OPTIONS_CHECK_BOX_OFFSET);
}

void draw_counter_buttons(int counter, bool minus_pressed, bool plus_pressed) {
    draw_sprite_frame(SPRITE_SET_MISC2, minus_pressed ? MINUS_PRESSED : MINUS_FRAME,
                      COUNTER_Y[counter], MINUS_X, work_screen);
    draw_sprite_frame(SPRITE_SET_MISC2, plus_pressed ? PLUS_PRESSED : PLUS_FRAME,
                      COUNTER_Y[counter], PLUS_X, work_screen);
    // One rectangle covers both buttons and the gap between them: 534 + 26 - 505 = 55 wide.
    add_dirty_rect(COUNTER_Y[counter], MINUS_X, ROW_HEIGHT, PLUS_X + 26 - MINUS_X);
    screen_redrawn = 1;
}

// Fields come first because their fills would cover the counter buttons and marks. Without a game
// record the screen still draws, with no marks.
void draw_all() {
    for (int field = 0; field < OPTIONS_FIELD_COUNT; ++field) draw_field(field);
    for (int c = 0; c < COUNTERS; ++c) draw_counter_buttons(c, false, false);
    if (game_record != nullptr) draw_marks(*game_record);
}

// ---- Screen ----

void options_setup(const ScreenDescriptor*, int) {
    set_options_menu_mask(0xff7f);
    draw_status_bar();
    // Must precede draw_all, so that the first drawing already shows the values brought back into
    // range.
    if (game_record != nullptr) clear_unknown_options(*game_record);
    draw_all();
    selected_field = NO_FIELD;
    draw_menu_bar();
}

// Text starts empty, so a field not handled below stays blank; so does a team name without a team,
// and a counter value without a game record.
void options_text(int field, int, TextStyle& style, char* text) {
    style = TextStyle{FONT_MAIN, 0, NO_SHADOW, ALIGN_CENTRE, ALIGN_CENTRE};
    text[0] = '\0';
    if (field == OPTIONS_HOME_NAME || field == OPTIONS_VISITORS_NAME) {
        style.ink = 5;
        style.shadow = 0;
        const TeamRecord* team = field == OPTIONS_HOME_NAME ? home_team : visiting_team;
        if (team != nullptr) put_field_text(text, field_text(team->name));
        return;
    }
    if (field == OPTIONS_DONE) {
        std::strcpy(text, "DONE");
        return;
    }
    if (field == OPTIONS_SELECT_STADIUM) {
        std::strcpy(text, "SELECT STADIUM");
        return;
    }
    for (int c = 0; c < COUNTERS; ++c) {
        if (field == VALUE_FIELDS[c] && game_record != nullptr) {
            // Stored 0 to 9 is shown as 1 to 10.
            const int value = game_record->option_bytes[GAME_OPTION_COUNTERS + c] + 1;
            std::snprintf(text, FIELD_TEXT_BYTES, "%d", value);
        }
    }
}

void redraw_from_picture() { reenter_screen(SCREEN_GAME_OPTIONS, 2); }

// Label or check box of a field (2..38, 40..76, 81/82, 89/90) as the label's number.
int label_of(int field) {
    // Box 40 becomes label 2 and box 76 becomes label 38. The two later pairs are numbered label,
    // box in succession, so there the label is just one less: 82 gives 81.
    if (field > OPTIONS_FIRST_MINUS && field < OPTIONS_FIRST_PLUS) return field - OPTIONS_CHECK_BOX_OFFSET;
    if (field == OPTIONS_SWITCH_21149_BOX || field == OPTIONS_SWITCH_20856_BOX) return field - 1;
    return field;
}

// Applies the option a label stands for.
void apply_option(GameRecord& game, int label) {
    const std::uint8_t* joysticks =
        system_record != nullptr ? system_record->joystick_present : nullptr;
    // Without a system record both joysticks count as absent, and choose_controller then refuses
    // controllers 1 and 2.
    const std::uint8_t none[2] = {0, 0};
    if (joysticks == nullptr) joysticks = none;
    // Finds the side whose ten labels include this one. Label 5 gives k = -7 for the visitors and
    // is passed over, then k = 3 for the home side, which is controller 0. A label claimed by a
    // side returns at once and never reaches the tests below.
    for (int side = 0; side < 2; ++side) {
        const int first = side == 1 ? OPTIONS_HOME_MODE_LABELS : OPTIONS_VISITORS_MODE_LABELS;
        const int k = label - first;
        if (k < 0 || k >= 10) continue;
        // Results of the rules are ignored here: a refused choice leaves the record as it was, and
        // the redraw in options_click shows that unchanged state.
        if (k < 3) choose_control_mode(game, side, static_cast<std::uint8_t>(k));
        else if (k < 7) choose_controller(game, side, static_cast<std::uint8_t>(k - 3), joysticks);
        else toggle_side_switch(game, side, SIDE_SWITCHES[k - 7]);
        return;
    }
    if (label >= OPTIONS_SWITCH_LABELS && label < OPTIONS_CHOICE_LABELS) {
        toggle_option(game, SWITCH_OFFSETS[label - OPTIONS_SWITCH_LABELS]);
    } else if (label >= OPTIONS_CHOICE_LABELS && label < OPTIONS_FIRST_MINUS) {
        game.option_choice = CHOICE_VALUES[label - OPTIONS_CHOICE_LABELS];
    } else if (label == OPTIONS_SWITCH_21149_LABEL) {
        toggle_option(game, OFFSET_21149);
    } else if (label == OPTIONS_SWITCH_20856_LABEL) {
        toggle_option(game, OFFSET_20856);
    }
}

void press_counter(GameRecord& game, int counter, int step) {
    const std::uint8_t value = game.option_bytes[GAME_OPTION_COUNTERS + counter];
    // Tests the same limits as step_counter, but before anything is drawn, so a button that can't
    // move its counter is not shown pressed.
    if ((step < 0 && value == 0) || (step > 0 && value >= COUNTER_MAX)) return;
    draw_counter_buttons(counter, step < 0, step > 0);
    // The pressed frame has to be presented before the released one is drawn over it, or it would
    // never be seen. The new number is drawn later, by draw_all in options_click.
    present_screen();
    step_counter(game, counter, step);
    draw_counter_buttons(counter, false, false);
}

// The screen is rebuilt only if help ends with RESULT_STAY; any other result is handed on and ends
// this screen, so there is nothing to restore.
int help_result() {
    const int result = show_help(HELP_TOPIC);
    if (result == RESULT_STAY) redraw_from_picture();
    return result;
}

// Turns a code from the menu bar into a screen result: F1 to F6 keep the screen, F10 opens help,
// and any other code is returned for the caller of the screen.
int menu_command(int code) {
    if (code >= KEY_F1 && code <= KEY_F6) return RESULT_STAY;
    if (code == KEY_F10) return help_result();
    return code;
}

// DONE and SELECT STADIUM are handled before the check for a game record, so they work without
// one; save_game_options then copies nothing. Everything after that check edits the record and
// stays on the screen.
int options_click(std::uint16_t field) {
    if (field == OPTIONS_DONE) {
        draw_field_highlighted(OPTIONS_DONE);
        present_screen();
        save_game_options();
        return RESULT_ACCEPT;
    }
    if (field == OPTIONS_SELECT_STADIUM) {
        draw_field_highlighted(OPTIONS_SELECT_STADIUM);
        present_screen();
        const int result = run_setup_screen(SCREEN_GAME_BALLPARK);
        // Only RESULT_ACCEPT from the ballpark screen comes back here; another result, such as a
        // menu code, ends this screen as well.
        if (result != RESULT_ACCEPT) return result;
        forget_palette_group();
        load_screen_palette(SCREEN_GAME_OPTIONS);
        // The picture is rebuilt before the fade, so that it is this screen and not the ballpark
        // that fades in.
        redraw_from_picture();
        fade_in(0);
        return RESULT_STAY;
    }
    if (game_record == nullptr || field >= OPTIONS_FIELD_COUNT) return RESULT_STAY;
    GameRecord& game = *game_record;
    for (int c = 0; c < COUNTERS; ++c) {
        if (field == MINUS_FIELDS[c]) press_counter(game, c, -1);
        if (field == PLUS_FIELDS[c]) press_counter(game, c, 1);
    }
    // Covers fields 2 to 76 except the minus at 39, labels and boxes alike. A click on box 60
    // becomes label 22 and toggles byte 20905.
    if (field >= OPTIONS_HOME_MODE_LABELS && field != OPTIONS_FIRST_MINUS && field < OPTIONS_FIRST_PLUS)
        apply_option(game, label_of(field));
    if (field >= OPTIONS_SWITCH_21149_LABEL && field <= OPTIONS_SWITCH_21149_BOX)
        apply_option(game, OPTIONS_SWITCH_21149_LABEL);
    // Needs no upper bound, because fields from 91 up have already returned.
    if (field >= OPTIONS_SWITCH_20856_LABEL) apply_option(game, OPTIONS_SWITCH_20856_LABEL);
    // Redraws everything and not just the clicked field, since one choice can change other marks:
    // putting a side in mode 0 also clears 21139.
    draw_all();
    return RESULT_STAY;
}

// Enter acts on the selected field just as a click does. Escape opens the menu bar, and a mouse
// press does so only over a menu title with the button still down.
int options_event(int event) {
    switch (event) {
    case KEY_ENTER: return options_click(selected_field);
    case KEY_ESC: return menu_command(run_menu_bar(0));
    case KEY_F10: return help_result();
    case EVENT_MOUSE_DOWN:
        if (menu_title_at_mouse() != 0 && mouse_button_down() != 0) return menu_command(run_menu_bar(1));
        return RESULT_STAY;
    default: return RESULT_STAY;
    }
}

const ScreenDescriptor game_options_screen =
    make_screen_descriptor(options_background, options_fields.data(), options_words,
                           options_drag_classes, options_setup, options_text, options_event);

} // namespace

OptionsFieldPlace options_field_place(int field) { return place_of(field); }

std::uint8_t game_option_byte(const GameRecord& game, std::size_t offset) {
    // An offset outside the record reads as 0, which switch_mark_shown treats as off.
    if (offset >= GAME_RECORD_SIZE) return 0;
    return reinterpret_cast<const std::uint8_t*>(&game)[offset];
}

// Sets the mode and then clears what it no longer permits, so that the caller needs no second
// step. A side or mode out of range changes nothing.
void choose_control_mode(GameRecord& game, int side, std::uint8_t mode) {
    if (side < 0 || side > 1 || mode > MODE_THIRD) return;
    const int rival = other(side);
    game.control_mode[side] = mode;
    if (mode == MODE_PLAIN) {
        *game_byte(game, OFFSET_21139) = 0;
        // With this side in mode 0, only a rival in mode 2 can still keep 21135.
        if (game.control_mode[rival] != MODE_THIRD) *game_byte(game, OFFSET_21135) = 0;
        if (game.controller[side] == CONTROLLER_THIRD) game.controller[side] = CONTROLLER_NONE;
        return;
    }
    // Clears the three switch bits and leaves the higher ones alone: 0x0D becomes 0x08.
    game.side_switches[side] = static_cast<std::uint8_t>(game.side_switches[side] & ~SIDE_SWITCH_BITS);
    // Controller 3 is allowed in mode 1 only, so going to mode 2 drops it to none, while going to
    // mode 1 keeps it.
    if (mode == MODE_THIRD && game.controller[side] == CONTROLLER_THIRD)
        game.controller[side] = CONTROLLER_NONE;
    // 21149 needs at least one side in mode 0. This side is not, so the rival decides.
    if (game.control_mode[rival] != MODE_PLAIN) *game_byte(game, OFFSET_21149) = 0;
}

// Every refusal comes before the one assignment, so false means the record is untouched. The
// presence array must hold two bytes, for joysticks 1 and 2 in that order.
bool choose_controller(GameRecord& game, int side, std::uint8_t controller,
                       const std::uint8_t joystick_present[2]) {
    if (side < 0 || side > 1 || controller > CONTROLLER_THIRD) return false;
    if (controller == CONTROLLER_JOYSTICK_1 && joystick_present[0] == 0) return false;
    if (controller == CONTROLLER_JOYSTICK_2 && joystick_present[1] == 0) return false;
    if (controller == CONTROLLER_THIRD && game.control_mode[side] != MODE_SECOND) return false;
    // Both sides may have controller 0, but any other can serve only one: if the home side has
    // joystick 1, the visitors can't take it until the home side changes.
    if (controller != CONTROLLER_NONE && game.controller[other(side)] == controller) return false;
    game.controller[side] = controller;
    return true;
}

// Flips the given bit and keeps the rest: switches 5 with bit 4 become 1, and a second call
// restores 5.
bool toggle_side_switch(GameRecord& game, int side, std::uint8_t bit) {
    if (side < 0 || side > 1 || game.control_mode[side] != MODE_PLAIN) return false;
    game.side_switches[side] = static_cast<std::uint8_t>(game.side_switches[side] ^ bit);
    return true;
}

// Does not check that the offset belongs to a switch; any byte within the record is accepted, so
// the caller must pass a switch's offset.
bool toggle_option(GameRecord& game, std::size_t offset) {
    if (offset == OFFSET_21135 && !any_mode(game, MODE_THIRD)) return false;
    if (offset == OFFSET_21139 &&
        (game.control_mode[0] == MODE_PLAIN || game.control_mode[1] == MODE_PLAIN))
        return false;
    if (offset == OFFSET_21149 && !any_mode(game, MODE_PLAIN)) return false;
    if (offset >= GAME_RECORD_SIZE) return false;
    std::uint8_t& value = *game_byte(game, offset);
    // Anything other than 1 counts as off, so a byte of 5 goes to 1 and then to 0.
    value = value == 1 ? 0 : 1;
    return true;
}

// Only the sign of step matters, the counter moves by one at most, and a step of 0 returns false.
// At 0 or 9 it stops and does not wrap.
bool step_counter(GameRecord& game, int counter, int step) {
    if (counter < 0 || counter >= COUNTERS) return false;
    std::uint8_t& value = game.option_bytes[GAME_OPTION_COUNTERS + static_cast<std::size_t>(counter)];
    if (step < 0 && value > 0) --value;
    else if (step > 0 && value < COUNTER_MAX) ++value;
    else return false;
    return true;
}

// Out-of-range values go to 0 and are not cut down to the nearest limit: a counter of 12 becomes
// 0, not 9.
void clear_unknown_options(GameRecord& game) {
    for (int side = 0; side < 2; ++side) {
        if (game.control_mode[side] > MODE_THIRD) game.control_mode[side] = 0;
        if (game.controller[side] > CONTROLLER_THIRD) game.controller[side] = 0;
    }
    for (int c = 0; c < COUNTERS; ++c) {
        std::uint8_t& value = game.option_bytes[GAME_OPTION_COUNTERS + static_cast<std::size_t>(c)];
        if (value > COUNTER_MAX) value = 0;
    }
    if (game.option_choice > 3) game.option_choice = 0;
    auto clear_switch = [&game](std::size_t offset) {
        if (*game_byte(game, offset) > 1) *game_byte(game, offset) = 0;
    };
    for (std::size_t offset : SWITCH_OFFSETS) clear_switch(offset);
    // These two are not in SWITCH_OFFSETS and need their own calls.
    clear_switch(OFFSET_21149);
    clear_switch(OFFSET_20856);
}

// Does nothing unless both records exist. System offsets are used without a bounds check, so each
// entry of the map must lie inside the system record.
void save_game_options() {
    if (game_record == nullptr || system_record == nullptr) return;
    auto* system = reinterpret_cast<std::uint8_t*>(system_record);
    for (const OptionSave& save : saved_option_map)
        system[save.system_offset] = game_option_byte(*game_record, save.game_offset);
}

void register_game_options_screen() { register_screen(SCREEN_GAME_OPTIONS, &game_options_screen); }

} // namespace vellamore
