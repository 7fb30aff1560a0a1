/*
 * Fills a team with players from a pool taken from a source universe, on four pages that share one
 * set of functions: batters and pitchers, each for a new team and for the current team. The index
 * `page` selects the row in PAGES, and from it follow the team, the pool, the number of rows and
 * the meaning of each field number. Set-up builds the pool and draws; after that, events go
 * through page_run and page_event to select_field, which pairs the field picked earlier with the
 * one selected now and adds, removes, scrolls or presses a button. Each redraw of the rows lists
 * them again and resets their drag classes. A result that leaves the pages, other than a switch to
 * the sister page, brings the own universe back.
 */
#include "shell/poolpage.h"

#include <array>
#include <cstring>
#include <memory>
#include <string>
#include <vector>

#include "editor/newteam.h"
#include "generic/cursor.h"
#include "generic/drag.h"
#include "generic/fields.h"
#include "generic/font.h"
#include "generic/help.h"
#include "generic/input.h"
#include "generic/menubar2.h"
#include "generic/menus.h"
#include "generic/msgbox.h"
#include "generic/print.h"
#include "generic/screens2.h"
#include "generic/scrolbar.h"
#include "generic/sctrans.h"
#include "model/averages.h"
#include "model/fixed_text.h"
#include "model/stload.h"
#include "model/ststrngs.h"
#include "season/fieldlist.h"
#include "season/yearend.h"
#include "shell/univsel.h"
#include "statistics/cardpop.h"

namespace vellamore {

// Callbacks for RESTORE, DONE and F6. Each may be null and is tested before the call; without one
// the key or button leaves the team as it is.
PoolPageHooks pool_page_hooks;

namespace {

constexpr std::uint16_t ROW_FILL = 126, ROW_HIGHLIGHT = 125;
constexpr int BUTTONS = 3;
constexpr int BATTER_PAGE_FIELDS = NEW_TEAM_BATTER_SLOTS + POOL_ROWS + BUTTONS;   // 51
constexpr int PITCHER_PAGE_FIELDS = NEW_TEAM_PITCHER_SLOTS + POOL_ROWS + BUTTONS; // 43
// The Opt items each page offers: Player Info, Print Options and Music, and on the roster
// editor's pages Select New Team(s) too.
constexpr int CREATE_OPT_ITEMS = 0x0051;
// Differs from CREATE_OPT_ITEMS by 0x0020 alone, the bit for Select New Team(s).
constexpr int ADD_OPT_ITEMS = 0x0071;

// `adding` decides which team is edited, current_team or wizard_team, and how its rows map to
// slots; `pitchers` decides the pool, the row count and the columns.
struct PageKind {
    int screen;
    int picture;
    bool pitchers;
    bool adding;
};
// The order is fixed: the set-up functions pass these indices as 0 to 3, and drag_classes switches
// on the same numbers.
constexpr std::array<PageKind, 4> PAGES = {{
    {SCREEN_CREATE_TEAM_BATTERS, CREATE_BATTERS_PICTURE, false, false},
    {SCREEN_CREATE_TEAM_PITCHERS, CREATE_PITCHERS_PICTURE, true, false},
    {SCREEN_ADD_BATTERS, ADD_BATTERS_PICTURE, false, true},
    {SCREEN_ADD_PITCHERS, ADD_PITCHERS_PICTURE, true, true},
}};

using BatterPageFields = FieldList<1 + 8 + (NEW_TEAM_BATTER_SLOTS + POOL_ROWS) * 8 + BUTTONS * 6, BATTER_PAGE_FIELDS>;
using PitcherPageFields = FieldList<1 + 8 + (NEW_TEAM_PITCHER_SLOTS + POOL_ROWS) * 8 + BUTTONS * 6, PITCHER_PAGE_FIELDS>;

// Field numbers follow from the order of the calls: team rows, pool rows, then the three buttons,
// which is what first_pool_field and first_button compute. Four breaks divide a row into the five
// columns of player_column. The pool's breaks are the team's moved right by 285, for example 175
// to 460, and both sets are added first because the rows refer to them by offset.
template <typename List> List make_page_fields(int picture, int team_rows) {
    List list(static_cast<std::uint16_t>(picture));
    const std::size_t team_breaks = list.add_breaks({175, 204, 236, 268});
    const std::size_t pool_breaks = list.add_breaks({460, 489, 521, 553});
    for (int row = 0; row < team_rows; ++row)
        list.row(TEAM_ROWS_LEFT, POOL_ROW_TOP + POOL_ROW_PITCH * row, POOL_ROW_WIDTH, POOL_ROW_HEIGHT, ROW_FILL,
                 ROW_HIGHLIGHT, 4, team_breaks);
    for (int row = 0; row < POOL_ROWS; ++row)
        list.row(POOL_ROWS_LEFT, POOL_ROW_TOP + POOL_ROW_PITCH * row, POOL_ROW_WIDTH, POOL_ROW_HEIGHT, ROW_FILL,
                 ROW_HIGHLIGHT, 4, pool_breaks);
    list.button(BUTTON_BAR, 80, 451, 140, 29, 0);
    list.button(BUTTON_BAR, 260, 451, 120, 29, 0);
    list.button(BUTTON_BAR, 420, 451, 140, 29, 0);
    return list;
}

BatterPageFields create_batter_fields = make_page_fields<BatterPageFields>(CREATE_BATTERS_PICTURE, NEW_TEAM_BATTER_SLOTS);
PitcherPageFields create_pitcher_fields = make_page_fields<PitcherPageFields>(CREATE_PITCHERS_PICTURE, NEW_TEAM_PITCHER_SLOTS);
BatterPageFields add_batter_fields = make_page_fields<BatterPageFields>(ADD_BATTERS_PICTURE, NEW_TEAM_BATTER_SLOTS);
PitcherPageFields add_pitcher_fields = make_page_fields<PitcherPageFields>(ADD_PITCHERS_PICTURE, NEW_TEAM_PITCHER_SLOTS);
std::array<std::uint8_t, BATTER_PAGE_FIELDS> create_batter_drags = {};
std::array<std::uint8_t, PITCHER_PAGE_FIELDS> create_pitcher_drags = {};
std::array<std::uint8_t, BATTER_PAGE_FIELDS> add_batter_drags = {};
std::array<std::uint8_t, PITCHER_PAGE_FIELDS> add_pitcher_drags = {};
constexpr BackgroundEntry page_background[] = {{BACKGROUND_IMAGE, 0}, {BACKGROUND_END, 0}};

// ---- State ----

int page = 0;                       // index into PAGES
// Not owned. The run_create functions set it before the screen starts, and the caller's team has
// to live as long as the page runs.
TeamRecord* wizard_team = nullptr;  // the create-team pages' team
// The field marked by a first click or by the start of a drag, waiting for its partner; NO_FIELD
// when nothing is held.
std::uint8_t picked = NO_FIELD;
// On the adding pages, the slot behind each team row, as of the last list_rows. It is sized for
// the batters' pages, which have more rows than the pitchers' pages.
std::uint8_t shown_slots[NEW_TEAM_BATTER_SLOTS] = {};

const PageKind& page_kind() { return PAGES[static_cast<std::size_t>(page)]; }
// May be null. Code that uses it either tests it or has first got a real slot from row_slot, which
// gives none without a team.
TeamRecord* page_team() { return page_kind().adding ? current_team : wizard_team; }
int team_rows() { return page_kind().pitchers ? NEW_TEAM_PITCHER_SLOTS : NEW_TEAM_BATTER_SLOTS; }
int first_pool_field() { return team_rows(); }
// The buttons are fields 48 to 50 on the batters' pages and 40 to 42 on the pitchers' pages, so a
// field number means something only together with `page`.
int first_button() { return team_rows() + POOL_ROWS; }
std::vector<PoolEntry>& pool() { return page_kind().pitchers ? pitcher_pool : batter_pool; }
std::uint32_t pool_count() { return static_cast<std::uint32_t>(pool().size()); }

std::uint8_t* drag_classes() {
    switch (page) {
    case 0: return create_batter_drags.data();
    case 1: return create_pitcher_drags.data();
    case 2: return add_batter_drags.data();
    default: return add_pitcher_drags.data();
    }
}

bool is_team_row(int field) { return field >= 0 && field < team_rows(); }
bool is_pool_row(int field) { return field >= first_pool_field() && field < first_button(); }
bool is_scroll_code(int field) { return field >= SCROLL_COLUMN_THUMB && field <= SCROLL_LINE_UP; }

// The slot a team row shows, TEAM_NO_PLAYER for an empty row.
std::uint8_t row_slot(int field) {
    const TeamRecord* team = page_team();
    if (team == nullptr || !is_team_row(field)) return TEAM_NO_PLAYER;
    // Three mappings: the adding pages look the slot up in shown_slots, the new team's pitchers
    // have slot and row number equal, and its batters start at NEW_TEAM_FIRST_BATTER_SLOT.
    int slot = field;
    if (page_kind().adding)
        slot = shown_slots[field];
    else if (!page_kind().pitchers)
        slot = field + NEW_TEAM_FIRST_BATTER_SLOT;
    return team_slot_used(*team, slot) ? static_cast<std::uint8_t>(slot) : TEAM_NO_PLAYER;
}

// The pool entry a pool row shows, -1 past the end.
int row_entry(int field) {
    if (!is_pool_row(field)) return -1;
    // The third pool row with list_first_row at 10 shows entry 2 + 10 = 12. The range test above
    // keeps the subtraction from going negative.
    const std::uint32_t index = static_cast<std::uint32_t>(field - first_pool_field()) + list_first_row;
    return index < pool_count() ? static_cast<int>(index) : -1;
}

// Must run whenever the team or the scroll position has changed, before the rows are read: it
// refreshes shown_slots, on which row_slot depends, and then derives the drag classes from the
// result.
void list_rows() {
    std::fill(std::begin(shown_slots), std::end(shown_slots), TEAM_NO_PLAYER);
    const TeamRecord* team = page_team();
    if (page_kind().adding && team != nullptr) {
        if (page_kind().pitchers) {
            // The pitchers are listed into an array of their own length and copied; the remaining
            // entries of the longer shown_slots keep TEAM_NO_PLAYER.
            std::uint8_t pitchers[NEW_TEAM_PITCHER_SLOTS];
            list_shown_pitchers(*team, pitchers);
            std::copy(std::begin(pitchers), std::end(pitchers), shown_slots);
        } else {
            list_shown_batters(*team, shown_slots);
        }
    }
    std::uint8_t* classes = drag_classes();
    // An empty team row can still receive a player, but only a filled one can be dragged away. The
    // classes of the buttons are not touched.
    for (int field = 0; field < team_rows(); ++field)
        classes[field] = row_slot(field) == TEAM_NO_PLAYER ? DROP_TARGET : DRAG_SOURCE_AND_TARGET;
    // An empty pool row starts no drag.
    for (int field = first_pool_field(); field < first_button(); ++field)
        classes[field] = row_entry(field) < 0 ? DRAG_NONE : DRAG_SOURCE;
}

// ---- Texts ----

void put_number(char* text, long value) { std::snprintf(text, FIELD_TEXT_BYTES, "%ld", value); }

// Columns 0 to 4 are the name, the hand or position, the average, and two counts. The two counts
// are aligned right, column 1 is centred and the others start at the left. The default cases serve
// column 4.
void player_column(const PlayerRecord& p, int column, TextStyle& style, char* text) {
    style.alignment = column >= 3 ? ALIGN_RIGHT : (column == 1 ? ALIGN_CENTRE : ALIGN_LEFT);
    if (column == 0) {
        char name[FORMAT_TEXT_SIZE];
        player_full_name(p, name);
        copy_text(text, FIELD_TEXT_BYTES, name);
    } else if (page_kind().pitchers) {
        switch (column) {
        case 1: hand_letter(player_throws(p), text); break;
        case 2: format_fixed(static_cast<std::uint32_t>(pit_era(p)), 2, text); break;
        case 3: put_number(text, p.wins); break;
        default: put_number(text, p.saves); break;
        }
    } else {
        switch (column) {
        case 1: position_name(p.position, text); break;
        case 2: format_fixed(static_cast<std::uint32_t>(bat_average(p, SPLIT_TOTAL)), 3, text); break;
        case 3: put_number(text, bat_home_runs(p, SPLIT_TOTAL)); break;
        default: put_number(text, p.stolen_bases); break;
        }
    }
}

void page_text(int field, int column, TextStyle& style, char* text) {
    style = TextStyle{FONT_MAIN, 0, NO_SHADOW, ALIGN_LEFT, ALIGN_LEFT};
    text[0] = '\0';
    if (is_team_row(field)) {
        const std::uint8_t slot = row_slot(field);
        // page_team needs no test here, since row_slot answers TEAM_NO_PLAYER when there is no
        // team.
        if (slot != TEAM_NO_PLAYER) player_column(page_team()->players[PLAYER_BLOCK_HISTORICAL][slot], column, style, text);
    } else if (is_pool_row(field)) {
        const int entry = row_entry(field);
        if (entry >= 0) player_column(pool()[static_cast<std::size_t>(entry)].record, column, style, text);
    } else {
        style.alignment = ALIGN_CENTRE;
        const int button = field - first_button();
        // This label stands for button 2; the next two lines replace it for the others. Button 0
        // carries the name of the staff on the sister page, to which it leads.
        const char* label = "NEW SOURCE";
        if (button == 0) label = page_kind().pitchers ? "BATTING STAFF" : "PITCHING STAFF";
        if (button == 1) label = page_kind().adding ? "RESTORE" : "DONE";
        copy_text(text, FIELD_TEXT_BYTES, label);
    }
}

// ---- Drawing ----

void draw_rows_and_buttons() {
    // Comes first because the texts drawn next read shown_slots. The picked field is drawn last so
    // that its highlight survives the redraw.
    list_rows();
    for (int field = 0; field < first_button() + BUTTONS; ++field) draw_field(field);
    if (picked != NO_FIELD) draw_field_highlighted(picked);
}

void draw_page_fields() {
    set_options_menu_mask(0xffff);
    set_options_menu_mask(page_kind().adding ? ADD_OPT_ITEMS : CREATE_OPT_ITEMS);
    if (page_kind().adding) set_manager_menu_mask(0xffff);
    stats_view_mode = 0; // the pages show the historical season
    draw_status_bar();
    list_scroller_setup(POOL_SCROLL_TOP, POOL_SCROLL_BOTTOM, POOL_SCROLL_X, POOL_ROWS, pool_count(), list_first_row);
    draw_rows_and_buttons();
    draw_menu_bar();
}

// Goes back to the top when asked, or when a smaller pool has left the position past its end: row
// 45 of a pool that now has 40 entries becomes 0. An empty pool also meets the test, as 0 >= 0.
void keep_list_in_range(bool to_top) {
    if (to_top || list_first_row >= pool_count()) {
        list_first_row = 0;
        list_thumb_percent = 0;
    }
}

// Drops the pick and the selection before drawing, so a field held earlier can not be paired with
// a click on the new picture.
void redraw_page(int how, bool to_top) {
    picked = NO_FIELD;
    selected_field = NO_FIELD;
    keep_list_in_range(to_top);
    redraw_season_screen(page_kind().screen, page_kind().picture, how, draw_page_fields);
}

void redraw_after_help() { redraw_page(2, true); }

void refresh_fields() {
    draw_rows_and_buttons();
    present_screen();
}

void tell_teams_left_out() {
    show_message("A TEAM FILE OF THE SOURCE", "CAN NOT BE READ: ITS PLAYERS", "ARE LEFT OUT.", 1);
}

void set_up_page(int index) {
    // Set before anything else, since the pool, the team and all field ranges below are derived
    // from it.
    page = index;
    stats_view_mode = 0;
    set_cursor_image(CURSOR_BUSY, 1);
    const int left_out = build_pool(page_kind().pitchers);
    set_cursor_image(CURSOR_ARROW, 1);
    // Told only after the arrow cursor is back, and before the page is drawn.
    if (left_out > 0) tell_teams_left_out();
    list_first_row = 0;
    list_thumb_percent = 0;
    picked = NO_FIELD;
    selected_field = NO_FIELD;
    draw_page_fields();
}

// A set-up function is not told which page it serves, so each page has its own, passing its index
// into PAGES.
void create_batters_setup(const ScreenDescriptor*, int) { set_up_page(0); }
void create_pitchers_setup(const ScreenDescriptor*, int) { set_up_page(1); }
void add_batters_setup(const ScreenDescriptor*, int) { set_up_page(2); }
void add_pitchers_setup(const ScreenDescriptor*, int) { set_up_page(3); }

// ---- Actions ----

void remove_row(int field) {
    // The adding pages remove by slot and skip an empty row. The new-team functions are given the
    // row number itself, without the batter offset that row_slot adds.
    TeamRecord* team = page_team();
    if (team == nullptr) return;
    if (page_kind().adding) {
        const std::uint8_t slot = row_slot(field);
        if (slot != TEAM_NO_PLAYER) remove_player(*team, slot);
    } else if (page_kind().pitchers) {
        remove_new_team_pitcher(*team, field);
    } else {
        remove_new_team_batter(*team, field);
    }
}

// The pool player is passed as an index into the pool, not as a field. The target differs by page:
// the adding pages pass the slot of the row, TEAM_NO_PLAYER when it is empty, and the new-team
// pages pass the row number.
void copy_into_row(int team_field, int pool_field) {
    TeamRecord* team = page_team();
    const int entry = row_entry(pool_field);
    if (team == nullptr || entry < 0) return;
    if (page_kind().adding)
        add_player_from_pool(*team, pool(), row_slot(team_field), entry);
    else
        copy_pool_player_to_new_team(*team, pool(), team_field, entry);
}

// The card gets a copy of the team record. For a pool player that record and the slot come from
// read_pool_player; if he can not be read, or the field is neither a filled team row nor a filled
// pool row, nothing happens.
int show_card_of(int field) {
    const TeamRecord* team = page_team();
    auto copy = std::make_unique<TeamRecord>();
    int slot = TEAM_NO_PLAYER;
    if (is_team_row(field) && team != nullptr && row_slot(field) != TEAM_NO_PLAYER) {
        *copy = *team;
        slot = row_slot(field);
    } else if (row_entry(field) >= 0) {
        if (!read_pool_player(pool()[static_cast<std::size_t>(row_entry(field))], *copy, slot)) slot = TEAM_NO_PLAYER;
    }
    if (slot == TEAM_NO_PLAYER) return RESULT_STAY;
    const int result = show_player_card(*copy, slot, CARD_IMAGE_BASE);
    // Any other result ends the page, so it is handed on without drawing the page again.
    if (result != RESULT_STAY) return result;
    redraw_page(1, false);
    return RESULT_STAY;
}

// The universe the user picks becomes the source; the CD-ROM or no choice brings back the own
// universe (the wizard's pitchers page keeps the one loaded now). A universe that cannot be
// read is told and the loaded one stays.
int change_source(int button) {
    draw_field_highlighted(button);
    present_screen();
    std::string directory;
    std::string display_name;
    int location = UNIVERSE_SOURCE_NONE;
    // A global switch for the chooser, on for this one call. It is cleared before the result is
    // looked at, so the early return does not leave it set.
    universe_chooser_only = 1;
    const int result = choose_universe(directory, display_name, location);
    universe_chooser_only = 0;
    if (result != RESULT_STAY) return result;
    std::string wanted = own_universe_dir;
    if (location == UNIVERSE_SOURCE_HARD_DISK)
        wanted = directory;
    else if (page_kind().pitchers && !page_kind().adding && system_record != nullptr)
        wanted = std::string(field_text(system_record->universe_directory));
    set_cursor_image(CURSOR_BUSY, 1);
    const bool loaded = load_source_universe(wanted);
    // The pool is rebuilt only from a universe that was loaded. After a failure the count is 0, so
    // the message about teams left out can not follow the one about the universe.
    const int left_out = loaded ? build_pool(page_kind().pitchers) : 0;
    set_cursor_image(CURSOR_ARROW, 1);
    if (!loaded) show_message("THE SOURCE UNIVERSE", "CAN NOT BE READ.", "", 1);
    if (left_out > 0) tell_teams_left_out();
    // The list goes back to its top on every page but the new team's pitchers page, which keeps
    // its position as long as that is still inside the pool.
    redraw_page(2, !page_kind().pitchers || page_kind().adding);
    return RESULT_STAY;
}

int press_button(int field) {
    const int button = field - first_button();
    // RESULT_ACCEPT means the sister page, and page_run therefore leaves the source universe
    // loaded.
    if (button == 0) {
        draw_field_highlighted(field);
        present_screen();
        return RESULT_ACCEPT;
    }
    if (button == 2) return change_source(field);
    if (page_kind().adding) {
        // RESTORE overwrites the whole current team with the backup, undoing changes on both
        // staffs, not just the one shown. Without a backup the page is only drawn again.
        const TeamRecord* backup = pool_page_hooks.restore_copy != nullptr ? pool_page_hooks.restore_copy() : nullptr;
        if (backup != nullptr && current_team != nullptr) *current_team = *backup;
        redraw_page(1, false);
        return RESULT_STAY;
    }
    draw_field_highlighted(field);
    present_screen();
    const int result = pool_page_hooks.done != nullptr && wizard_team != nullptr ? pool_page_hooks.done(*wizard_team) : RESULT_STAY;
    // RESULT_STAY from the callback, or no callback at all, keeps the page open, so the button
    // loses its highlight again.
    if (result == RESULT_STAY) {
        draw_field(field);
        present_screen();
    }
    return result;
}

void scroll_pool(int code) {
    // After scrolling the same field shows another pool player, so a pick there would mean the
    // wrong man. A picked team row does not move and stays picked.
    if (is_pool_row(picked)) picked = NO_FIELD;
    std::uint16_t highlighted = NO_FIELD;
    list_scroll_keys(list_first_row, list_thumb_percent, static_cast<std::uint16_t>(code), pool_count(),
                     first_pool_field(), POOL_ROWS, POOL_SCROLL_TOP, POOL_SCROLL_BOTTOM, POOL_SCROLL_X,
                     highlighted, 0);
    refresh_fields();
}

// Only one field is held at a time: the earlier one is drawn plain before the new one takes its
// place.
void pick(int field) {
    if (picked != NO_FIELD) draw_field(picked);
    picked = static_cast<std::uint8_t>(field);
    draw_field_highlighted(field);
    present_screen();
}

// The pair of the picked field and the selected one, by the first rule that matches.
int select_field(int target) {
    // Turned into -1 when nothing is held, so that the range tests on `held` below simply fail.
    const int held = picked == NO_FIELD ? -1 : picked;
    if (is_scroll_code(target)) {
        scroll_pool(target);
        return RESULT_STAY;
    }
    // A second click on the held field lets go of it without any change to the team.
    if (held >= 0 && held == target) {
        draw_field(target);
        picked = NO_FIELD;
        selected_field = NO_FIELD;
        present_screen();
        return RESULT_STAY;
    }
    // An empty team row can be picked as well; there is no test for a player.
    if (is_team_row(target) && held < 0) {
        pick(target);
        return RESULT_STAY;
    }
    // With a team row held, a selection of any other field takes its player out and goes no
    // further. A pool row clicked then is not picked, a button is not pressed, and another team
    // row does not receive the player. This test must stay ahead of the ones below.
    if (is_team_row(held)) {
        remove_row(held);
        picked = NO_FIELD;
        refresh_fields();
        return RESULT_STAY;
    }
    if (is_team_row(target) && is_pool_row(held)) {
        copy_into_row(target, held);
        picked = NO_FIELD;
        selected_field = NO_FIELD;
        refresh_fields();
        return RESULT_STAY;
    }
    // A click on a pool row marks him for the next click on a team row, as a drag would.
    if (is_pool_row(target) && row_entry(target) >= 0) {
        pick(target);
        return RESULT_STAY;
    }
    // Reached with nothing held or with a pool row held; a held team row has been dealt with
    // above.
    if (target >= first_button() && target < first_button() + BUTTONS) return press_button(target);
    return RESULT_STAY;
}

int menu_code_key(int code) {
    switch (code) {
    // The selected field counts if it is a row; with a button or no row selected, the picked field
    // is used instead.
    case KEY_F1: return show_card_of(selected_field < first_button() ? selected_field : picked);
    case KEY_F2:
    case KEY_F3:
    case KEY_F4: refresh_fields(); return RESULT_STAY;
    case KEY_F5: {
        int menu_code = RESULT_STAY;
        // On 0 the dialog's menu code is the result of the page; otherwise the page is drawn again
        // and stays.
        if (print_current_screen_dialog(page_kind().screen, &menu_code) == 0) return menu_code;
        redraw_page(1, false);
        return RESULT_STAY;
    }
    case KEY_F6:
        if (page_kind().adding && pool_page_hooks.switch_team != nullptr) return pool_page_hooks.switch_team();
        return RESULT_STAY;
    case KEY_F10: {
        const int result = show_help(page_kind().screen);
        if (result == RESULT_STAY) redraw_after_help();
        return result;
    }
    // Any other code is a menu choice of its own and becomes the result, which ends the page.
    default: return code;
    }
}

int page_event(int event) {
    if (event == EVENT_MOUSE_DOWN && menu_title_at_mouse() == 0) {
        // Starts as the current pick so that a change shows whether a drag began somewhere else.
        // If the source is a new field and differs from the drop field, it becomes the pick and
        // select_field sees two clicks: from a pool row to team row 3 copies the player there, and
        // from a team row to the pool removes him.
        std::uint8_t held = picked;
        event = drag_between_fields(held);
        if (event == KEY_ENTER && held != NO_FIELD && held != selected_field && held != picked) {
            // A drag is a click on its source followed by a click on the drop row.
            if (picked != NO_FIELD) draw_field(picked);
            picked = held;
        } else if (event == EVENT_MOUSE_DOWN) {
            event = list_scroll_mouse(list_first_row, list_thumb_percent, POOL_SCROLL_X, POOL_SCROLL_TOP,
                                      POOL_SCROLL_BOTTOM, pool_count(), POOL_ROWS);
        }
    }
    // These keys go straight to the page's own handler, ahead of the general menu handling.
    if (event == KEY_F1 || event == KEY_F2 || event == KEY_F3 || event == KEY_F4 || event == KEY_F6)
        return menu_code_key(event);
    const int code = season_menu_code(event);
    if (code != 0) return menu_code_key(code);
    if (event == KEY_ENTER) return select_field(selected_field);
    if (event == EVENT_RIGHT_CLICK) return show_card_of(selected_field);
    return RESULT_STAY;
}

// Every way out but to the other page loads the own universe again.
int page_run(int event) {
    const int result = page_event(event);
    // RESULT_ACCEPT is left out because the sister page goes on using the same source. On the
    // other ways out the mode flag is put back first, and the own universe is loaded only if
    // another one is in its place. Without a current universe neither step is possible.
    if (result != RESULT_STAY && result != RESULT_ACCEPT && current_universe != nullptr) {
        current_universe->gm_mode = loaded_universe_gm_flag;
        if (!own_universe_loaded()) restore_own_universe();
    }
    return result;
}

// Each descriptor joins the field list, drag classes and set-up of one page. The drag array has to
// be the one drag_classes returns for the index that set-up passes, since list_rows updates it
// through that function.
const ScreenDescriptor create_batters_screen = make_screen_descriptor(
    page_background, create_batter_fields.fields.data(), create_batter_fields.words, create_batter_drags,
    create_batters_setup, page_text, page_run);
const ScreenDescriptor create_pitchers_screen = make_screen_descriptor(
    page_background, create_pitcher_fields.fields.data(), create_pitcher_fields.words, create_pitcher_drags,
    create_pitchers_setup, page_text, page_run);
const ScreenDescriptor add_batters_screen = make_screen_descriptor(
    page_background, add_batter_fields.fields.data(), add_batter_fields.words, add_batter_drags,
    add_batters_setup, page_text, page_run);
const ScreenDescriptor add_pitchers_screen = make_screen_descriptor(
    page_background, add_pitcher_fields.fields.data(), add_pitcher_fields.words, add_pitcher_drags,
    add_pitchers_setup, page_text, page_run);

} // namespace

// The team is stored before the screen runs because the set-up already draws its rows.
int run_create_batters_page(TeamRecord& team) {
    wizard_team = &team;
    return run_screen(SCREEN_CREATE_TEAM_BATTERS);
}

int run_create_pitchers_page(TeamRecord& team) {
    wizard_team = &team;
    return run_screen(SCREEN_CREATE_TEAM_PITCHERS);
}

// The adding pages take no team: page_team gives them current_team, read afresh at each use.
int run_add_batters_page() { return run_screen(SCREEN_ADD_BATTERS); }
int run_add_pitchers_page() { return run_screen(SCREEN_ADD_PITCHERS); }

// Works on the page set up last, as `page` keeps its value. The pool must be rebuilt before the
// drawing, which reads its size and entries; with `how` 2 the list also goes back to its top.
void redraw_pool_page(int how) {
    // A change of universe released the pools.
    if (build_pool(page_kind().pitchers) > 0) tell_teams_left_out();
    redraw_page(how, how == 2);
}

// The screen numbers must match those in PAGES, which are used for redrawing, printing and help.
void register_pool_pages() {
    register_screen(SCREEN_CREATE_TEAM_BATTERS, &create_batters_screen);
    register_screen(SCREEN_CREATE_TEAM_PITCHERS, &create_pitchers_screen);
    register_screen(SCREEN_ADD_BATTERS, &add_batters_screen);
    register_screen(SCREEN_ADD_PITCHERS, &add_pitchers_screen);
}

} // namespace vellamore
