/*
 * Runs a screen with two scrolling lists, cached teams and stadiums, and writes the clicked
 * stadium's key into the selected team's record. assign_setup fills both lists and allocates the
 * configuration record; assign_run then passes events to assign_event and cleans up once a result
 * other than RESULT_STAY comes back. Click and scroll handlers change the shared state first and
 * redraw fields afterwards, because assign_text takes its text from that state. Rows are known by
 * field number, so a row becomes a list index once its offset is added to its list's first visible
 * row.
 */
#include "shell/assignst.h"

#include <algorithm>
#include <array>
#include <cstring>
#include <limits>
#include <memory>
#include <string>

#include "editor/editsvc.h"
#include "editor/parkinfo.h"
#include "editor/stadview.h"
#include "generic/help.h"
#include "generic/input.h"
#include "generic/menubar2.h"
#include "generic/menus.h"
#include "generic/print.h"
#include "generic/screens2.h"
#include "generic/scrolbar.h"
#include "generic/sctrans.h"
#include "generic/yesno.h"
#include "model/fixed_text.h"
#include "model/ststrngs.h"
#include "model/team.h"
#include "model/utility.h"
#include "season/fieldlist.h"

namespace vellamore {

namespace {

// The bars stand just right of their lists: the team rows end at 27 + 225 = 252 and the stadium
// rows at 309 + 267 = 576.
constexpr int TEAM_SCROLL_X = 260;
constexpr int STADIUM_SCROLL_X = 585;
constexpr int SCROLL_TOP = 350;
constexpr int SCROLL_BOTTOM = 429;
constexpr std::uint16_t VALUE_FILL = 126;
// Lies outside the team rows' field numbers 12 to 19, so a clicked team row cannot equal it by
// accident.
constexpr std::uint8_t NO_ROW = 255;
// Months April to September of the monthly weather tables.
constexpr int FIRST_SEASON_MONTH = 3;
// With the first month at index 3, the averages cover indexes 3 to 8.
constexpr int SEASON_MONTHS = 6;

using AssignFields = FieldList<1 + ASSIGN_FIELDS * 6, ASSIGN_FIELDS>;

// The order of these calls fixes the field numbers that the ASSIGN_ constants in the header rely
// on: two columns of six values are 0-11, the team rows 12-19, the stadium rows 20-27, then name
// 28, view button 29 and trivia 30-31. A box inserted in the middle would shift every later
// number. For example, k = 2 in the second column is field 8, at 124 + 48 = 172.
AssignFields make_assign_fields() {
    AssignFields list(ASSIGN_STADIUMS_PICTURE);
    for (int k = 0; k < 6; ++k) list.box(165, 124 + 24 * k, 90, 16, VALUE_FILL, VALUE_FILL);
    for (int k = 0; k < 6; ++k) list.box(401, 124 + 24 * k, 200, 16, VALUE_FILL, VALUE_FILL);
    for (int row = 0; row < ASSIGN_ROWS; ++row) list.box(27, 326 + 14 * row, 225, 13, 116, 117);
    for (int row = 0; row < ASSIGN_ROWS; ++row) list.box(309, 326 + 14 * row, 267, 13, 118, 119);
    list.box(165, 83, 400, 18, VALUE_FILL, VALUE_FILL);
    list.button(BUTTON_BAR, 260, 451, 120, 29, 0);
    list.box(27, 278, 586, 14, VALUE_FILL, VALUE_FILL);
    list.box(27, 294, 586, 14, VALUE_FILL, VALUE_FILL);
    return list;
}

AssignFields assign_fields = make_assign_fields();
std::array<std::uint8_t, ASSIGN_FIELDS> assign_drag_classes = {};
constexpr BackgroundEntry assign_background[] = {{BACKGROUND_IMAGE, 0}, {BACKGROUND_END, 0}};

// Maps a position in the packed team list to its team cache slot; assign_team_names runs parallel
// to it, and entries from assign_team_count on are unused.
std::array<std::uint8_t, TEAM_CACHE_SLOTS> assign_team_list = {};
std::array<std::array<char, 15>, TEAM_CACHE_SLOTS> assign_team_names = {};
int assign_team_count = 0;
// The selected team as a cache slot, not as a list position. It can be set while assign_team_row
// is NO_ROW, as it is right after set-up.
std::uint8_t assign_team = NO_CACHE_SLOT;
// The field number (12 to 19) of the row clicked last, used to recognise a second click on it.
std::uint8_t assign_team_row = NO_ROW;

// Names and keys are parallel: index k in both belongs to the same stadium, and stadium_count
// bounds them.
char listed_stadium_names[STADIUM_LIST_SIZE][STADIUM_NAME_SIZE] = {};
char listed_stadium_keys[STADIUM_LIST_SIZE][STADIUM_KEY_SIZE] = {};
int stadium_count = 0;
// Entries below this index were listed from the data directory, the rest from the other one.
int stadiums_from_data_prefix = 0;
// Allocated in assign_setup and released in assign_run, so it is null while the screen is not
// running.
std::unique_ptr<StadiumConfigRecord> shown_stadium;
// Guards shown_stadium: assign_text does not touch the record unless this is true, and it is
// cleared together with the pointer.
bool stadium_read = false;
int shown_stadium_index = 0;
// The stadium list's own first row; the team list uses the shared list_first_row.
std::uint32_t stadium_first_row = 0;
std::uint32_t stadium_thumb_percent = 0;

// Each stadium is read from the directory it was listed from.
void read_listed_stadium(int index) {
    stadium_read = read_stadium_config(listed_stadium_keys[index], *shown_stadium,
                                       index < stadiums_from_data_prefix ? 1 : 0) == 1;
}

// The last listed index whose key is the team's home park, or -1.
int index_of_key(std::string_view key) {
    // The search runs on after a match, so with duplicates the later entry wins. If a key is
    // listed at 1 and 5 and the data prefix is 3, the result is 5 and the file is read from the
    // second directory.
    int found = -1;
    for (int k = 0; k < stadium_count; ++k)
        if (same_name_ignoring_case(field_text(listed_stadium_keys[k]), key)) found = k;
    return found;
}

// Needs the stadium list already filled and shown_stadium allocated. If the slot cannot be copied,
// the details stay as they were; if the team's park is not listed, stadium_read goes false and the
// detail texts become empty.
void show_home_stadium_of(std::uint8_t slot) {
    TeamRecord team{};
    if (copy_cached_team(slot, team, 255) != 1) return;
    const int index = index_of_key(field_text(team.stadium));
    if (index < 0) {
        stadium_read = false;
        return;
    }
    shown_stadium_index = index;
    read_listed_stadium(index);
}

// Packs the occupied cache slots together in slot order. With teams in slots 0, 2 and 5 the list
// holds 0, 2, 5 and the count is 3, so list position 1 means slot 2.
void list_assign_teams() {
    assign_team_list.fill(NO_CACHE_SLOT);
    assign_team_count = 0;
    for (int slot = 0; slot < TEAM_CACHE_SLOTS; ++slot) {
        const TeamRecord* team = cached_team(slot);
        if (team == nullptr) continue;
        const std::size_t n = static_cast<std::size_t>(assign_team_count++);
        assign_team_list[n] = static_cast<std::uint8_t>(slot);
        assign_team_names[n].fill('\0');
        copy_text(assign_team_names[n].data(), assign_team_names[n].size(), field_text(team->name));
    }
}

// Uses the current counts and first rows, so those must be up to date before it is called.
void set_up_scroll_bars() {
    list_scroller_setup(SCROLL_TOP, SCROLL_BOTTOM, TEAM_SCROLL_X, ASSIGN_ROWS,
                        static_cast<std::uint32_t>(assign_team_count), list_first_row);
    list_scroller_setup(SCROLL_TOP, SCROLL_BOTTOM, STADIUM_SCROLL_X, ASSIGN_ROWS,
                        static_cast<std::uint32_t>(stadium_count), stadium_first_row);
}

void draw_assign_fields() {
    for (int mask : {0xfffe, 0xfff1, 0xffdf, 0xff7f}) set_options_menu_mask(mask);
    draw_status_bar();
    set_up_scroll_bars();
    for (int field = 0; field < ASSIGN_FIELDS; ++field) draw_field(field);
    draw_menu_bar();
    selected_field = NO_FIELD;
    // The rows have just been drawn plain, so no row counts as the clicked one any more.
    // assign_team is left as it is.
    assign_team_row = NO_ROW;
}

// With reset both lists go back to their tops before the redraw, since draw_assign_fields places
// the thumbs and the row texts from these values.
void redraw_assign(int how, bool reset) {
    if (reset) {
        list_first_row = 0;
        list_thumb_percent = 0;
        stadium_first_row = 0;
        stadium_thumb_percent = 0;
    }
    redraw_season_screen(SCREEN_ASSIGN_STADIUMS, ASSIGN_STADIUMS_PICTURE, how, draw_assign_fields);
}

void assign_setup(const ScreenDescriptor*, int) {
    draw_trivia_pick();
    assign_team = NO_CACHE_SLOT;
    shown_stadium_index = 0;
    // The record must exist before show_home_stadium_of below, which reads a configuration
    // straight into it.
    shown_stadium = std::make_unique<StadiumConfigRecord>();
    stadium_read = false;
    list_assign_teams();
    std::uint8_t from_data = 0;
    // Must come before the first team's park is looked up, because index_of_key searches this
    // list.
    stadium_count = list_stadiums(listed_stadium_names, listed_stadium_keys, &from_data);
    stadiums_from_data_prefix = from_data;
    list_first_row = 0;
    list_thumb_percent = 0;
    stadium_first_row = 0;
    stadium_thumb_percent = 0;
    if (assign_team_count > 0) {
        assign_team = assign_team_list[0];
        show_home_stadium_of(assign_team);
    }
    draw_assign_fields();
    // Comes after draw_assign_fields, which would otherwise paint the row plain again.
    if (assign_team_count > 0) draw_field_highlighted(ASSIGN_FIRST_TEAM_ROW);
}

// The lists and the view button are handled before the stadium_read test because they do not
// depend on a configuration; the details, name and trivia behind it do. Rows past the end of a
// list give an empty text. With list_first_row at 5, field 14 shows team index 2 + 5 = 7.
void assign_text(int field, int, TextStyle& style, char* text) {
    style = TextStyle{FONT_MAIN, 0, NO_SHADOW, ALIGN_LEFT, ALIGN_LEFT};
    text[0] = '\0';
    if (field >= ASSIGN_FIRST_TEAM_ROW && field < ASSIGN_FIRST_STADIUM_ROW) {
        const std::size_t index = static_cast<std::size_t>(field - ASSIGN_FIRST_TEAM_ROW) + list_first_row;
        if (index < static_cast<std::size_t>(assign_team_count))
            copy_text(text, FIELD_TEXT_BYTES, assign_team_names[index].data());
    } else if (field >= ASSIGN_FIRST_STADIUM_ROW && field < ASSIGN_STADIUM_NAME_FIELD) {
        const std::size_t index =
            static_cast<std::size_t>(field - ASSIGN_FIRST_STADIUM_ROW) + stadium_first_row;
        if (index < static_cast<std::size_t>(stadium_count))
            copy_text(text, FIELD_TEXT_BYTES, field_text(listed_stadium_names[index], STADIUM_NAME_SIZE));
    } else if (field == ASSIGN_VIEW_FIELD) {
        style.alignment = ALIGN_CENTRE;
        std::strcpy(text, "VIEW STADIUM");
    } else if (!stadium_read) {
        return; // no configuration read: the details stay empty
    } else if (field < ASSIGN_FIRST_TEAM_ROW) {
        stadium_detail_text(*shown_stadium, field, text);
    } else if (field == ASSIGN_STADIUM_NAME_FIELD) {
        copy_text(text, FIELD_TEXT_BYTES, field_text(shown_stadium->name));
    } else if (field >= ASSIGN_FIRST_TRIVIA_FIELD) {
        char line[TRIVIA_LINE_SIZE] = {};
        stadium_trivia_line(*shown_stadium, field - ASSIGN_FIRST_TRIVIA_FIELD, line);
        copy_text(text, FIELD_TEXT_BYTES, field_text(line, sizeof line));
    }
    upper_case_text(text);
}

// Leaves out the team rows so that the selected team keeps its highlight. The stadium rows are
// included, which takes the highlight off a stadium just clicked.
void draw_details() {
    for (int field = 0; field < ASSIGN_FIRST_TEAM_ROW; ++field) draw_field(field);
    for (int field = ASSIGN_FIRST_STADIUM_ROW; field < ASSIGN_FIELDS; ++field) draw_field(field);
}

void click_team_row(int field) {
    // A second click on the same row drops the selection; stadium clicks then show details without
    // changing a team.
    if (field == assign_team_row) {
        assign_team = NO_CACHE_SLOT;
        draw_field(field);
        assign_team_row = NO_ROW;
        return;
    }
    const std::size_t index = static_cast<std::size_t>(field - ASSIGN_FIRST_TEAM_ROW) + list_first_row;
    // A click on an empty row below the last team leaves the current selection alone.
    if (index >= static_cast<std::size_t>(assign_team_count)) return;
    // The first team is drawn highlighted at set-up without being the recorded row.
    for (int row = ASSIGN_FIRST_TEAM_ROW; row < ASSIGN_FIRST_STADIUM_ROW; ++row) draw_field(row);
    draw_field_highlighted(field);
    // Shows the highlight before the configuration is read from disk.
    present_screen();
    assign_team_row = static_cast<std::uint8_t>(field);
    assign_team = assign_team_list[index];
    show_home_stadium_of(assign_team);
    draw_details();
    for (int f = 0; f < ASSIGN_FIRST_TEAM_ROW; ++f) draw_field(f);
}

// Shows the clicked stadium in any case, and changes a team only when one is selected. The
// highlight lasts just while the work is done, since draw_details repaints the row.
void click_stadium_row(int field) {
    const std::size_t index =
        static_cast<std::size_t>(field - ASSIGN_FIRST_STADIUM_ROW) + stadium_first_row;
    if (index >= static_cast<std::size_t>(stadium_count)) return;
    draw_field_highlighted(field);
    present_screen();
    shown_stadium_index = static_cast<int>(index);
    read_listed_stadium(shown_stadium_index);
    TeamRecord team{};
    // Works on a fresh copy of the cached record, so storing it back changes the park key and
    // keeps the team's other current data.
    if (assign_team != NO_CACHE_SLOT && copy_cached_team(assign_team, team, 255) == 1) {
        set_field_text(team.stadium, field_text(listed_stadium_keys[index], STADIUM_KEY_SIZE));
        store_team(team);
        teams_modified = 1;
    }
    draw_details();
}

// A recorded row is a place on screen, not a team: after scrolling by one, field 13 shows the next
// team. The selection is therefore dropped whenever a row was recorded, even if the list did not
// move.
void scroll_teams(std::uint16_t code) {
    std::uint16_t highlighted = NO_FIELD;
    list_scroll_keys(list_first_row, list_thumb_percent, code,
                     static_cast<std::uint32_t>(assign_team_count), ASSIGN_FIRST_TEAM_ROW,
                     ASSIGN_ROWS, SCROLL_TOP, SCROLL_BOTTOM, TEAM_SCROLL_X, highlighted, 0);
    // The selected team left the view: nothing is selected any more.
    if (assign_team_row != NO_ROW) {
        assign_team = NO_CACHE_SLOT;
        assign_team_row = NO_ROW;
    }
    for (int row = ASSIGN_FIRST_TEAM_ROW; row < ASSIGN_FIRST_STADIUM_ROW; ++row) draw_field(row);
}

// No selection has to be dropped here, because the shown stadium is kept as a list index and not
// as a row.
void scroll_stadiums(std::uint16_t code) {
    std::uint16_t highlighted = NO_FIELD;
    list_scroll_keys(stadium_first_row, stadium_thumb_percent, code,
                     static_cast<std::uint32_t>(stadium_count), ASSIGN_FIRST_STADIUM_ROW,
                     ASSIGN_ROWS, SCROLL_TOP, SCROLL_BOTTOM, STADIUM_SCROLL_X, highlighted, 0);
    for (int row = ASSIGN_FIRST_STADIUM_ROW; row < ASSIGN_STADIUM_NAME_FIELD; ++row) draw_field(row);
}

int view_pressed() {
    draw_field_highlighted(ASSIGN_VIEW_FIELD);
    present_screen();
    const int result = view_stadium(listed_stadium_keys[shown_stadium_index]);
    // Any other result means the user is leaving from the panorama, so it is passed on without
    // redrawing this screen.
    if (result != RESULT_STAY) return result;
    redraw_assign(2, true);
    return RESULT_STAY;
}

int print_pressed() {
    int menu_code = 0;
    // A return of 0 means the dialog ended with a menu command, which becomes this screen's
    // result. Otherwise the screen is redrawn with both lists where they were.
    if (print_current_screen_dialog(SCREEN_ASSIGN_STADIUMS, &menu_code) == 0) return menu_code;
    redraw_assign(2, false);
    return RESULT_STAY;
}

void assign_after_help() { redraw_assign(2, true); }

// Which scroll bar a held button hit: the team list's first.
int scroll_bar_event(int& list) {
    if (list_scroll_mouse(list_first_row, list_thumb_percent, TEAM_SCROLL_X, SCROLL_TOP,
                          SCROLL_BOTTOM, static_cast<std::uint32_t>(assign_team_count),
                          ASSIGN_ROWS) == KEY_ENTER) {
        list = 0;
        return KEY_ENTER;
    }
    if (list_scroll_mouse(stadium_first_row, stadium_thumb_percent, STADIUM_SCROLL_X, SCROLL_TOP,
                          SCROLL_BOTTOM, static_cast<std::uint32_t>(stadium_count),
                          ASSIGN_ROWS) == KEY_ENTER) {
        list = 1;
        return KEY_ENTER;
    }
    // Neither bar was hit: the event goes back unchanged and list keeps the caller's value, so
    // that the menu can still handle the press.
    return EVENT_MOUSE_DOWN;
}

// Scroll bars are tried first, except when the mouse is over a menu title; a hit turns the press
// into KEY_ENTER with the scroll code in selected_field. Printing is taken out before
// season_menu_result because it has its own redraw. A scroll code that did not come from the mouse
// leaves scrolled_list at -1 and moves the team list.
int assign_event(int event) {
    int scrolled_list = -1;
    if (event == EVENT_MOUSE_DOWN && menu_title_at_mouse() == 0) event = scroll_bar_event(scrolled_list);
    const int code = season_menu_code(event);
    if (code == KEY_F5) return print_pressed();
    if (code != 0) return season_menu_result(code, KEY_F6, SCREEN_ASSIGN_STADIUMS, assign_after_help);
    if (event != KEY_ENTER) return RESULT_STAY;
    const std::uint16_t field = selected_field;
    if (field >= SCROLL_THUMB) {
        if (scrolled_list == 1)
            scroll_stadiums(field);
        else
            scroll_teams(field);
    } else if (field >= ASSIGN_FIRST_TEAM_ROW && field < ASSIGN_FIRST_STADIUM_ROW) {
        click_team_row(field);
    } else if (field >= ASSIGN_FIRST_STADIUM_ROW && field < ASSIGN_STADIUM_NAME_FIELD) {
        click_stadium_row(field);
    } else if (field == ASSIGN_VIEW_FIELD) {
        return view_pressed();
    }
    return RESULT_STAY;
}

// Wraps assign_event so that every way out of the screen passes through the same clean-up.
int assign_run(int event) {
    const int result = assign_event(event);
    if (result != RESULT_STAY) {
        shown_stadium.reset();
        stadium_read = false;
        // The user's own team takes the park given to it, so that a later store of the
        // working copy does not bring the old park back.
        reload_current_team();
    }
    return result;
}

const ScreenDescriptor assign_stadiums_screen = make_screen_descriptor(
    assign_background, assign_fields.fields.data(), assign_fields.words, assign_drag_classes,
    assign_setup, assign_text, assign_run);

} // namespace

// Fields outside 0-11 give an empty text. A negative capacity counts as 0, both for itself and for
// the attendance.
void stadium_detail_text(const StadiumConfigRecord& stadium, int field, char* text) {
    text[0] = '\0';
    const std::int64_t capacity = std::max<std::int32_t>(stadium.capacity, 0);
    if (field >= 0 && field < 5) {
        std::strcpy(text, std::to_string(stadium.fences[field]).c_str());
    } else if (field == 5) {
        format_thousands(static_cast<std::int32_t>(capacity), text);
    } else if (field == 6) {
        std::strcpy(text, std::to_string(vector_length(stadium.wind_x, stadium.wind_y)).c_str());
    } else if (field == 7) {
        std::strcpy(text, wind_direction_text(direction8(stadium.wind_x, stadium.wind_y)));
    } else if (field == 8 || field == 9) {
        // Field 8 averages table b and field 9 table a. The division drops the fraction: 60, 64,
        // 70, 75, 78 and 71 add up to 418, which gives 69.
        long sum = 0;
        for (int month = FIRST_SEASON_MONTH; month < FIRST_SEASON_MONTH + SEASON_MONTHS; ++month)
            sum += field == 8 ? stadium.monthly_weather_b[month] : stadium.monthly_weather_a[month];
        std::strcpy(text, std::to_string(sum / SEASON_MONTHS).c_str());
    } else if (field == 10) {
        std::strcpy(text, std::to_string(stadium.park_value).c_str());
    } else if (field == 11) {
        // The product can pass 32 bits even when the result does not: 50,000,000 x 90 is
        // 4,500,000,000, but divided by 100 it is 45,000,000. A quotient too large for 32 bits is
        // capped before the cast.
        const std::int64_t attendance = capacity * stadium.average_fill / 100;
        format_thousands(static_cast<std::int32_t>(
                             std::min<std::int64_t>(attendance, std::numeric_limits<std::int32_t>::max())),
                         text);
    }
}

void register_assign_stadiums_screen() {
    register_screen(SCREEN_ASSIGN_STADIUMS, &assign_stadiums_screen);
}

} // namespace vellamore
