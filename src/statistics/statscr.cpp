/*
 * Holds what the leader screens share: resetting their settings, drawing rows and buttons, writing
 * cell texts, scrolling, choosing a position and answering events. A screen resets the settings,
 * gathers and sorts the rows, then draws through leader_row_text and hands its events to
 * answer_leader_event. The parts meet in global state: the settings and rows of statlead.cpp plus
 * the first visible row and column, which turn a field on screen into a record and a category. Any
 * answer other than RESULT_STAY leaves the screen and frees the rows, so they must be gathered
 * again before the next use.
 */
#include "statistics/statscr.h"

#include <algorithm>
#include <cstring>
#include <memory>

#include "generic/cmpload.h"
#include "generic/cursor.h"
#include "generic/help.h"
#include "generic/input.h"
#include "generic/menubar2.h"
#include "generic/menus.h"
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
#include "model/utility.h"
#include "statistics/cardpop.h"
#include "statistics/statlead.h"

namespace vellamore {

// The category shown in the leftmost value column; the percentage beside it belongs to the thumb
// of the column scroller.
std::uint32_t leader_first_column = 0;
std::uint32_t leader_column_percent = 0;

namespace {

// Indexed by the category numbers of batting_cell, so both must change together. "SA" stands
// twice: slugging at 3 and the stolen base percentage at 25.
constexpr std::string_view BATTING_HEADINGS[BATTING_CATEGORIES] = {
    "AB",  "AVG", "OBA", "SA",  "IPOW", "PRO",  "HITS", "1B",  "2B",   "3B",    "HR",
    "TB",  "BB",  "IW",  "SF",  "SACB", "HBP",  "K",    "SOA", "RUNS", "RBI",   "RC",
    "RP",  "SB",  "CS",  "SA",  "GIDP", "PAB",  "PAVG", "PH",  "PHR",  "GAMES", "PA"};
// Follows the case order of pitching_cell. "OBA" at 15 is the opponents' batting average here,
// while the batting table uses the same letters for on-base average; the opponents' on-base figure
// is "OOBA".
constexpr std::string_view PITCHING_HEADINGS[PITCHING_CATEGORIES] = {
    "IP",  "ERA", "ER",  "RA",  "APP",   "START", "WINS", "LOSS", "SAVES", "CG", "SHUT", "FACED",
    "OAB", "OKA", "OBBA", "OBA", "OOBA", "OSA",   "OP",   "RATIO", "K",    "BB", "1B",   "2B",
    "3B",  "HR",  "TB",  "BALKS", "WP",  "HB",    "PO",   "A",    "DP",    "ERR", "FA"};
constexpr std::string_view FIELDING_HEADINGS[FIELDING_CATEGORIES] = {"PO", "A",   "DP", "ERR",
                                                                     "FA", "RTO", "PB"};

// The position picker's buttons and their filters.
constexpr std::uint8_t POSITION_FILTERS[16] = {
    LEADER_FILTER_ALL_BATTERS, 16, 2, 6, LEADER_FILTER_ALL_PITCHERS, 18, 3, 7,
    LEADER_FILTER_INFIELDERS,  17, 4, 8, LEADER_FILTER_OUTFIELDERS, 1, 5, 9};
// The button after the 16 filters. It has no entry in POSITION_FILTERS and must be handled before
// the table is indexed.
constexpr int POSITION_PICK_CANCEL = 16;

bool gm_universe() { return current_universe != nullptr && current_universe->gm_mode == 1; }

// The cache slot and league team of a record's team code: only an index below 30 names one.
bool row_team_code(const PlayerRecord& record, std::uint8_t& code) {
    code = record.team_code;
    return is_league_team_code(code);
}

} // namespace

void reset_leader_scroll() {
    list_first_row = 0;
    list_thumb_percent = 0;
    leader_first_column = 0;
    leader_column_percent = 0;
}

// Keeps the column position, unlike reset_leader_scroll, for a list whose rows change while its
// categories stay.
void reset_leader_rows() {
    list_first_row = 0;
    list_thumb_percent = 0;
}

void free_leader_rows() {
    leader_rows.clear();
    // clear() alone keeps the vector's capacity; this asks for the memory back.
    leader_rows.shrink_to_fit();
    leader_count = 0;
}

// Changes settings without touching the rows or the scroll positions. leader_qualify is not among
// them and keeps its value.
void reset_leader_settings(std::uint8_t kind, int column_count) {
    leader_column_count = column_count;
    leader_category = 0;
    leader_group = LEADER_GROUP_BATTING;
    leader_players = LEADER_LIST_BATTERS;
    leader_view = LEADER_VIEW_ALL;
    leader_league = LEADER_BOTH_LEAGUES;
    leader_kind = kind;
    leader_split = LEADER_SPLIT_BOTH;
    leader_direction = LEADER_MOST;
    leader_position_filter = LEADER_FILTER_ALL_BATTERS;
}

void gather_all_batters(int block) {
    // The list is sized first because the gathers append into entries that already exist. The
    // count and the gathers have to cover the same players, league 0 ahead of league 1.
    replace_leader_rows(count_league_batters(0) + count_league_batters(1));
    gather_league_batters(0, block);
    gather_league_batters(1, block);
}

// Category numbers mean different things in each group, so the category and the scroll go back to
// the start. The settings are stored before the gather, and no sort is run here. Fielding shares
// the non-pitcher list with batting.
void switch_leader_group(std::uint8_t group, int column_count) {
    leader_category = 0;
    reset_leader_scroll();
    leader_group = group;
    leader_column_count = column_count;
    leader_players = group == LEADER_GROUP_PITCHING ? LEADER_LIST_PITCHERS : LEADER_LIST_BATTERS;
    gather_leaders(leader_league, leader_players, leader_kind);
}

void restrict_leader_options() {
    // Each mask has a single bit of the 16 clear: bits 1, 2, 3, 5 and 7.
    for (int mask : {0xfffd, 0xfffb, 0xfff7, 0xffdf, 0xff7f}) set_options_menu_mask(mask);
}

// First half of a redraw, with finish_redraw as the second once the fields are drawn. A background
// redraw without both buffers does nothing and does not fall back to loading; other modes leave
// the picture as it is.
void restore_picture(int mode, int image, int screen) {
    if (mode == REDRAW_FROM_BACKGROUND && work_screen != nullptr && background_screen != nullptr) {
        copy_bytes(work_screen, background_screen, static_cast<std::ptrdiff_t>(SCREEN_BYTES));
        request_full_transfer();
    } else if (mode == REDRAW_RELOAD) {
        forget_palette_group();
        load_screen_palette(screen);
        load_screen_image(image);
        request_full_transfer();
    }
}

void finish_redraw(int mode) {
    set_cursor_image(CURSOR_ARROW, 1);
    present_screen();
    // A reload has loaded the palette anew, so it alone ends with a fade; the fade follows the
    // presenting of the finished picture.
    if (mode == REDRAW_RELOAD) fade_in(0);
}

// The count is the number of fields including the list rows, not of the buttons alone. field_look
// is global and is read by leader_style, so it is set before each group is drawn and is left at
// LOOK_NORMAL.
void draw_leader_rows_and_buttons(int count, std::initializer_list<int> skipped) {
    field_look = LOOK_LIST_ROW;
    for (int field = 0; field < LEADER_VISIBLE_ROWS; ++field) draw_field(field);
    field_look = LOOK_NORMAL;
    for (int field = LEADER_VISIBLE_ROWS; field < count; ++field)
        if (std::find(skipped.begin(), skipped.end(), field) == skipped.end()) draw_field(field);
}

void leader_style(TextStyle& style) {
    style = TextStyle{FONT_SMALLER, 0, NO_SHADOW, ALIGN_CENTRE, ALIGN_CENTRE};
    switch (field_look) {
    case LOOK_NORMAL:
        style.ink = 82;
        style.shadow = 0;
        break;
    case LOOK_HIGHLIGHTED:
        style.ink = 10;
        style.shadow = 7;
        break;
    case LOOK_PRESSED:
        style.ink = 17;
        style.shadow = 10;
        break;
    // List rows come through here and keep the style set at the top.
    default: break;
    }
}

// Cuts the text to FIELD_TEXT_BYTES - 1 characters and adds the terminator, which a string_view
// does not supply. The target needs FIELD_TEXT_BYTES bytes.
void copy_text(char* text, std::string_view from) {
    const std::size_t length = std::min<std::size_t>(from.size(), FIELD_TEXT_BYTES - 1);
    std::memcpy(text, from.data(), length);
    text[length] = '\0';
}

// An index past the group's table gives an empty heading, such as fielding category 7, where the
// last is 6. Unknown groups read the batting table, as group_key does when sorting.
std::string_view leader_heading(std::uint8_t group, int category) {
    if (category < 0) return {};
    const auto pick = [category](const auto& table) -> std::string_view {
        return category < static_cast<int>(std::size(table)) ? table[category] : std::string_view{};
    };
    if (group == LEADER_GROUP_PITCHING) return pick(PITCHING_HEADINGS);
    if (group == LEADER_GROUP_FIELDING) return pick(FIELDING_HEADINGS);
    return pick(BATTING_HEADINGS);
}

std::string_view league_abbreviation(int league) {
    // Keeps values such as LEADER_BOTH_LEAGUES (3) from indexing the leagues array.
    if (current_universe == nullptr || (league != 0 && league != 1)) return {};
    return field_text(current_universe->leagues[league].abbreviation);
}

std::string_view leader_kind_label(std::uint8_t kind) {
    switch (kind) {
    case LEADER_KIND_HISTORICAL: return gm_universe() ? "LAST SEASON" : "HIST SEASON";
    case LEADER_KIND_SIMULATED: return gm_universe() ? "THIS SEASON" : "SIM SEASON";
    case LEADER_KIND_PLAYOFFS: return "SIM PLAYOFFS";
    case LEADER_KIND_CHAMPIONSHIP: return "SIM CHAMPS";
    case LEADER_KIND_CAREER: return "CAREER";
    default: return {};
    }
}

std::string_view row_team_name(const PlayerRecord& record) {
    std::uint8_t code = 0;
    if (current_universe == nullptr || !row_team_code(record, code)) return {};
    return league_team_name(*current_universe, code);
}

std::string_view row_team_abbreviation(const PlayerRecord& record) {
    std::uint8_t code = 0;
    if (current_universe == nullptr || !row_team_code(record, code)) return {};
    return field_text(league_of_code(*current_universe, code)
                          .team_abbreviations[team_code_index(code)]);
}

void leader_row_text(int field, int column, TextStyle& style, char* text, LeaderCellFunction cell) {
    // Emptied first, so the early returns below leave a blank cell.
    text[0] = '\0';
    const std::uint32_t entry = list_first_row + static_cast<std::uint32_t>(field);
    // Rows below the end of a short list end here; both limits are checked because the count and
    // the vector are separate.
    if (entry >= static_cast<std::uint32_t>(leader_count) || entry >= leader_rows.size()) return;
    const PlayerRecord& record = leader_rows[entry];
    const bool by_team = leader_view == LEADER_VIEW_BY_TEAM;
    style.alignment = ALIGN_CENTRE;
    switch (column) {
    case 0:
        // The rank is the place in the list, so tied players get different numbers.
        format_number(entry + 1, text);
        return;
    case 1:
        style.alignment = ALIGN_LEFT;
        if (by_team)
            copy_text(text, row_team_name(record));
        else
            player_full_name(record, text);
        return;
    case 2:
        if (!by_team) copy_text(text, row_team_abbreviation(record));
        return;
    case 3:
        if (by_team) return;
        // Position 0 is a pitcher, for whom the throwing hand is shown instead of a position.
        if (record.position == 0)
            hand_letter(player_throws(record), text);
        else
            position_name(record.position, text);
        return;
    default: {
        // Columns 0 to 3 are fixed and the rest scroll: with leader_first_column at 10, column 6
        // shows category 12, walks in the batting group.
        const int category = static_cast<int>(leader_first_column) + column - 4;
        char value[LEADER_TEXT_SIZE] = {};
        // The returned key is not needed here. The text goes through a local buffer of the size
        // the value functions expect and is then cut to the field.
        cell(record, category, leader_split, value);
        copy_text(text, value);
        if (category == leader_category) style.ink = LEADER_SORTED_INK;
        return;
    }
    }
}

int choose_position_filter(bool situational, void (*sort)()) {
    const int result = run_screen(SCREEN_CHOOSE_POSITION);
    // Closing the picker without a choice keeps the leaders screen; another code is passed on so
    // that the caller can leave.
    if (result < POSITION_PICK_BASE || result > POSITION_PICK_BASE + POSITION_PICK_CANCEL)
        return result == RESULT_ACCEPT || result == RESULT_CANCEL ? RESULT_STAY : result;
    const int button = result - POSITION_PICK_BASE;
    if (button == POSITION_PICK_CANCEL) return RESULT_STAY;
    leader_position_filter = POSITION_FILTERS[button];
    // These buttons hold the filters 16, 254, 18 and 17, the pitcher choices of POSITION_FILTERS.
    // Moving an entry there means changing this list too.
    const bool pitcher_choice = button == 1 || button == 4 || button == 5 || button == 9;
    const bool switch_to_pitching = leader_players == LEADER_LIST_BATTERS && pitcher_choice;
    const bool switch_to_batting = leader_players == LEADER_LIST_PITCHERS && !pitcher_choice;
    // A choice that fits the current list keeps group and category, so a batter position picked in
    // the fielding group stays in fielding.
    if (switch_to_pitching || switch_to_batting) {
        leader_category = 1; // ERA / HITS, AVG
        leader_group = switch_to_pitching ? LEADER_GROUP_PITCHING : LEADER_GROUP_BATTING;
        leader_players = switch_to_pitching ? LEADER_LIST_PITCHERS : LEADER_LIST_BATTERS;
        // The situational screen keeps its own column count and column position.
        if (!situational) {
            leader_column_count = switch_to_pitching ? PITCHING_CATEGORIES : BATTING_CATEGORIES;
            leader_first_column = 0;
            leader_column_percent = 0;
        }
    }
    // The view must be set before the gather, which builds for it, and before the sort, where
    // ranked_key raises matching players in this view alone.
    leader_view = LEADER_VIEW_BY_POSITION;
    list_first_row = 0;
    gather_leaders(leader_league, leader_players, leader_kind);
    sort();
    set_cursor_image(CURSOR_ARROW, 1);
    return RESULT_STAY;
}

// The row codes are tested first because they lie above the column codes; codes below
// SCROLL_COLUMN_THUMB do nothing.
void scroll_leader_list(std::uint16_t code) {
    std::uint16_t highlighted = NO_FIELD;
    if (code >= SCROLL_THUMB) {
        apply_scroll_code(list_first_row, list_thumb_percent, code,
                          static_cast<std::uint32_t>(leader_count), 0, LEADER_VISIBLE_ROWS,
                          highlighted);
    } else if (code >= SCROLL_COLUMN_THUMB) {
        apply_scroll_code(leader_first_column, leader_column_percent, code,
                          static_cast<std::uint32_t>(leader_column_count), 0,
                          LEADER_VISIBLE_COLUMNS, highlighted, true);
    }
}

// The start given here should be the column_scroll_start of the screen's hooks, or the mouse would
// be tested against a different span from the one drawn.
void draw_leader_scrollers(int column_scroll_start) {
    list_scroller_setup(LEADER_SCROLL_TOP, LEADER_SCROLL_BOTTOM, LEADER_SCROLL_X,
                        LEADER_VISIBLE_ROWS, static_cast<std::uint32_t>(leader_count),
                        list_first_row);
    column_scroller_setup(column_scroll_start, LEADER_COLUMN_SCROLL_END, LEADER_COLUMN_SCROLL_Y,
                          LEADER_VISIBLE_COLUMNS, static_cast<std::uint32_t>(leader_column_count),
                          leader_first_column);
}

// A row holds a copied record without its roster slot, while the card needs a team and a slot. The
// team is therefore copied from the cache and searched by name; of two players with the same name,
// the lower slot is opened. Team totals have no card.
int open_card_of_row(int row, void (*redraw_after_card)()) {
    if (leader_view == LEADER_VIEW_BY_TEAM || row < 0 || row >= LEADER_VISIBLE_ROWS)
        return RESULT_STAY;
    const std::uint32_t entry = list_first_row + static_cast<std::uint32_t>(row);
    if (entry >= static_cast<std::uint32_t>(leader_count) || entry >= leader_rows.size())
        return RESULT_STAY;
    const PlayerRecord& record = leader_rows[entry];
    std::uint8_t code = 0;
    if (!row_team_code(record, code)) return RESULT_STAY;
    // The cache keeps league 1 after league 0, so index 5 of league 1 is slot LEAGUE_TEAMS + 5.
    const int cache_slot = team_code_index(code) + (team_code_league(code) == 1 ? LEAGUE_TEAMS : 0);
    auto team = std::make_unique<TeamRecord>();
    if (copy_cached_team(cache_slot, *team, 255) == 0) return RESULT_STAY;
    for (int slot = 0; slot < TEAM_PLAYER_SLOTS; ++slot) {
        const PlayerRecord& player = team_player(*team, PLAYER_BLOCK_HISTORICAL, slot);
        if (!team_slot_used(*team, slot) ||
            !same_name_ignoring_case(field_text(player.last_name), field_text(record.last_name)) ||
            !same_name_ignoring_case(field_text(player.first_name), field_text(record.first_name)))
            continue;
        const int result = show_player_card(*team, slot, CARD_IMAGE_BASE);
        // Redraws only when the screen stays; another result means that it is being left.
        if (result == RESULT_STAY && redraw_after_card != nullptr) redraw_after_card();
        return result;
    }
    return RESULT_STAY;
}

namespace {

int answer_event(int event, const LeaderScreenHooks& hooks) {
    if (event == EVENT_MOUSE_DOWN && menu_title_at_mouse() == 0) {
        // The list scroller is asked first, and the column scroller only if the first did not
        // return KEY_ENTER. KEY_ENTER from either passes the click on to the selected field.
        if (list_scroll_mouse(list_first_row, list_thumb_percent, LEADER_SCROLL_X,
                              LEADER_SCROLL_TOP, LEADER_SCROLL_BOTTOM,
                              static_cast<std::uint32_t>(leader_count),
                              LEADER_VISIBLE_ROWS) == KEY_ENTER ||
            column_scroll_mouse(leader_first_column, leader_column_percent, LEADER_COLUMN_SCROLL_Y,
                                hooks.column_scroll_start, LEADER_COLUMN_SCROLL_END,
                                static_cast<std::uint32_t>(leader_column_count),
                                LEADER_VISIBLE_COLUMNS) == KEY_ENTER)
            return hooks.click(selected_field);
        return RESULT_STAY;
    }
    int code = 0;
    if (event == KEY_ESC) {
        code = run_menu_bar(0);
    } else if (event == EVENT_MOUSE_DOWN) {
        code = mouse_button_down() != 0 ? run_menu_bar(1) : RESULT_STAY;
    } else if (event == EVENT_RIGHT_CLICK || event == KEY_F1) {
        if (event == KEY_F1) return RESULT_STAY;
        return open_card_of_row(selected_field, hooks.redraw_after_popup);
    } else if (event == KEY_F5 || event == KEY_F10) {
        // These keys join the path of the menu codes, so printing and help work alike from the
        // keyboard and the menu.
        code = event;
    } else if (event == KEY_ENTER) {
        return hooks.click(selected_field);
    } else {
        return RESULT_STAY;
    }
    if (code == RESULT_STAY || (code >= KEY_F1 && code <= KEY_F4) || code == KEY_F6)
        return RESULT_STAY;
    if (code == KEY_F5) {
        // Starts as RESULT_STAY so that a dialog that sets no code keeps the screen open.
        int menu_code = RESULT_STAY;
        if (print_current_screen_dialog(hooks.screen, &menu_code) == 1) {
            hooks.redraw_after_popup();
            return RESULT_STAY;
        }
        return menu_code;
    }
    if (code == KEY_F10) {
        const int result = show_help(hooks.screen);
        if (result == RESULT_STAY) hooks.redraw_after_help();
        return result;
    }
    // F7 to F9 do nothing here; the remaining menu codes go to the caller as the screen's result.
    return code >= KEY_F7 && code <= KEY_F9 ? RESULT_STAY : code;
}

} // namespace

int answer_leader_event(int event, const LeaderScreenHooks& hooks) {
    const int result = answer_event(event, hooks);
    // The single place where the rows are released on leaving, whichever path of answer_event gave
    // the result, including the click hook.
    if (result != RESULT_STAY) free_leader_rows();
    return result;
}

} // namespace vellamore
