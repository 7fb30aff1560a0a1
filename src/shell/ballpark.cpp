// The ballpark and weather screen.
#include "shell/ballpark.h"
#include "shell/setupkit.h"

#include <algorithm>
#include <array>
#include <cstdio>
#include <cstring>
#include <memory>
#include <string_view>

#include "editor/editsvc.h"
#include "editor/parkinfo.h"
#include "editor/stadview.h"
#include "engine/ground.h"
#include "engine/initgame.h"
#include "generic/animate.h"
#include "generic/cmpload.h"
#include "generic/help.h"
#include "generic/input.h"
#include "generic/menubar2.h"
#include "generic/menus.h"
#include "generic/print.h"
#include "generic/screens2.h"
#include "generic/scrolbar.h"
#include "generic/sctrans.h"
#include "generic/system.h"
#include "generic/vga.h"
#include "generic/yesno.h"
#include "model/fixed_text.h"
#include "model/stload.h"
#include "model/ststrngs.h"
#include "model/utility.h"

namespace vellamore {

namespace {

// The buttons start right of the value boxes, which end at 370 + 150 = 520, and share BUTTON_TOP
// and BUTTON_STEP with them so that a value and its two buttons stay on one line.
constexpr int MINUS_X = 530, PLUS_X = 559, BUTTON_TOP = 124, BUTTON_STEP = 24;
constexpr int BUTTON_WIDTH = 26, BUTTON_HEIGHT = 13;
constexpr int MINUS_FRAME = 15, PLUS_FRAME = 16, MINUS_PRESSED = 17, PLUS_PRESSED = 18;
constexpr int PRESS_MS = 100;
// These limits hold for the plus buttons; the minus buttons stop at 0.
constexpr int SECOND_WEATHER_MAX = 100;
constexpr int FIRST_WEATHER_MAX = 110;
constexpr int PARK_VALUE_STEP = 100;
// A step up is taken only from below this limit, so the sum stays well under the 65,535 that the
// 16-bit value can hold.
constexpr int PARK_VALUE_LIMIT = 50000;

// ---- Layout ----
//
// The park's name across the top, the stadium list with its scroll bar on the left, the five
// adjustable values (wind speed, wind direction, the two weather values, park value) with
// their minus and plus buttons on the right, the fences, capacity and crowd below, the trivia
// at the bottom, VIEW STADIUM and DONE on the bar.
constexpr BallparkFieldPlace place_of(int field) {
    // The field number itself serves as the column, which relies on the fences being numbered from
    // 0: field 2 stands at 60 + 220 = 280.
    if (field >= BALLPARK_FENCES && field < BALLPARK_CAPACITY)
        return {60 + 110 * field, 276, 60, 13};
    if (field == BALLPARK_CAPACITY) return {200, 318, 100, 13};
    if (field >= BALLPARK_WIND_SPEED && field <= BALLPARK_PARK_VALUE)
        return {370, BUTTON_TOP + BUTTON_STEP * (field - BALLPARK_WIND_SPEED), 150, 13};
    if (field == BALLPARK_ATTENDANCE) return {200, 336, 100, 13};
    if (field >= BALLPARK_LIST_ROWS && field < BALLPARK_NAME)
        return {30, 124 + 14 * (field - BALLPARK_LIST_ROWS), 190, 13};
    if (field == BALLPARK_NAME) return {30, 40, 580, 16};
    if (field == BALLPARK_VIEW_STADIUM) return {70, 451, 120, 29};
    // Buttons are numbered in pairs, minus on even offsets and plus on odd ones. Offset 5 gives
    // row 5 / 2 = 2 and plus, so it stands at 559, 124 + 48 = 172. adjust and draw_button use the
    // same numbering, so the order must change in all three together.
    if (field >= BALLPARK_FIRST_BUTTON && field < BALLPARK_TRIVIA) {
        const int row = (field - BALLPARK_FIRST_BUTTON) / 2;
        const bool plus = (field - BALLPARK_FIRST_BUTTON) % 2 == 1;
        return {plus ? PLUS_X : MINUS_X, BUTTON_TOP + BUTTON_STEP * row, BUTTON_WIDTH, BUTTON_HEIGHT};
    }
    if (field == BALLPARK_TRIVIA || field == BALLPARK_TRIVIA + 1)
        return {30, 380 + 14 * (field - BALLPARK_TRIVIA), 580, 13};
    // Whatever no test above has claimed lands here, so a new field needs its own case before this
    // line.
    return {450, 451, 120, 29}; // DONE
}

constexpr bool is_button(int field) { return field == BALLPARK_VIEW_STADIUM || field == BALLPARK_DONE; }
constexpr bool is_list_row(int field) { return field >= BALLPARK_LIST_ROWS && field < BALLPARK_NAME; }

constexpr std::uint16_t ROW_FILL = 126;
constexpr std::uint16_t ROW_HIGHLIGHT = 125;
constexpr std::size_t FIELD_WORDS = 6;
constexpr std::uint16_t R = RESTORE_COLOUR;

// Builds the layout table from place_of at compile time. Word 0 is the picture and field n has six
// words from 1 + 6n on, so field 3 starts at word 19.
constexpr std::array<std::uint16_t, 1 + BALLPARK_FIELD_COUNT * FIELD_WORDS> make_words() {
    std::array<std::uint16_t, 1 + BALLPARK_FIELD_COUNT * FIELD_WORDS> words{};
    words[0] = BALLPARK_PICTURE;
    for (int field = 0; field < BALLPARK_FIELD_COUNT; ++field) {
        const BallparkFieldPlace p = place_of(field);
        const std::size_t at = 1 + static_cast<std::size_t>(field) * FIELD_WORDS;
        words[at + WORD_FILL] = is_button(field) ? BUTTON_BAR : is_list_row(field) ? ROW_FILL : R;
        words[at + WORD_TOP] = static_cast<std::uint16_t>(p.top);
        words[at + WORD_LEFT] = static_cast<std::uint16_t>(p.left);
        words[at + WORD_WIDTH] = static_cast<std::uint16_t>(p.width);
        words[at + WORD_HEIGHT] = static_cast<std::uint16_t>(p.height);
        words[at + WORD_HIGHLIGHT_FILL] = is_button(field) ? 0 : is_list_row(field) ? ROW_HIGHLIGHT : R;
    }
    return words;
}
// The offset stored for a field must match the place where make_words puts its six words. The
// extra last entry is the end marker.
constexpr std::array<FieldEntry, BALLPARK_FIELD_COUNT + 1> make_fields() {
    std::array<FieldEntry, BALLPARK_FIELD_COUNT + 1> fields{};
    for (int field = 0; field < BALLPARK_FIELD_COUNT; ++field)
        fields[static_cast<std::size_t>(field)] = {is_button(field) ? FIELD_BUTTON : FIELD_BOX,
                                                   static_cast<std::uint16_t>(1 + field * FIELD_WORDS)};
    fields[BALLPARK_FIELD_COUNT] = {FIELD_END, 0};
    return fields;
}
std::array<std::uint16_t, 1 + BALLPARK_FIELD_COUNT * FIELD_WORDS> ballpark_words = make_words();
constexpr std::array<FieldEntry, BALLPARK_FIELD_COUNT + 1> ballpark_fields = make_fields();
std::array<std::uint8_t, BALLPARK_FIELD_COUNT> ballpark_drag_classes = {};
constexpr BackgroundEntry ballpark_background[] = {{BACKGROUND_IMAGE, 0}, {BACKGROUND_END, 0}};

// ---- State ----

// The stadium shown, the list and its count.
std::unique_ptr<StadiumConfigRecord> shown_stadium;
// Names and keys are parallel arrays; stadium_count tells how many entries are valid.
char stadium_names[STADIUM_LIST_SIZE][STADIUM_NAME_SIZE];
char stadium_keys_listed[STADIUM_LIST_SIZE][STADIUM_KEY_SIZE];
std::uint8_t stadium_count = 0;

// The list's built-in parks come first; those are read from the data root.
int from_data_root(int list_index) { return list_index < BUILT_IN_STADIUMS ? 1 : 0; }

// Returns the first match, so a key that occurs both among the built-in parks and later in the
// list resolves to the built-in one. -1 means the key is not listed.
int list_index_of(std::string_view key) {
    for (int i = 0; i < stadium_count; ++i)
        if (same_name_ignoring_case(field_text(stadium_keys_listed[i]), key)) return i;
    return -1;
}

// The list index does not select the park, which comes from the key; it decides which directory is
// read.
void read_shown_stadium(std::string_view key, int list_index) {
    if (!shown_stadium) shown_stadium = std::make_unique<StadiumConfigRecord>();
    // An unreadable configuration leaves the record zeroed.
    read_stadium_config(key, *shown_stadium, from_data_root(list_index));
}

// Without a game nothing is read. With an empty park key the first listed stadium is shown, but
// the game record is not changed.
void read_chosen_stadium() {
    if (game_record == nullptr) return;
    const std::string_view key = field_text(game_record->park_key);
    if (!key.empty()) {
        const int index = list_index_of(key);
        // A key missing from the list is read as a park that is not built in: BUILT_IN_STADIUMS is
        // the lowest index for which from_data_root gives 0.
        read_shown_stadium(key, index < 0 ? BUILT_IN_STADIUMS : index);
    } else if (stadium_count > 0) {
        read_shown_stadium(field_text(stadium_keys_listed[0]), 0);
    }
}

void release_shown_stadium() { shown_stadium.reset(); }

// ---- Drawing ----

void restrict_options_menu() {
    for (int mask : {0xfffe, 0xfff1, 0xffdf, 0xff7f}) set_options_menu_mask(mask);
}

// Draws into the work screen and marks the area as changed; the user sees it at the next
// present_screen. Sprite and field share place_of, so the picture covers the area that takes the
// click.
void draw_button(int field, bool pressed) {
    const BallparkFieldPlace p = place_of(field);
    const bool plus = (field - BALLPARK_FIRST_BUTTON) % 2 == 1;
    const int frame = plus ? (pressed ? PLUS_PRESSED : PLUS_FRAME) : (pressed ? MINUS_PRESSED : MINUS_FRAME);
    draw_sprite_frame(SPRITE_SET_MISC2, frame, p.top, p.left, work_screen);
    add_dirty_rect(p.top, p.left, p.height, p.width);
    screen_redrawn = 1;
}

void draw_all_fields() {
    for (int field = 0; field < BALLPARK_FIELD_COUNT; ++field) draw_field(field);
    // A second pass, because drawing the button fields would otherwise go over the sprites.
    for (int field = BALLPARK_FIRST_BUTTON; field < BALLPARK_TRIVIA; ++field) draw_button(field, false);
}

// Covers the fields for which ballpark_text calls value_text. The plus and minus sprites are left
// alone and need no redraw after it.
void draw_value_fields() {
    for (int field = BALLPARK_FENCES; field <= BALLPARK_ATTENDANCE; ++field) draw_field(field);
}

// Shared by set-up and by the redraws after help, printing and the panorama. It uses
// list_first_row as it finds it, so the list keeps its place across those redraws.
void show_ballpark() {
    selected_field = NO_FIELD;
    restrict_options_menu();
    draw_status_bar();
    list_scroller_setup(BALLPARK_SCROLL_TOP, BALLPARK_SCROLL_BOTTOM, BALLPARK_SCROLL_X,
                        BALLPARK_VISIBLE_ROWS, stadium_count, list_first_row);
    draw_all_fields();
    draw_menu_bar();
}

void ballpark_setup(const ScreenDescriptor*, int) {
    draw_trivia_pick();
    shown_stadium = std::make_unique<StadiumConfigRecord>();
    // The list has to be filled before read_chosen_stadium, which looks up the game's park in it.
    stadium_count = list_stadiums(stadium_names, stadium_keys_listed);
    read_chosen_stadium();
    list_first_row = 0;
    list_thumb_percent = 0;
    show_ballpark();
}

// Draws on two sources: fences, capacity and attendance come from the stadium's configuration,
// while wind, weather and park value come from the game record. The plus and minus buttons
// therefore affect this game and not the stadium. If a source is null, its fields stay empty.
void value_text(int field, char* text) {
    const StadiumConfigRecord* park = shown_stadium.get();
    const GameRecord* game = game_record;
    if (field < BALLPARK_CAPACITY) {
        if (park != nullptr) put_number(text, park->fences[field]);
    } else if (field == BALLPARK_CAPACITY) {
        if (park != nullptr) format_thousands(park->capacity, text);
    } else if (field == BALLPARK_ATTENDANCE) {
        if (park != nullptr) {
            // Multiplies before dividing to keep the precision of whole numbers: 41,250 x 70 / 100
            // is 28,875, whereas 70 / 100 alone would be 0.
            const long crowd = static_cast<long>(park->capacity) * park->average_fill / 100;
            format_thousands(static_cast<std::int32_t>(crowd), text);
        }
    } else if (game != nullptr) {
        switch (field) {
        case BALLPARK_WIND_SPEED: put_number(text, vector_length(game->wind_x, game->wind_y)); break;
        case BALLPARK_WIND_DIRECTION:
            std::strcpy(text, wind_direction_text(direction8(game->wind_x, game->wind_y)));
            break;
        case BALLPARK_SECOND_WEATHER: put_number(text, game->weather[1]); break;
        case BALLPARK_FIRST_WEATHER: put_number(text, game->weather[0]); break;
        default: put_number(text, game->park_value); break;
        }
    }
}

// The text starts empty, so list rows past the last stadium and fields without data or a text of
// their own, such as the plus and minus buttons, show nothing.
void ballpark_text(int field, int, TextStyle& style, char* text) {
    style = TextStyle{FONT_MAIN, 0, NO_SHADOW, ALIGN_CENTRE, ALIGN_CENTRE};
    text[0] = '\0';
    if (field <= BALLPARK_ATTENDANCE) {
        style.ink = 6;
        value_text(field, text);
    } else if (is_list_row(field)) {
        const std::uint32_t index = list_first_row + static_cast<std::uint32_t>(field - BALLPARK_LIST_ROWS);
        if (index < stadium_count) put_field_text(text, field_text(stadium_names[index]));
    } else if (field == BALLPARK_NAME) {
        style.ink = 5;
        style.shadow = 0;
        if (shown_stadium) put_field_text(text, field_text(shown_stadium->name));
    } else if (field == BALLPARK_VIEW_STADIUM) {
        std::strcpy(text, "VIEW STADIUM");
    } else if (field == BALLPARK_DONE) {
        std::strcpy(text, "DONE");
    } else if (field == BALLPARK_TRIVIA || field == BALLPARK_TRIVIA + 1) {
        style.ink = 6;
        char line[TRIVIA_LINE_SIZE] = {};
        if (shown_stadium) stadium_trivia_line(*shown_stadium, field - BALLPARK_TRIVIA, line);
        std::strcpy(text, line);
    }
}

// ---- Events ----

void adjust(GameRecord& game, int field) {
    const int row = (field - BALLPARK_FIRST_BUTTON) / 2;
    const bool up = (field - BALLPARK_FIRST_BUTTON) % 2 == 1;
    switch (row) {
    case 0: change_wind_speed(game, up); break;
    case 1: rotate_wind(game, up); break;
    case 2:
        // The limit is tested before the step, so a value already at 100 stays there and one above
        // it can still be lowered.
        if (up && game.weather[1] < SECOND_WEATHER_MAX) ++game.weather[1];
        if (!up && game.weather[1] > 0) --game.weather[1];
        break;
    case 3:
        if (up && game.weather[0] < FIRST_WEATHER_MAX) ++game.weather[0];
        if (!up && game.weather[0] > 0) --game.weather[0];
        break;
    default:
        if (up && game.park_value < PARK_VALUE_LIMIT) game.park_value = static_cast<std::uint16_t>(game.park_value + PARK_VALUE_STEP);
        // The test against the step keeps the unsigned value from wrapping below zero: 60 becomes
        // 0, and 250 becomes 150.
        if (!up) game.park_value = game.park_value <= PARK_VALUE_STEP ? 0 : static_cast<std::uint16_t>(game.park_value - PARK_VALUE_STEP);
        break;
    }
}

// The pressed picture has to be presented before the wait or it would not be seen. The program
// stands still for PRESS_MS, and the released picture reaches the screen with a later present.
void press_adjust_button(int field) {
    draw_button(field, true);
    present_screen();
    wait_ms(PRESS_MS);
    draw_button(field, false);
    if (game_record != nullptr) adjust(*game_record, field);
    draw_value_fields();
}

void choose_listed_stadium(int field) {
    const std::uint32_t index = list_first_row + static_cast<std::uint32_t>(field - BALLPARK_LIST_ROWS);
    // A click on an empty row, or without a game, changes nothing.
    if (index >= stadium_count || game_record == nullptr) return;
    draw_field_highlighted(field);
    present_screen();
    const std::string_view key = field_text(stadium_keys_listed[index]);
    read_shown_stadium(key, static_cast<int>(index));
    // The key is stored before set_game_weather gets the record, so that call works with the new
    // park. draw_all_fields comes last to show what it left there, and it also takes the highlight
    // off the row.
    set_field_text(game_record->park_key, key);
    set_game_weather(*game_record);
    draw_all_fields();
}

// Needed after help and the panorama, which replace the picture and the colours. The picture is
// loaded before show_ballpark draws the fields over it, and the fade comes once the finished
// screen has been presented.
void redraw_with_palette() {
    forget_palette_group();
    load_screen_palette(SCREEN_GAME_BALLPARK);
    make_screen_current(SCREEN_GAME_BALLPARK);
    load_screen_image(BALLPARK_PICTURE);
    show_ballpark();
    present_screen();
    fade_in(0);
}

int view_pressed() {
    draw_field_highlighted(BALLPARK_VIEW_STADIUM);
    present_screen();
    if (game_record == nullptr) return RESULT_STAY;
    char key[STADIUM_KEY_SIZE] = {};
    // The park viewed is the one stored in the game record, not one looked up by its list row.
    set_field_text(key, field_text(game_record->park_key));
    const int result = view_stadium(key);
    if (result == RESULT_STAY) redraw_with_palette();
    return result;
}

int help_result() {
    const int result = show_help(SCREEN_GAME_BALLPARK);
    if (result == RESULT_STAY) redraw_with_palette();
    return result;
}

// A return of 0 means a menu command was chosen in the dialog, and its code becomes the result.
// After a normal return, redrawing the fields is enough and no palette or picture is loaded.
int print_result() {
    int menu_code = 0;
    const int printed = print_current_screen_dialog(SCREEN_GAME_BALLPARK, &menu_code);
    if (printed == 0) return menu_code;
    show_ballpark();
    return RESULT_STAY;
}

// F1 to F4 and F6 do nothing on this screen, and print and help are carried out here. Any other
// code is handed back as the screen's result, which ends the screen unless it equals RESULT_STAY.
int menu_command(int code) {
    if ((code >= KEY_F1 && code <= KEY_F4) || code == KEY_F6) return RESULT_STAY;
    if (code == KEY_F5) return print_result();
    if (code == KEY_F10) return help_result();
    return code;
}

// Dispatches on the field number. Apart from DONE, which accepts, and the panorama, which may
// bring back a result of its own, a click keeps the screen open.
int ballpark_click(std::uint16_t field) {
    if (field >= BALLPARK_FIRST_BUTTON && field < BALLPARK_TRIVIA) {
        press_adjust_button(field);
    } else if (is_list_row(field)) {
        choose_listed_stadium(field);
    } else if (field == BALLPARK_VIEW_STADIUM) {
        return view_pressed();
    } else if (field == BALLPARK_DONE) {
        draw_field_highlighted(BALLPARK_DONE);
        present_screen();
        return RESULT_ACCEPT;
    } else if (field >= SCROLL_THUMB) {
        std::uint16_t highlighted = NO_FIELD;
        list_scroll_keys(list_first_row, list_thumb_percent, field, stadium_count, BALLPARK_LIST_ROWS,
                         BALLPARK_VISIBLE_ROWS, BALLPARK_SCROLL_TOP, BALLPARK_SCROLL_BOTTOM,
                         BALLPARK_SCROLL_X, highlighted, 0);
        // Scrolling changes which stadium each row stands for but not the stadium shown, so
        // redrawing the rows is enough.
        for (int row = BALLPARK_LIST_ROWS; row < BALLPARK_NAME; ++row) draw_field(row);
    }
    return RESULT_STAY;
}

int ballpark_event(int event) {
    if (event == EVENT_MOUSE_DOWN && menu_title_at_mouse() == 0) {
        // The event is replaced by the scroll bar's answer: a hit arrives below as KEY_ENTER with
        // the scroll code in selected_field. A press over a menu title skips this and reaches the
        // menu branch, which also wants the button still held.
        event = list_scroll_mouse(list_first_row, list_thumb_percent, BALLPARK_SCROLL_X,
                                  BALLPARK_SCROLL_TOP, BALLPARK_SCROLL_BOTTOM, stadium_count,
                                  BALLPARK_VISIBLE_ROWS);
    }
    int result = RESULT_STAY;
    if (event == KEY_ENTER) {
        result = ballpark_click(selected_field);
    } else if (event == KEY_F5) {
        result = print_result();
    } else if (event == KEY_F10) {
        result = help_result();
    } else if (event == KEY_ESC) {
        result = menu_command(run_menu_bar(0));
    } else if (event == EVENT_MOUSE_DOWN && menu_title_at_mouse() != 0 && mouse_button_down() != 0) {
        result = menu_command(run_menu_bar(1));
    }
    // The one place where the record is freed, whatever way the screen is left. ballpark_setup
    // allocates a new one on the next visit, and the drawing code tests for null.
    if (result != RESULT_STAY) release_shown_stadium();
    return result;
}

const ScreenDescriptor ballpark_screen =
    make_screen_descriptor(ballpark_background, ballpark_fields.data(), ballpark_words,
                           ballpark_drag_classes, ballpark_setup, ballpark_text, ballpark_event);

} // namespace

// Hands out the rectangles the screen itself uses, so other code need not keep a second copy of
// the layout.
BallparkFieldPlace ballpark_field_place(int field) { return place_of(field); }

void register_ballpark_screen() { register_screen(SCREEN_GAME_BALLPARK, &ballpark_screen); }

} // namespace vellamore
