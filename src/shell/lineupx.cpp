// The lineup exchange screen and the empty screen.
#include "shell/lineupx.h"

#include <cstdio>
#include <cstring>
#include <utility>
#include <vector>

#include "engine/initgame.h"
#include "generic/help.h"
#include "generic/input.h"
#include "generic/menubar2.h"
#include "generic/menus.h"
#include "generic/print.h"
#include "generic/screens2.h"
#include "generic/sctrans.h"
#include "model/averages.h"
#include "model/fixed_text.h"
#include "model/stload.h"
#include "model/ststrngs.h"
#include "shell/gamesetup.h"
#include "shell/setupkit.h"

namespace vellamore {

namespace {

// Lays out 25 fields, fills their texts from game_record and the two team records whenever a field
// is drawn, and turns clicks and keys into a result for whoever runs the screen. The field number
// decides everything: 0-19 are player rows, which row_of splits into side and batting place, 20-22
// the buttons and 23-24 the team names. In the per-side arrays read here, side 1 is home and side
// 0 the visitors. A handler answers RESULT_STAY to keep the screen up; when it comes back from
// another screen and stays, it repaints through redraw_exchange first.
constexpr std::uint16_t ROW_FILL = 126;
constexpr std::uint16_t ROW_HIGHLIGHT = 125;
constexpr int HELP_TOPIC = SCREEN_LINEUP_EXCHANGE;
constexpr std::uint16_t NO_SET_BATTERS_MASK = 0xffdf; // no "Select New Team(s)"

// A field's number is its place in the order of the add calls, so that order must match the
// EXCHANGE_ constants of the header. A field put in the middle would shift the numbers of those
// after it.
SetupFields make_exchange_fields() {
    SetupFields table = start_setup_fields(LINEUP_EXCHANGE_PICTURE);
    auto add_side = [&table](int side) {
        const int left = EXCHANGE_SIDE_LEFT[side];
        auto row = [&table, left](int top) {
            // Column starts are absolute: the home side, at x 10, gets 40, 170, 195 and 255. The
            // first column has offset 0 and starts at the row's own left edge.
            add_setup_row(table, left, top, EXCHANGE_ROW_WIDTH, 13, ROW_FILL, ROW_HIGHLIGHT,
                          {left + EXCHANGE_COLUMNS[1], left + EXCHANGE_COLUMNS[2],
                           left + EXCHANGE_COLUMNS[3], left + EXCHANGE_COLUMNS[4]});
        };
        row(EXCHANGE_PITCHER_TOP);
        for (int place = 0; place < GAME_BATTING_PLACES; ++place)
            row(EXCHANGE_BATTER_TOP + EXCHANGE_ROW_STEP * place);
    };
    // Home comes first: its pitcher and nine batters take fields 0-9, the visitors 10-19.
    add_side(1);
    add_side(0);
    add_setup_bar_button(table, 440, 170); // PLAY BALL
    add_setup_bar_button(table, 30, 170);  // SET BATTERS
    add_setup_bar_button(table, 235, 170); // SET PITCHERS
    add_setup_box(table, EXCHANGE_SIDE_LEFT[1], 36, EXCHANGE_ROW_WIDTH, 24, RESTORE_COLOUR, RESTORE_COLOUR);
    add_setup_box(table, EXCHANGE_SIDE_LEFT[0], 36, EXCHANGE_ROW_WIDTH, 24, RESTORE_COLOUR, RESTORE_COLOUR);
    finish_setup_fields(table);
    return table;
}

// Objects of one file are initialised in the order they are defined, so these tables must stay
// above lineup_exchange_screen, which is built from them.
SetupFields exchange_fields = make_exchange_fields();
std::vector<std::uint8_t> exchange_drag_classes;
constexpr BackgroundEntry exchange_background[] = {{BACKGROUND_IMAGE, 0}, {BACKGROUND_END, 0}};
// The row select_row has switched on, NO_FIELD for none. F1 chosen from the menu bar acts on it,
// while F1 on the keyboard acts on selected_field.
std::uint16_t highlighted_row = NO_FIELD;

// The side, and the batting place (-1 for the pitcher row), of a player row.
bool row_of(int field, int& side, int& place) {
    if (field < 0 || field >= EXCHANGE_PLAY_BALL) return false;
    side = field < EXCHANGE_VISITORS_PITCHER ? 1 : 0;
    // Field 0 gives side 1 and place 0 - 0 - 1 = -1, the pitcher row; field 13 gives side 0 and
    // place 13 - 10 - 1 = 2, the third batter.
    place = field - (side == 1 ? EXCHANGE_HOME_PITCHER : EXCHANGE_VISITORS_PITCHER) - 1;
    return true;
}

// The slot a row shows: without the designated hitter the ninth row shows the current pitcher.
std::uint8_t row_slot(const GameRecord& game, int side, int place) {
    if (place < 0) return game.current_pitcher[side];
    // The pitcher is taken from current_pitcher whatever the ninth entry of batting_order holds,
    // so a change of pitcher shows in both of his rows.
    if (place == GAME_BATTING_PLACES - 1 && game.designated_hitter == 0) return game.current_pitcher[side];
    return game.batting_order[side][place];
}

void restrict_options_menu() {
    reset_options_menu(0);
    set_options_menu_mask(NO_SET_BATTERS_MASK);
}

void draw_exchange_fields() {
    for (int field = 0; field < EXCHANGE_FIELD_COUNT; ++field) draw_field(field);
}

// Also called by redraw_exchange with a null descriptor, so the first parameter must not be used
// here.
void exchange_setup(const ScreenDescriptor*, int) {
    draw_status_bar();
    set_options_menu_mask(NO_SET_BATTERS_MASK);
    draw_exchange_fields();
    // The rows have just been drawn plain. A row still noted as highlighted would make the next
    // click on it count as switching it off.
    highlighted_row = NO_FIELD;
    draw_menu_bar();
}

// mode 1: the picture from the background screen; mode 2: the picture and palette reloaded.
void redraw_exchange(int mode) {
    restrict_options_menu();
    // Mode 2 follows the head-to-head, defence, starter and help screens, mode 1 a player card or
    // the print dialog. This path brings the screen up by its own fade and skips the steps below.
    if (mode == 2) {
        forget_palette_group();
        load_screen_palette(SCREEN_LINEUP_EXCHANGE);
        reenter_screen(SCREEN_LINEUP_EXCHANGE, 2);
        fade_in(0);
        return;
    }
    // draw_field gets a field number and no screen, so this screen has to be the current one
    // before exchange_setup draws.
    make_screen_current(SCREEN_LINEUP_EXCHANGE);
    if (mode == 1) restore_background_picture();
    exchange_setup(nullptr, 0);
    present_screen();
}

void row_text(const GameRecord& game, int side, int place, int column, TextStyle& style, char* text) {
    const TeamRecord* team = game_side_team(side);
    const std::uint8_t slot = row_slot(game, side, place);
    // Leaves the cell empty, as exchange_text cleared it, when the side has no team or the slot is
    // out of range. The test must come before the slot is used to find a player.
    if (team == nullptr || slot >= GAME_SLOTS) return;
    const PlayerRecord& player = team_player(*team, stats_view_block(), slot);
    const bool pitcher_row = place < 0;
    style.alignment = column == 1 ? ALIGN_LEFT : ALIGN_CENTRE;
    // The last two columns change with the row: ERA and velocity for a pitcher, batting average
    // and power for a batter.
    switch (column) {
    case 0:
        // The pitcher row has place -1, which would index before the start of batting_positions;
        // its position cell stays blank.
        if (!pitcher_row) position_name(game.batting_positions[side][place], text);
        break;
    case 1: put_player_name(text, *team, stats_view_block(), slot); break;
    case 2: hand_letter(pitcher_row ? player_throws(player) : player_bats(player), text); break;
    case 3:
        if (pitcher_row) format_fixed(static_cast<std::uint32_t>(pit_era(player)), 2, text);
        else format_fixed(static_cast<std::uint32_t>(bat_average(player, SPLIT_TOTAL)), 3, text);
        break;
    default:
        std::snprintf(text, FIELD_TEXT_BYTES, "%d", pitcher_row ? player_velocity(player) : player_power(player));
        break;
    }
}

void exchange_text(int field, int column, TextStyle& style, char* text) {
    style = TextStyle{FONT_MAIN, 0, NO_SHADOW, ALIGN_CENTRE, ALIGN_CENTRE};
    // Cleared first because several paths below write nothing: no game, no team, or a field
    // without a text.
    text[0] = '\0';
    int side = 0;
    int place = 0;
    if (row_of(field, side, place)) {
        if (game_record != nullptr) row_text(*game_record, side, place, column, style, text);
        return;
    }
    switch (field) {
    case EXCHANGE_PLAY_BALL: std::strcpy(text, "PLAY BALL"); break;
    case EXCHANGE_SET_BATTERS: std::strcpy(text, "SET BATTERS"); break;
    case EXCHANGE_SET_PITCHERS: std::strcpy(text, "SET PITCHERS"); break;
    case EXCHANGE_HOME_NAME:
    case EXCHANGE_VISITORS_NAME: {
        style.font = FONT_BIG;
        const TeamRecord* team = field == EXCHANGE_HOME_NAME ? home_team : visiting_team;
        if (team != nullptr) put_field_text(text, field_text(team->name));
        break;
    }
    default: break;
    }
}

void press(int field) {
    draw_field_highlighted(field);
    present_screen();
}

// The head-to-head figures of a row's player against the other side.
int row_head_to_head(int field) {
    int side = 0;
    int place = 0;
    if (game_record == nullptr || !row_of(field, side, place)) return RESULT_STAY;
    const GameRecord& game = *game_record;
    const int other = 1 - side;
    const TeamRecord* own = game_side_team(side);
    const TeamRecord* rival = game_side_team(other);
    if (own == nullptr || rival == nullptr) return RESULT_STAY;
    // The batting team is passed first. A batter row sets its own player against the other side's
    // current pitcher: field 12 is the visitors' second batter against the home pitcher. A pitcher
    // row turns this round and sets the rival's leadoff batter against the row's pitcher.
    const int result =
        place < 0 ? open_head_to_head(*rival, *own, game.batting_order[other][0], game.current_pitcher[side])
                  : open_head_to_head(*own, *rival, row_slot(game, side, place), game.current_pitcher[other]);
    if (result != RESULT_ACCEPT) return result;
    redraw_exchange(2);
    return RESULT_STAY;
}

int select_row(int field) {
    if (highlighted_row == field) {
        draw_field(field);
        highlighted_row = NO_FIELD;
    } else {
        // The old row is drawn plain before the new one lights up, so at most one row is
        // highlighted.
        if (highlighted_row != NO_FIELD) draw_field(highlighted_row);
        draw_field_highlighted(field);
        highlighted_row = static_cast<std::uint16_t>(field);
    }
    present_screen();
    // Runs after both branches: a click that switches the highlight off opens the figures too.
    return row_head_to_head(field);
}

int row_card(int field) {
    int side = 0;
    int place = 0;
    if (game_record == nullptr || !row_of(field, side, place)) return RESULT_STAY;
    const TeamRecord* team = game_side_team(side);
    const std::uint8_t slot = row_slot(*game_record, side, place);
    if (team == nullptr || slot >= GAME_SLOTS) return RESULT_STAY;
    const int result = open_player_card(*team, slot);
    // A closed player card answers RESULT_STAY, where the head-to-head screen answers
    // RESULT_ACCEPT; other results are passed up.
    if (result == RESULT_STAY) redraw_exchange(1);
    return result;
}

// Dereferences game_record without a test of its own: exchange_event has already turned away a
// null one.
int exchange_click(std::uint16_t field) {
    if (field < EXCHANGE_PLAY_BALL) return select_row(field);
    if (field == EXCHANGE_PLAY_BALL) {
        press(field);
        return RESULT_CANCEL;
    }
    if (field == EXCHANGE_SET_BATTERS) {
        press(field);
        const int result = run_defense_screen(*game_record);
        // The defence screen comes back with RESULT_CANCEL, which has to be swallowed here: passed
        // on, it would be read as PLAY BALL.
        if (result != RESULT_CANCEL) return result;
        redraw_exchange(2);
        return RESULT_STAY;
    }
    if (field == EXCHANGE_SET_PITCHERS) {
        press(field);
        const int result = run_starter_screen(*game_record);
        // The normal way back from the starter screen is RESULT_ACCEPT, so the two buttons cannot
        // share one test.
        if (result != RESULT_ACCEPT) return result;
        redraw_exchange(2);
        return RESULT_STAY;
    }
    return RESULT_STAY;
}

int exchange_key(int code) {
    if (code == KEY_F1) return highlighted_row != NO_FIELD ? row_card(highlighted_row) : RESULT_STAY;
    if (code >= KEY_F2 && code <= KEY_F4) {
        redraw_exchange(0);
        return RESULT_STAY;
    }
    if (code == KEY_F5) {
        int menu_code = 0;
        // Zero means the dialog ended with a menu choice, which becomes this screen's result.
        if (print_current_screen_dialog(SCREEN_LINEUP_EXCHANGE, &menu_code) == 0) return menu_code;
        redraw_exchange(1);
        return RESULT_STAY;
    }
    // Comes from the menu bar only, as exchange_event does not pass F6 on. Without this line the
    // code would fall through to the end and be returned as a result.
    if (code == KEY_F6) return RESULT_STAY;
    if (code == KEY_F8) {
        if (home_team == nullptr || visiting_team == nullptr || game_record == nullptr) return RESULT_STAY;
        // With no row to go by, the visitors' leadoff batter is set against the home side's
        // current pitcher.
        const int result = open_head_to_head(*visiting_team, *home_team, game_record->batting_order[0][0],
                                             game_record->current_pitcher[1]);
        if (result != RESULT_ACCEPT) return result;
        redraw_exchange(2);
        return RESULT_STAY;
    }
    if (code == KEY_F10) {
        const int result = show_help(HELP_TOPIC);
        if (result == RESULT_STAY) redraw_exchange(2);
        return result;
    }
    // Codes not handled above are menu choices for the caller and go back unchanged.
    return code;
}

int exchange_event(int event) {
    if (game_record == nullptr) return RESULT_STAY;
    switch (event) {
    case KEY_ENTER: return exchange_click(selected_field);
    case EVENT_RIGHT_CLICK: return row_card(selected_field);
    case KEY_F1: return row_card(selected_field);
    case KEY_F2:
    case KEY_F3:
    case KEY_F4:
    case KEY_F5:
    case KEY_F8:
    case KEY_F10: return exchange_key(event);
    case EVENT_MOUSE_DOWN:
        // The menu's answer takes the same path as the function keys, so a menu item and its key
        // act alike, apart from F1.
        if (menu_title_at_mouse() != 0 && mouse_button_down() != 0) return exchange_key(run_menu_bar(1));
        return RESULT_STAY;
    default: return RESULT_STAY; // Esc too: the menu bar opens with the mouse only
    }
}

const ScreenDescriptor lineup_exchange_screen =
    setup_descriptor(exchange_background, exchange_fields, exchange_drag_classes, exchange_setup,
                     exchange_text, exchange_event);

// ---- The empty screen ----

void empty_setup(const ScreenDescriptor*, int) {}
void empty_text(int, int, TextStyle&, char* text) { text[0] = '\0'; }
int empty_run(int event) { return event; }
const ScreenDescriptor empty_screen{nullptr, nullptr, nullptr, nullptr,
                                    empty_setup, empty_text, empty_run, 0, 0};

} // namespace

void swap_batting_places(int place_a, int place_b) {
    if (game_record == nullptr || place_a < 0 || place_b < 0 || place_a >= GAME_BATTING_PLACES ||
        place_b >= GAME_BATTING_PLACES)
        return;
    GameRecord& game = *game_record;
    const int side = current_team != nullptr && current_team == home_team ? 1 : 0;
    // Position and slot move together, so each player keeps his fielding position at his new place
    // in the order.
    std::swap(game.batting_positions[side][place_a], game.batting_positions[side][place_b]);
    std::swap(game.batting_order[side][place_a], game.batting_order[side][place_b]);
}

void register_lineup_exchange_screen() {
    register_screen(SCREEN_LINEUP_EXCHANGE, &lineup_exchange_screen);
}

const ScreenDescriptor& lineup_exchange_descriptor() { return lineup_exchange_screen; }

void register_empty_screens() {
    // One descriptor serves the four numbers; it keeps no state, so they cannot disturb each
    // other.
    for (int number : {SCREEN_EMPTY_13, SCREEN_EMPTY_16, SCREEN_EMPTY_21, SCREEN_EMPTY_26})
        register_screen(number, &empty_screen);
}

} // namespace vellamore
