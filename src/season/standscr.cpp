// The standings screens.
#include "season/standscr.h"

#include <array>
#include <cstring>
#include <string_view>

#include "generic/font.h"
#include "generic/input.h"
#include "generic/menubar2.h"
#include "generic/menus.h"
#include "generic/print.h"
#include "generic/screens2.h"
#include "generic/sctrans.h"
#include "model/fixed_text.h"
#include "model/ststrngs.h"
#include "model/universe.h"
#include "season/fieldlist.h"
#include "season/standing.h"

namespace vellamore {

// Masked with & 1 wherever it picks a league. show_standings sets it from its argument and the
// OTHER LEAGUE button flips it.
std::uint8_t standings_league_shown = 0;

namespace {

constexpr int ROW_LEFT = 186;
constexpr int ROW_WIDTH = 438;
// Nine columns need eight dividers. The count also enters the sizes of both FieldList types, so it
// has to agree with the number of x positions in add_row_breaks.
constexpr int ROW_BREAKS = 8;
// The standings positions of the three row groups of SCREEN_STANDINGS: division 0, 2, 1.
constexpr std::array<int, 3> GROUP_FIRST_POSITION = {0, 20, 10};
// Rows are 13 apart and 12 high, so the first group of eight covers y 95 to 198 and the next one
// starts at 215.
constexpr std::array<int, 3> GROUP_TOP = {95, 215, 335};
constexpr std::array<std::uint16_t, 3> GROUP_FILL = {126, 124, 83};
// The universe's or league's name: 350 wide would leave the screen; it ends at x 632.
constexpr int NAME_RIGHT = 632;

using StandingsFields = FieldList<1 + STANDINGS_FIELDS * 8 + ROW_BREAKS, STANDINGS_FIELDS>;
using Standings10Fields = FieldList<1 + STANDINGS_10_FIELDS * 8 + ROW_BREAKS, STANDINGS_10_FIELDS>;

// The dividers are added once per list. The value returned goes into each row call, so the rows of
// a screen share one set.
template <typename List> std::size_t add_row_breaks(List& list) {
    return list.add_breaks({296, 327, 358, 401, 444, 487, 539, 582});
}

// The order of the calls numbers the fields: rows 0 to 23, then the date box 24, the button 25 and
// the league name 26, as the constants in the header expect. Moving a call would make
// standings_text and standings_run act on the wrong field. Group 1 with k = 2 is field 10, at y
// 215 + 26 = 241.
StandingsFields make_standings_fields() {
    StandingsFields list(STANDINGS_PICTURE);
    const std::size_t breaks = add_row_breaks(list);
    for (std::size_t group = 0; group < GROUP_TOP.size(); ++group)
        for (int k = 0; k < STANDINGS_ROWS_PER_DIVISION; ++k)
            list.row(ROW_LEFT, GROUP_TOP[group] + 13 * k, ROW_WIDTH, 12, GROUP_FILL[group],
                     GROUP_FILL[group], ROW_BREAKS, breaks);
    list.box(30, 105, 124, 13, RESTORE_COLOUR, RESTORE_COLOUR);
    list.button(BUTTON_BAR, 250, 451, 140, 29, 0);
    list.box(305, 38, NAME_RIGHT - 305, 30, RESTORE_COLOUR, RESTORE_COLOUR);
    return list;
}

// Field numbers again follow the order of the calls: rows 0 to 9 for the first league, 10 to 19
// for the second, then the date 20, the universe name 21 and the league names 22 and 23. The first
// league's last row ends at y 95 + 126 + 13 = 234, just above the second league's name box at 235.
Standings10Fields make_standings_10_fields() {
    Standings10Fields list(STANDINGS_10_PICTURE);
    const std::size_t breaks = add_row_breaks(list);
    for (int league = 0; league < 2; ++league)
        for (int k = 0; k < STANDINGS_10_ROWS; ++k)
            list.row(ROW_LEFT, (league == 0 ? 95 : 251) + 14 * k, ROW_WIDTH, 13,
                     league == 0 ? 126 : 83, league == 0 ? 126 : 83, ROW_BREAKS, breaks);
    list.box(30, 105, 124, 13, RESTORE_COLOUR, RESTORE_COLOUR);
    list.box(275, 38, 350, 30, RESTORE_COLOUR, RESTORE_COLOUR);
    list.box(186, 80, 110, 13, RESTORE_COLOUR, RESTORE_COLOUR);
    list.box(186, 235, 110, 13, RESTORE_COLOUR, RESTORE_COLOUR);
    return list;
}

// The descriptors further down take pointers into these lists, so the lists must be defined ahead
// of them and keep their storage while the screens are in use.
StandingsFields standings_fields = make_standings_fields();
Standings10Fields standings_10_fields = make_standings_10_fields();
std::array<std::uint8_t, STANDINGS_FIELDS> standings_drag_classes = {};
std::array<std::uint8_t, STANDINGS_10_FIELDS> standings_10_drag_classes = {};
constexpr BackgroundEntry standings_background[] = {{BACKGROUND_IMAGE, 0}, {BACKGROUND_END, 0}};

// A row's column: thin font, centred (the name left-aligned), in the column's colour or the
// clinched colour of the whole row.
void row_text(int league, int position, int column, TextStyle& style, char* text) {
    // One call both fills the text and returns the column's colour. current_universe is used
    // unchecked here; the two text callbacks return earlier when it is null.
    const std::uint8_t colour =
        standings_column_text(*current_universe, league, position, column, text);
    const std::uint8_t row_colour = standings_row_colour(*current_universe, league, position);
    style = TextStyle{FONT_THIN, row_colour != STANDINGS_COLOUR ? row_colour : colour, NO_SHADOW,
                      column == STANDINGS_COLUMN_NAME ? ALIGN_LEFT : ALIGN_CENTRE, ALIGN_CENTRE};
}

// Shared by both screens. Like row_text, it relies on its caller having checked current_universe.
void date_text(TextStyle& style, char* text) {
    style = TextStyle{FONT_MAIN, 0, NO_SHADOW, ALIGN_CENTRE, ALIGN_CENTRE};
    format_season_date(current_universe->current_day, text);
}

// Text callback of SCREEN_STANDINGS. The style and an empty text are set first, so without a
// universe, or for a field that matches no case, the text stays empty. The column matters for team
// rows only.
void standings_text(int field, int column, TextStyle& style, char* text) {
    style = TextStyle{FONT_MAIN, 0, NO_SHADOW, ALIGN_CENTRE, ALIGN_CENTRE};
    text[0] = '\0';
    if (current_universe == nullptr) return;
    int league = 0;
    // Fields from 24 up give -1 and fall through to the tests below; league is set only for a team
    // row.
    const int position = standings_row_position(SCREEN_STANDINGS, field, league);
    if (position >= 0) return row_text(league, position, column, style, text);
    if (field == STANDINGS_DATE_FIELD) return date_text(style, text);
    if (field == STANDINGS_OTHER_LEAGUE) {
        copy_text(text, FIELD_TEXT_BYTES, "OTHER LEAGUE");
    } else if (field == STANDINGS_LEAGUE_NAME) {
        style.font = FONT_TITLE;
        copy_text(text, FIELD_TEXT_BYTES, field_text(current_universe->leagues[standings_league_shown & 1].name));
    }
}

void standings_10_text(int field, int column, TextStyle& style, char* text) {
    style = TextStyle{FONT_MAIN, 0, NO_SHADOW, ALIGN_CENTRE, ALIGN_CENTRE};
    text[0] = '\0';
    if (current_universe == nullptr) return;
    int league = 0;
    const int position = standings_row_position(SCREEN_STANDINGS_10, field, league);
    if (position >= 0) return row_text(league, position, column, style, text);
    if (field == STANDINGS_10_DATE_FIELD) return date_text(style, text);
    if (field == STANDINGS_10_UNIVERSE_NAME) {
        style.font = FONT_TITLE;
        copy_text(text, FIELD_TEXT_BYTES, field_text(current_universe->display_name));
    } else if (field == STANDINGS_10_FIRST_LEAGUE_NAME || field == STANDINGS_10_FIRST_LEAGUE_NAME + 1) {
        // Fields 22 and 23 belong to leagues 0 and 1, so subtracting the first of the two numbers
        // gives the league index.
        style = TextStyle{FONT_SMALLER, 5, 0, ALIGN_LEFT, ALIGN_CENTRE};
        copy_text(text, FIELD_TEXT_BYTES, field_text(
                            current_universe->leagues[field - STANDINGS_10_FIRST_LEAGUE_NAME].name));
    }
}

void restrict_standings_menu() { restrict_options_menu_to_print_and_music(); }

// Draws the page from the standings order as it stands, without sorting again; setup and
// redraw_standings both use it.
void draw_standings_fields() {
    restrict_standings_menu();
    draw_status_bar();
    for (int field = 0; field < STANDINGS_FIELDS; ++field) draw_field(field);
    draw_menu_bar();
}
void draw_standings_10_fields() {
    restrict_standings_menu();
    draw_status_bar();
    for (int field = 0; field < STANDINGS_10_FIELDS; ++field) draw_field(field);
    draw_menu_bar();
}

// Ordering comes first because the rows are looked up by standings position. Both leagues are
// ordered here, so switching the league later needs only a redraw of the fields.
void standings_setup(const ScreenDescriptor*, int) {
    order_all_standings();
    draw_standings_fields();
}
void standings_10_setup(const ScreenDescriptor*, int) {
    order_all_standings();
    draw_standings_10_fields();
}

// how is 1 after a print dialog that returned nonzero and 2 after help.
void redraw_standings(int how) {
    redraw_season_screen(SCREEN_STANDINGS, STANDINGS_PICTURE, how, draw_standings_fields);
}
void redraw_standings_10(int how) {
    redraw_season_screen(SCREEN_STANDINGS_10, STANDINGS_10_PICTURE, how, draw_standings_10_fields);
}
void standings_after_help() { redraw_standings(2); }
void standings_10_after_help() { redraw_standings_10(2); }

// The events both screens share: the menu bar, F5 printing the page, F10 help. True when the
// event was one of them, with the result.
bool standings_menu_event(int number, int event, int& result, void (*redraw)(int),
                          void (*after_help)()) {
    const int code = season_menu_code(event);
    // Not a shared event: result is left alone and the caller goes on with its own handling.
    if (code == 0) return false;
    if (code == KEY_F5) {
        int menu_code = RESULT_STAY;
        // A return of 0 passes the dialog's menu code on as the screen's result; for any other
        // return the page is drawn again and the screen stays.
        if (print_current_screen_dialog(number, &menu_code) == 0) {
            result = menu_code;
            return true;
        }
        redraw(1);
        result = RESULT_STAY;
        return true;
    }
    result = season_menu_result(code, KEY_F6, SCREEN_STANDINGS, after_help);
    return true;
}

int standings_run(int event) {
    int result = RESULT_STAY;
    if (standings_menu_event(SCREEN_STANDINGS, event, result, redraw_standings,
                             standings_after_help))
        return result;
    if (event == KEY_ENTER && selected_field == STANDINGS_OTHER_LEAGUE) {
        // The highlighted button is presented before the league changes, so the press is visible.
        draw_field_highlighted(STANDINGS_OTHER_LEAGUE);
        present_screen();
        standings_league_shown = static_cast<std::uint8_t>((standings_league_shown & 1) ^ 1);
        for (int field = 0; field < STANDINGS_FIELDS; ++field) draw_field(field);
        // Without a selection, another Enter does not switch back until the button is selected
        // again.
        selected_field = NO_FIELD;
    }
    return RESULT_STAY;
}

// Both leagues are already on the page, so there is nothing to handle beyond the shared events.
int standings_10_run(int event) {
    int result = RESULT_STAY;
    if (standings_menu_event(SCREEN_STANDINGS_10, event, result, redraw_standings_10,
                             standings_10_after_help))
        return result;
    return RESULT_STAY;
}

// The last two entries are the lengths of the word list and of the drag classes, which hold one
// element per field.
const ScreenDescriptor standings_screen{
    standings_background,          standings_fields.fields.data(), standings_fields.words.data(),
    standings_drag_classes.data(), standings_setup,                standings_text,
    standings_run,                 standings_fields.words.size(),  standings_drag_classes.size()};
const ScreenDescriptor standings_10_screen{standings_background,
                                           standings_10_fields.fields.data(),
                                           standings_10_fields.words.data(),
                                           standings_10_drag_classes.data(),
                                           standings_10_setup,
                                           standings_10_text,
                                           standings_10_run,
                                           standings_10_fields.words.size(),
                                           standings_10_drag_classes.size()};

} // namespace

// Field 10 is row 2 of group 1 (10 / 8 and 10 % 8), so its position is 20 + 2 = 22, in division 2.
// A division has ten positions but eight rows, so its last two are not shown. When the result is
// -1, league keeps its value.
int standings_row_position(int screen_number, int field, int& league) {
    if (screen_number == SCREEN_STANDINGS) {
        if (field < 0 || field >= 3 * STANDINGS_ROWS_PER_DIVISION) return -1;
        league = standings_league_shown & 1;
        return GROUP_FIRST_POSITION[static_cast<std::size_t>(field / STANDINGS_ROWS_PER_DIVISION)] +
               field % STANDINGS_ROWS_PER_DIVISION;
    }
    if (field < 0 || field >= 2 * STANDINGS_10_ROWS) return -1;
    // Field 13 gives league 1, position 3. No division offset is added: these rows cover the first
    // ten positions, those of division 0.
    league = field / STANDINGS_10_ROWS;
    return field % STANDINGS_10_ROWS;
}

// On the single-division path league is neither read nor changed, as that screen shows both.
// Without a universe the three-division screen runs, with empty texts.
int show_standings(std::uint8_t& league) {
    if (current_universe != nullptr && single_division_leagues(*current_universe))
        return run_screen(SCREEN_STANDINGS_10);
    standings_league_shown = static_cast<std::uint8_t>(league & 1);
    const int result = run_screen(SCREEN_STANDINGS);
    // The button may have switched the league while the screen ran, so the caller gets the last
    // one shown.
    league = standings_league_shown;
    return result;
}

// Only the addresses are passed; the descriptors have static storage and last for the whole run.
void register_standings_screens() {
    register_screen(SCREEN_STANDINGS, &standings_screen);
    register_screen(SCREEN_STANDINGS_10, &standings_10_screen);
}

} // namespace vellamore
