// The watch screens.
#include "season/watchscr.h"

#include <array>
#include <cstring>
#include <memory>
#include <string_view>

#include "engine/initgame.h"
#include "generic/font.h"
#include "generic/pickers.h"
#include "generic/input.h"
#include "generic/menubar2.h"
#include "generic/menus.h"
#include "generic/screens2.h"
#include "generic/scrolbar.h"
#include "generic/system.h"
#include "generic/sctrans.h"
#include "generic/vga.h"
#include "model/boxarch.h"
#include "model/fixed_text.h"
#include "model/player.h"
#include "model/team.h"
#include "model/stload.h"
#include "model/ststrngs.h"
#include "model/universe.h"
#include "season/back.h"
#include "season/fieldlist.h"
#include "season/schedscr.h"
#include "season/standing.h"
#include "season/standscr.h"

namespace vellamore {

namespace {

// The watch state while a refresh entry runs.
std::uint8_t shown_league = 0;
// The screen to show next. run_refresh copies the caller's number in, a button handler may change
// it, and run_refresh copies it back out after the poll. A handler does not switch the screen
// itself: it returns RESULT_STAY and the caller finds the new number.
std::uint8_t next_watch_screen = SCREEN_WATCH_STANDINGS;
// The length of the scrolled list. It is set in scores_setup alone, so after a change of league or
// day that set-up has to run again before the bar and the scrolling fit the list.
int played_count = 0;
// The scroll bar of the scores' played list (eleven rows), drawn with the list's lines.
constexpr int SCORES_BAR_X = 300;
constexpr int SCORES_BAR_TOP = 110;
constexpr int SCORES_BAR_BOTTOM = 400;

void draw_scores_bar() {
    list_scroller_setup(SCORES_BAR_TOP, SCORES_BAR_BOTTOM, SCORES_BAR_X, WATCH_SCORES_ROWS,
                        static_cast<std::uint32_t>(played_count), list_first_row);
}

constexpr int ROW_LEFT = 186;
constexpr int ROW_WIDTH = 438;
// Must equal the number of positions in add_row_breaks: it is part of the size of the two
// standings lists and is passed with each row.
constexpr int ROW_BREAKS = 8;
constexpr std::uint8_t DATE_INK = 17;
constexpr std::uint8_t NAME_INK = 18;
constexpr std::uint8_t HEADING_INK = 40;
// The standings positions of the three row groups of screen 30: division 0, 2, 1.
constexpr std::array<int, 3> GROUP_FIRST_POSITION = {0, 20, 10};
// Groups are 120 pixels apart and rows 13, so at most nine rows fit: the ninth starts at 95 + 104
// = 199 and ends before 215, while a tenth would run into the next group.
constexpr std::array<int, 3> GROUP_TOP = {95, 215, 335};
constexpr std::array<std::uint16_t, 3> GROUP_FILL = {126, 124, 83};

// Dereferences without a test. The text callbacks return early when current_universe is null, and
// the helpers they call rely on that.
UniverseRecord& universe_shown() { return *current_universe; }
LeagueRecord& shown_league_record() { return universe_shown().leagues[shown_league & 1]; }

// ---- Field lists ----

using Watch10Fields = FieldList<1 + WATCH_10_FIELDS * 8 + ROW_BREAKS, WATCH_10_FIELDS>;
using WatchStandingsFields =
    FieldList<1 + WATCH_STANDINGS_FIELDS * 8 + ROW_BREAKS, WATCH_STANDINGS_FIELDS>;
using ScoresFields = FieldList<1 + WATCH_SCORES_FIELDS * 6, WATCH_SCORES_FIELDS>;
using Bracket2Fields = FieldList<1 + WATCH_POSTSEASON_2_FIELDS * 6, WATCH_POSTSEASON_2_FIELDS>;
using Bracket4Fields = FieldList<1 + WATCH_POSTSEASON_4_FIELDS * 6, WATCH_POSTSEASON_4_FIELDS>;

// Stores the column positions once and returns where they lie, so that the rows added afterwards
// can share them. It has to be called before the first row.
template <typename List> std::size_t add_row_breaks(List& list) {
    return list.add_breaks({296, 327, 358, 401, 444, 487, 539, 582});
}

// The status bar's buttons: two or three 140 wide, side by side in the middle.
template <typename List> void bar_buttons(List& list, int count) {
    // Two buttons start at x = 175 and 320, three at 100, 245 and 390. The step of 145 leaves 5
    // pixels between buttons.
    const int left = 320 - 70 * count - 5 * (count - 1);
    for (int k = 0; k < count; ++k) list.button(BUTTON_BAR, left + 145 * k, 451, 140, 29, 0);
}

// Fields are numbered in the order they are added, and watch_10_text relies on it: 0 to 9 are the
// first league's rows, 10 to 19 the second's, then come the date, the two buttons, the universe
// name and the two league names. A field added in between would shift the later numbers away from
// the WATCH_10 constants.
Watch10Fields make_watch_10_fields() {
    Watch10Fields list(STANDINGS_10_PICTURE);
    const std::size_t breaks = add_row_breaks(list);
    for (int league = 0; league < 2; ++league)
        for (int k = 0; k < 10; ++k)
            list.row(ROW_LEFT, (league == 0 ? 95 : 251) + 14 * k, ROW_WIDTH, 13,
                     league == 0 ? 126 : 83, league == 0 ? 126 : 83, ROW_BREAKS, breaks);
    list.box(30, 105, 124, 13, RESTORE_COLOUR, RESTORE_COLOUR);
    bar_buttons(list, 2);
    list.box(275, 38, 350, 30, RESTORE_COLOUR, RESTORE_COLOUR);
    list.box(186, 80, 110, 13, RESTORE_COLOUR, RESTORE_COLOUR);
    list.box(186, 235, 110, 13, RESTORE_COLOUR, RESTORE_COLOUR);
    return list;
}

// The rows come first so that field / STANDINGS_ROWS_PER_DIVISION gives the group and the
// remainder the row within it, which is how watch_standings_text finds the team.
WatchStandingsFields make_watch_standings_fields() {
    WatchStandingsFields list(STANDINGS_PICTURE);
    const std::size_t breaks = add_row_breaks(list);
    for (std::size_t group = 0; group < GROUP_TOP.size(); ++group)
        for (int k = 0; k < STANDINGS_ROWS_PER_DIVISION; ++k)
            list.row(ROW_LEFT, GROUP_TOP[group] + 13 * k, ROW_WIDTH, 12, GROUP_FILL[group],
                     GROUP_FILL[group], ROW_BREAKS, breaks);
    list.box(30, 105, 124, 13, RESTORE_COLOUR, RESTORE_COLOUR);
    bar_buttons(list, 3);
    list.box(305, 38, 632 - 305, 30, RESTORE_COLOUR, RESTORE_COLOUR);
    return list;
}

// Scores: the date, eleven clickable rows of the played list, the league name, three buttons,
// ten rows of today's games (shown only), and the lines' box over both columns.
ScoresFields make_scores_fields() {
    ScoresFields list(WATCH_SCORES_PICTURE);
    list.box(30, 70, 200, 14, RESTORE_COLOUR, RESTORE_COLOUR);
    // Row k starts at y = 100 + 29 * k, the same place where draw_score_lines puts game k, so that
    // a click on a box matches the game seen in it.
    for (int k = 0; k < WATCH_SCORES_ROWS; ++k)
        list.box(28, 100 + 29 * k, 270, 28, RESTORE_COLOUR, RESTORE_COLOUR);
    list.box(305, 38, 632 - 305, 30, RESTORE_COLOUR, RESTORE_COLOUR);
    bar_buttons(list, 3);
    for (int k = 0; k < WATCH_SCORES_TODAY_ROWS; ++k)
        list.box(365, 100 + 29 * k, 260, 28, RESTORE_COLOUR, RESTORE_COLOUR);
    while (list.next_field < WATCH_SCORES_LINES) list.box(0, 0, 0, 0, RESTORE_COLOUR, RESTORE_COLOUR);
    // Drawing this field paints the games of both columns, so it comes last: the boxes beneath it
    // restore the background and would wipe lines drawn earlier. The empty boxes added before it
    // bring it to the number WATCH_SCORES_LINES.
    list.box(28, 100, 600, 29 * WATCH_SCORES_ROWS, RESTORE_COLOUR, RESTORE_COLOUR);
    return list;
}

// A bracket's name box (name, then its record beneath) at a place of the picture.
template <typename List> void bracket_box(List& list, int left, int top) {
    // Two fields per box, name first. As the boxes are added before the other fields, a name has
    // an even number and its record the odd one after it, which bracket_pair_text tests.
    list.box(left, top, 150, 14, RESTORE_COLOUR, RESTORE_COLOUR);
    list.box(left, top + 15, 150, 12, RESTORE_COLOUR, RESTORE_COLOUR);
}

// The resulting numbers are 0 to 7 for the four second-round boxes, 8 to 11 for the two finalists,
// 12 for the champion, 13 and 14 for the league names. PAIRS in bracket_2_text follows the same
// order.
Bracket2Fields make_bracket_2_fields() {
    Bracket2Fields list(WATCH_POSTSEASON_2_PICTURE);
    for (int top : {110, 170, 290, 350}) bracket_box(list, 30, top);
    bracket_box(list, 245, 140);
    bracket_box(list, 245, 320);
    list.box(440, 230, 190, 30, RESTORE_COLOUR, RESTORE_COLOUR);
    list.box(30, 75, 300, 26, RESTORE_COLOUR, RESTORE_COLOUR);
    list.box(30, 255, 300, 26, RESTORE_COLOUR, RESTORE_COLOUR);
    return list;
}

// The resulting numbers are 0 to 15 for the first round, four boxes a league; 16 to 23 for the
// second round, two a league; 24 to 27 for the finalists, 28 for the champion, 29 and 30 for the
// league names. bracket_4_text works out league and slot from these ranges.
Bracket4Fields make_bracket_4_fields() {
    Bracket4Fields list(WATCH_POSTSEASON_4_PICTURE);
    for (int league = 0; league < 2; ++league)
        for (int k = 0; k < 4; ++k) bracket_box(list, 20, (league == 0 ? 100 : 280) + 40 * k);
    for (int league = 0; league < 2; ++league)
        for (int k = 0; k < 2; ++k) bracket_box(list, 190, (league == 0 ? 120 : 300) + 80 * k);
    bracket_box(list, 360, 160);
    bracket_box(list, 360, 340);
    list.box(520, 250, 115, 30, RESTORE_COLOUR, RESTORE_COLOUR);
    list.box(20, 70, 300, 26, RESTORE_COLOUR, RESTORE_COLOUR);
    list.box(20, 250, 300, 26, RESTORE_COLOUR, RESTORE_COLOUR);
    return list;
}

using TeamFields = FieldList<1 + WATCH_TEAM_FIELDS * 6, WATCH_TEAM_FIELDS>;

// The day cells stand where the team schedule has them: its cell painter draws them.
TeamFields make_team_fields() {
    TeamFields list(WATCH_TEAM_PICTURE);
    // Six weeks of seven days. Cell 9 is column 2 of the second week, at x = 81 + 160 = 241 and y
    // = 106 + 50 = 156. The cells take the fields 0 to 41, the range team_button tests for a click
    // on a day.
    for (int cell = 0; cell < 42; ++cell)
        list.box(81 + 80 * (cell % 7), 106 + 50 * (cell / 7), 78, 48, 126, 83);
    for (int k = 0; k < 8; ++k) list.box(22, 103 + 13 * k, 35, 12, 85, 87);
    list.box(250, 42, 350, 22, RESTORE_COLOUR, RESTORE_COLOUR);
    bar_buttons(list, 3);
    list.box(284, 89, 150, 15, RESTORE_COLOUR, RESTORE_COLOUR);
    return list;
}

using PlayoffsFields = FieldList<1 + WATCH_PLAYOFFS_FIELDS * 6, WATCH_PLAYOFFS_FIELDS>;

PlayoffsFields make_playoffs_fields() {
    PlayoffsFields list(WATCH_PLAYOFFS_PICTURE);
    list.box(30, 70, 150, 14, RESTORE_COLOUR, RESTORE_COLOUR);
    list.box(305, 38, 632 - 305, 30, RESTORE_COLOUR, RESTORE_COLOUR);
    bar_buttons(list, 2);
    return list;
}

PlayoffsFields playoffs_fields = make_playoffs_fields();
std::array<std::uint8_t, WATCH_PLAYOFFS_FIELDS> playoffs_drag = {};
// Which of a league's two first-round series is shown: 0 for slots 0 and 3, 1 for slots 1 and 2.
// refresh_watch_playoffs copies it in and out.
std::uint8_t shown_series = 0;

Watch10Fields watch_10_fields = make_watch_10_fields();
TeamFields team_fields = make_team_fields();
std::array<std::uint8_t, WATCH_TEAM_FIELDS> team_drag = {};
WatchStandingsFields watch_standings_fields = make_watch_standings_fields();
ScoresFields scores_fields = make_scores_fields();
Bracket2Fields bracket_2_fields = make_bracket_2_fields();
Bracket4Fields bracket_4_fields = make_bracket_4_fields();
std::array<std::uint8_t, WATCH_10_FIELDS> watch_10_drag = {};
std::array<std::uint8_t, WATCH_STANDINGS_FIELDS> watch_standings_drag = {};
std::array<std::uint8_t, WATCH_SCORES_FIELDS> scores_drag = {};
std::array<std::uint8_t, WATCH_POSTSEASON_2_FIELDS> bracket_2_drag = {};
std::array<std::uint8_t, WATCH_POSTSEASON_4_FIELDS> bracket_4_drag = {};
constexpr BackgroundEntry watch_background[] = {{BACKGROUND_IMAGE, 0}, {BACKGROUND_END, 0}};

// ---- Texts ----

// The Opt menu items a watch screen disables (bit k = item k).
void disable_options_items(int items) { set_options_menu_mask(0xffff & ~items); }


TextStyle plain_style() { return TextStyle{FONT_MAIN, 0, NO_SHADOW, ALIGN_CENTRE, ALIGN_CENTRE}; }

void date_text(TextStyle& style, char* text) {
    style = plain_style();
    format_season_date(universe_shown().current_day, text);
}

void league_name_text(int league, TextStyle& style, char* text) {
    style = TextStyle{FONT_TITLE, 0, NO_SHADOW, ALIGN_CENTRE, ALIGN_CENTRE};
    copy_text(text, FIELD_TEXT_BYTES, field_text(universe_shown().leagues[league & 1].name));
}

// A standings row's column as the standings screen shows it, but a streak of 0 reads "L0".
void standings_row_text(int league, int position, int column, TextStyle& style, char* text) {
    const UniverseRecord& u = universe_shown();
    std::uint8_t ink = standings_column_text(u, league, position, column, text);
    // A row colour that differs from STANDINGS_COLOUR takes precedence over the column's own ink,
    // so such a row has one colour across its columns.
    const std::uint8_t row_ink = standings_row_colour(u, league, position);
    if (row_ink != STANDINGS_COLOUR) ink = row_ink;
    // The text is tested so that a row without a team stays blank instead of reading L0. The order
    // entry is checked against LEAGUE_TEAMS before it is used as an index into streaks.
    if (column == STANDINGS_COLUMN_STREAK && text[0] != '\0') {
        const std::uint8_t index = u.leagues[league].standings_order[position];
        if (index < LEAGUE_TEAMS && u.leagues[league].streaks[index] == 0)
            copy_text(text, FIELD_TEXT_BYTES, "L0");
    }
    style = TextStyle{FONT_THIN, ink, NO_SHADOW,
                      column == STANDINGS_COLUMN_NAME ? ALIGN_LEFT : ALIGN_CENTRE, ALIGN_CENTRE};
}

void button_text(const char* label, TextStyle& style, char* text) {
    style = plain_style();
    copy_text(text, FIELD_TEXT_BYTES, label);
}

void watch_10_text(int field, int column, TextStyle& style, char* text) {
    // Style and text get their defaults before any return, so an unknown field or a null universe
    // gives an empty string rather than old contents.
    style = plain_style();
    text[0] = '\0';
    if (current_universe == nullptr) return;
    // Field 13 gives 13 / 10 = league 1 and 13 % 10 = position 3. This screen lists both leagues,
    // so shown_league plays no part.
    if (field >= 0 && field < 20) return standings_row_text(field / 10, field % 10, column, style, text);
    switch (field) {
    case WATCH_10_DATE: return date_text(style, text);
    case WATCH_10_WATCH_LEAGUE: return button_text("WATCH LEAGUE", style, text);
    case WATCH_10_WATCH_TEAM: return button_text("WATCH TEAM", style, text);
    case WATCH_10_UNIVERSE_NAME:
        style = TextStyle{FONT_TITLE, 0, NO_SHADOW, ALIGN_LEFT, ALIGN_CENTRE};
        copy_text(text, FIELD_TEXT_BYTES, field_text(universe_shown().display_name));
        return;
    case WATCH_10_FIRST_LEAGUE_NAME:
    case WATCH_10_FIRST_LEAGUE_NAME + 1:
        style = TextStyle{FONT_SMALLER, 5, 0, ALIGN_LEFT, ALIGN_CENTRE};
        copy_text(text, FIELD_TEXT_BYTES,
                  field_text(universe_shown().leagues[field - WATCH_10_FIRST_LEAGUE_NAME].name));
        return;
    default: return;
    }
}

void watch_standings_text(int field, int column, TextStyle& style, char* text) {
    style = plain_style();
    text[0] = '\0';
    if (current_universe == nullptr) return;
    if (field >= 0 && field < 3 * STANDINGS_ROWS_PER_DIVISION) {
        // Turns a screen row into a place in standings_order, where each division has a block of
        // ten. The first row of the second group gives 20, the top of division 2, and the first
        // row of the third group gives 10, the top of division 1.
        const int position =
            GROUP_FIRST_POSITION[static_cast<std::size_t>(field / STANDINGS_ROWS_PER_DIVISION)] +
            field % STANDINGS_ROWS_PER_DIVISION;
        return standings_row_text(shown_league & 1, position, column, style, text);
    }
    switch (field) {
    case WATCH_STANDINGS_DATE: return date_text(style, text);
    case WATCH_STANDINGS_WATCH_LEAGUE: return button_text("WATCH LEAGUE", style, text);
    case WATCH_STANDINGS_OTHER_LEAGUE: return button_text("OTHER LEAGUE", style, text);
    case WATCH_STANDINGS_WATCH_TEAM: return button_text("WATCH TEAM", style, text);
    case WATCH_STANDINGS_LEAGUE_NAME: return league_name_text(shown_league, style, text);
    default: return;
    }
}

// ---- Scores ----

bool entry_played(const ScheduleEntry& entry) { return (entry.flags & SCHEDULE_PLAYED) != 0; }

// The index of the n-th played entry of the league up to the current day (-1 past them).
int nth_played_entry(const LeagueRecord& league, int n) {
    // Relies on the schedule being in day order with unused entries at the end, so the scan may
    // stop at the first later day. n goes down only at played entries: for n = 2 two are passed
    // over and the third is returned. Games of the current day count too.
    const std::uint16_t day = universe_shown().current_day;
    for (int i = 0; i < SCHEDULE_SIZE && league.schedule[i].day != SCHEDULE_UNUSED_DAY &&
                    league.schedule[i].day <= day;
         ++i)
        if (entry_played(league.schedule[i]) && n-- == 0) return i;
    return -1;
}

// The index of the k-th played game of yesterday (-1 past them).
int nth_game_of_yesterday(const LeagueRecord& league, int k) {
    const std::uint16_t day = universe_shown().current_day;
    // On day 0 there is no yesterday, and day - 1 would wrap to 65535 in the 16-bit value.
    if (day == 0) return -1;
    const std::uint16_t yesterday = static_cast<std::uint16_t>(day - 1);
    // The search result is a starting point: the loop below steps back over entries of yesterday
    // or later, so that counting begins at the day's first game even when the search lands in the
    // middle of them.
    int first = schedule_search(league, yesterday);
    while (first > 0 && first <= SCHEDULE_SIZE && league.schedule[first - 1].day >= yesterday) --first;
    for (int i = first; i < SCHEDULE_SIZE && league.schedule[i].day != SCHEDULE_UNUSED_DAY; ++i) {
        const ScheduleEntry& e = league.schedule[i];
        // With day = 50 an entry of day 49 gives 50 and is looked at, while one of day 50 gives 51
        // and ends the scan. The sum is an int, so it cannot wrap as a 16-bit day would.
        if (e.day + 1 > day) break;
        if (e.day + 1 == day && entry_played(e) && k-- == 0) return i;
    }
    return -1;
}

// A game of the scores lists: its picture, the visitors and the home team with runs, hits and
// errors.
void draw_score_game(const ScheduleEntry& entry, int x, int y, bool with_date) {
    draw_sprite((entry.flags & SCHEDULE_NIGHT) != 0 ? FRAME_NIGHT_GAME : FRAME_DAY_GAME, x, y + 4);
    if (with_date) {
        char date[FIELD_TEXT_BYTES];
        format_season_date_short(entry.day, date);
        draw_at(x - 46, y + 8, FONT_THIN, DATE_INK, date);
    }
    const std::uint8_t codes[2] = {entry.visitor, entry.home};
    for (int side = 0; side < 2; ++side) {
        char name[FIELD_TEXT_BYTES];
        copy_text(name, sizeof name, schedule_team_name(codes[side], false));
        upcase(name);
        draw_at(x + 32, y + 2 + 12 * side, FONT_THIN, NAME_INK, name);
        // Runs, hits, errors: the last column ends before the played list's scroll bar.
        draw_number_at(x + 172, y + 2 + 12 * side, NAME_INK, entry.runs[side]);
        draw_number_at(x + 190, y + 2 + 12 * side, NAME_INK, entry.hits[side]);
        draw_number_at(x + 208, y + 2 + 12 * side, NAME_INK, entry.errors[side]);
    }
}

// Runs as part of drawing the field WATCH_SCORES_LINES. The left column lists played games from
// list_first_row on, the right one yesterday's games, whatever the name of its row constant says.
// Both stop at the first -1, since a higher number cannot be found either.
void draw_score_lines() {
    const LeagueRecord& league = shown_league_record();
    for (int k = 0; k < WATCH_SCORES_ROWS; ++k) {
        const int i = nth_played_entry(league, static_cast<int>(list_first_row) + k);
        if (i < 0) break;
        draw_score_game(league.schedule[i], 76, 100 + 29 * k, true);
    }
    for (int k = 0; k < WATCH_SCORES_TODAY_ROWS; ++k) {
        const int i = nth_game_of_yesterday(league, k);
        if (i < 0) break;
        draw_score_game(league.schedule[i], 369, 100 + 29 * k, false);
    }
    // The lines' box restores the background over the bar: it is drawn again on top.
    draw_scores_bar();
    request_full_transfer();
    screen_redrawn = 1;
}

void scores_text(int field, int column, TextStyle& style, char* text) {
    (void)column;
    style = TextStyle{FONT_THIN, NAME_INK, NO_SHADOW, ALIGN_LEFT, ALIGN_CENTRE};
    text[0] = '\0';
    if (current_universe == nullptr) return;
    const LeagueRecord& league = shown_league_record();
    if (field >= WATCH_SCORES_FIRST_ROW && field < WATCH_SCORES_FIRST_ROW + WATCH_SCORES_ROWS) {
        // The row's text is drawn with the lines (field 35); the field only answers clicks.
        return;
    }
    switch (field) {
    case WATCH_SCORES_DATE:
        date_text(style, text);
        style.alignment = ALIGN_LEFT;
        break;
    case WATCH_SCORES_LEAGUE_NAME: league_name_text(shown_league, style, text); break;
    case WATCH_SCORES_WATCH_TEAM: button_text("WATCH TEAM", style, text); break;
    case WATCH_SCORES_OTHER_LEAGUE: button_text("OTHER LEAGUE", style, text); break;
    case WATCH_SCORES_WATCH_STANDINGS: button_text("WATCH STANDINGS", style, text); break;
    case WATCH_SCORES_LINES: draw_score_lines(); break;
    default: break;
    }
    (void)league;
    upcase(text);
}

// ---- Brackets ----

std::string_view slot_team_name(int league, int slot) {
    // An empty slot gives an empty name, which leaves its box blank. The league is not masked
    // here, so callers must pass 0 or 1.
    const std::uint8_t code = universe_shown().leagues[league].postseason_teams[slot];
    if (code == NO_TEAM) return {};
    return schedule_team_name(code, false);
}

// The champion of both leagues (first league slot 8).
std::string_view overall_champion_name() {
    return slot_team_name(0, POSTSEASON_OVERALL_CHAMPION);
}

TextStyle bracket_name_style(bool shadow) {
    return TextStyle{FONT_MAIN, NAME_INK, shadow ? std::uint8_t{0} : NO_SHADOW, ALIGN_CENTRE,
                     ALIGN_CENTRE};
}

// A name-and-record pair of fields: field even the name, odd the record. The record of the
// final's second league team is the first league's slot 7.
void bracket_pair_text(int league, int slot, int pair_field, bool shadow, TextStyle& style,
                       char* text) {
    style = bracket_name_style(shadow);
    if (pair_field % 2 == 0) {
        copy_text(text, FIELD_TEXT_BYTES, slot_team_name(league, slot));
        upcase(text);
    } else {
        // For the second league's finalist name and record come from different places: the name
        // from its own champion slot, the record from the first league's POSTSEASON_FINAL_OPPONENT
        // slot. Field 11 of the small bracket and field 27 of the large one take this way.
        const bool final_second = league == 1 && slot == POSTSEASON_CHAMPION;
        bracket_record_text(final_second ? 0 : league,
                            final_second ? POSTSEASON_FINAL_OPPONENT : slot, text);
    }
}

void big_text(std::string_view words, TextStyle& style, char* text) {
    style = TextStyle{FONT_FLASHY, 0, NO_SHADOW, ALIGN_CENTRE, ALIGN_CENTRE};
    copy_text(text, FIELD_TEXT_BYTES, words);
    upcase(text);
}

void bracket_2_text(int field, int column, TextStyle& style, char* text) {
    (void)column;
    style = bracket_name_style(true);
    text[0] = '\0';
    if (current_universe == nullptr) return;
    // One entry per name box, as league and slot, in the order of make_bracket_2_fields. Field 5
    // gives entry 5 / 2 = 2, league 1 slot 4, and as 5 is odd its record.
    constexpr std::array<std::array<int, 2>, 6> PAIRS = {
        {{0, 4}, {0, 5}, {1, 4}, {1, 5}, {0, POSTSEASON_CHAMPION}, {1, POSTSEASON_CHAMPION}}};
    if (field >= 0 && field < 12) {
        const auto& pair = PAIRS[static_cast<std::size_t>(field / 2)];
        return bracket_pair_text(pair[0], pair[1], field, true, style, text);
    }
    if (field == 12) return big_text(overall_champion_name(), style, text);
    if (field == 13 || field == 14)
        return big_text(field_text(universe_shown().leagues[field - 13].name), style, text);
}

void bracket_4_text(int field, int column, TextStyle& style, char* text) {
    (void)column;
    style = bracket_name_style(false);
    text[0] = '\0';
    if (current_universe == nullptr) return;
    // The boxes from top to bottom, so that opponents stand next to each other: slot 0 with 3,
    // then 1 with 2, the pairs current_series_entries uses as well. Field 11 is league 1, place
    // (11 % 8) / 2 = 1, hence slot 3, and odd, so the record.
    constexpr std::array<int, 4> FIRST_ROUND = {0, 3, 1, 2};
    if (field >= 0 && field < 16) {
        const int league = field / 8;
        return bracket_pair_text(league, FIRST_ROUND[static_cast<std::size_t>((field % 8) / 2)],
                                 field, false, style, text);
    }
    // Field 22 is 6 in this group: league 6 / 4 = 1, slot 4 + (6 % 4) / 2 = 5, and even, so the
    // name.
    if (field >= 16 && field < 24) {
        const int league = (field - 16) / 4;
        return bracket_pair_text(league, 4 + ((field - 16) % 4) / 2, field, false, style, text);
    }
    if (field >= 24 && field < 28)
        return bracket_pair_text((field - 24) / 2, POSTSEASON_CHAMPION, field, false, style, text);
    if (field == 28) return big_text(overall_champion_name(), style, text);
    if (field == 29 || field == 30)
        return big_text(field_text(universe_shown().leagues[field - 29].name), style, text);
}

// ---- Team calendar ----

unsigned team_month = 3; // April

void team_text(int field, int, TextStyle& style, char* text) {
    style = plain_style();
    text[0] = '\0';
    if (current_universe == nullptr) return;
    if (field >= WATCH_TEAM_FIRST_TAB && field < WATCH_TEAM_NAME) {
        style.font = FONT_THIN;
        copy_text(text, FIELD_TEXT_BYTES, month_tab_label(field - WATCH_TEAM_FIRST_TAB));
        return;
    }
    switch (field) {
    case WATCH_TEAM_NAME:
        style.font = FONT_TITLE;
        copy_text(text, FIELD_TEXT_BYTES, schedule_team_name(watched_team(), false));
        upcase(text);
        return;
    case WATCH_TEAM_WATCH_LEAGUE: return button_text("WATCH LEAGUE", style, text);
    case WATCH_TEAM_OTHER_TEAM: return button_text("OTHER TEAM", style, text);
    case WATCH_TEAM_WATCH_STANDINGS: return button_text("WATCH STANDINGS", style, text);
    case WATCH_TEAM_MONTH_NAME:
        style = TextStyle{FONT_MAIN, 6, 0, ALIGN_CENTRE, ALIGN_CENTRE};
        month_name(team_month, text);
        return;
    default: return;
    }
}

void team_setup(const ScreenDescriptor*, int) {
    make_screen_current(SCREEN_WATCH_TEAM);
    if (current_universe == nullptr) return;
    // Select New Team(s), F6 and the music stay.
    set_options_menu_mask(0xffff & ~0x9f);
    // The calendar goes back to the month of the current day at each set-up. Months count from 0.
    team_month = season_day_month(current_universe->current_day, current_universe->season_year);
    draw_status_bar();
    // The calendar paints the day cells itself; the loop after it starts at 42 to draw the
    // remaining fields and leave the cells as painted.
    draw_team_calendar(watched_team(), team_month);
    for (int field = 42; field < WATCH_TEAM_FIELDS; ++field) draw_field(field);
    // Months 3 to 10 have a tab, at first tab + month - 3, so month 5 lights the third one.
    // Outside that range no tab exists and none is lit.
    if (team_month >= 3 && team_month < 11)
        draw_field_highlighted(WATCH_TEAM_FIRST_TAB + static_cast<int>(team_month - 3));
    draw_menu_bar();
    request_full_transfer();
}

// The team picker over the calendar; its palette comes back and the screen is drawn anew.
int pick_watched_team() {
    const int result = choose_teams(1, picked_team_code.data(), "CHOOSE A TEAM");
    forget_palette_group();
    load_screen_palette(SCREEN_WATCH_TEAM);
    // An accepted team is drawn at once and the screen stays. A result other than RESULT_ACCEPT is
    // handed on, and run_refresh then redraws the screen before it leaves.
    if (result == RESULT_ACCEPT && watched_team() != NO_TEAM) {
        reenter_screen(SCREEN_WATCH_TEAM, 255);
        fade_in(0);
        return RESULT_STAY;
    }
    return result == RESULT_ACCEPT ? RESULT_STAY : result;
}

void team_after_box_score() { forget_shown_watch_screen(); }

int team_button(int field) {
    // A day cell opens its game through show_box_score_keeping_game, so the game in memory
    // survives the look at an older one.
    if (field >= 0 && field < 42)
        return act_on_team_calendar_cell(field, team_after_box_score, show_box_score_keeping_game);
    if (field == WATCH_TEAM_WATCH_LEAGUE) next_watch_screen = SCREEN_WATCH_SCORES;
    if (field == WATCH_TEAM_WATCH_STANDINGS) next_watch_screen = watch_standings_number();
    if (field == WATCH_TEAM_OTHER_TEAM) return pick_watched_team();
    return RESULT_STAY;
}

// ---- Current series ----

bool slot_filled(int league, int slot) {
    return universe_shown().leagues[league & 1].postseason_teams[slot] != NO_TEAM;
}
// Both finalists are read from the first league's record, its champion slot and its opponent slot.
// The second league's own champion slot is not consulted.
bool final_set() { return slot_filled(0, POSTSEASON_CHAMPION) && slot_filled(0, POSTSEASON_FINAL_OPPONENT); }
// Slots 4 and 5 are the league's two second-round teams; once both are filled the league has a
// single series left to show.
bool second_round_set(int league) { return slot_filled(league, 4) && slot_filled(league, 5); }

// The starter of a team in the row's game: rotation entry row mod the starters; none for an
// empty rotation or an entry that names no player.
void draw_series_starter(std::uint8_t code, int row, int y) {
    // Each missing piece ends the drawing without a name: a code that is no league team, a team
    // that is not in the cache, an empty rotation, a slot that names no player.
    if (!is_league_team_code(code)) return;
    const TeamRecord* team = cached_team(team_code_league(code) * LEAGUE_TEAMS + team_code_index(code));
    if (team == nullptr) return;
    // n is tested before the modulo, which would otherwise divide by zero. With five starters row
    // 6 takes entry 6 % 5 = 1, so the rotation starts over after five games.
    const int n = rotation_size(*team);
    if (n == 0) return;
    const std::uint8_t slot = team->rotation[static_cast<std::size_t>(row % n)];
    if (slot == NO_TEAM || slot >= TEAM_PLAYER_SLOTS) return;
    char name[64];
    char hand[4];
    player_full_name(team->players[0][slot], name);
    hand_letter(player_throws(team->players[0][slot]), hand);
    upcase(name);
    draw_at(320, y, FONT_THIN, NAME_INK, name);
    draw_at(417, y, FONT_THIN, NAME_INK, hand);
}

void draw_series_lines() {
    int indexes[WATCH_PLAYOFFS_ROWS];
    const int count = current_series_entries(shown_league, shown_series, indexes);
    const LeagueRecord& league = shown_league_record();
    for (int k = 0; k < count; ++k) {
        const ScheduleEntry& e = league.schedule[indexes[k]];
        const int y = 87 + 37 * k;
        draw_sprite((e.flags & SCHEDULE_NIGHT) != 0 ? FRAME_NIGHT_GAME : FRAME_DAY_GAME, 193, y + 4);
        const std::uint8_t codes[2] = {e.visitor, e.home};
        for (int side = 0; side < 2; ++side) {
            char name[FIELD_TEXT_BYTES];
            copy_text(name, sizeof name, schedule_team_name(codes[side], false));
            upcase(name);
            draw_at(225, y + 12 + 10 * side, FONT_THIN, NAME_INK, name);
        }
        const TextStyle heading{FONT_THIN, HEADING_INK, NO_SHADOW, ALIGN_LEFT, ALIGN_LEFT};
        if (entry_played(e)) {
            // draw_text takes the row before the column, the other way round from draw_at: here y
            // comes first and 320 is the x.
            draw_text(heading, y, 320, "R   H   E");
            for (int side = 0; side < 2; ++side) {
                draw_number_at(320, y + 12 + 10 * side, NAME_INK, e.runs[side]);
                draw_number_at(343, y + 12 + 10 * side, NAME_INK, e.hits[side]);
                draw_number_at(366, y + 12 + 10 * side, NAME_INK, e.errors[side]);
            }
        } else {
            // The row in the list picks the starter: an unplayed game in row 0 goes with rotation
            // entry 0, one in row 1 with entry 1.
            draw_text(heading, y, 320, "STARTERS  THROWS");
            for (int side = 0; side < 2; ++side) draw_series_starter(codes[side], k, y + 12 + 10 * side);
        }
    }
    request_full_transfer();
    screen_redrawn = 1;
}

void playoffs_text(int field, int, TextStyle& style, char* text) {
    style = plain_style();
    text[0] = '\0';
    if (current_universe == nullptr) return;
    switch (field) {
    case WATCH_PLAYOFFS_DATE:
        date_text(style, text);
        // Drawing the date field also paints the games; a set-up that left this field out would
        // show no series.
        draw_series_lines();
        return;
    case WATCH_PLAYOFFS_TITLE:
        // From the first day of the last round on the title is fixed, since the series no longer
        // belongs to one league.
        if (universe_shown().current_day < universe_shown().round_first_day[2])
            return league_name_text(shown_league, style, text);
        return big_text("CHAMPIONSHIP", style, text);
    case WATCH_PLAYOFFS_OTHER_SERIES: return button_text("OTHER SERIES", style, text);
    case WATCH_PLAYOFFS_OTHER_LEAGUE: return button_text("OTHER LEAGUE", style, text);
    default: return;
    }
}

void playoffs_setup(const ScreenDescriptor*, int) {
    make_screen_current(SCREEN_WATCH_PLAYOFFS);
    // 0x80 takes out item 7 alone. The standings use 0xbe, which leaves items 0 and 6 of the first
    // eight, and the scores and brackets 0xbf, which leaves item 6.
    disable_options_items(0x80);
    draw_status_bar();
    draw_field(WATCH_PLAYOFFS_DATE);
    draw_field(WATCH_PLAYOFFS_TITLE);
    // Once the final is set neither button acts: the bar is left plain.
    if (!final_set()) {
        draw_field(WATCH_PLAYOFFS_OTHER_SERIES);
        draw_field(WATCH_PLAYOFFS_OTHER_LEAGUE);
    }
    draw_menu_bar();
}

int playoffs_button(int field) {
    // Has no effect once slots 4 and 5 are filled, as the league then has one series. The
    // exclusive or with 1 swaps 0 and 1.
    if (field == WATCH_PLAYOFFS_OTHER_SERIES && !second_round_set(shown_league))
        shown_series = static_cast<std::uint8_t>(shown_series ^ 1);
    // The same test leaves the buttons undrawn in playoffs_setup, so a click on their empty place
    // does not change the league.
    if (field == WATCH_PLAYOFFS_OTHER_LEAGUE && !final_set())
        shown_league = static_cast<std::uint8_t>(shown_league ^ 1);
    return RESULT_STAY;
}

// Esc returns the menu bar's code unchanged here; a click acts on the buttons.
int poll_watch_playoffs() {
    const int event = poll_input();
    // Unlike in poll_watch_screen the menu code is not filtered, so the F keys reach the caller of
    // run_refresh as they are.
    if (event == KEY_ESC) return run_menu_bar(0);
    if (event == EVENT_MOUSE_DOWN && menu_title_at_mouse() != 0 && mouse_button_down() != 0)
        return run_menu_bar(1);
    if (event == KEY_ENTER) return playoffs_button(selected_field);
    return RESULT_STAY;
}

// ---- Set-ups ----

void draw_fields(int count) {
    // Draws in rising order, which matters for the scores: the lines field has the highest number
    // and must come after the boxes below it.
    for (int field = 0; field < count; ++field) draw_field(field);
}

void watch_10_setup(const ScreenDescriptor*, int) {
    make_screen_current(SCREEN_WATCH_STANDINGS_10);
    // The rows read standings_order, so the standings are sorted before a field is drawn.
    order_all_standings();
    disable_options_items(0xbe);
    draw_status_bar();
    draw_fields(WATCH_10_FIELDS);
    draw_menu_bar();
}

void watch_standings_setup(const ScreenDescriptor*, int) {
    make_screen_current(SCREEN_WATCH_STANDINGS);
    order_all_standings();
    disable_options_items(0xbe);
    draw_status_bar();
    draw_fields(WATCH_STANDINGS_FIELDS);
    draw_menu_bar();
}

void scores_setup(const ScreenDescriptor*, int) {
    make_screen_current(SCREEN_WATCH_SCORES);
    disable_options_items(0xbf);
    // Must come before draw_fields: the lines field draws the scroll bar from played_count.
    played_count = count_played_to_day(shown_league);
    draw_status_bar();
    draw_fields(WATCH_SCORES_FIELDS);
    draw_menu_bar();
}

void bracket_2_setup(const ScreenDescriptor*, int) {
    make_screen_current(SCREEN_WATCH_POSTSEASON_2);
    disable_options_items(0xbf);
    draw_status_bar();
    draw_fields(WATCH_POSTSEASON_2_FIELDS);
    draw_menu_bar();
}

void bracket_4_setup(const ScreenDescriptor*, int) {
    make_screen_current(SCREEN_WATCH_POSTSEASON_4);
    disable_options_items(0xbf);
    draw_status_bar();
    draw_fields(WATCH_POSTSEASON_4_FIELDS);
    draw_menu_bar();
}

// Drawn through reenter_screen only: the run callback passes every event on.
int pass_event(int event) { return event; }

// A descriptor ties a field list to its set-up, text and run callbacks. It points into the list
// and the drag array, so these have to last as long as the program; the sizes follow the arrays.
const ScreenDescriptor watch_10_screen{
    watch_background,     watch_10_fields.fields.data(), watch_10_fields.words.data(),
    watch_10_drag.data(), watch_10_setup,                watch_10_text,
    pass_event,           watch_10_fields.words.size(),  watch_10_drag.size()};
const ScreenDescriptor watch_standings_screen{watch_background,
                                              watch_standings_fields.fields.data(),
                                              watch_standings_fields.words.data(),
                                              watch_standings_drag.data(),
                                              watch_standings_setup,
                                              watch_standings_text,
                                              pass_event,
                                              watch_standings_fields.words.size(),
                                              watch_standings_drag.size()};
const ScreenDescriptor team_screen{
    watch_background, team_fields.fields.data(), team_fields.words.data(),
    team_drag.data(), team_setup,                team_text,
    pass_event,       team_fields.words.size(),  team_drag.size()};
const ScreenDescriptor playoffs_screen{
    watch_background,     playoffs_fields.fields.data(), playoffs_fields.words.data(),
    playoffs_drag.data(), playoffs_setup,                playoffs_text,
    pass_event,           playoffs_fields.words.size(),  playoffs_drag.size()};
const ScreenDescriptor scores_screen{
    watch_background,   scores_fields.fields.data(), scores_fields.words.data(),
    scores_drag.data(), scores_setup,                scores_text,
    pass_event,         scores_fields.words.size(),  scores_drag.size()};
const ScreenDescriptor bracket_2_screen{
    watch_background,      bracket_2_fields.fields.data(), bracket_2_fields.words.data(),
    bracket_2_drag.data(), bracket_2_setup,                bracket_2_text,
    pass_event,            bracket_2_fields.words.size(),  bracket_2_drag.size()};
const ScreenDescriptor bracket_4_screen{
    watch_background,      bracket_4_fields.fields.data(), bracket_4_fields.words.data(),
    bracket_4_drag.data(), bracket_4_setup,                bracket_4_text,
    pass_event,            bracket_4_fields.words.size(),  bracket_4_drag.size()};

// ---- Polls ----

// What a watch screen does with one event: the menu bar on Esc or a button held over a menu
// title; a click on a button (event 13) goes to on_button; everything else stays. The menu
// bar's F-keys stay too.
int poll_watch_screen(int (*on_button)(int field), int (*on_held_button)() = nullptr) {
    const int event = poll_input();
    int code = RESULT_STAY;
    if (event == KEY_ESC) {
        code = run_menu_bar(0);
    } else if (event == EVENT_MOUSE_DOWN && menu_title_at_mouse() != 0 && mouse_button_down() != 0) {
        code = run_menu_bar(1);
    } else if (event == EVENT_MOUSE_DOWN && on_held_button != nullptr) {
        return on_held_button();
    } else if (event == KEY_ENTER) {
        // The brackets pass no handler, so a click there does nothing.
        return on_button != nullptr ? on_button(selected_field) : RESULT_STAY;
    } else {
        return RESULT_STAY;
    }
    // F6 is let through on the team screen alone, where poll_watch_team turns it into the team
    // picker. The test has to stand before the next one, which would swallow it.
    if (code == KEY_F6 && current_screen_number == SCREEN_WATCH_TEAM) return KEY_F6;
    if ((code >= KEY_F1 && code <= KEY_F6) || code == KEY_F10) return RESULT_STAY;
    return code;
}

int watch_10_button(int field) {
    if (field == WATCH_10_WATCH_LEAGUE) next_watch_screen = SCREEN_WATCH_SCORES;
    if (field == WATCH_10_WATCH_TEAM) next_watch_screen = SCREEN_WATCH_TEAM;
    return RESULT_STAY;
}

int watch_standings_button(int field) {
    if (field == WATCH_STANDINGS_WATCH_LEAGUE) next_watch_screen = SCREEN_WATCH_SCORES;
    // Nothing is redrawn here; run_refresh hands the new league to its caller, and the rows follow
    // at the next redraw.
    if (field == WATCH_STANDINGS_OTHER_LEAGUE) shown_league = static_cast<std::uint8_t>(shown_league ^ 1);
    if (field == WATCH_STANDINGS_WATCH_TEAM) next_watch_screen = SCREEN_WATCH_TEAM;
    return RESULT_STAY;
}

int scores_row_click(int row) {
    // The same lookup as in draw_score_lines, so the game opened is the one seen in that row: with
    // list_first_row = 20 a click on row 3 opens the 24th played game.
    const int i = nth_played_entry(shown_league_record(), static_cast<int>(list_first_row) + row);
    if (i < 0) return RESULT_STAY;
    const int index = find_archived_game(shown_league_record().schedule[i], 0);
    // A negative index means that no box score was found in the archive, and the click is ignored.
    if (index < 0) return RESULT_STAY;
    // The scroll position lives in globals that outlast this screen, so it is kept across the box
    // score and the list comes back at the same place.
    const std::uint32_t first_row = list_first_row;
    const std::uint32_t thumb = list_thumb_percent;
    const int result = show_box_score_keeping_game(0, index);
    list_first_row = first_row;
    list_thumb_percent = thumb;
    forget_shown_watch_screen();
    return result == RESULT_ACCEPT ? RESULT_STAY : result;
}

// A scroll code moves the played list; its rows, both columns and the bar are drawn again.
int scroll_scores(std::uint16_t code) {
    std::uint16_t highlighted = NO_FIELD;
    list_scroll_keys(list_first_row, list_thumb_percent, code, static_cast<std::uint32_t>(played_count),
                     WATCH_SCORES_FIRST_ROW, WATCH_SCORES_ROWS, SCORES_BAR_TOP, SCORES_BAR_BOTTOM,
                     SCORES_BAR_X, highlighted, 0);
    // Goes on to the last field, since the lines must be drawn again over the restored boxes, and
    // with them the bar.
    for (int field = WATCH_SCORES_FIRST_ROW; field < WATCH_SCORES_FIELDS; ++field) draw_field(field);
    present_screen();
    return RESULT_STAY;
}

// A button held away from the menu titles goes to the list's scroll bar first.
int scores_held_button() {
    // On KEY_ENTER the part of the bar that was hit is in selected_field as a scroll code, which
    // scroll_scores takes like one from scores_button.
    if (list_scroll_mouse(list_first_row, list_thumb_percent, SCORES_BAR_X, SCORES_BAR_TOP,
                          SCORES_BAR_BOTTOM, static_cast<std::uint32_t>(played_count),
                          WATCH_SCORES_ROWS) == KEY_ENTER)
        return scroll_scores(selected_field);
    return RESULT_STAY;
}

int scores_button(int field) {
    // Numbers from SCROLL_THUMB up are scroll codes, not fields, so they are sorted out before the
    // field tests.
    if (field >= SCROLL_THUMB) return scroll_scores(static_cast<std::uint16_t>(field));
    if (field >= WATCH_SCORES_FIRST_ROW && field < WATCH_SCORES_FIRST_ROW + WATCH_SCORES_ROWS)
        return scores_row_click(field - WATCH_SCORES_FIRST_ROW);
    if (field == WATCH_SCORES_WATCH_TEAM) next_watch_screen = SCREEN_WATCH_TEAM;
    if (field == WATCH_SCORES_WATCH_STANDINGS) next_watch_screen = watch_standings_number();
    if (field == WATCH_SCORES_OTHER_LEAGUE) {
        // The other league's list has its own length, so it starts at the top again; a kept first
        // row could lie past its end.
        shown_league = static_cast<std::uint8_t>(shown_league ^ 1);
        list_first_row = 0;
        list_thumb_percent = 0;
    }
    return RESULT_STAY;
}

int scores_poll() { return poll_watch_screen(scores_button, scores_held_button); }

// The steps every refresh entry shares: the state in, a redraw when asked, one poll, a full
// redraw before leaving, the state out.
int run_refresh(std::uint8_t* league, std::uint8_t* screen, int flags, int (*poll)()) {
    // The league must be in place before the redraw, since the set-up draws by it. Screens that
    // show no single league pass null, and shown_league then keeps its old value.
    if (league != nullptr) shown_league = static_cast<std::uint8_t>(*league & 1);
    next_watch_screen = *screen;
    // With flags of 0 nothing is drawn and the entry just polls.
    if (flags != 0) reenter_screen(*screen, flags);
    const int result = poll();
    // *screen still holds the old number here, as next_watch_screen is copied out afterwards, so
    // the screen that was showing is the one drawn afresh.
    if (result != RESULT_STAY) reenter_screen(*screen, 255);
    if (league != nullptr) *league = shown_league;
    *screen = next_watch_screen;
    return result;
}

int poll_watch_10() { return poll_watch_screen(watch_10_button); }
int poll_watch_team() {
    const int result = poll_watch_screen(team_button);
    // F6 acts like the OTHER TEAM button.
    if (result == KEY_F6) return pick_watched_team();
    return result;
}
int poll_watch_standings() { return poll_watch_screen(watch_standings_button); }
int poll_bracket() { return poll_watch_screen(nullptr); }

} // namespace

std::uint8_t watch_standings_number() {
    return current_universe != nullptr && single_division_leagues(*current_universe)
               ? SCREEN_WATCH_STANDINGS_10
               : SCREEN_WATCH_STANDINGS;
}

int refresh_watch_standings_10(std::uint8_t* screen, int flags) {
    return run_refresh(nullptr, screen, flags, poll_watch_10);
}
int refresh_watch_standings(std::uint8_t* league, std::uint8_t* screen, int flags) {
    return run_refresh(league, screen, flags, poll_watch_standings);
}
int refresh_watch_scores(std::uint8_t* league, std::uint8_t* screen, int flags) {
    return run_refresh(league, screen, flags, scores_poll);
}
int refresh_watch_team(std::uint8_t* screen, int flags) {
    // The calendar needs a team, so the picker comes first when none is valid, for example when
    // the picked team is not in the cache.
    if (watched_team() == NO_TEAM) {
        const int result = choose_teams(1, picked_team_code.data(), "CHOOSE A TEAM");
        forget_palette_group();
        load_screen_palette(SCREEN_WATCH_TEAM);
        // A cancelled picker passes its result out and leaves *screen alone. An accept without a
        // team switches to the standings and stays, so the caller carries on there.
        if (result != RESULT_ACCEPT || watched_team() == NO_TEAM) {
            // The picker left without a team: the standings come back at the next refresh.
            if (result == RESULT_ACCEPT) *screen = watch_standings_number();
            forget_shown_watch_screen();
            return result == RESULT_ACCEPT ? RESULT_STAY : result;
        }
        reenter_screen(SCREEN_WATCH_TEAM, 255);
        fade_in(0);
        // The screen was drawn just now; with the flags cleared run_refresh polls without drawing
        // it again.
        flags = 0;
    }
    return run_refresh(nullptr, screen, flags, poll_watch_team);
}

int refresh_watch_playoffs(std::uint8_t* league, std::uint8_t* selection, std::uint8_t* screen,
                           int flags) {
    // Masked to 0 or 1 because it chooses between two pairs of slots; copied back after the poll
    // so that OTHER SERIES lasts until the next refresh.
    shown_series = static_cast<std::uint8_t>(*selection & 1);
    const int result = run_refresh(league, screen, flags, poll_watch_playoffs);
    *selection = shown_series;
    return result;
}

int refresh_watch_postseason_2(std::uint8_t* league, std::uint8_t* screen, int flags) {
    return run_refresh(league, screen, flags, poll_bracket);
}
int refresh_watch_postseason_4(std::uint8_t* league, std::uint8_t* screen, int flags) {
    return run_refresh(league, screen, flags, poll_bracket);
}

int refresh_watch(std::uint8_t* league, std::uint8_t* selection, std::uint8_t* screen,
                  int flags) {
    switch (*screen) {
    case SCREEN_WATCH_STANDINGS_10: return refresh_watch_standings_10(screen, flags);
    case SCREEN_WATCH_STANDINGS: return refresh_watch_standings(league, screen, flags);
    case SCREEN_WATCH_SCORES: return refresh_watch_scores(league, screen, flags);
    case SCREEN_WATCH_TEAM: return refresh_watch_team(screen, flags);
    case SCREEN_WATCH_PLAYOFFS: return refresh_watch_playoffs(league, selection, screen, flags);
    case SCREEN_WATCH_POSTSEASON_2: return refresh_watch_postseason_2(league, screen, flags);
    case SCREEN_WATCH_POSTSEASON_4: return refresh_watch_postseason_4(league, screen, flags);
    default:
        // Not a watch screen: the standings, redrawn fully.
        *screen = watch_standings_number();
        // Bit 1 is added so that the flags are not 0 and run_refresh draws the standings, whatever
        // the caller passed.
        return *screen == SCREEN_WATCH_STANDINGS_10
                   ? refresh_watch_standings_10(screen, flags | 2)
                   : refresh_watch_standings(league, screen, flags | 2);
    }
}

void watch_field_text(int screen, int field, int column, char* text) {
    TextStyle style{};
    text[0] = '\0';
    switch (screen) {
    case SCREEN_WATCH_STANDINGS_10: watch_10_text(field, column, style, text); break;
    case SCREEN_WATCH_STANDINGS: watch_standings_text(field, column, style, text); break;
    case SCREEN_WATCH_POSTSEASON_2: bracket_2_text(field, column, style, text); break;
    case SCREEN_WATCH_POSTSEASON_4: bracket_4_text(field, column, style, text); break;
    default: break;
    }
}

void bracket_record_text(int league, int slot, char* text) {
    text[0] = '\0';
    if (current_universe == nullptr || league < 0 || league > 1 || slot < 0 || slot > 8) return;
    const LeagueRecord& l = current_universe->leagues[league];
    const int wins = l.postseason_wins[slot];
    const int losses = l.postseason_losses[slot];
    // An empty slot or a team without a finished game shows nothing rather than WON 0, LOST 0.
    // Three wins and one loss read WON 3, LOST 1.
    if (l.postseason_teams[slot] == NO_TEAM || wins + losses == 0) return;
    std::snprintf(text, FIELD_TEXT_BYTES, "WON %d, LOST %d", wins, losses);
}

// Scans under the same limits as nth_played_entry, so a count of 30 means that n from 0 to 29
// finds a game and 30 gives -1. The two have to be changed together, or the scroll range and the
// rows drift apart.
int count_played_to_day(int league) {
    if (current_universe == nullptr) return 0;
    const LeagueRecord& l = current_universe->leagues[league & 1];
    int count = 0;
    for (int i = 0; i < SCHEDULE_SIZE && l.schedule[i].day != SCHEDULE_UNUSED_DAY &&
                    l.schedule[i].day <= current_universe->current_day;
         ++i)
        if (entry_played(l.schedule[i])) ++count;
    return count;
}

int run_screen_for_five_seconds() {
    const ScreenDescriptor* screen = current_screen;
    if (screen == nullptr || screen->run == nullptr) return RESULT_CANCEL;
    start_seconds_timer();
    int result = RESULT_STAY;
    do {
        // Cleared before each step, so the picture is presented just when this step has drawn
        // something.
        screen_redrawn = 0;
        result = screen->run(poll_input());
        if (screen_redrawn != 0) present_screen();
    } while ((result & RESULT_STAY) != 0 && seconds_elapsed(5) == 0);
    // After five seconds without a leaving code this still has the RESULT_STAY bit, which tells a
    // time-out from a choice.
    return result;
}

int played_series_games(std::uint8_t code) {
    if (current_universe == nullptr || !is_league_team_code(code)) return 0;
    const UniverseRecord& u = *current_universe;
    const LeagueRecord& first = u.leagues[0];
    const bool second_round_set = first.postseason_teams[4] != NO_TEAM &&
                                  first.postseason_teams[5] != NO_TEAM;
    const bool final_set = first.postseason_teams[POSTSEASON_CHAMPION] != NO_TEAM &&
                           first.postseason_teams[POSTSEASON_FINAL_OPPONENT] != NO_TEAM;
    // The count starts at the first day of the round now in progress, so games of earlier rounds
    // drop out. With slots 4 and 5 filled but no final yet it is the second round's first day.
    const std::uint16_t from = !second_round_set ? u.round_first_day[0]
                               : !final_set      ? u.round_first_day[1]
                                                 : u.round_first_day[2];
    const LeagueRecord& league = u.leagues[team_code_league(code)];
    int count = 0;
    for (int i = 0; i < SCHEDULE_SIZE && league.schedule[i].day != SCHEDULE_UNUSED_DAY; ++i) {
        const ScheduleEntry& e = league.schedule[i];
        if (e.day >= from && entry_played(e) && (e.home == code || e.visitor == code)) ++count;
    }
    return count;
}

// A variable rather than a direct call, so the viewer used by show_box_score_keeping_game can be
// replaced.
BoxScoreFunction watch_box_score = show_archived_box_score_entry;

// Showing an archived game can overwrite the game record and the team and league pointers of the
// game in progress. The record is therefore copied whole and the four pointers noted before the
// call, and both are put back after it. The pointers are restored even when there was no record to
// copy.
int show_box_score_keeping_game(int archive, int index) {
    std::unique_ptr<GameRecord> kept;
    if (game_record != nullptr) kept = std::make_unique<GameRecord>(*game_record);
    TeamRecord* const home = home_team;
    TeamRecord* const visitors = visiting_team;
    LeagueRecord* const home_lg = home_league;
    LeagueRecord* const visiting_lg = visiting_league;
    const int result = watch_box_score(archive, index);
    if (kept != nullptr) {
        // The record may have been released in the meantime, so it is allocated again before the
        // copy is written into it.
        if (game_record == nullptr) allocate_game_record();
        *game_record = *kept;
    }
    home_team = home;
    visiting_team = visitors;
    home_league = home_lg;
    visiting_league = visiting_lg;
    return result;
}

int current_series_entries(int league, int series, int (&indexes)[WATCH_PLAYOFFS_ROWS]) {
    if (current_universe == nullptr) return 0;
    const UniverseRecord& u = *current_universe;
    const LeagueRecord& l = u.leagues[league & 1];
    // The round follows from the slots that are filled, not from the date.
    const bool first_round = !second_round_set(league);
    // The first day shown: after the regular season, then the second round's, then the final's.
    const int from = first_round               ? u.season_last_day + 1
                     : !final_set()            ? u.round_first_day[1]
                                               : u.round_first_day[2];
    const int seeds[2][2] = {{0, 3}, {1, 2}};
    int count = 0;
    for (int i = 0; i < SCHEDULE_SIZE && l.schedule[i].day != SCHEDULE_UNUSED_DAY &&
                    count < WATCH_PLAYOFFS_ROWS;
         ++i) {
        const ScheduleEntry& e = l.schedule[i];
        // With season_last_day = 180 the first round is shown from day 181. Earlier entries are
        // skipped without being counted, so the list begins with the round's first game.
        if (e.day < from) continue;
        if (first_round) {
            const int* pair = seeds[series & 1];
            // Looking at the home team is enough, since both teams of a series are in the same
            // pair. In later rounds no such test is made, and entries from the first day on are
            // taken until the array is full.
            if (e.home != l.postseason_teams[pair[0]] && e.home != l.postseason_teams[pair[1]]) continue;
        }
        indexes[count++] = i;
    }
    return count;
}

std::uint8_t watched_team() {
    const std::uint8_t code = picked_team_code[0];
    // The picked code is checked at each call, so one that names no league team or a team outside
    // the cache gives NO_TEAM, and refresh_watch_team then opens the picker.
    if (current_universe == nullptr || !is_league_team_code(code)) return NO_TEAM;
    const int slot = team_code_league(code) * LEAGUE_TEAMS + team_code_index(code);
    return cached_team(slot) != nullptr ? code : NO_TEAM;
}

// Has to run before a watch screen is entered by its number. The descriptors are constants that
// last for the whole run, so the registered pointers stay valid.
void register_watch_screens() {
    register_screen(SCREEN_WATCH_TEAM, &team_screen);
    register_screen(SCREEN_WATCH_PLAYOFFS, &playoffs_screen);
    register_screen(SCREEN_WATCH_STANDINGS_10, &watch_10_screen);
    register_screen(SCREEN_WATCH_STANDINGS, &watch_standings_screen);
    register_screen(SCREEN_WATCH_SCORES, &scores_screen);
    register_screen(SCREEN_WATCH_POSTSEASON_2, &bracket_2_screen);
    register_screen(SCREEN_WATCH_POSTSEASON_4, &bracket_4_screen);
}

} // namespace vellamore
