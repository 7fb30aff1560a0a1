// The league and team schedule screens.
#include "season/schedscr.h"

#include <array>
#include <cstring>
#include <string_view>

#include "engine/initgame.h"
#include "generic/animate.h"
#include "generic/font.h"
#include "generic/input.h"
#include "generic/menubar2.h"
#include "generic/menus.h"
#include "generic/pickers.h"
#include "generic/screens2.h"
#include "generic/scrolbar.h"
#include "generic/sctrans.h"
#include "generic/vga.h"
#include "model/boxarch.h"
#include "model/fixed_text.h"
#include "model/player.h"
#include "model/stload.h"
#include "model/ststrngs.h"
#include "model/team.h"
#include "season/back.h"
#include "season/fieldlist.h"
#include "season/playdate.h"
#include "season/schedule.h"
#include "season/seasonui.h"
#include "season/startscr.h"
#include "statistics/batbox.h"

namespace vellamore {

namespace {

// Months count from 0 here, so April is 3 and month button k stands for month 3 + k.
constexpr unsigned APRIL = 3;
constexpr int MONTH_BUTTONS = 8;
// Six weeks of seven days. A 31-day month that starts in the last column ends in cell 6 + 30 = 36,
// so five rows would be too few.
constexpr int DAY_CELLS = 42;
// On both screens the month buttons follow the day cells 0 to 41 and take fields 42 to 49, so one
// constant serves both.
constexpr int FIRST_MONTH_BUTTON = 42;
constexpr std::uint8_t NAME_INK = 18;
constexpr std::uint8_t ARCHIVED_INK = 99;
// The Season menu's "League Schedule": a box score left with it comes back here.
constexpr int LEAGUE_SCHEDULE_CODE = 35;
// What the team schedule returns when a team was chosen with its button, instead of redrawing
// itself as it does for the menu choice.
constexpr int TEAM_SCHEDULE_CODE = 34;

// The list of the day's games and its scroll bar.
constexpr int LIST_TOP = 105;
constexpr int LIST_BOTTOM = 370;
constexpr int LIST_X = 585;

constexpr std::array<const char*, MONTH_BUTTONS> MONTH_LABELS = {"APR", "MAY", "JUN", "JUL",
                                                                 "AUG", "SEP", "OCT", "NOV"};

// Gives year 0 while no universe is loaded, so the calendar helpers can call it without their own
// null test.
unsigned season_year() { return current_universe != nullptr ? current_universe->season_year : 0; }

bool is_all_star_team(std::uint8_t code) { return code == ALL_STAR_FIRST || code == ALL_STAR_SECOND; }

// The All-Star team of a code's league.
std::uint8_t all_star_team_of(std::uint8_t code) {
    return team_code_league(code) == 0 ? ALL_STAR_FIRST : ALL_STAR_SECOND;
}

// An All-Star entry carries the codes of the All-Star teams, so a club's own code cannot match it.
// The second test therefore looks for the All-Star team of the club's league, and the game then
// counts for each club of that league.
bool entry_of_team(const ScheduleEntry& entry, std::uint8_t code) {
    if (entry.home == code || entry.visitor == code) return true;
    return is_all_star_entry(entry) &&
           (entry.home == all_star_team_of(code) || entry.visitor == all_star_team_of(code));
}

// The cached teams are numbered straight through, league after league: index 3 of league 1 is team
// LEAGUE_TEAMS + 3. The result is null for a code that is not a league team's or whose index is
// past the league's teams, and callers must test for it.
const TeamRecord* team_of_code(std::uint8_t code) {
    if (!is_league_team_code(code) || team_code_index(code) >= LEAGUE_TEAMS) return nullptr;
    return cached_team(team_code_league(code) * LEAGUE_TEAMS + team_code_index(code));
}

} // namespace

// Takes x before y, while draw_text takes y before x; the swap in the call is intended.
// draw_sprite turns its arguments round in the same way.
void draw_at(int x, int y, std::uint8_t font, std::uint8_t ink, const char* text) {
    draw_text(TextStyle{font, ink, NO_SHADOW, ALIGN_LEFT, ALIGN_LEFT}, y, x, text);
}
// n must not be negative: the cast to unsigned would make 4294967295 of -1.
void draw_number_at(int x, int y, std::uint8_t ink, int n) {
    char text[FORMAT_TEXT_SIZE];
    format_number(static_cast<std::uint32_t>(n), text);
    draw_at(x, y, FONT_THIN, ink, text);
}

// A frame that is not there counts as 0 wide, so callers can compute a right-aligned position
// without a null test. sprite_height does the same for the height.
int sprite_width(int frame) {
    const SpriteFrame* sprite = sprite_frame(SPRITE_SET_MISC2, frame);
    return sprite != nullptr ? sprite->width() : 0;
}
int sprite_height(int frame) {
    const SpriteFrame* sprite = sprite_frame(SPRITE_SET_MISC2, frame);
    return sprite != nullptr ? sprite->height() : 0;
}
void draw_sprite(int frame, int x, int y) { draw_sprite_frame(SPRITE_SET_MISC2, frame, y, x, work_screen); }

namespace {

// ---- The calendars ----

struct Calendar {
    // The month on view and the selected day are kept apart, so paging through the months leaves
    // the selection alone. The two months meet again when a day is clicked or calendar_at is
    // called.
    unsigned shown_month = APRIL;
    unsigned selected_month = APRIL;
    unsigned selected_day = 0; // 0-based day of the selected month
};

// Turns a cell into a 0-based day of the shown month, or -1 for a cell before its first or after
// its last day. In a 30-day month starting on weekday 3, cell 2 gives -1, cell 3 gives day 0, cell
// 32 gives day 29 and cell 33 gives -1.
int cell_day(const Calendar& c, int cell) {
    const int day = cell - static_cast<int>(weekday_of_month_start(c.shown_month, season_year()));
    if (day < 0 || day >= static_cast<int>(days_in_month(c.shown_month, season_year()))) return -1;
    return day;
}
// The reverse of cell_day. It counts from the start of the shown month, so passing the selected
// day is right only while the selected month is the one shown; the caller tests that first.
int day_cell(const Calendar& c, unsigned day) {
    return static_cast<int>(day + weekday_of_month_start(c.shown_month, season_year()));
}
// Selects a season day and turns the calendar to its month, so the selection starts out visible.
void calendar_at(Calendar& c, std::uint16_t day) {
    c.selected_month = season_day_month(day, season_year());
    c.selected_day = season_day_of_month(day, season_year());
    c.shown_month = c.selected_month;
}
// Built from the selected month, not the shown one: the list of games stays with the selected day
// while other months are looked through.
std::uint16_t selected_season_day(const Calendar& c) {
    return season_day_of_date(c.selected_month, c.selected_day);
}
void highlight_month_button(const Calendar& c) {
    const unsigned k = c.shown_month - APRIL;
    // A month before April would wrap k round to a huge unsigned number; the range test keeps both
    // that and months after November from lighting a field that is no month button.
    if (c.shown_month >= APRIL && k < MONTH_BUTTONS) draw_field_highlighted(FIRST_MONTH_BUTTON + static_cast<int>(k));
}

// ---- League schedule ----

Calendar league_calendar;
// Which league's schedule is on view, 0 or 1. It is masked with 1 where it is used as an index.
std::uint8_t league_shown = 0;

using LeagueFields = FieldList<1 + LEAGUE_SCHEDULE_FIELDS * 6, LEAGUE_SCHEDULE_FIELDS>;

// The order of the calls fixes the field numbers, which must agree with the constants in the
// header: cells 0 to 41, month buttons 42 to 49, then month name, date, league name and the
// other-league button at 50 to 53. A box put in between would shift every field after it.
LeagueFields make_league_fields() {
    LeagueFields list(LEAGUE_SCHEDULE_PICTURE);
    for (int cell = 0; cell < DAY_CELLS; ++cell)
        list.box(76 + 21 * (cell % 7), 157 + 17 * (cell / 7), 20, 16, 85, 87);
    for (int k = 0; k < MONTH_BUTTONS; ++k) list.button(BUTTON_PLAIN, 36, 144 + 13 * k, 35, 12, 1);
    list.box(78, 144, 145, 11, 113, 113);
    list.box(47, 86, 167, 17, 85, 85);
    list.box(275, 37, 320, 33, RESTORE_COLOUR, RESTORE_COLOUR);
    list.button(BUTTON_BAR, 255, 451, 130, 29, 0);
    // The rows are added column by column, in three loops, so the icons get fields 54 to 61, the
    // names 62 to 69 and the results 70 to 77. The click code finds the row from this layout.
    for (int r = 0; r < LEAGUE_SCHEDULE_ROWS; ++r) list.box(267, 99 + 37 * r, 21, 21, 42, 42);
    for (int r = 0; r < LEAGUE_SCHEDULE_ROWS; ++r)
        list.box(288, 99 + 37 * r, 280, 21, RESTORE_COLOUR, RESTORE_COLOUR);
    for (int r = 0; r < LEAGUE_SCHEDULE_ROWS; ++r) list.box(370, 86 + 37 * r, 195, 11, 37, 37);
    return list;
}

// Must live as long as the screen descriptor below, which keeps pointers into its fields and words
// instead of copies.
LeagueFields league_fields = make_league_fields();
std::array<std::uint8_t, LEAGUE_SCHEDULE_FIELDS> league_drag_classes = {};
constexpr BackgroundEntry league_background[] = {{BACKGROUND_IMAGE, 0}, {BACKGROUND_END, 0}};

// Needs a loaded universe; callers test current_universe before they come here.
LeagueRecord& shown_league() { return current_universe->leagues[league_shown & 1]; }

int day_game_count() { return games_on_day(selected_season_day(league_calendar), shown_league()); }

// Leaves the line blank when the code has no cached team or probable_starter finds nobody, so the
// other side of the game is still drawn.
void draw_starter(const LeagueRecord& league, const ScheduleEntry& entry, std::uint8_t code, int y) {
    const TeamRecord* team = team_of_code(code);
    if (team == nullptr) return;
    char name[64];
    char hand[4];
    if (!probable_starter(league, entry, *team, code, name, hand)) return;
    upcase(name);
    draw_at(420, y, FONT_THIN, NAME_INK, name);
    draw_at(530, y, FONT_THIN, NAME_INK, hand);
}

// Rows are 37 pixels apart, as the boxes in make_league_fields are: row 2 starts at 86 + 74 = 160,
// and its icons stand at 173, the top of its icon box.
void draw_game_row(int row, const LeagueRecord& league, const ScheduleEntry& entry) {
    const int y0 = 86 + 37 * row;
    if ((entry.flags & SCHEDULE_USER_MANAGED) != 0) draw_sprite(FRAME_MARKED_GAME, 267, y0 + 13);
    draw_sprite((entry.flags & SCHEDULE_NIGHT) != 0 ? FRAME_NIGHT_GAME : FRAME_DAY_GAME, 295, y0 + 13);
    char text[FIELD_TEXT_BYTES];
    // Side 0 is the visitor and side 1 the home team, the order in which the entry's runs, hits
    // and errors are indexed. Keep them in step, or the scores land beside the wrong team.
    const std::uint8_t codes[2] = {entry.visitor, entry.home};
    for (int side = 0; side < 2; ++side) {
        copy_text(text, sizeof text, schedule_team_name(codes[side], false));
        upcase(text);
        draw_at(327, y0 + 12 + 10 * side, FONT_THIN, NAME_INK, text);
    }
    const TextStyle heading{FONT_THIN, NAME_INK, 0, ALIGN_LEFT, ALIGN_LEFT};
    // A played game shows its line score and an unplayed one its probable starters. An unplayed
    // All-Star game gets neither, since its teams have no rotation to look up.
    if ((entry.flags & SCHEDULE_PLAYED) != 0) {
        draw_text(heading, y0 - 1, 420, "R   H   E");
        for (int side = 0; side < 2; ++side) {
            const int y = y0 + 12 + 10 * side;
            draw_number_at(420, y, NAME_INK, entry.runs[side]);
            draw_number_at(443, y, NAME_INK, entry.hits[side]);
            draw_number_at(469, y, NAME_INK, entry.errors[side]);
        }
    } else if (!is_all_star_entry(entry)) {
        draw_text(heading, y0 - 1, 420, "STARTERS");
        draw_text(heading, y0 - 1, 505, "THROWS");
        for (int side = 0; side < 2; ++side) draw_starter(league, entry, codes[side], y0 + 12 + 10 * side);
    }
}

// The day's entries lie next to each other in the schedule, so list line n is entry first + n.
// With 11 games and a first row of 3, the eight rows show games 3 to 10.
void draw_game_rows() {
    const LeagueRecord& league = shown_league();
    const std::uint16_t day = selected_season_day(league_calendar);
    const int first = first_entry_of_day(league, day);
    const int count = games_on_day(day, league);
    for (int row = 0; row < LEAGUE_SCHEDULE_ROWS; ++row) {
        const int n = static_cast<int>(list_first_row) + row;
        // Also covers a day without games: first is then SCHEDULE_SIZE, and leaving here keeps it
        // from being used as an index.
        if (n >= count) break;
        draw_game_row(row, league, league.schedule[first + n]);
    }
    request_full_transfer();
    screen_redrawn = 1;
}

// The plain fields go down first and the game rows and highlights on top of them; drawn earlier,
// those would be covered by the fields.
void draw_league_schedule_fields() {
    restrict_options_menu_to_music();
    draw_status_bar();
    list_scroller_setup(LIST_TOP, LIST_BOTTOM, LIST_X, LEAGUE_SCHEDULE_ROWS,
                        static_cast<std::uint32_t>(day_game_count()), list_first_row);
    for (int field = 0; field < LEAGUE_SCHEDULE_FIELDS; ++field) draw_field(field);
    draw_game_rows();
    // The selected day has a cell on view only while its own month is shown; in another month the
    // same cell would be a different date.
    if (league_calendar.selected_month == league_calendar.shown_month)
        draw_field_highlighted(day_cell(league_calendar, league_calendar.selected_day));
    highlight_month_button(league_calendar);
    draw_menu_bar();
}

// reset_list is for a change of day or league, where the old scroll position has no meaning for
// the new list. Both the first row and the thumb's place must go back to 0 together.
void redraw_league_schedule(int how, bool reset_list) {
    if (reset_list) {
        list_first_row = 0;
        list_thumb_percent = 0;
    }
    redraw_season_screen(SCREEN_LEAGUE_SCHEDULE, LEAGUE_SCHEDULE_PICTURE, how,
                         draw_league_schedule_fields);
}
void league_schedule_after_help() { redraw_league_schedule(2, true); }

// The calendar, league and list position are set before the drawing, because the fields' texts are
// made from them.
void league_schedule_setup(const ScreenDescriptor*, int) {
    if (current_universe == nullptr) return;
    calendar_at(league_calendar, current_universe->current_day);
    league_shown = 0;
    list_first_row = 0;
    list_thumb_percent = 0;
    draw_league_schedule_fields();
}

// The tests run upwards through the field numbers, so each upper bound relies on the branches
// before it having taken the lower fields. The text starts out empty, and a field without a branch
// shows nothing.
void league_schedule_text(int field, int, TextStyle& style, char* text) {
    style = TextStyle{FONT_MAIN, 0, NO_SHADOW, ALIGN_CENTRE, ALIGN_CENTRE};
    text[0] = '\0';
    if (current_universe == nullptr) return;
    if (field < DAY_CELLS) {
        style = TextStyle{FONT_THIN, 17, 0, ALIGN_CENTRE, ALIGN_CENTRE};
        const int day = cell_day(league_calendar, field);
        // Days are kept from 0 and shown from 1; a cell outside the month keeps its empty text.
        if (day >= 0) format_number(static_cast<std::uint32_t>(day + 1), text);
    } else if (field < LEAGUE_SCHEDULE_MONTH_NAME) {
        style.font = FONT_THIN;
        std::strcpy(text, MONTH_LABELS[static_cast<std::size_t>(field - FIRST_MONTH_BUTTON)]);
    } else if (field == LEAGUE_SCHEDULE_MONTH_NAME) {
        style = TextStyle{FONT_MAIN, 5, 0, ALIGN_CENTRE, ALIGN_CENTRE};
        month_name(league_calendar.shown_month, text);
    } else if (field == LEAGUE_SCHEDULE_DATE) {
        format_season_date(selected_season_day(league_calendar), text);
    } else if (field == LEAGUE_SCHEDULE_LEAGUE_NAME) {
        style.font = FONT_TITLE;
        copy_text(text, FIELD_TEXT_BYTES, field_text(shown_league().name));
    } else if (field == LEAGUE_SCHEDULE_OTHER_LEAGUE) {
        std::strcpy(text, "OTHER LEAGUE");
    }
}

// A played game's box score from the archive. RESULT_STAY when it is not there or the box
// score comes back to this screen.
int show_archived_box_score(const ScheduleEntry& entry, void (*redraw)(),
                            BoxScoreFunction show = nullptr) {
    // An entry that is not in the archive ends here, before anything is drawn, so the caller's
    // screen needs no redraw.
    const int index = find_special_game(entry);
    if (index < 0) return RESULT_STAY;
    // Without a function of the caller's own, the standard box-score screen is used. The 0 is the
    // archive that find_special_game's index is used with.
    const int result = (show != nullptr ? show : show_archived_box_score_entry)(0, index);
    // On these two results the caller's redraw puts its screen back and the caller stays. Other
    // results are passed up unchanged, so that a menu choice made on the box score is carried on.
    if (result == LEAGUE_SCHEDULE_CODE || result == RESULT_ACCEPT) {
        redraw();
        return RESULT_STAY;
    }
    return result;
}
void league_schedule_after_box_score() { redraw_league_schedule(2, true); }

// What a click does depends on the entry: a played game opens its box score, an unplayed one has
// its mark flipped, and the All-Star game is left alone either way.
int act_on_league_row(int row) {
    LeagueRecord& league = shown_league();
    const std::uint16_t day = selected_season_day(league_calendar);
    const int n = static_cast<int>(list_first_row) + row;
    // Must come before the entry is fetched: rows below the last game are clickable too, and on a
    // day without games the first index is SCHEDULE_SIZE.
    if (n >= games_on_day(day, league)) return RESULT_STAY;
    ScheduleEntry& entry = league.schedule[first_entry_of_day(league, day) + n];
    if (is_all_star_entry(entry)) return RESULT_STAY;
    if ((entry.flags & SCHEDULE_PLAYED) != 0)
        return show_archived_box_score(entry, league_schedule_after_box_score);
    toggle_game_mark(entry);
    // Only the mark changed, so the list stays scrolled where it was.
    redraw_league_schedule(1, false);
    return RESULT_STAY;
}

int league_schedule_click(std::uint16_t field) {
    if (field < DAY_CELLS) {
        const int day = cell_day(league_calendar, field);
        // A click on the day already selected is ignored; a redraw would throw the list back to
        // its top.
        if (day < 0 || (league_calendar.selected_month == league_calendar.shown_month &&
                        static_cast<unsigned>(day) == league_calendar.selected_day))
            return RESULT_STAY;
        league_calendar.selected_month = league_calendar.shown_month;
        league_calendar.selected_day = static_cast<unsigned>(day);
        redraw_league_schedule(1, true);
    } else if (field < LEAGUE_SCHEDULE_MONTH_NAME) {
        const unsigned month = APRIL + (field - FIRST_MONTH_BUTTON);
        if (month == league_calendar.shown_month) return RESULT_STAY;
        // Only the view changes. The selected day and its list stay, which is why the list is not
        // reset.
        league_calendar.shown_month = month;
        redraw_league_schedule(1, false);
    } else if (field == LEAGUE_SCHEDULE_OTHER_LEAGUE) {
        // Drawn and presented before the league changes, so the button is seen pressed ahead of
        // the full redraw.
        draw_field_highlighted(LEAGUE_SCHEDULE_OTHER_LEAGUE);
        present_screen();
        league_shown = static_cast<std::uint8_t>((league_shown & 1) ^ 1);
        redraw_league_schedule(1, true);
    } else if (field >= LEAGUE_SCHEDULE_FIRST_ICON && field < LEAGUE_SCHEDULE_FIRST_RESULT) {
        // Icons and names lie eight fields apart, so the remainder gives the row for either: field
        // 57 gives 3 and field 65 gives 11 % 8 = 3. The result fields, from 70 on, are left out of
        // the range.
        return act_on_league_row((field - LEAGUE_SCHEDULE_FIRST_ICON) % LEAGUE_SCHEDULE_ROWS);
    } else if (field >= SCROLL_COLUMN_THUMB) {
        // Takes list_scroll_keys' field output, which this screen has no use for; the redraw below
        // repaints the whole list.
        std::uint16_t highlighted = NO_FIELD;
        list_scroll_keys(list_first_row, list_thumb_percent, field,
                         static_cast<std::uint32_t>(day_game_count()), LEAGUE_SCHEDULE_FIRST_ICON,
                         LEAGUE_SCHEDULE_ROWS, LIST_TOP, LIST_BOTTOM, LIST_X, highlighted, 0);
        redraw_league_schedule(1, false);
    }
    return RESULT_STAY;
}

int league_schedule_run(int event) {
    if (current_universe == nullptr) return RESULT_CANCEL;
    // A press that is not on a menu title goes to the list's scroll bar first. The scroller hands
    // back 0 when nothing is left to do, or an event that goes on through the menu and click
    // handling below.
    if (event == EVENT_MOUSE_DOWN && menu_title_at_mouse() == 0) {
        event = list_scroll_mouse(list_first_row, list_thumb_percent, LIST_X, LIST_TOP, LIST_BOTTOM,
                                  static_cast<std::uint32_t>(day_game_count()), LEAGUE_SCHEDULE_ROWS);
        if (event == 0) return RESULT_STAY;
    }
    int result = RESULT_STAY;
    // The menu sees the event before the fields do. When it takes the event, its result is final
    // and no field is clicked.
    if (season_menu_event(event, result, KEY_F6, SCREEN_LEAGUE_SCHEDULE, league_schedule_after_help))
        return result;
    if (event == KEY_ENTER) return league_schedule_click(selected_field);
    return RESULT_STAY;
}

const ScreenDescriptor league_schedule_screen{
    league_background,           league_fields.fields.data(), league_fields.words.data(),
    league_drag_classes.data(),  league_schedule_setup,       league_schedule_text,
    league_schedule_run,         league_fields.words.size(),  league_drag_classes.size()};

// ---- Team schedule ----

Calendar team_calendar;
// The team whose month is drawn. It is set on entering the screen, after a menu choice of team,
// and by draw_team_calendar, and is read by the cell code in between.
std::uint8_t team_shown = NO_TEAM;
// The game of a doubleheader that the next click acts on, 0 or 1. There is one value for the whole
// calendar, not one for each cell.
int team_part = 0;

using TeamFields = FieldList<1 + TEAM_SCHEDULE_FIELDS * 6, TEAM_SCHEDULE_FIELDS>;

// As with the league's list, the order gives the numbers: cells 0 to 41, month buttons 42 to 49,
// then the team name at 50, the other-team button at 51 and the month name at 52.
TeamFields make_team_fields() {
    TeamFields list(TEAM_SCHEDULE_PICTURE);
    for (int cell = 0; cell < DAY_CELLS; ++cell)
        list.box(81 + 80 * (cell % 7), 106 + 50 * (cell / 7), 78, 48, 126, 83);
    for (int k = 0; k < MONTH_BUTTONS; ++k) list.button(BUTTON_PLAIN, 22, 103 + 13 * k, 35, 12, 1);
    list.box(250, 42, 350, 22, RESTORE_COLOUR, RESTORE_COLOUR);
    list.button(BUTTON_BAR, 260, 451, 120, 29, 0);
    list.box(284, 89, 150, 15, RESTORE_COLOUR, RESTORE_COLOUR);
    return list;
}

TeamFields team_fields = make_team_fields();
std::array<std::uint8_t, TEAM_SCHEDULE_FIELDS> team_drag_classes = {};

// The cell of a day: its number, and the team's game of the day (the shown part).
void draw_team_cell(int cell, int part) {
    // A cell outside the month gives -1 and is drawn as an empty field, which also wipes what
    // another month left in it.
    const int day = cell_day(team_calendar, cell);
    const int column = cell % 7;
    const int row = cell / 7;
    const int left = 80 * column + 81;
    const int top = 50 * row + 106;
    if (day < 0) {
        draw_field(cell);
        return;
    }
    const std::uint16_t season_day = season_day_of_date(team_calendar.shown_month, static_cast<unsigned>(day));
    const std::uint8_t status = team_day_status(season_day, team_shown);
    // An away game is told from a home game by the highlighted look of its cell.
    if (status != 0 && (status & DAY_AWAY) != 0)
        draw_field_highlighted(cell);
    else
        draw_field(cell);
    // The number is drawn here, over the finished field, because team_schedule_text leaves the day
    // cells' text empty.
    draw_number_at(left + 2, top + 2, 0, day + 1);
    if (status == 0) return;
    // The doubleheader sprite wins over the night one, as there is room for one sprite only; a
    // night doubleheader shows as a doubleheader.
    const int sprite = (status & DAY_DOUBLEHEADER) != 0   ? FRAME_DOUBLEHEADER
                       : (status & DAY_NIGHT) != 0        ? FRAME_NIGHT_GAME
                                                          : FRAME_DAY_GAME;
    const int shift = sprite == FRAME_DOUBLEHEADER ? 1 : 0;
    // Right-aligned by the sprite's own width. Column 2 spans x 241 to 318, and the sprite ends at
    // 317, one pixel short of the edge. The doubleheader sprite sits one pixel further left and
    // lower.
    draw_sprite(sprite, 80 * column + 158 - sprite_width(sprite) - shift, 50 * row + 107 + shift);
    // The part counts only on a doubleheader day; otherwise part 1 would find no game and leave
    // the cell without its teams.
    const int index = team_game_index(season_day, team_shown, (status & DAY_DOUBLEHEADER) != 0 ? part : 0);
    if (index < 0) return;
    // The index belongs to the schedule that team_schedule_league picks for this same team and
    // day; in the other league's schedule it would name a different game.
    const ScheduleEntry& entry = team_schedule_league(team_shown, season_day).schedule[index];
    const int x = 80 * column + 84;
    const int y = 50 * row + 132;
    const std::uint8_t ink = (entry.flags & SCHEDULE_ARCHIVED) != 0 ? ARCHIVED_INK : 0;
    const std::uint8_t codes[2] = {entry.visitor, entry.home};
    char text[16];
    for (int side = 0; side < 2; ++side) {
        copy_text(text, sizeof text, schedule_team_name(codes[side], true));
        draw_at(x, y + 10 * side, FONT_THIN, ink, text);
        if ((entry.flags & SCHEDULE_PLAYED) != 0) {
            draw_number_at(x + 28, y + 10 * side, ink, entry.runs[side]);
            draw_number_at(x + 44, y + 10 * side, ink, entry.hits[side]);
            draw_number_at(x + 59, y + 10 * side, ink, entry.errors[side]);
        }
    }
    // True only when the game is marked and not yet played: with both flags set the masked value
    // differs from the mark alone, so a played game loses its sprite.
    if ((entry.flags & (SCHEDULE_PLAYED | SCHEDULE_USER_MANAGED)) == SCHEDULE_USER_MANAGED)
        draw_sprite(FRAME_MARKED_GAME, 80 * column + 158 - sprite_width(FRAME_MARKED_GAME),
                    50 * row + 153 - sprite_height(FRAME_MARKED_GAME));
    // A click redraws a single cell without asking for a full transfer, so the cell's rectangle is
    // reported here, as top, left, height and width.
    add_dirty_rect(top, left, 48, 78);
}

void draw_team_schedule_fields() {
    // Of the Opt menu only "Select New Team" and the music stay.
    for (int mask : {0xfffe, 0xfff1, 0xffef, 0xff7f}) set_options_menu_mask(mask);
    draw_status_bar();
    // The cells go through draw_team_cell, and the field loop starts after them; a plain
    // draw_field on them would wipe the games. A full redraw shows the first game of each
    // doubleheader.
    for (int cell = 0; cell < DAY_CELLS; ++cell) draw_team_cell(cell, 0);
    for (int field = DAY_CELLS; field < TEAM_SCHEDULE_FIELDS; ++field) draw_field(field);
    highlight_month_button(team_calendar);
    draw_menu_bar();
    request_full_transfer();
}

void redraw_team_schedule(int how) {
    redraw_season_screen(SCREEN_TEAM_SCHEDULE, TEAM_SCHEDULE_PICTURE, how, draw_team_schedule_fields);
}
void team_schedule_after_help() { redraw_team_schedule(2); }
void team_schedule_after_box_score() { redraw_team_schedule(1); }

// Needs both the universe, for the current day, and the system record, for the user's team. Each
// entry to the screen goes back to that team and the current month.
void team_schedule_setup(const ScreenDescriptor*, int) {
    if (current_universe == nullptr || system_record == nullptr) return;
    team_part = 0;
    team_shown = system_record->current_team_code;
    calendar_at(team_calendar, current_universe->current_day);
    draw_team_schedule_fields();
}

// The day cells have no branch here and so come out empty; their contents are painted by
// draw_team_cell.
void team_schedule_text(int field, int, TextStyle& style, char* text) {
    style = TextStyle{FONT_MAIN, 0, NO_SHADOW, ALIGN_CENTRE, ALIGN_CENTRE};
    text[0] = '\0';
    if (current_universe == nullptr) return;
    if (field >= FIRST_MONTH_BUTTON && field < FIRST_MONTH_BUTTON + MONTH_BUTTONS) {
        style.font = FONT_THIN;
        std::strcpy(text, MONTH_LABELS[static_cast<std::size_t>(field - FIRST_MONTH_BUTTON)]);
    } else if (field == TEAM_SCHEDULE_TEAM_NAME) {
        style.font = FONT_TITLE;
        copy_text(text, FIELD_TEXT_BYTES, schedule_team_name(team_shown, false));
    } else if (field == TEAM_SCHEDULE_OTHER_TEAM) {
        std::strcpy(text, "OTHER TEAM");
    } else if (field == TEAM_SCHEDULE_MONTH_NAME) {
        style = TextStyle{FONT_MAIN, 6, 0, ALIGN_CENTRE, ALIGN_CENTRE};
        month_name(team_calendar.shown_month, text);
    }
}

// The game the day loop is playing right now: its entry is not played yet, but its mark must
// stay as it was when the game began.
bool game_under_way(const ScheduleEntry& entry) {
    return game_record != nullptr && current_universe != nullptr &&
           entry.day == current_universe->current_day && entry.home == game_record->home_code &&
           entry.visitor == game_record->visiting_code;
}

int act_on_team_day(int cell, void (*after_box_score)() = team_schedule_after_box_score,
                    BoxScoreFunction show = nullptr) {
    const int day = cell_day(team_calendar, cell);
    if (day < 0) return RESULT_STAY;
    const std::uint16_t season_day = season_day_of_date(team_calendar.shown_month, static_cast<unsigned>(day));
    const std::uint8_t status = team_day_status(season_day, team_shown);
    if (status == 0) return RESULT_STAY;
    // On a single game the part is forced to 0, so a part left over from a doubleheader cannot
    // miss the day's one game.
    const bool doubleheader = (status & DAY_DOUBLEHEADER) != 0;
    const int part = doubleheader ? team_part : 0;
    const int index = team_game_index(season_day, team_shown, part);
    int result = RESULT_STAY;
    if (index >= 0) {
        ScheduleEntry& entry = team_schedule_league(team_shown, season_day).schedule[index];
        if ((entry.flags & SCHEDULE_PLAYED) != 0) {
            // A played game that is not in the archive has nothing to open, so the click leaves it
            // as it is.
            if ((entry.flags & SCHEDULE_ARCHIVED) != 0)
                result = show_archived_box_score(entry, after_box_score, show);
        } else if (!game_under_way(entry)) {
            toggle_game_mark(entry);
        }
    }
    // Comes after the box score, whose redraw shows part 0 in the cells; this puts the game that
    // was acted on back into the clicked one. It also shows a mark just flipped.
    draw_team_cell(cell, part);
    // Repeated clicks on a doubleheader alternate: the first acts on game 0 and leaves 1, the next
    // acts on game 1 and leaves 0. A click on a single game sets it back to 0.
    team_part = doubleheader ? part ^ 1 : 0;
    return result;
}

// A choice that was not accepted is passed back as it came. After an accepted one, the button
// leaves with the screen's code, while the menu path loads the new team and redraws in place,
// keeping the month on view.
int choose_other_team(bool from_button) {
    const int result = choose_team("CHOOSE A TEAM");
    if (result != RESULT_ACCEPT) return result;
    if (from_button) return TEAM_SCHEDULE_CODE;
    team_shown = system_record->current_team_code;
    redraw_team_schedule(2);
    return RESULT_STAY;
}

int team_schedule_click(std::uint16_t field) {
    if (field < DAY_CELLS) return act_on_team_day(field);
    if (field < FIRST_MONTH_BUTTON + MONTH_BUTTONS) {
        const unsigned month = APRIL + (field - FIRST_MONTH_BUTTON);
        if (month == team_calendar.shown_month) return RESULT_STAY;
        team_calendar.shown_month = month;
        redraw_team_schedule(1);
    } else if (field == TEAM_SCHEDULE_OTHER_TEAM) {
        draw_field_highlighted(TEAM_SCHEDULE_OTHER_TEAM);
        present_screen();
        return choose_other_team(true);
    }
    return RESULT_STAY;
}

int team_schedule_run(int event) {
    if (current_universe == nullptr) return RESULT_CANCEL;
    const int code = season_menu_code(event);
    // F6 is taken out before the general menu handling, because on this screen it chooses a team.
    if (code == KEY_F6) return choose_other_team(false);
    if (code != 0) return season_menu_result(code, KEY_F5, SCREEN_TEAM_SCHEDULE, team_schedule_after_help);
    if (event == KEY_ENTER) return team_schedule_click(selected_field);
    return RESULT_STAY;
}

const ScreenDescriptor team_schedule_screen{
    league_background,        team_fields.fields.data(), team_fields.words.data(),
    team_drag_classes.data(), team_schedule_setup,       team_schedule_text,
    team_schedule_run,        team_fields.words.size(),  team_drag_classes.size()};

// The team's games of a day in its schedule, in order: up to two indexes.
int team_games_of_day(std::uint16_t day, std::uint8_t code, int (&indexes)[2]) {
    if (current_universe == nullptr) return 0;
    const LeagueRecord& league = team_schedule_league(code, day);
    // The scan starts at the day's first entry and stops at the first entry of another day. The
    // size is tested before the entry is read, so a day without games, which starts at
    // SCHEDULE_SIZE, reads nothing. It also stops at two games, the room in indexes.
    int found = 0;
    for (int i = first_entry_of_day(league, day);
         i < SCHEDULE_SIZE && league.schedule[i].day == day && found < 2; ++i) {
        if (entry_of_team(league.schedule[i], code)) indexes[found++] = i;
    }
    return found;
}

} // namespace

std::string_view schedule_team_name(std::uint8_t code, bool abbreviation) {
    if (current_universe == nullptr) return {};
    // The All-Star codes are handled first, since they stand for a league and must not be looked
    // up in its team tables.
    if (is_all_star_team(code)) {
        const LeagueRecord& league = current_universe->leagues[code == ALL_STAR_FIRST ? 0 : 1];
        return abbreviation ? field_text(league.abbreviation) : field_text(league.name);
    }
    const int index = team_code_index(code);
    if (index >= LEAGUE_TEAMS) return {};
    const LeagueRecord& league = league_of_code(*current_universe, code);
    if (field_text(league.team_stems[index]).empty()) return {};
    return abbreviation ? field_text(league.team_abbreviations[index])
                        : field_text(league.team_names[index]);
}

// Relies on the schedule being in day order and on schedule_search giving either the day's first
// entry or the one just before it. With days 4, 4, 7, 7, a search for 7 that lands on index 1
// steps to 2. A search for 5 landing there also steps to 2, finds day 7 and returns SCHEDULE_SIZE.
int first_entry_of_day(const LeagueRecord& league, std::uint16_t day) {
    int i = schedule_search(league, day);
    if (league.schedule[i].day < day) ++i;
    if (i >= SCHEDULE_SIZE || league.schedule[i].day != day) return SCHEDULE_SIZE;
    return i;
}

int games_on_day(std::uint16_t day, const LeagueRecord& league) {
    int count = 0;
    for (int i = first_entry_of_day(league, day); i < SCHEDULE_SIZE && league.schedule[i].day == day; ++i)
        ++count;
    return count;
}

// Needs a loaded universe. Indexes from team_game_index are valid only in the league this returns
// for the same team and day, so callers pair the two calls.
LeagueRecord& team_schedule_league(std::uint8_t code, std::uint16_t day) {
    UniverseRecord& u = *current_universe;
    if (day >= u.round_first_day[SERIES_FINAL]) return u.leagues[0];
    return u.leagues[team_code_league(code)];
}

// A day with a game is never 0, because either DAY_HOME or DAY_AWAY is always set; that lets 0
// stand for no game. A single marked night game at home gives 0x08 + 0x10 + 0x20 = 0x38.
std::uint8_t team_day_status(std::uint16_t day, std::uint8_t code) {
    int indexes[2] = {-1, -1};
    const int found = team_games_of_day(day, code, indexes);
    if (found == 0) return 0;
    const ScheduleEntry& entry = team_schedule_league(code, day).schedule[indexes[0]];
    std::uint8_t status = 0;
    if ((entry.flags & SCHEDULE_PLAYED) != 0) status |= DAY_PLAYED;
    if (found > 1) status |= DAY_DOUBLEHEADER;
    if ((entry.flags & SCHEDULE_NIGHT) != 0) status |= DAY_NIGHT;
    if ((entry.flags & SCHEDULE_USER_MANAGED) != 0) status |= DAY_MARKED;
    const bool all_star = is_all_star_entry(entry);
    if (all_star) status |= DAY_ALL_STAR;
    const bool home = all_star ? entry.home == all_star_team_of(code) : entry.home == code;
    status |= home ? DAY_HOME : DAY_AWAY;
    return status;
}

int team_game_index(std::uint16_t day, std::uint8_t code, int part) {
    int indexes[2] = {-1, -1};
    const int found = team_games_of_day(day, code, indexes);
    // Part 1 on a day with a single game gives -1, not the first game again.
    if (part < 0 || part >= found) return -1;
    return indexes[part];
}

void toggle_game_mark(ScheduleEntry& entry) {
    if ((entry.flags & SCHEDULE_PLAYED) != 0 || is_all_star_entry(entry)) return;
    // Flipping twice restores the mark. The test above keeps the flag of a played game as it was.
    entry.flags ^= SCHEDULE_USER_MANAGED;
}

void toggle_team_game_mark(std::uint16_t day, std::uint8_t code, int second) {
    const int index = team_game_index(day, code, second != 0 ? 1 : 0);
    if (index < 0) return;
    toggle_game_mark(team_schedule_league(code, day).schedule[index]);
}

int rotation_size(const TeamRecord& team) {
    int n = 0;
    // NO_TEAM doubles as the sign of an empty rotation slot.
    for (std::uint8_t slot : team.rotation)
        if (slot != NO_TEAM) ++n;
    return n;
}

bool probable_starter(const LeagueRecord& league, const ScheduleEntry& entry, const TeamRecord& team,
                      std::uint8_t code, char* name, char* hand) {
    // Both texts are cleared before the first way out, so a caller that ignores the result still
    // gets valid empty strings.
    name[0] = '\0';
    hand[0] = '\0';
    const int n = rotation_size(team);
    // An empty rotation must leave here, as n is the divisor of the turn below.
    if (n == 0 || current_universe == nullptr) return false;
    // The games before the game's day: in the first league's schedule while it holds the final.
    const LeagueRecord& counted =
        current_universe->leagues[0].postseason_teams[POSTSEASON_FINAL_OPPONENT] != NO_TEAM
            ? current_universe->leagues[0]
            : league_of_code(*current_universe, code);
    std::uint8_t k = 0; // counted in a byte, as the count is kept
    // Counts the team's entries dated before this game. The schedule is in day order, so the loop
    // can stop at the first entry on or after the game's day.
    for (int i = 0; i < SCHEDULE_SIZE && counted.schedule[i].day < entry.day; ++i)
        if (entry_of_team(counted.schedule[i], code)) ++k;
    int turn = k + team.rotation_pointer;
    // The count goes by days, so the first game of the same day is not in it; the second game has
    // to move one turn further by itself.
    if (doubleheader_status(league, entry) == DOUBLEHEADER_SECOND) ++turn;
    // With 12 earlier games, a pointer of 2 and five pitchers, the turn is 14 and the slot 14 % 5
    // = 4; the second game of that day's doubleheader gets 15 % 5 = 0.
    const std::uint8_t slot = team.rotation[static_cast<std::size_t>(turn % n)];
    // A gap in the rotation or a damaged slot shows no starter.
    if (slot == NO_TEAM || slot >= TEAM_PLAYER_SLOTS) return false;
    const PlayerRecord& pitcher = team.players[0][slot];
    player_full_name(pitcher, name);
    hand_letter(player_throws(pitcher), hand);
    return true;
}

int show_archived_box_score_entry(int archive, int index) {
    // Stops a negative index before the cast below, which would turn it into a huge unsigned one.
    if (index < 0) return RESULT_STAY;
    return show_box_score(archive, static_cast<std::uint32_t>(index));
}

// Works on the same state as the team schedule screen and so replaces its team, month and part.
// That screen sets them afresh on each entry.
void draw_team_calendar(std::uint8_t code, unsigned month) {
    team_shown = code;
    team_part = 0;
    team_calendar.shown_month = month;
    for (int cell = 0; cell < DAY_CELLS; ++cell) draw_team_cell(cell, 0);
}

// Acts on the team and month last given to draw_team_calendar, so that must have been called
// first.
int act_on_team_calendar_cell(int cell, void (*after_box_score)(), BoxScoreFunction show) {
    return act_on_team_day(cell, after_box_score, show);
}

// Tab 0 is "APR" and tab 7 "NOV"; a number outside that range gives an empty label instead of
// reading past the table.
const char* month_tab_label(int k) {
    return k >= 0 && k < MONTH_BUTTONS ? MONTH_LABELS[static_cast<std::size_t>(k)] : "";
}

// Registers pointers to the descriptors, which are constants of this namespace and last for the
// whole run.
void register_schedule_screens() {
    register_screen(SCREEN_LEAGUE_SCHEDULE, &league_schedule_screen);
    register_screen(SCREEN_TEAM_SCHEDULE, &team_schedule_screen);
}

} // namespace vellamore
