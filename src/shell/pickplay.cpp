/*
 * Shows the loaded teams beside the players of one of them and hands the chosen team and player
 * slot back to the caller. Set-up lists the occupied cache slots, finds the current team among
 * them and copies its record, from which the player rows are drawn. Events reach pick_run, which
 * passes them to pick_event; that sorts them into scrolling, a click on a team row, which reloads
 * the player list, and a click on a player row, which ends the screen. The lists, their scroll
 * positions and the current team are shared by these functions at namespace level, so the team has
 * to be placed before the scrollers and rows are drawn.
 */
#include "shell/pickplay.h"

#include <array>
#include <cstring>
#include <memory>
#include <string>

#include "editor/playedit.h"
#include "generic/input.h"
#include "generic/menubar2.h"
#include "generic/menus.h"
#include "generic/screens2.h"
#include "generic/scrolbar.h"
#include "generic/sctrans.h"
#include "generic/yesno.h"
#include "model/fixed_text.h"
#include "model/stload.h"
#include "model/ststrngs.h"
#include "model/team.h"
#include "season/fieldlist.h"

namespace vellamore {

namespace {

constexpr int ROWS_TOP = 156;
constexpr int ROW_PITCH = 14;
constexpr int SCROLL_TOP = ROWS_TOP;
constexpr int SCROLL_BOTTOM = ROWS_TOP + PICK_PLAYER_ROWS * ROW_PITCH - 1;
constexpr int TEAM_SCROLL_X = 256;
constexpr int PLAYER_SCROLL_X = 550;
// Must not be smaller than TEAM_CACHE_SLOTS: list_teams writes one entry per occupied slot and
// does not check the bound.
constexpr int TEAM_LIST_SIZE = 64;

using PickFields = FieldList<1 + PICK_PLAYER_FIELDS * 6, PICK_PLAYER_FIELDS>;

// A field's number is its place in this list, so the loop order matters: the 16 team rows come
// first as fields 0 to 15 and the player rows follow as 16 to 31. PICK_FIRST_PLAYER_FIELD,
// pick_text and pick_event rely on that.
PickFields make_pick_fields() {
    PickFields list(PICK_PLAYER_PICTURE);
    for (int row = 0; row < PICK_PLAYER_ROWS; ++row) list.box(104, ROWS_TOP + ROW_PITCH * row, 139, 13, 126, 125);
    for (int row = 0; row < PICK_PLAYER_ROWS; ++row) list.box(297, ROWS_TOP + ROW_PITCH * row, 238, 13, 83, 82);
    return list;
}

PickFields pick_fields = make_pick_fields();
std::array<std::uint8_t, PICK_PLAYER_FIELDS> pick_drag_classes = {};
constexpr BackgroundEntry pick_background[] = {{BACKGROUND_IMAGE, 0}, {BACKGROUND_END, 0}};

// Kept between runs, so that the screen opens where it was left.
std::array<std::uint8_t, TEAM_LIST_SIZE> pick_team_list = {};
int pick_team_count = 0;
std::uint8_t pick_current_team = PICK_NONE;
// An index into pick_team_list, whereas pick_current_team is a cache slot; the two have to be
// changed together.
int pick_current_team_index = 0;
std::array<std::uint8_t, TEAM_PLAYER_SLOTS> pick_player_list = {};
int pick_player_count = 0;
std::uint8_t pick_chosen_slot = PICK_NONE;
std::uint32_t team_first_row = 0;
std::uint32_t team_thumb_percent = 0;
std::uint32_t player_first_row = 0;
std::uint32_t player_thumb_percent = 0;
// Which list the last scroll-bar hit belongs to.
bool scrolling_players = false;
// The current team's block-0 records, for the player rows.
std::unique_ptr<TeamRecord> shown_team;

// Starts the player side afresh for pick_current_team. The list is first filled with PICK_NONE,
// which is how player_entry tells a row past the last player, and the scroll position goes back to
// the top because the old one belonged to another team.
void list_players_of_current_team() {
    pick_player_list.fill(PICK_NONE);
    pick_player_count = 0;
    player_first_row = 0;
    player_thumb_percent = 0;
    if (!shown_team) shown_team = std::make_unique<TeamRecord>();
    // If the copy does not succeed the count stays 0 and the list stays empty, so no row can show
    // a player of the team copied before.
    if (copy_cached_team(pick_current_team, *shown_team, 255) == 1)
        pick_player_count = list_pickable_players(*shown_team, pick_player_list);
}

// Packs the occupied cache slots in ascending order. With slots 0, 2 and 5 in use the list starts
// 0, 2, 5 and the count is 3, so list index 1 means cache slot 2.
void list_teams() {
    pick_team_list.fill(PICK_NONE);
    pick_team_count = 0;
    for (int slot = 0; slot < TEAM_CACHE_SLOTS; ++slot)
        if (cached_team(slot) != nullptr)
            pick_team_list[static_cast<std::size_t>(pick_team_count++)] = static_cast<std::uint8_t>(slot);
}

// The current team is found in the list again at each set-up; a team that is no longer
// listed gives way to the first.
void place_current_team() {
    // With no team in the cache there is no first entry to fall back on, so both the current team
    // and the player list are emptied here.
    if (pick_team_count == 0) {
        pick_current_team = PICK_NONE;
        pick_current_team_index = 0;
        pick_player_list.fill(PICK_NONE);
        pick_player_count = 0;
        return;
    }
    // A negative index means the team is not listed. The caller's 255 for "no particular team"
    // ends up here as well and becomes the first entry.
    int index = index_in_pick_list(pick_team_list.data(), pick_team_count, pick_current_team);
    if (index < 0) index = 0;
    pick_current_team_index = index;
    pick_current_team = pick_team_list[static_cast<std::size_t>(index)];
    list_players_of_current_team();
}

void set_up_scrollers() {
    list_scroller_setup(SCROLL_TOP, SCROLL_BOTTOM, TEAM_SCROLL_X, PICK_PLAYER_ROWS,
                        static_cast<std::uint32_t>(pick_team_count), team_first_row);
    list_scroller_setup(SCROLL_TOP, SCROLL_BOTTOM, PLAYER_SCROLL_X, PICK_PLAYER_ROWS,
                        static_cast<std::uint32_t>(pick_player_count), player_first_row);
}

void draw_team_rows() {
    for (int row = 0; row < PICK_PLAYER_ROWS; ++row) {
        // The current team is known by its list index, so the highlight moves with scrolling: with
        // the first row at 5 and the current index 7, row 2 is highlighted. When the team is
        // scrolled out of view no row is.
        if (pick_current_team != PICK_NONE &&
            static_cast<int>(team_first_row) + row == pick_current_team_index)
            draw_field_highlighted(row);
        else
            draw_field(row);
    }
}

void draw_player_rows() {
    for (int row = 0; row < PICK_PLAYER_ROWS; ++row) draw_field(PICK_FIRST_PLAYER_FIELD + row);
}

// The order counts: the teams are listed, then the current one is found, and only then can the
// first row be worked out from its index. The counts must also be final before the scrollers are
// set up. The choice of an earlier run is dropped, while the current team is kept.
void pick_setup(const ScreenDescriptor*, int) {
    selected_field = NO_FIELD;
    pick_chosen_slot = PICK_NONE;
    // Every bit but bit 1 is set; pick_run puts the full mask back when the screen ends.
    set_help_menu_mask(0xfffd);
    restrict_options_menu_to_music();
    list_teams();
    place_current_team();
    team_first_row = static_cast<std::uint32_t>(first_row_showing(pick_current_team_index, PICK_PLAYER_ROWS));
    team_thumb_percent = 0;
    set_up_scrollers();
    draw_team_rows();
    draw_player_rows();
    draw_menu_bar();
}

// The limit is the size of the array, not the count of teams: entries past the count hold
// PICK_NONE from the fill in list_teams, so rows below the last team come out as empty too.
std::uint8_t team_entry(int row) {
    const int index = static_cast<int>(team_first_row) + row;
    return index < TEAM_LIST_SIZE ? pick_team_list[static_cast<std::size_t>(index)] : PICK_NONE;
}
std::uint8_t player_entry(int row) {
    const int index = static_cast<int>(player_first_row) + row;
    return index < TEAM_PLAYER_SLOTS ? pick_player_list[static_cast<std::size_t>(index)] : PICK_NONE;
}

// The text is emptied before anything else, so a row without a team or player is drawn blank, also
// on the early return below.
void pick_text(int field, int, TextStyle& style, char* text) {
    style = TextStyle{FONT_MAIN, 0, NO_SHADOW, ALIGN_LEFT, ALIGN_LEFT};
    text[0] = '\0';
    if (field < PICK_FIRST_PLAYER_FIELD) {
        const TeamRecord* team = cached_team(team_entry(field));
        if (team_entry(field) != PICK_NONE && team != nullptr)
            copy_text(text, FIELD_TEXT_BYTES, field_text(team->name));
    } else if (field < PICK_PLAYER_FIELDS) {
        const std::uint8_t slot = player_entry(field - PICK_FIRST_PLAYER_FIELD);
        if (slot == PICK_NONE || !shown_team) return;
        // The slot refers to the private copy in shown_team, so the rows depend on
        // list_players_of_current_team having run for the current team.
        const PlayerRecord& player = shown_team->players[PLAYER_BLOCK_HISTORICAL][slot];
        char position[FORMAT_TEXT_SIZE];
        position_name(player.position, position);
        const std::string line = std::string(field_text(player.first_name)) + " " +
                                 std::string(field_text(player.last_name)) + ", " +
                                 position;
        copy_text(text, FIELD_TEXT_BYTES, line);
    }
    upper_case_text(text);
}

// Makes the clicked team current and stays on the screen; a click on an empty row changes nothing.
// The new highlight is presented before the team's record is copied, so the click shows at once.
int pick_team_row(int row) {
    const std::uint8_t slot = team_entry(row);
    if (slot == PICK_NONE) return RESULT_STAY;
    pick_current_team_index = static_cast<int>(team_first_row) + row;
    pick_current_team = slot;
    draw_team_rows();
    present_screen();
    list_players_of_current_team();
    // The first row passed is 0 because list_players_of_current_team has just reset
    // player_first_row.
    list_scroller_setup(SCROLL_TOP, SCROLL_BOTTOM, PLAYER_SCROLL_X, PICK_PLAYER_ROWS,
                        static_cast<std::uint32_t>(pick_player_count), 0);
    draw_player_rows();
    return RESULT_STAY;
}

// Ends the screen with RESULT_ACCEPT. The slot is left in pick_chosen_slot, where pick_player
// reads it after the screen has closed.
int pick_player_row(int row) {
    const std::uint8_t slot = player_entry(row);
    if (slot == PICK_NONE) return RESULT_STAY;
    draw_field_highlighted(PICK_FIRST_PLAYER_FIELD + row);
    present_screen();
    pick_chosen_slot = slot;
    return RESULT_ACCEPT;
}

// Both scroll bars produce the same codes, so scrolling_players, set at the mouse click, decides
// which list moves. The rows are drawn again afterwards, for the teams also to put the highlight
// on the row where the current team now stands.
void scroll_list(std::uint16_t code) {
    std::uint16_t highlighted = NO_FIELD;
    if (scrolling_players) {
        list_scroll_keys(player_first_row, player_thumb_percent, code,
                         static_cast<std::uint32_t>(pick_player_count), PICK_FIRST_PLAYER_FIELD,
                         PICK_PLAYER_ROWS, SCROLL_TOP, SCROLL_BOTTOM, PLAYER_SCROLL_X, highlighted, 0);
        draw_player_rows();
    } else {
        list_scroll_keys(team_first_row, team_thumb_percent, code,
                         static_cast<std::uint32_t>(pick_team_count), 0, PICK_PLAYER_ROWS,
                         SCROLL_TOP, SCROLL_BOTTOM, TEAM_SCROLL_X, highlighted, 0);
        draw_team_rows();
    }
}

int pick_event(int event) {
    // The team bar is tried first and the player bar only if the team bar was not hit. The event
    // is replaced by the answer of the bar, so that a hit is handled further down like a selected
    // field.
    if (event == EVENT_MOUSE_DOWN && menu_title_at_mouse() == 0) {
        const int on_teams = list_scroll_mouse(team_first_row, team_thumb_percent, TEAM_SCROLL_X,
                                               SCROLL_TOP, SCROLL_BOTTOM,
                                               static_cast<std::uint32_t>(pick_team_count),
                                               PICK_PLAYER_ROWS);
        if (on_teams != EVENT_NONE) {
            scrolling_players = false;
            event = on_teams;
        } else {
            event = list_scroll_mouse(player_first_row, player_thumb_percent, PLAYER_SCROLL_X,
                                      SCROLL_TOP, SCROLL_BOTTOM,
                                      static_cast<std::uint32_t>(pick_player_count),
                                      PICK_PLAYER_ROWS);
            scrolling_players = true;
        }
    }
    int result = RESULT_STAY;
    // No help here: F1 to F10 leave the screen as it is.
    if (season_menu_event(event, result, KEY_F10, SCREEN_PICK_PLAYER, nullptr)) return result;
    if (event != KEY_ENTER) return RESULT_STAY;
    const std::uint16_t field = selected_field;
    // Scroll codes share selected_field with the field numbers and lie above them, so they are
    // sorted out first. Of the rest, field 3 is team row 3 and field 20 is player row 4.
    if (field >= SCROLL_COLUMN_THUMB) {
        scroll_list(field);
        return RESULT_STAY;
    }
    if (field < PICK_FIRST_PLAYER_FIELD) return pick_team_row(field);
    if (field < PICK_PLAYER_FIELDS) return pick_player_row(field - PICK_FIRST_PLAYER_FIELD);
    return RESULT_STAY;
}

// All results that end the screen pass through here, which makes it the one place to put the help
// menu's mask back.
int pick_run(int event) {
    const int result = pick_event(event);
    if (result != RESULT_STAY) set_help_menu_mask(0xffff);
    return result;
}

// Built from the data pointer of pick_fields, so that list must be defined further up: the objects
// of one source file are initialised in the order of their definitions.
const ScreenDescriptor pick_player_screen = make_screen_descriptor(
    pick_background, pick_fields.fields.data(), pick_fields.words, pick_drag_classes, pick_setup,
    pick_text, pick_run);

} // namespace

// The team is stored before run_screen because the set-up looks it up in the fresh list. Both
// arguments are written only after a player was chosen; with any other result they keep the
// caller's values.
int pick_player(std::uint8_t& team_slot, std::uint8_t& player_slot) {
    pick_current_team = team_slot;
    const int result = run_screen(SCREEN_PICK_PLAYER);
    if (result != RESULT_ACCEPT) return result;
    team_slot = pick_current_team;
    player_slot = pick_chosen_slot;
    return RESULT_STAY;
}

void register_pick_player_screen() { register_screen(SCREEN_PICK_PLAYER, &pick_player_screen); }

} // namespace vellamore
