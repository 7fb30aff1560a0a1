// The Play League Games screen.
#include "season/playdate.h"

#include <cstring>
#include <string_view>

#include "generic/font.h"
#include "generic/input.h"
#include "generic/menubar2.h"
#include "generic/screens2.h"
#include "generic/sctrans.h"
#include "model/fixed_text.h"
#include "model/stload.h"
#include "model/ststrngs.h"
#include "model/universe.h"
#include "season/back.h"
#include "season/fieldlist.h"
#include "season/schedscr.h"
#include "season/startscr.h"

namespace vellamore {

namespace {

// Months count from 0 for January, and season days count from 0 for 1 April, so the month
// constants and the day numbers in the universe record use different origins.
constexpr unsigned APRIL = 3;
constexpr unsigned NOVEMBER = 10;
constexpr unsigned NOVEMBER_LAST_DAY = 29; // 0-based
// Lies above the 0-based days 0..30, so comparing it with a real day of the month cannot match by
// chance.
constexpr std::uint8_t NO_CELL_DAY = 255;
// The day the current-day field shows as "LG".
constexpr std::uint16_t LG_DAY = 273;
constexpr int END_OF_SEASON_MARGIN = 5;
// The texts written straight on the panel (no box of their own) in white.
constexpr std::uint8_t LABEL_INK = 6;

// The calendar's shown month and highlighted day (0-based, NO_CELL_DAY: none shown), and the
// selected month and day, which are the play-until day's.
unsigned shown_month = APRIL;
std::uint8_t shown_day = NO_CELL_DAY;
unsigned selected_month = APRIL;
std::uint8_t selected_day = 0;

// Passes the text's length plus one as the limit, which leaves room for the terminator. The
// returned position is where the next piece is written, so calls can be chained; the caller's
// buffer must hold the whole result.
char* put_text(std::string_view text, char* out) { return copy_text(out, text.size() + 1, text); }

// ---- Geometry ----

constexpr std::uint16_t CELL_FILL = 85;
constexpr std::uint16_t CELL_HIGHLIGHT = 87;

using DateFields = FieldList<1 + DATE_FIELDS * 6, DATE_FIELDS>;

// The order of these calls sets the field numbers: day cells 0..41, month buttons 42..49, then the
// fields numbered on the right. Inserting or moving a call shifts the later fields away from their
// DATE_ constants.
DateFields make_date_fields() {
    DateFields list(PLAY_LEAGUE_GAMES_PICTURE);
    // Seven cells to a row, one pixel apart. Cell 9 is column 2 of row 1, so its corner is at x
    // 371 + 42 = 413 and y 273 + 17 = 290.
    for (int cell = 0; cell < DATE_DAY_CELLS; ++cell)
        list.box(371 + 21 * (cell % 7), 273 + 17 * (cell / 7), 20, 16, CELL_FILL, CELL_HIGHLIGHT);
    for (int k = 0; k < DATE_MONTH_BUTTONS; ++k) list.button(BUTTON_PLAIN, 331, 260 + 13 * k, 35, 13, 1);
    list.box(371, 260, 146, 12, 87, 87);                         // 50 month name
    list.box(145, 118, 98, 11, RESTORE_COLOUR, RESTORE_COLOUR);  // 51 current day
    list.box(74, 168, 226, 17, 83, 83);                          // 52 play-until day
    for (int k = 0; k < 6; ++k) list.button(BUTTON_PLAIN, 33, 250 + 23 * k, 30, 15, 1);
    list.box(75, 383, 200, 14, 85, 85);                          // 59 featured game
    list.button(BUTTON_BAR, 260, 451, 120, 29, 0);               // 60 PLAY BALL
    list.box(145, 90, 195, 17, RESTORE_COLOUR, RESTORE_COLOUR);  // 61 schedule mode
    // 62 the universe's name: 360 wide from x 325 would leave the screen; it ends at x 632.
    list.box(325, 42, 307, 22, RESTORE_COLOUR, RESTORE_COLOUR);
    return list;
}

// The screen descriptor below keeps pointers into this object and the drag classes, so both need
// static storage.
DateFields date_fields = make_date_fields();
std::array<std::uint8_t, DATE_FIELDS> date_drag_classes = {};
constexpr BackgroundEntry date_background[] = {{BACKGROUND_IMAGE, 0}, {BACKGROUND_END, 0}};

// ---- The calendar ----

unsigned season_year() { return current_universe != nullptr ? current_universe->season_year : 0; }

// The day of the month a cell shows in the shown month, or -1 when it lies outside it.
int cell_day_of_month(int cell) {
    // Both operands are signed so that cells before the 1st come out negative. If a 30-day month
    // starts on weekday 3, cells 0..2 give -1, cell 3 gives day 0, cell 32 gives day 29 and cell
    // 33 gives -1 again.
    const int day = cell - static_cast<int>(weekday_of_month_start(shown_month, season_year()));
    if (day < 0 || day >= static_cast<int>(days_in_month(shown_month, season_year()))) return -1;
    return day;
}

// The inverse of cell_day_of_month for a 0-based day of the shown month: with a start on weekday
// 3, day 0 is in cell 3.
int cell_of_day(unsigned day_of_month) {
    return static_cast<int>(day_of_month + weekday_of_month_start(shown_month, season_year()));
}

// Derives the calendar state from the stored play-until day and turns the view to its month. Call
// it after that day is changed from outside the calendar; it needs a loaded universe.
void follow_play_until_day() {
    const std::uint16_t day = current_universe->play_until_day;
    selected_month = season_day_month(day, season_year());
    selected_day = static_cast<std::uint8_t>(season_day_of_month(day, season_year()));
    shown_month = selected_month;
    shown_day = selected_day;
}

// Draws each field plain first, which wipes old highlights, and then highlights the shown month's
// button and the selected day on top.
void draw_date_fields() {
    draw_status_bar();
    for (int field = 0; field < DATE_FIELDS; ++field) draw_field(field);
    // For a month before April this unsigned difference wraps to a huge value, so the tests below
    // must pass before it is used as a button offset.
    const unsigned month_button = shown_month - APRIL;
    if (shown_month >= APRIL && month_button < DATE_MONTH_BUTTONS)
        draw_field_highlighted(DATE_FIRST_MONTH_BUTTON + static_cast<int>(month_button));
    // Paging to another month leaves the selection alone but hides the highlight, which returns
    // when the selected month is shown again.
    shown_day = selected_month == shown_month ? selected_day : NO_CELL_DAY;
    if (shown_day != NO_CELL_DAY) draw_field_highlighted(cell_of_day(shown_day));
    selected_field = NO_FIELD;
    draw_menu_bar();
}

void redraw_after_help() { redraw_play_league_games(2); }

// ---- Texts ----

const char* mode_name(int mode) {
    switch (mode) {
    case SCHEDULE_MODE_STORED: return "162 GAME SEASON";
    case SCHEDULE_MODE_81_GAMES: return "81 GAME SEASON";
    case SCHEDULE_MODE_ROUND_ROBIN: return "ROUND ROBIN";
    case SCHEDULE_MODE_GENERATED: return "GENERATED SCHEDULE";
    case SCHEDULE_MODE_POSTSEASON: return "PLAYOFFS AND CHAMPIONSHIP";
    default: return "";
    }
}

// Tests the play-until day, not the current day. A final starting on day 200 with length 7 gives
// true from day 207 on.
bool season_over(const UniverseRecord& u) {
    return u.play_until_day >= u.round_first_day[SERIES_FINAL] + u.series_length[SERIES_FINAL];
}

void play_league_games_text(int field, int, TextStyle& style, char* text) {
    style = TextStyle{FONT_MAIN, 0, NO_SHADOW, ALIGN_CENTRE, ALIGN_CENTRE};
    // Fields that set no text, and the whole screen without a universe, come out blank because of
    // this.
    text[0] = '\0';
    if (current_universe == nullptr) return;
    const UniverseRecord& u = *current_universe;
    if (field < DATE_DAY_CELLS) {
        style = TextStyle{FONT_THIN, 17, 0, ALIGN_CENTRE, ALIGN_CENTRE};
        const int day = cell_day_of_month(field);
        if (day >= 0) format_number(static_cast<std::uint32_t>(day + 1), text);
        return;
    }
    if (field < DATE_MONTH_NAME_FIELD) {
        static constexpr const char* labels[DATE_MONTH_BUTTONS] = {"APR", "MAY", "JUN", "JUL",
                                                                   "AUG", "SEP", "OCT", "NOV"};
        style.font = FONT_THIN;
        std::strcpy(text, labels[field - DATE_FIRST_MONTH_BUTTON]);
        return;
    }
    switch (field) {
    case DATE_MONTH_NAME_FIELD:
        style = TextStyle{FONT_MAIN, 5, 0, ALIGN_CENTRE, ALIGN_CENTRE};
        month_name(shown_month, text);
        return;
    case DATE_CURRENT_DAY_FIELD:
        style.ink = LABEL_INK;
        if (u.current_day == LG_DAY)
            std::strcpy(text, "LG");
        else
            format_season_date(u.current_day, text);
        return;
    case DATE_PLAY_UNTIL_FIELD:
        if (season_over(u))
            std::strcpy(text, "SEASON IS OVER");
        else
            format_season_date(u.play_until_day, text);
        return;
    case DATE_FEATURED_GAME_FIELD: featured_game_text(text); return;
    case DATE_PLAY_BALL: std::strcpy(text, "PLAY BALL"); return;
    case DATE_MODE_FIELD:
        style.ink = LABEL_INK;
        std::strcpy(text, mode_name(u.schedule_mode)); return;
    case DATE_UNIVERSE_NAME_FIELD:
        style.font = FONT_TITLE;
        copy_text(text, FIELD_TEXT_BYTES, field_text(u.display_name));
        return;
    default: return;
    }
}

// ---- Events ----

void choose_day_cell(int cell) {
    // A cell outside the month, or the day already highlighted, changes nothing.
    const int day = cell_day_of_month(cell);
    if (day < 0 || day == shown_day) return;
    const std::uint16_t season_day = season_day_of_date(shown_month, static_cast<unsigned>(day));
    if (season_day < current_universe->current_day) return; // the past cannot be chosen
    current_universe->play_until_day = season_day;
    // The old highlight must be removed while shown_day still holds the old day. When the
    // selection lies in another month there is none to remove.
    if (shown_day != NO_CELL_DAY) draw_field(cell_of_day(shown_day));
    selected_month = shown_month;
    selected_day = static_cast<std::uint8_t>(day);
    shown_day = selected_day;
    draw_field_highlighted(cell);
    draw_field(DATE_PLAY_UNTIL_FIELD);
}

// Changes the view alone; the play-until day and the selected day stay as they are.
void show_month(unsigned month) {
    if (month == shown_month) return;
    shown_month = month;
    draw_date_fields();
}

void press_date_button(int button) {
    const std::uint16_t day = play_until_after_button(button);
    if (day != current_universe->play_until_day) {
        // Presented at once so the pressed button is seen; the full redraw below draws it plain
        // again.
        draw_field_highlighted(button);
        present_screen();
        current_universe->play_until_day = day;
    }
    // Done even when the day did not change, so a press brings the calendar back to the play-until
    // day's month.
    follow_play_until_day();
    draw_date_fields();
}

int play_ball() {
    draw_field_highlighted(DATE_PLAY_BALL);
    present_screen();
    teams_modified = 1;
    return play_season_days();
}

// The field ranges are tested in ascending order, so each test relies on the lower fields having
// been dealt with above it.
int play_league_games_click(int field) {
    if (field < DATE_DAY_CELLS) {
        choose_day_cell(field);
    } else if (field < DATE_MONTH_NAME_FIELD) {
        // Turns the button's field number into a month: field 42 gives 3 (April) and field 49
        // gives 10 (November).
        show_month(static_cast<unsigned>(field - 39));
    } else if (field >= DATE_ONE_MORE_DAY && field <= DATE_NEXT_FEATURED_GAME) {
        press_date_button(field);
    } else if (field == DATE_PLAY_BALL) {
        return play_ball();
    }
    return RESULT_STAY;
}

int play_league_games_run(int event) {
    int result = RESULT_STAY;
    if (season_menu_event(event, result, KEY_F6, SCREEN_PLAY_LEAGUE_GAMES, redraw_after_help))
        return result;
    // The click handlers use current_universe without testing it, so this check must stay ahead of
    // them.
    if (event == KEY_ENTER && current_universe != nullptr && selected_field < DATE_FIELDS)
        return play_league_games_click(selected_field);
    return RESULT_STAY;
}

void play_league_games_setup(const ScreenDescriptor*, int) {
    restrict_options_menu_to_music();
    if (current_universe == nullptr) return;
    // The order matters: this may move the play-until day forward, the next call copies that day
    // into the calendar state, and the drawing reads that state.
    prepare_play_league_games();
    follow_play_until_day();
    draw_date_fields();
}

const ScreenDescriptor play_league_games_screen{
    date_background,         date_fields.fields.data(), date_fields.words.data(),
    date_drag_classes.data(), play_league_games_setup,  play_league_games_text,
    play_league_games_run,   date_fields.words.size(),  date_drag_classes.size()};

} // namespace

std::uint16_t first_marked_game(std::uint16_t day, int league) {
    if (current_universe == nullptr || league < 0 || league > 1) return NO_MARKED_GAME;
    const LeagueRecord& l = current_universe->leagues[league];
    int i = schedule_search(l, day);
    // The search may land on an entry before the wanted day, so step past it; the loop's bound
    // covers a step off the end.
    if (l.schedule[i].day < day) ++i;
    for (; i < SCHEDULE_SIZE; ++i) {
        const ScheduleEntry& entry = l.schedule[i];
        if (entry.day == SCHEDULE_UNUSED_DAY) return NO_MARKED_GAME;
        if ((entry.flags & SCHEDULE_USER_MANAGED) != 0) return static_cast<std::uint16_t>(i);
    }
    return NO_MARKED_GAME;
}

// Takes the earlier of the two leagues' first marked games from the current day on. The output
// arguments are left untouched when it returns false.
bool next_featured_game(std::uint16_t& day, int& league, std::uint16_t& index) {
    if (current_universe == nullptr) return false;
    const std::uint16_t from = current_universe->current_day;
    const std::uint16_t first = first_marked_game(from, 0);
    const std::uint16_t second = first_marked_game(from, 1);
    if (first == NO_MARKED_GAME && second == NO_MARKED_GAME) return false;
    const auto day_of = [](int l, std::uint16_t i) { return current_universe->leagues[l].schedule[i].day; };
    // A tie goes to the first league: days 40 and 40 choose league 0, while 40 and 38 choose
    // league 1.
    if (second == NO_MARKED_GAME || (first != NO_MARKED_GAME && day_of(0, first) <= day_of(1, second))) {
        league = 0;
        index = first;
    } else {
        league = 1;
        index = second;
    }
    day = day_of(league, index);
    return true;
}

char* featured_game_text(char* out) {
    std::uint16_t day = 0;
    int league = 0;
    std::uint16_t index = 0;
    if (!next_featured_game(day, league, index)) {
        std::strcpy(out, "NO FEATURED GAMES");
        return out;
    }
    const UniverseRecord& u = *current_universe;
    const ScheduleEntry& entry = u.leagues[league].schedule[index];
    char* end = format_season_date(day, out);
    end = put_text(" ", end);
    if (entry.home == ALL_STAR_FIRST || entry.visitor == ALL_STAR_FIRST) {
        put_text("ALL-STAR MATCHUP", end);
        return out;
    }
    end = put_text(schedule_team_name(entry.visitor, true), end);
    end = put_text(" AT ", end);
    put_text(schedule_team_name(entry.home, true), end);
    return out;
}

// Adds the lengths of the months from April up to the given one to a 0-based day. 15 June is month
// 5, day 14: 14 + 30 + 31 = 75.
std::uint16_t season_day_of_date(unsigned month, unsigned day_of_month) {
    unsigned day = day_of_month;
    for (unsigned m = APRIL; m < month; ++m) day += days_in_month(m, season_year());
    return static_cast<std::uint16_t>(day);
}

// Works out the new play-until day without storing it; press_date_button stores it. A target
// before the current day leaves the present choice unchanged where if_not_past is used.
std::uint16_t play_until_after_button(int button) {
    const UniverseRecord& u = *current_universe;
    const std::uint16_t now = u.play_until_day;
    const auto if_not_past = [&u, now](int day) {
        return u.current_day <= day ? static_cast<std::uint16_t>(day) : now;
    };
    switch (button) {
    case DATE_ONE_MORE_DAY:
        // Stops at 30 November, season day 214 + 29 = 243.
        if (now == season_day_of_date(NOVEMBER, NOVEMBER_LAST_DAY)) return now;
        return static_cast<std::uint16_t>(now + 1);
    case DATE_END_OF_REGULAR_SEASON: return if_not_past(u.season_last_day + 1);
    case DATE_END_OF_FIRST_ROUND:
        // A first round of length 0 is not played, so the target becomes the first day of the
        // final instead of the second round's.
        return if_not_past(u.series_length[SERIES_ROUND_1] > 0 ? u.round_first_day[SERIES_ROUND_2]
                                                               : u.round_first_day[SERIES_FINAL]);
    case DATE_START_OF_FINAL: return if_not_past(u.round_first_day[SERIES_FINAL]);
    case DATE_END_OF_SEASON:
        // With a final starting on day 200 and lasting 7 days this gives 200 + 7 + 5 = 212, which
        // season_over reports as over.
        return static_cast<std::uint16_t>(u.round_first_day[SERIES_FINAL] +
                                          u.series_length[SERIES_FINAL] + END_OF_SEASON_MARGIN);
    case DATE_NEXT_FEATURED_GAME: {
        std::uint16_t day = 0;
        int league = 0;
        std::uint16_t index = 0;
        if (!next_featured_game(day, league, index)) return now;
        return static_cast<std::uint16_t>(day + 1);
    }
    default: return now;
    }
}

void prepare_play_league_games() {
    UniverseRecord& u = *current_universe;
    std::uint16_t first = u.leagues[0].schedule[0].day;
    // Picks the earlier opening day. An empty league gives way to the other as long as the unused
    // mark is higher than real day numbers; if both are empty, the regular season's last day
    // stands in.
    if (u.leagues[1].schedule[0].day < first) first = u.leagues[1].schedule[0].day;
    if (first == SCHEDULE_UNUSED_DAY) first = u.season_last_day;
    // Both days are moved forward and not back. The current day is settled first because the
    // play-until day is then raised to it.
    if (u.current_day < first) u.current_day = first;
    if (u.play_until_day < u.current_day) u.play_until_day = u.current_day;
}

void redraw_play_league_games(int how) {
    restrict_options_menu_to_music();
    redraw_season_screen(SCREEN_PLAY_LEAGUE_GAMES, PLAY_LEAGUE_GAMES_PICTURE, how, draw_date_fields);
}

void register_play_league_games_screen() {
    register_screen(SCREEN_PLAY_LEAGUE_GAMES, &play_league_games_screen);
}

} // namespace vellamore
