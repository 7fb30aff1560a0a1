// The statistical leaders screen (35) and the loop that alternates it with the situational
// statistics screen. The list of records, the settings and the sort are the ranking core's
// (statlead.h, statgath.cpp); this module draws the list, answers the 22 setting buttons and
// the column headings, and opens a player's card on a right click.
#include <cstring>
#include <memory>
#include <string>
#include <string_view>

#include "generic/cmpload.h"
#include "generic/cursor.h"
#include "generic/help.h"
#include "generic/input.h"
#include "generic/menubar2.h"
#include "generic/menus.h"
#include "generic/msgbox.h"
#include "generic/pickers.h"
#include "generic/print.h"
#include "generic/screens2.h"
#include "generic/scrolbar.h"
#include "generic/sctrans.h"
#include "generic/vga.h"
#include "model/fixed_text.h"
#include "model/stload.h"
#include "model/ststrngs.h"
#include "model/universe.h"
#include "statistics/cardpop.h"
#include "statistics/statform.h"
#include "statistics/statlead.h"
#include "statistics/statscr.h"

namespace vellamore {

namespace {

constexpr int LEADERS_PICTURE = 39;

// Fields.
constexpr int FIRST_HEADING = 12;
// Fields 0-11 are the list rows and 12-18 the seven headings. These numbers are only right while
// LEADER_VISIBLE_ROWS is 12 and LEADER_VISIBLE_COLUMNS is 7, as make_layout numbers fields by the
// order it adds them.
constexpr int LAST_HEADING = 18;
constexpr int MOST_BUTTON = 19;
constexpr int LEAST_BUTTON = 20;
constexpr int BOTH_LEAGUES_BUTTON = 21;
constexpr int FIRST_LEAGUE_BUTTON = 22;
constexpr int SECOND_LEAGUE_BUTTON = 23;
constexpr int BATTING_BUTTON = 24;
// Not named elsewhere: the button is reached as BATTING_BUTTON + leader_group when drawn and
// through the range 24-26 when clicked.
[[maybe_unused]] constexpr int PITCHING_BUTTON = 25;
constexpr int FIELDING_BUTTON = 26;
constexpr int ALL_PLAYERS_BUTTON = 27;
constexpr int ONE_TEAM_BUTTON = 28;
constexpr int BY_TEAM_BUTTON = 29;
constexpr int BY_POSITION_BUTTON = 30;
constexpr int BOTH_SIDES_BUTTON = 31;
constexpr int VS_LEFT_BUTTON = 32;
constexpr int VS_RIGHT_BUTTON = 33;
constexpr int FIRST_KIND_BUTTON = 34;
constexpr int LAST_KIND_BUTTON = 38;
constexpr int QUALIFY_BUTTON = 39;
constexpr int SIT_STATS_BUTTON = 40;
constexpr int LEADERS_FIELDS = 41;

// The kinds of buttons 34-38, in their order on the screen.
constexpr std::uint8_t KIND_OF_BUTTON[5] = {LEADER_KIND_HISTORICAL, LEADER_KIND_SIMULATED,
                                            LEADER_KIND_PLAYOFFS, LEADER_KIND_CHAMPIONSHIP,
                                            LEADER_KIND_CAREER};

// A field's number is its place in the sequence of row and button calls, so these calls must stay
// in step with the constants above. A button inserted in the middle would shift the meaning of all
// those after it.
ScreenLayout make_layout() {
    ScreenLayout layout(LEADERS_PICTURE);
    for (int row = 0; row < LEADER_VISIBLE_ROWS; ++row)
        layout.row(LEADER_ROW_FILL, 94 + 14 * row, 10, 577, 13, LEADER_ROW_HIGHLIGHT,
                   {36, 184, 232, 272, 317, 362, 407, 452, 497, 542});
    // The headings stand over the row's last seven columns: 272 + 45 * heading gives 272 for the
    // first and 542 for the seventh, the same positions as in the row's list.
    for (int heading = 0; heading < LEADER_VISIBLE_COLUMNS; ++heading)
        layout.button(BUTTON_BEVEL, 76, 272 + 45 * heading, 44, 18);
    const auto column = [&layout](int left, std::initializer_list<int> tops) {
        for (int top : tops) layout.button(BUTTON_BEVEL, top, left, 100, 22);
    };
    // The seven calls add fields 19-20, 21-23, 24-26, 27-30, 31-33, 34-38 and 39-40. QUALIFY and
    // SIT STATS stand under MOST and LEAST on the screen but are added last, because their numbers
    // are 39 and 40.
    column(14, {329, 353});
    column(116, {329, 353, 377});
    column(218, {329, 353, 377});
    column(320, {329, 353, 377, 401});
    column(422, {329, 353, 377});
    column(524, {329, 353, 377, 401, 425});
    column(14, {377, 401});
    return layout;
}

// Has to be defined before leaders_screen below, which is built from it: objects in one source
// file are initialised in the order of their definitions.
ScreenLayout leaders_layout = make_layout();

constexpr int COLUMN_SCROLL_START = 294;

// Indexed by field number. The blank entries are the rows, headings, league buttons and kind
// buttons, whose texts leaders_field_text works out from the current data and settings.
constexpr const char* BUTTON_LABELS[LEADERS_FIELDS] = {
    "", "", "", "", "", "", "", "", "", "", "", "", "", "", "", "", "", "", "",
    "MOST", "LEAST", "BOTH LG", "", "", "BATTING", "PITCHING", "FIELDING", "ALL PLAYERS",
    "ONE TEAM", "BY TEAM", "BY POSITION", "BOTH SIDES", "VS LEFT", "VS RIGHT", "", "", "",
    "", "", "QUALIFY", "SIT STATS"};

// ---- drawing ----

std::uint32_t group_cell(const PlayerRecord& record, int category, int split, char* text) {
    // Passed to leader_row_text as the function that fills one cell. Fielding values take no
    // split, so the left and right setting has no effect on them here.
    if (leader_group == LEADER_GROUP_PITCHING)
        return pitching_leader_value(record, category, split, text);
    if (leader_group == LEADER_GROUP_FIELDING) return fielding_leader_value(record, category, text);
    return batting_leader_value(record, category, split, text);
}

int setting_button_of_league() {
    if (leader_league == 0) return FIRST_LEAGUE_BUTTON;
    if (leader_league == 1) return SECOND_LEAGUE_BUTTON;
    // Any value other than 0 or 1 counts as both leagues.
    return BOTH_LEAGUES_BUTTON;
}

int setting_button_of_kind() {
    for (int i = 0; i < 5; ++i)
        if (KIND_OF_BUTTON[i] == leader_kind) return FIRST_KIND_BUTTON + i;
    // A kind without a button shows the first one as pressed.
    return FIRST_KIND_BUTTON;
}

int setting_button_of_split() {
    if (leader_split == 0) return VS_LEFT_BUTTON;
    if (leader_split == 1) return VS_RIGHT_BUTTON;
    return BOTH_SIDES_BUTTON;
}

void draw_leaders_fields() {
    // The fields are drawn first, and then the button of each active setting is drawn again as
    // pressed. The sums below rely on the group and view values running in button order: group 2
    // gives 24 + 2, the FIELDING button.
    draw_leader_rows_and_buttons(LEADERS_FIELDS);
    field_look = LOOK_PRESSED;
    for (int field : {leader_direction == LEADER_MOST ? MOST_BUTTON : LEAST_BUTTON,
                      setting_button_of_league(), BATTING_BUTTON + leader_group,
                      ALL_PLAYERS_BUTTON + leader_view, setting_button_of_split(),
                      setting_button_of_kind()})
        draw_button_pressed(field);
    if (leader_qualify == 1) draw_button_pressed(QUALIFY_BUTTON);
    // field_look is shared drawing state; left at LOOK_PRESSED it would carry over into later
    // drawing.
    field_look = LOOK_NORMAL;
}

void redraw_leaders_screen(int mode, bool reset_rows) {
    restrict_leader_options();
    make_screen_current(SCREEN_LEADERS);
    current_screen_number = SCREEN_LEADERS;
    restore_picture(mode, LEADERS_PICTURE, SCREEN_LEADERS);
    draw_status_bar();
    draw_menu_bar();
    // Done before the scrollers and the rows are drawn, so that both start from the new first row.
    if (reset_rows) list_first_row = 0;
    draw_leader_scrollers(COLUMN_SCROLL_START);
    draw_leaders_fields();
    finish_redraw(mode);
}

void leaders_field_text(int field, int column, TextStyle& style, char* text) {
    leader_style(style);
    text[0] = '\0';
    if (field < LEADER_VISIBLE_ROWS) {
        leader_row_text(field, column, style, text, group_cell);
        return;
    }
    if (field <= LAST_HEADING) {
        // The headings move with the horizontal scroll: with leader_first_column at 5, field 14
        // shows category 5 + 14 - 12 = 7. field_action uses the same sum, so a click sorts by the
        // category the heading names.
        const int category = static_cast<int>(leader_first_column) + field - FIRST_HEADING;
        copy_text(text, leader_heading(leader_group, category));
        style.ink = 82;
        style.shadow = 0;
        return;
    }
    if (field == FIRST_LEAGUE_BUTTON || field == SECOND_LEAGUE_BUTTON) {
        copy_text(text, league_abbreviation(field - FIRST_LEAGUE_BUTTON));
        return;
    }
    if (field >= FIRST_KIND_BUTTON && field <= LAST_KIND_BUTTON) {
        copy_text(text, leader_kind_label(KIND_OF_BUTTON[field - FIRST_KIND_BUTTON]));
        return;
    }
    if (field < LEADERS_FIELDS) copy_text(text, BUTTON_LABELS[field]);
}

// ---- actions ----

void sort_list() { sort_leaders(leader_category, leader_split, leader_direction); }
// Collects the records anew for the league, players and kind; callers set the view first where it
// changes, and sort_list has to follow to put the new list in order. A change of category, split
// or direction needs only the sort.
void gather_list() { gather_leaders(leader_league, leader_players, leader_kind); }

void choose_group(std::uint8_t group) {
    // Each group comes with its own category constant, since the groups have different columns; a
    // group that is neither batting nor pitching is taken as fielding.
    switch_leader_group(group, group == LEADER_GROUP_BATTING    ? BATTING_CATEGORIES
                               : group == LEADER_GROUP_PITCHING ? PITCHING_CATEGORIES
                                                                : FIELDING_CATEGORIES);
    sort_list();
}

int copies_in_selection(std::uint8_t kind) {
    int copies = 0;
    // League 0 is counted unless only league 1 is selected, and the reverse, so a setting of both
    // leagues adds the two counts.
    if (leader_league != 1) copies += count_postseason_copies(0, kind);
    if (leader_league != 0) copies += count_postseason_copies(1, kind);
    return copies;
}

void choose_postseason_kind(std::uint8_t kind) {
    // Both refusals come before leader_kind is changed, so after either message the old list and
    // its settings still agree. The second applies only to the one-team view, where the working
    // team itself must have a postseason copy.
    if (copies_in_selection(kind) == 0) {
        show_message("THERE AREN'T ANY POST SEASON", "TEAMS IN THE CURRENT DATABASE.", "", 1);
        return;
    }
    if (leader_view == LEADER_VIEW_TEAM && current_team_postseason_code(kind) == NO_TEAM) {
        show_message("", "THAT TEAM DID NOT MAKE THE PLAYOFFS.", "", 1);
        return;
    }
    leader_kind = kind;
    list_first_row = 0;
    gather_list();
    sort_list();
}

// ONE TEAM: the picker makes the chosen team the working team.
int choose_one_team() {
    const int result = choose_team("CHOOSE A TEAM");
    if (result == RESULT_ACCEPT) {
        const bool copies = leader_kind == LEADER_KIND_PLAYOFFS ||
                            leader_kind == LEADER_KIND_CHAMPIONSHIP;
        // The picker has already changed the working team at this point. When that team has no
        // copy for the postseason kind shown, the view and the gathered list stay as they were.
        if (copies && current_team_postseason_code(leader_kind) == NO_TEAM) {
            show_message("THAT TEAM DID NOT PLAY", "IN THE POST SEASON.", "", 1);
        } else {
            // The new list is shown from its first row and first column, since the old scroll
            // position belonged to another list.
            list_first_row = 0;
            leader_first_column = 0;
            leader_view = LEADER_VIEW_TEAM;
            gather_list();
            sort_list();
        }
    } else if (result != RESULT_STAY && result != RESULT_CANCEL) {
        // Results other than accept, stay and cancel end the screen and are handed up without a
        // redraw.
        return result;
    }
    redraw_leaders_screen(REDRAW_RELOAD, false);
    return RESULT_STAY;
}

// Most branches change a setting, do the gathering or sorting it calls for and fall through to the
// common redraw at the end. Those that return early have either redrawn already, have nothing to
// redraw, or are leaving the screen.
int field_action(int field) {
    if (field >= FIRST_HEADING && field <= LAST_HEADING) {
        leader_category =
            static_cast<std::uint8_t>(leader_first_column + static_cast<std::uint32_t>(field - FIRST_HEADING));
        sort_list();
    } else if (field == MOST_BUTTON || field == LEAST_BUTTON) {
        leader_direction = field == MOST_BUTTON ? LEADER_MOST : LEADER_LEAST;
        sort_list();
    } else if (field >= BOTH_LEAGUES_BUTTON && field <= SECOND_LEAGUE_BUTTON) {
        // The league buttons follow each other, so field 22 gives league 0 and field 23 league 1.
        leader_league = field == BOTH_LEAGUES_BUTTON ? LEADER_BOTH_LEAGUES
                                                     : static_cast<std::uint8_t>(field - FIRST_LEAGUE_BUTTON);
        list_first_row = 0;
        gather_list();
        sort_list();
    } else if (field >= BATTING_BUTTON && field <= FIELDING_BUTTON) {
        choose_group(static_cast<std::uint8_t>(field - BATTING_BUTTON));
    } else if (field == ALL_PLAYERS_BUTTON) {
        leader_view = LEADER_VIEW_ALL;
        gather_list();
        sort_list();
    } else if (field == ONE_TEAM_BUTTON) {
        return choose_one_team();
    } else if (field == BY_TEAM_BUTTON) {
        // The by-team view starts with the qualifying limit off; the QUALIFY button can turn it on
        // again afterwards.
        leader_qualify = 0;
        list_first_row = 0;
        leader_view = LEADER_VIEW_BY_TEAM;
        gather_list();
        sort_list();
    } else if (field == BY_POSITION_BUTTON) {
        // sort_list is handed over as a callback, so the filter can have the list sorted with the
        // settings of this screen. A result other than stay leaves the screen.
        const int result = choose_position_filter(false, sort_list);
        if (result != RESULT_STAY) return result;
    } else if (field >= BOTH_SIDES_BUTTON && field <= VS_RIGHT_BUTTON) {
        // VS LEFT, field 32, gives split 0 and VS RIGHT, field 33, gives 1, the values
        // setting_button_of_split turns back into the pressed button.
        leader_split = field == BOTH_SIDES_BUTTON ? LEADER_SPLIT_BOTH
                                                  : static_cast<std::uint8_t>(field - VS_LEFT_BUTTON);
        sort_list();
    } else if (field >= FIRST_KIND_BUTTON && field <= LAST_KIND_BUTTON) {
        const std::uint8_t kind = KIND_OF_BUTTON[field - FIRST_KIND_BUTTON];
        if (kind == LEADER_KIND_PLAYOFFS || kind == LEADER_KIND_CHAMPIONSHIP) {
            // The postseason kinds can be refused, so that function sets leader_kind itself; the
            // other kinds are set directly below.
            choose_postseason_kind(kind);
        } else {
            leader_kind = kind;
            gather_list();
            sort_list();
        }
    } else if (field == QUALIFY_BUTTON) {
        leader_qualify = leader_qualify == 1 ? 0 : 1;
        sort_list();
    } else if (field == SIT_STATS_BUTTON) {
        // Ends this screen without a redraw; the loop in leaders_menu takes the code as the order
        // to run the situational screen next.
        return RESULT_SITUATIONAL;
    } else {
        return RESULT_STAY;
    }
    redraw_leaders_screen(REDRAW_FROM_BACKGROUND, false);
    return RESULT_STAY;
}

int leaders_click(int field) {
    // The scroller codes lie above the field numbers, so they have to be handled before the range
    // test below, which would discard them.
    if (field >= SCROLL_COLUMN_THUMB) {
        scroll_leader_list(static_cast<std::uint16_t>(field));
        redraw_leaders_screen(REDRAW_FROM_BACKGROUND, false);
        return RESULT_STAY;
    }
    // A click on a list row, fields 0-11, does nothing here.
    if (field < FIRST_HEADING || field >= LEADERS_FIELDS) return RESULT_STAY;
    field_look = LOOK_HIGHLIGHTED;
    draw_field_highlighted(field);
    field_look = LOOK_NORMAL;
    present_screen();
    // The highlighted button is already on the screen when the work starts. The busy cursor is
    // left out for the two buttons that first ask the user to choose something.
    if (field != ONE_TEAM_BUTTON && field != BY_POSITION_BUTTON) set_cursor_image(CURSOR_BUSY, 1);
    const int result = field_action(field);
    // Restored whatever the action returned, so a screen that is being left does not pass on the
    // busy cursor.
    set_cursor_image(CURSOR_ARROW, 1);
    return result;
}

void redraw_after_popup() { redraw_leaders_screen(REDRAW_FROM_BACKGROUND, false); }
// After help the picture is loaded again and the list goes back to its first row; after a popup
// the background is enough and the row is kept.
void redraw_after_help() { redraw_leaders_screen(REDRAW_RELOAD, true); }

int leaders_event(int event) {
    const LeaderScreenHooks hooks{SCREEN_LEADERS, COLUMN_SCROLL_START, redraw_after_popup, redraw_after_help,
                                  leaders_click};
    return answer_leader_event(event, hooks);
}

void leaders_setup(const ScreenDescriptor*, int) {
    restrict_leader_options();
    set_cursor_image(CURSOR_BUSY, 1);
    // Each entry starts over with historical batting, so settings made earlier are not kept when
    // the user comes back from the situational screen. The qualifying limit is switched on after
    // the reset, so that the reset cannot undo it, and before the sort.
    reset_leader_settings(LEADER_KIND_HISTORICAL, BATTING_CATEGORIES);
    leader_qualify = 1;
    gather_all_batters(PLAYER_BLOCK_HISTORICAL);
    sort_leaders(0, LEADER_SPLIT_BOTH, LEADER_MOST);
    reset_leader_scroll();
    // The scroll position was reset just above, so the redraw is not asked to do it. The list must
    // be gathered and sorted by now, because this call draws the rows.
    redraw_leaders_screen(REDRAW_FROM_BACKGROUND, false);
    selected_field = NO_FIELD;
}

const ScreenDescriptor leaders_screen = leaders_layout.descriptor(
    FULL_SCREEN_BACKGROUND, leaders_setup, leaders_field_text, leaders_event);

} // namespace

int leaders_menu() {
    // Both screens must be there, or the alternation would never end: the runner's refusal of
    // the missing one is the answer then.
    if (screen_descriptor(SCREEN_LEADERS) == nullptr ||
        screen_descriptor(SCREEN_SITUATIONAL_STATS) == nullptr) {
        // The result is dropped: with one screen missing the caller is told to stay where it is.
        run_screen(screen_descriptor(SCREEN_LEADERS) == nullptr ? SCREEN_LEADERS
                                                                : SCREEN_SITUATIONAL_STATS);
        return RESULT_STAY;
    }
    int code = RESULT_LEADERS;
    // Each screen names its successor by its return code: RESULT_SITUATIONAL from the leaders
    // screen starts the other one, and RESULT_LEADERS from there comes back. Any other code ends
    // the loop.
    while (code == RESULT_LEADERS || code == RESULT_SITUATIONAL)
        code = run_screen(code == RESULT_LEADERS ? SCREEN_LEADERS : SCREEN_SITUATIONAL_STATS);
    // A plain acceptance means only that the user is done here, so it becomes RESULT_STAY; other
    // codes go on to the caller unchanged.
    return code == RESULT_ACCEPT ? RESULT_STAY : code;
}

// Must run before leaders_menu, which looks the screen up by its number. The descriptor is passed
// by address and lives as long as the program.
void register_leaders_screen() { register_screen(SCREEN_LEADERS, &leaders_screen); }

} // namespace vellamore
