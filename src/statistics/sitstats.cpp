// The situational statistics screen (99): the leaders' list ranked by ten counts and rates of
// one of 14 game situations, with its own QUALIFY switch and thresholds. It shares the
// leaders' list, settings and gathering; REG STATS goes back to the leaders screen.
#include "statistics/sitstats.h"

#include <algorithm>

#include "generic/cursor.h"
#include "generic/input.h"
#include "generic/menubar2.h"
#include "generic/pickers.h"
#include "generic/screens2.h"
#include "generic/scrolbar.h"
#include "generic/sctrans.h"
#include "model/averages.h"
#include "model/ststrngs.h"
#include "statistics/cardpop.h"
#include "statistics/statform.h"
#include "statistics/statlead.h"
#include "statistics/statscr.h"

namespace vellamore {

// Clicks reach situational_click through the hooks that situational_event passes to
// answer_leader_event, and field_action turns each into a change of the shared leader settings or
// of the situation. A change of who is listed gathers the rows again and then sorts them; a change
// of ranking only sorts. Sorting and drawing both go through situational_cell, which returns the
// sort key and writes the cell text in one call, so the order and the figures come from the same
// situation line. After an action the whole screen is redrawn from the current settings rather
// than patched field by field.
std::int32_t situation_index = 0;
std::uint8_t situational_qualify = 1;

namespace {

constexpr int SITUATIONAL_PICTURE = 207;

constexpr int FIRST_HEADING = 12;
constexpr int LAST_HEADING = 18;
constexpr int MOST_BUTTON = 19;
constexpr int LEAST_BUTTON = 20;
constexpr int QUALIFY_BUTTON = 21;
constexpr int REG_STATS_BUTTON = 22;
constexpr int FIRST_LEAGUE_BUTTON = 23;
constexpr int SECOND_LEAGUE_BUTTON = 24;
constexpr int BOTH_LEAGUES_BUTTON = 25;
constexpr int ALL_PLAYERS_BUTTON = 26;
constexpr int ONE_TEAM_BUTTON = 27;
constexpr int BY_POSITION_CLICKS = 28;
constexpr int BY_POSITION_BUTTON = 29;
constexpr int BATTING_BUTTON = 30;
constexpr int PITCHING_BUTTON = 31;
constexpr int HIST_SEASON_BUTTON = 32;
constexpr int SIM_SEASON_BUTTON = 33;
constexpr int UNUSED_BUTTON = 34;
constexpr int FIRST_SITUATION_BUTTON = 35;
constexpr int SITUATIONAL_FIELDS = 49;

constexpr int COLUMN_SCROLL_START = 402;

// The situation of each selector button 35-48.
constexpr int SITUATION_OF_BUTTON[SITUATIONS] = {0, 1, 2, 3, 4, 5, 6, 7, 8, 11, 9, 12, 10, 13};

// Field numbers follow from the order of the add calls, so this order must agree with the
// constants above: rows 0-11, headings 12-18, the five button columns 19-34, then the selectors
// 35-48. A field inserted here shifts the number of every later one.
ScreenLayout make_layout() {
    ScreenLayout l(SITUATIONAL_PICTURE);
    for (int row = 0; row < LEADER_VISIBLE_ROWS; ++row)
        l.row(LEADER_ROW_FILL, 94 + 14 * row, 165, 422, 13, LEADER_ROW_HIGHLIGHT,
              {199, 322, 356, 380, 413, 442, 471, 500, 529, 558});
    l.button(BUTTON_BEVEL, 76, 380, 33, 16);
    // The first heading is 33 wide and the others 29, to stand over the row's column breaks: the
    // second starts at 413, the third at 442, the seventh at 413 + 29 * 5 = 558.
    for (int heading = 1; heading < LEADER_VISIBLE_COLUMNS; ++heading)
        l.button(BUTTON_BEVEL, 76, 413 + 29 * (heading - 1), 29, 16);
    const auto column = [&l](int left, std::initializer_list<int> tops) {
        for (int top : tops) l.button(BUTTON_BEVEL, top, left, 120, 22);
    };
    column(13, {329, 353, 377, 401});
    column(136, {329, 353, 377});
    // The last two fields share one place: 28 takes the clicks and 29 carries the label and the
    // pressed look.
    column(259, {329, 353, 377, 377});
    column(382, {329, 353});
    column(505, {329, 353, 377});
    // Each pair is top, then left. The list position picks the situation through
    // SITUATION_OF_BUTTON, which puts each derived situation right after its stored partner:
    // buttons 43 and 44 are situations 8 and 11, 45 and 46 are 9 and 12.
    static constexpr int SELECTOR_PLACES[SITUATIONS][2] = {
        {78, 14},  {78, 86},  {97, 14},  {97, 86},  {116, 14}, {135, 14}, {154, 14},
        {173, 14}, {192, 14}, {211, 14}, {230, 14}, {249, 14}, {268, 14}, {287, 14}};
    for (const auto& place : SELECTOR_PLACES) l.sprite(SPRITE_BUTTON_SMALL, place[0], place[1]);
    return l;
}

ScreenLayout situational_layout = make_layout();

// Indexed by field number. League buttons 23-24 and season buttons 32-33 are blank here because
// situational_field_text takes their text from the league and kind names.
constexpr const char* BUTTON_LABELS[SITUATIONAL_FIELDS] = {
    "", "", "", "", "", "", "", "", "", "", "", "", "", "", "", "", "", "", "",
    "MOST", "LEAST", "QUALIFY", "REG STATS", "", "", "BOTH", "ALL PLAYERS", "ONE TEAM", "",
    "BY POSITION", "BATTING", "PITCHING", "", "", ""};

constexpr std::string_view BATTING_HEADINGS[SITUATIONAL_CATEGORIES] = {
    "AB", "HITS", "2B", "3B", "HR", "BB", "KO", "AVG", "SA", "OBA"};
constexpr std::string_view PITCHING_HEADINGS[SITUATIONAL_CATEGORIES] = {
    "FACED", "HITS", "2B", "3B", "HR", "BB", "KO", "OBA", "OSA", "OOBA"};

// Qualification: more than the threshold of at-bats (batters) or batters faced (pitchers) in
// the situation: months, late and close with runners in scoring position, the rest.
int qualifying_threshold(bool pitching, int situation) {
    if (situation <= 5) return pitching ? 100 : 40;
    if (situation <= 7) return pitching ? 40 : 20;
    return pitching ? 160 : 80;
}

// Raises the sort key without touching the text, which is already written. With MOST the
// qualifying players get the raise and come first; with LEAST the others get it, so they fall
// behind the qualifiers. A batter with 41 at-bats in a month qualifies, one with 40 does not. The
// position raise works the same way and can add to the first.
std::uint32_t ranked(const PlayerRecord& record, std::uint32_t value, std::uint32_t count,
                     bool pitching) {
    const bool most = leader_direction == LEADER_MOST;
    if (situational_qualify == 1) {
        const bool qualifies = count > static_cast<std::uint32_t>(qualifying_threshold(pitching, situation_index));
        if (most == qualifies) value += LEADER_QUALIFY_RAISE;
    }
    if (leader_view == LEADER_VIEW_BY_POSITION) {
        const bool matches = leader_position_matches(record, leader_position_filter) == 1;
        if (most == matches) value += LEADER_POSITION_RAISE;
    }
    return value;
}

// Writes the text and returns the unraised key for one category. The key is the capped or computed
// number that is shown, so two players above a cap tie: 300 and 260 hits both give 255.
std::uint32_t situation_value(const SituationLine& s, int category, bool pitching,
                              char* text) {
    const int hits = static_cast<int>(s.hits);
    const int walks = static_cast<int>(s.walks);
    const int first = static_cast<int>(s.ab_or_faced);
    // Every hit already counts one base, so only the extra bases are added: 10 hits with 2
    // doubles, 1 triple and 3 home runs give 10 + 2 + 2 + 9 = 23.
    const int bases = hits + static_cast<int>(s.doubles + 2 * s.triples + 3 * s.home_runs);
    // For pitchers the first count is batters faced, so walks come off to get at-bats; the floor
    // of 0 keeps a line with more walks than batters faced from giving a negative divisor.
    const int at_bats = pitching ? std::max(0, first - walks) : first;
    std::uint32_t value = 0;
    switch (category) {
    case 0: value = clamp_count(s.ab_or_faced, 65535); break;
    case 1: value = clamp_count(s.hits, 255); break;
    case 2: value = clamp_count(s.doubles, 255); break;
    case 3: value = clamp_count(s.triples, 255); break;
    case 4: value = clamp_count(s.home_runs, 255); break;
    case 5: value = clamp_count(s.walks, 255); break;
    case 6: value = clamp_count(s.strikeouts, 255); break;
    case 7: value = static_cast<std::uint32_t>(rate(hits, at_bats)); break;
    case 8: value = static_cast<std::uint32_t>(rate(bases, at_bats)); break;
    case 9:
        // Batters faced already include the walks, at-bats do not. A batter with 100 at-bats, 30
        // hits and 10 walks gets 40 over 110; a pitcher who faced 110 with the same hits and walks
        // gets the same 40 over 110.
        value = static_cast<std::uint32_t>(pitching ? rate(hits + walks, first)
                                                    : rate(hits + walks, first + walks));
        break;
    default: text[0] = '\0'; return 0;
    }
    if (category <= 6)
        format_number(value, text);
    else
        format_fixed(value, 3, text);
    return value;
}

// Used as the callback for both the sort and the row text. It follows leader_group, so a change of
// group needs a new sort before the rows are drawn.
std::uint32_t situational_cell(const PlayerRecord& record, int category, int split, char* text) {
    return leader_group == LEADER_GROUP_PITCHING
               ? pitching_situation_value(record, category, split, text)
               : batting_situation_value(record, category, split, text);
}

// ---- drawing ----

void draw_situation_buttons() {
    for (int i = 0; i < SITUATIONS; ++i) {
        const int field = FIRST_SITUATION_BUTTON + i;
        if (SITUATION_OF_BUTTON[i] == situation_index)
            draw_field_highlighted(field);
        else
            draw_field(field);
    }
}

int league_button() {
    if (leader_league == 0) return FIRST_LEAGUE_BUTTON;
    if (leader_league == 1) return SECOND_LEAGUE_BUTTON;
    return BOTH_LEAGUES_BUTTON;
}

int view_button() {
    if (leader_view == LEADER_VIEW_TEAM) return ONE_TEAM_BUTTON;
    if (leader_view == LEADER_VIEW_BY_POSITION) return BY_POSITION_BUTTON;
    return ALL_PLAYERS_BUTTON;
}

// Only the redraw after help passes reset_rows as true and returns to the top of the list; the
// other callers keep the scroll position.
void redraw_situational_screen(int mode, bool reset_rows) {
    restrict_leader_options();
    make_screen_current(SCREEN_SITUATIONAL_STATS);
    current_screen_number = SCREEN_SITUATIONAL_STATS;
    restore_picture(mode, SITUATIONAL_PICTURE, SCREEN_SITUATIONAL_STATS);
    draw_status_bar();
    draw_menu_bar();
    if (reset_rows) list_first_row = 0;
    draw_leader_scrollers(COLUMN_SCROLL_START);
    draw_leader_rows_and_buttons(FIRST_SITUATION_BUTTON, {BY_POSITION_CLICKS, UNUSED_BUTTON});
    field_look = LOOK_PRESSED;
    // Exactly one button of each group is drawn pressed. The sum works because leader_group is 0
    // for batting and 1 for pitching; another value would press a button of the next group.
    for (int field : {leader_direction == LEADER_MOST ? MOST_BUTTON : LEAST_BUTTON, league_button(),
                      view_button(), BATTING_BUTTON + leader_group,
                      leader_kind == LEADER_KIND_HISTORICAL ? HIST_SEASON_BUTTON : SIM_SEASON_BUTTON})
        draw_button_pressed(field);
    if (situational_qualify == 1) draw_button_pressed(QUALIFY_BUTTON);
    // The look is shared drawing state, so it goes back to normal before the situation buttons are
    // drawn.
    field_look = LOOK_NORMAL;
    draw_situation_buttons();
    finish_redraw(mode);
}

void situational_field_text(int field, int column, TextStyle& style, char* text) {
    leader_style(style);
    text[0] = '\0';
    if (field < LEADER_VISIBLE_ROWS) {
        leader_row_text(field, column, style, text, situational_cell);
        return;
    }
    if (field <= LAST_HEADING) {
        // Headings scroll with the columns. With first column 5, field 18 would be category 11,
        // which is past the ten categories, so its heading stays blank.
        const int category = static_cast<int>(leader_first_column) + field - FIRST_HEADING;
        if (category < SITUATIONAL_CATEGORIES)
            copy_text(text, leader_group == LEADER_GROUP_PITCHING ? PITCHING_HEADINGS[category]
                                                                  : BATTING_HEADINGS[category]);
        style.ink = 82;
        style.shadow = 0;
        return;
    }
    if (field == FIRST_LEAGUE_BUTTON || field == SECOND_LEAGUE_BUTTON) {
        copy_text(text, league_abbreviation(field - FIRST_LEAGUE_BUTTON));
    } else if (field == HIST_SEASON_BUTTON || field == SIM_SEASON_BUTTON) {
        copy_text(text, leader_kind_label(field == HIST_SEASON_BUTTON ? LEADER_KIND_HISTORICAL
                                                                      : LEADER_KIND_SIMULATED));
    } else if (field < SITUATIONAL_FIELDS && field < static_cast<int>(std::size(BUTTON_LABELS))) {
        copy_text(text, BUTTON_LABELS[field]);
    }
}

// ---- actions ----

void sort_list() { sort_situational(leader_category, leader_split, leader_direction); }
void gather_list() { gather_leaders(leader_league, leader_players, leader_kind); }

// The group is the button's offset from BATTING_BUTTON. The switch comes before the sort because
// situational_cell picks batting or pitching values by leader_group.
void choose_group(std::uint8_t group) {
    switch_leader_group(group, SITUATIONAL_CATEGORIES);
    sort_list();
}

// Accepting a team changes the view and the list; cancelling leaves both alone, and the screen is
// reloaded in either case. Other results go straight back to the caller without a redraw.
int choose_one_team() {
    const int result = choose_team("CHOOSE A TEAM");
    if (result == RESULT_ACCEPT) {
        reset_leader_scroll();
        // Set before gathering, since gather_leaders uses leader_view to decide that only the
        // working team is listed.
        leader_view = LEADER_VIEW_TEAM;
        gather_list();
        sort_list();
    } else if (result != RESULT_STAY && result != RESULT_CANCEL) {
        return result;
    }
    redraw_situational_screen(REDRAW_RELOAD, false);
    return RESULT_STAY;
}

// Gathering puts the rows in league, team and slot order, so each gather here is followed by a
// sort. Branches that fall out of the chain share the redraw at the end; those that return early
// skip it.
int field_action(int field) {
    if (field >= FIRST_HEADING && field <= LAST_HEADING) {
        // The category is counted from the first visible column: with first column 3, a click on
        // field 14 ranks by category 5, the walks.
        leader_category = static_cast<std::uint8_t>(leader_first_column +
                                                    static_cast<std::uint32_t>(field - FIRST_HEADING));
        sort_list();
    } else if (field == MOST_BUTTON || field == LEAST_BUTTON) {
        leader_direction = field == MOST_BUTTON ? LEADER_MOST : LEADER_LEAST;
        sort_list();
    } else if (field == QUALIFY_BUTTON) {
        situational_qualify = situational_qualify == 1 ? 0 : 1;
        sort_list();
    } else if (field == REG_STATS_BUTTON) {
        return RESULT_LEADERS;
    } else if (field >= FIRST_LEAGUE_BUTTON && field <= BOTH_LEAGUES_BUTTON) {
        leader_league = field == BOTH_LEAGUES_BUTTON
                            ? LEADER_BOTH_LEAGUES
                            : static_cast<std::uint8_t>(field - FIRST_LEAGUE_BUTTON);
        list_first_row = 0;
        gather_list();
        sort_list();
    } else if (field == ALL_PLAYERS_BUTTON) {
        leader_view = LEADER_VIEW_ALL;
        gather_list();
        sort_list();
    } else if (field == ONE_TEAM_BUTTON) {
        return choose_one_team();
    } else if (field == BY_POSITION_CLICKS) {
        // The picker receives sort_list as a callback; a result other than RESULT_STAY is passed
        // on without a redraw.
        const int result = choose_position_filter(true, sort_list);
        if (result != RESULT_STAY) return result;
    } else if (field == BATTING_BUTTON || field == PITCHING_BUTTON) {
        choose_group(static_cast<std::uint8_t>(field - BATTING_BUTTON));
    } else if (field == HIST_SEASON_BUTTON || field == SIM_SEASON_BUTTON) {
        leader_kind = field == HIST_SEASON_BUTTON ? LEADER_KIND_HISTORICAL : LEADER_KIND_SIMULATED;
        gather_list();
        sort_list();
    } else if (field >= FIRST_SITUATION_BUTTON && field < SITUATIONAL_FIELDS) {
        // Only the values change with the situation, not the players, so sorting is enough.
        situation_index = SITUATION_OF_BUTTON[field - FIRST_SITUATION_BUTTON];
        sort_list();
    } else {
        return RESULT_STAY;
    }
    redraw_situational_screen(REDRAW_FROM_BACKGROUND, false);
    return RESULT_STAY;
}

int situational_click(int field) {
    // Scroller codes lie above the field numbers and must be taken first, or the range check below
    // would drop them.
    if (field >= SCROLL_COLUMN_THUMB) {
        scroll_leader_list(static_cast<std::uint16_t>(field));
        redraw_situational_screen(REDRAW_FROM_BACKGROUND, false);
        return RESULT_STAY;
    }
    if (field < FIRST_HEADING || field >= SITUATIONAL_FIELDS || field == UNUSED_BUTTON)
        return RESULT_STAY;
    field_look = LOOK_HIGHLIGHTED;
    // A click on 28 highlights 29, the field at the same place that has the label.
    draw_field_highlighted(field == BY_POSITION_CLICKS ? BY_POSITION_BUTTON : field);
    field_look = LOOK_NORMAL;
    // Shown before the action runs, so the highlight is visible while the list is gathered and
    // sorted; the redraw then replaces it.
    present_screen();
    return field_action(field);
}

void redraw_after_popup() { redraw_situational_screen(REDRAW_FROM_BACKGROUND, false); }
void redraw_after_help() { redraw_situational_screen(REDRAW_RELOAD, true); }

int situational_event(int event) {
    const LeaderScreenHooks hooks{SCREEN_SITUATIONAL_STATS, COLUMN_SCROLL_START,
                                  redraw_after_popup, redraw_after_help, situational_click};
    return answer_leader_event(event, hooks);
}

// The settings and the QUALIFY switch are reset before the first sort because ranked reads them.
// situation_index is left alone, so the opening list ranks at-bats in the situation of the last
// visit. The busy cursor set here lasts until sort_situational puts the arrow back.
void situational_setup(const ScreenDescriptor*, int) {
    restrict_leader_options();
    set_cursor_image(CURSOR_BUSY, 1);
    reset_leader_settings(LEADER_KIND_SIMULATED, SITUATIONAL_CATEGORIES);
    situational_qualify = 1;
    gather_all_batters(PLAYER_BLOCK_SIMULATED);
    sort_situational(0, LEADER_SPLIT_BOTH, LEADER_MOST);
    reset_leader_scroll();
    redraw_situational_screen(REDRAW_FROM_BACKGROUND, false);
    selected_field = NO_FIELD;
}

// Must stay below situational_layout: objects in one file are initialised in order, and the
// descriptor points into the layout's vectors. Adding fields to the layout afterwards could leave
// those pointers dangling.
const ScreenDescriptor situational_screen = situational_layout.descriptor(
    FULL_SCREEN_BACKGROUND, situational_setup, situational_field_text, situational_event);

} // namespace

std::uint32_t clamp_count(std::uint32_t value, std::uint32_t cap) {
    return value > cap ? cap : value;
}

std::uint32_t batting_situation_value(const PlayerRecord& record, int category, int,
                                      char* text) {
    const SituationLine s = batting_situation_line(record, situation_index);
    // Runs before the range check on purpose of the text: for an unknown category it empties the
    // cell, and the return below then gives a plain 0 with no raise.
    const std::uint32_t value = situation_value(s, category, false, text);
    if (category < 0 || category >= SITUATIONAL_CATEGORIES) return 0;
    return ranked(record, value, s.ab_or_faced, false);
}

std::uint32_t pitching_situation_value(const PlayerRecord& record, int category, int,
                                       char* text) {
    const SituationLine s = pitching_situation_line(record, situation_index);
    const std::uint32_t value = situation_value(s, category, true, text);
    if (category < 0 || category >= SITUATIONAL_CATEGORIES) return 0;
    // The qualifying count here is batters faced, matched with the higher pitching thresholds.
    return ranked(record, value, s.ab_or_faced, true);
}

void sort_situational(int category, int split, std::uint8_t direction) {
    set_cursor_image(CURSOR_BUSY, 1);
    sort_leaders_by(category, split, direction, situational_cell);
    set_cursor_image(CURSOR_ARROW, 1);
}

void register_situational_screen() {
    register_screen(SCREEN_SITUATIONAL_STATS, &situational_screen);
}

} // namespace vellamore
