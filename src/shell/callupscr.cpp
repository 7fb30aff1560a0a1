/*
 * Runs two list screens, batters and pitchers, over one working team, callup_team. The pointer
 * `shown` selects the slot array, prospect list, column set and drag classes that the shared code
 * uses. Events of both screens go through act_on, and actions that change the team or cover the
 * picture end in redraw, which rebuilds the lists before drawing. The pitchers' screen runs nested
 * inside the batters' one, so the working team outlives it and is stored when the outer screen
 * ends, in leave_batters, or on a change of team.
 */
#include "shell/callupscr.h"

#include <array>
#include <cstring>
#include <vector>

#include "engine/manager.h"
#include "generic/drag.h"
#include "generic/help.h"
#include "generic/input.h"
#include "generic/menubar2.h"
#include "generic/menus.h"
#include "generic/msgbox.h"
#include "generic/print.h"
#include "generic/screens2.h"
#include "generic/scrolbar.h"
#include "generic/sctrans.h"
#include "generic/cmpload.h"
#include "generic/vga.h"
#include "manager/callup.h"
#include "model/averages.h"
#include "model/fixed_text.h"
#include "model/minors.h"
#include "model/stload.h"
#include "model/ststrngs.h"
#include "season/yearend.h"
#include "shell/barkeys.h"
#include "shell/gmteam.h"
#include "shell/prospscr.h"
#include "shell/setupkit.h"

namespace vellamore {

namespace {

constexpr int FIELD_SEE_OTHER = 22;
constexpr int FIELD_RESTORE = 23;
constexpr int FIELD_TEAM_NAME = 24;
constexpr int FIELD_OTHER_TEAM = 25;
constexpr int FIELD_COUNT = 26;
constexpr std::uint16_t ROSTER_FILL = 126, ROSTER_HIGHLIGHT = 125;
constexpr std::uint16_t PROSPECT_FILL = 83, PROSPECT_HIGHLIGHT = 81;
constexpr int SCROLL_X = 560;
// Each track runs from the second row to just above the last one, which leaves the first and last
// rows' height for the arrows' side of the bar. For the roster that is 106 + 14 = 120 down to 106
// + 15 * 14 - 1 = 315, with the last row starting at 316.
constexpr int ROSTER_SCROLL_TOP = CALLUP_ROSTER_TOP + 14;
constexpr int ROSTER_SCROLL_BOTTOM = CALLUP_ROSTER_TOP + 15 * CALLUP_ROW_PITCH - 1;
constexpr int PROSPECT_SCROLL_TOP = CALLUP_PROSPECT_TOP + 14;
constexpr int PROSPECT_SCROLL_BOTTOM = CALLUP_PROSPECT_TOP + 5 * CALLUP_ROW_PITCH - 1;

// What differs between the two screens.
struct CallupKind {
    int screen;
    int picture;
    int prospect_kind; // count_team_prospects: 19 batters, 0 pitchers
    int roster_size;   // roster rows that can be listed
    bool roster_scrolls;
    const char* see_other;
};
constexpr CallupKind BATTERS = {SCREEN_CALLUP_BATTERS, CALLUP_BATTERS_PICTURE, 19,
                                CALLUP_BATTER_SLOTS, true, "SEE PITCHERS"};
constexpr CallupKind PITCHERS = {SCREEN_CALLUP_PITCHERS, CALLUP_PITCHERS_PICTURE, 0,
                                 CALLUP_PITCHER_SLOTS, false, "SEE BATTERS"};

// The order of the add calls fixes the field numbers: 16 roster rows take 0 to 15, 6 prospect rows
// 16 to 21, and the four fields after them must match FIELD_SEE_OTHER (22) to FIELD_OTHER_TEAM
// (25). A field added in between would shift every number after it.
SetupFields make_fields(const CallupKind& kind, int width, std::initializer_list<int> breaks) {
    SetupFields table = start_setup_fields(kind.picture);
    for (int row = 0; row < CALLUP_ROSTER_ROWS; ++row)
        add_setup_row(table, CALLUP_ROW_LEFT, CALLUP_ROSTER_TOP + CALLUP_ROW_PITCH * row, width,
                      13, ROSTER_FILL, ROSTER_HIGHLIGHT, breaks);
    for (int row = 0; row < CALLUP_PROSPECT_ROWS; ++row)
        add_setup_row(table, CALLUP_ROW_LEFT, CALLUP_PROSPECT_TOP + CALLUP_ROW_PITCH * row, width,
                      13, PROSPECT_FILL, PROSPECT_HIGHLIGHT, breaks);
    add_setup_bar_button(table, 30, 140);  // SEE PITCHERS / SEE BATTERS
    add_setup_bar_button(table, 250, 120); // RESTORE
    add_setup_box(table, CALLUP_ROW_LEFT, 40, width, 25, RESTORE_COLOUR, RESTORE_COLOUR);
    add_setup_bar_button(table, 450, 140); // OTHER TEAM
    finish_setup_fields(table);
    return table;
}
// Ten breaks cut a row into eleven columns: 0 is the name and 1 to 10 are answered by
// batter_column, whose default case is column 10.
SetupFields batter_fields =
    make_fields(BATTERS, 513, {170, 205, 240, 275, 310, 340, 385, 430, 470, 500});
// Eleven breaks give twelve columns, so the default case of pitcher_column is column 11. A new
// break needs a new case in the same place.
SetupFields pitcher_fields =
    make_fields(PITCHERS, 528, {165, 195, 225, 255, 300, 345, 380, 430, 460, 490, 520});
// Both stay empty until rebuild_lists gives them one entry for each field.
std::vector<std::uint8_t> batter_drag_classes;
std::vector<std::uint8_t> pitcher_drag_classes;
constexpr BackgroundEntry callup_background[] = {{BACKGROUND_IMAGE, 0}, {BACKGROUND_END, 0}};

// ---- State ----

const CallupKind* shown = &BATTERS;
// The list index shown in the first row, and the thumb position that the scroll helpers keep with
// it.
std::uint32_t roster_first = 0, roster_percent = 0;
std::uint32_t prospect_first = 0, prospect_percent = 0;
// Tells apply_scroll which list a scroll code belongs to, since the code itself does not say.
bool prospect_bar_used_last = false;
// The field of the last press in the lists. It outlives the press, because F1 acts on it.
std::uint8_t drag_source = NO_FIELD;
int prospect_count = 0;
// The statistics lines of the listed prospects, read when the lists are rebuilt.
std::array<PlayerRecord, MINORS_PROSPECTS> prospect_lines{};

bool batters_shown() { return shown == &BATTERS; }
std::vector<std::uint8_t>& drag_classes() {
    return batters_shown() ? batter_drag_classes : pitcher_drag_classes;
}
const std::array<std::uint16_t, 25>& prospect_list() {
    return batters_shown() ? batter_prospects : pitcher_prospects;
}

// Adds the scroll offset to the row: with roster_first at 3, row 2 shows entry 5. The pitchers'
// list ignores roster_first, which may still hold the batters' offset while their screen is open.
// Rows past the array give NO_FREE_SLOT.
std::uint8_t roster_slot(int row) {
    const std::uint32_t index = (shown->roster_scrolls ? roster_first : 0) + static_cast<std::uint32_t>(row);
    if (batters_shown()) return index < callup_batter_slots.size() ? callup_batter_slots[index] : NO_FREE_SLOT;
    return index < callup_pitcher_slots.size() ? callup_pitcher_slots[index] : NO_FREE_SLOT;
}
// Counts the filled entries only, so the roster's scroll range follows the number of players and
// not the size of the array.
int roster_count() {
    int count = 0;
    for (int row = 0; row < shown->roster_size; ++row)
        if ((batters_shown() ? callup_batter_slots[row] : callup_pitcher_slots[row]) != NO_FREE_SLOT) ++count;
    return count;
}
// The index into the prospect list of a prospect row, or -1 past the list.
int prospect_index(int row) {
    // With prospect_first at 4, field 18 is the third prospect row and gives 4 + 18 - 16 = 6.
    const int index = static_cast<int>(prospect_first) + row - CALLUP_FIRST_PROSPECT_ROW;
    if (index < 0 || index >= MINORS_PROSPECTS) return -1;
    return prospect_list()[static_cast<std::size_t>(index)] == NO_PROSPECT ? -1 : index;
}
bool is_roster_row(int field) { return field >= 0 && field < CALLUP_ROSTER_ROWS; }
bool is_prospect_row(int field) {
    return field >= CALLUP_FIRST_PROSPECT_ROW && field < CALLUP_FIRST_PROSPECT_ROW + CALLUP_PROSPECT_ROWS;
}

// Needed after any change of team, prospects or scroll position, because the drag classes belong
// to rows and not to players. build_callup_lists comes first, as everything below reads the lists
// it fills.
void rebuild_lists() {
    if (!callup_team) return;
    build_callup_lists(*callup_team);
    prospect_count = count_team_prospects(*callup_team, shown->prospect_kind);
    for (std::size_t i = 0; i < prospect_lines.size(); ++i) {
        // Cleared first, so an empty entry does not keep the figures of the prospect that stood
        // there before.
        prospect_lines[i] = PlayerRecord{};
        PlayerRecord profile{};
        const std::uint16_t entry = prospect_list()[i];
        if (entry != NO_PROSPECT) read_prospect(entry, prospect_lines[i], profile);
    }
    std::vector<std::uint8_t>& classes = drag_classes();
    classes.assign(FIELD_COUNT, DRAG_NONE);
    // Empty rows are targets too, since a prospect may be dropped on a free place.
    for (int row = 0; row < CALLUP_ROSTER_ROWS; ++row) classes[static_cast<std::size_t>(row)] = DROP_TARGET;
    // Only rows that hold a prospect can be dragged. With four prospects at the head of the list
    // and no scrolling, rows 16 to 19 are sources while 20 and 21 are not.
    for (int row = 0; row < CALLUP_PROSPECT_ROWS; ++row)
        if (prospect_index(CALLUP_FIRST_PROSPECT_ROW + row) >= 0)
            classes[static_cast<std::size_t>(CALLUP_FIRST_PROSPECT_ROW + row)] = DRAG_SOURCE;
}

void set_up_scroll_bars() {
    if (shown->roster_scrolls)
        list_scroller_setup(ROSTER_SCROLL_TOP, ROSTER_SCROLL_BOTTOM, SCROLL_X, CALLUP_ROSTER_ROWS,
                            static_cast<std::uint32_t>(roster_count()), roster_first);
    list_scroller_setup(PROSPECT_SCROLL_TOP, PROSPECT_SCROLL_BOTTOM, SCROLL_X, CALLUP_PROSPECT_ROWS,
                        static_cast<std::uint32_t>(prospect_count), prospect_first);
}

void draw_fields() {
    for (int field = 0; field < FIELD_COUNT; ++field) {
        // With one human team there is nothing to switch to. act_on repeats the test, because the
        // hidden button's field still exists.
        if (field == FIELD_OTHER_TEAM && human_team_count() <= 1) continue;
        draw_field(field);
    }
}

void restrict_options() {
    // Every Opt item but the head-to-head statistics; the current view is not offered.
    reset_options_menu(0);
    set_options_menu_mask(0xff7f);
}

void draw_content() {
    draw_status_bar();
    if (callup_team) {
        set_up_scroll_bars();
        draw_fields();
    }
    draw_menu_bar();
}

enum class Picture { current, background, reloaded };

// Brings the screen back after an action or a nested screen. `picture` says how much of the image
// must be recovered: nothing, the saved background, or a fresh load after another full picture was
// shown. The prospect list goes to its top each time, the roster only when lists_to_top is set, so
// a call-up leaves the roster where the user had scrolled it.
void redraw(Picture picture, bool lists_to_top) {
    selected_field = NO_FIELD;
    drag_source = NO_FIELD;
    if (lists_to_top) {
        roster_first = roster_percent = 0;
    }
    prospect_first = prospect_percent = 0;
    restrict_options();
    // The card, the report or the other list may have run in between, so this screen is made
    // current before anything is drawn.
    make_screen_current(shown->screen);
    current_screen_number = static_cast<std::uint8_t>(shown->screen);
    if (picture == Picture::background) restore_background_picture();
    if (picture == Picture::reloaded) load_screen_image(shown->picture);
    // Must follow the scroll resets above, which decide the rows that can be dragged, and precede
    // the drawing, which reads the rebuilt lists.
    rebuild_lists();
    draw_content();
    present_screen();
}

// ---- Texts ----

void put_fixed(char* text, long value, unsigned decimals) {
    // Negative values are shown as zero. Cast directly, -1 would become 4294967295.
    format_fixed(static_cast<std::uint32_t>(value < 0 ? 0 : value), decimals, text);
}

void batter_column(const PlayerRecord& p, int column, char* text) {
    switch (column) {
    case 1: put_number(text, p.age); break;
    case 2: put_number(text, p.experience); break;
    case 3: position_name(p.position, text); break;
    case 4: position_name(p.second_position, text); break;
    case 5: hand_letter(player_bats(p), text); break;
    case 6: put_number(text, p.at_bats[0] + p.at_bats[1]); break;
    case 7: put_fixed(text, bat_average(p, SPLIT_TOTAL), 3); break;
    case 8: put_number(text, p.home_runs[0] + p.home_runs[1]); break;
    case 9: put_number(text, p.stolen_bases); break;
    default: put_fixed(text, fld_fielding_pct(p, 2), 3); break;
    }
}

void pitcher_column(const PlayerRecord& p, int column, char* text) {
    switch (column) {
    case 1: put_number(text, p.age); break;
    case 2: put_number(text, p.experience); break;
    case 3: hand_letter(player_throws(p), text); break;
    case 4: put_fixed(text, p.innings_pitched, 1); break;
    case 5: put_fixed(text, pit_era(p), 2); break;
    case 6: put_number(text, p.earned_runs); break;
    case 7: format_won_lost(p.wins, p.losses, text); break;
    case 8: put_number(text, p.saves); break;
    case 9: put_number(text, pit_strikeouts(p, SPLIT_TOTAL)); break;
    case 10: put_number(text, pit_walks(p, SPLIT_TOTAL)); break;
    default: put_number(text, p.endurance); break;
    }
}

void player_columns(const PlayerRecord& p, int column, TextStyle& style, char* text) {
    // The name is the same on both screens and is the one left-aligned column, so the two column
    // functions never see column 0.
    if (column == 0) {
        style.alignment = ALIGN_LEFT;
        player_full_name(p, text);
        return;
    }
    if (batters_shown()) batter_column(p, column, text);
    else pitcher_column(p, column, text);
}

void callup_text(int field, int column, TextStyle& style, char* text) {
    style = TextStyle{FONT_MAIN, 0, NO_SHADOW, ALIGN_CENTRE, ALIGN_CENTRE};
    text[0] = '\0';
    if (!callup_team) return;
    if (is_roster_row(field)) {
        const std::uint8_t slot = roster_slot(field);
        // A row without a player has no valid slot and stays blank. The test also guards the array
        // access below.
        if (slot >= TEAM_PLAYER_SLOTS) return;
        player_columns(callup_team->players[stats_view_block()][slot], column, style, text);
    } else if (is_prospect_row(field)) {
        const int index = prospect_index(field);
        if (index >= 0) player_columns(prospect_lines[static_cast<std::size_t>(index)], column, style, text);
    } else if (field == FIELD_SEE_OTHER) {
        std::strcpy(text, shown->see_other);
    } else if (field == FIELD_RESTORE) {
        std::strcpy(text, "RESTORE");
    } else if (field == FIELD_OTHER_TEAM) {
        std::strcpy(text, "OTHER TEAM");
    } else if (field == FIELD_TEAM_NAME) {
        style.font = FONT_TITLE;
        put_field_text(text, field_text(callup_team->name));
    }
}

// ---- Actions ----

void append_gathered_entries() {
    append_hall_of_fame_entries();
    append_retired_entries();
}

// Calls the prospect in row `source` up into roster row `target`. The change touches only the
// working copy, so RESTORE can still undo it until the team is stored.
int call_up(int source, int target) {
    const int index = prospect_index(source);
    if (index < 0 || !is_roster_row(target)) return RESULT_STAY;
    draw_field_highlighted(target);
    teams_modified = 1;
    // An empty row passes NO_FREE_SLOT on, and the choice of a slot is then left to
    // call_up_prospect.
    call_up_prospect(*callup_team, roster_slot(target), prospect_list()[static_cast<std::size_t>(index)]);
    redraw(Picture::current, false);
    return RESULT_STAY;
}

int restore_team() {
    *callup_team = *callup_team_saved;
    // The displaced players are back on the team after the copy above. If these lists kept them,
    // they would be recorded as gone when the team is stored.
    retired_entries = {};
    hall_of_fame_entries = {};
    reset_prospect_status(*callup_team);
    redraw(Picture::current, true);
    return RESULT_STAY;
}

int other_team() {
    const int result = choose_working_team(true);
    if (result == RESULT_ACCEPT) {
        // The team just stored keeps the players it displaced: RESTORE cannot undo them now.
        append_gathered_entries();
    }
    // Cancelling also needs a redraw, because the team choice has covered the picture. Any other
    // result is a menu code and leaves the screen.
    if (result == RESULT_ACCEPT || result == RESULT_CANCEL) {
        redraw(Picture::reloaded, true);
        return RESULT_STAY;
    }
    return result;
}

int keep_or_cut(int index) {
    const std::uint16_t entry = prospect_list()[static_cast<std::size_t>(index)];
    const int result = run_prospect_report(*callup_team, prospect_lines[static_cast<std::size_t>(index)],
                                           PROSPECT_REPORT_OVERLAY);
    if (result == PROSPECT_KEEP) {
        PlayerRecord a{};
        PlayerRecord b{};
        // The entry is read again because prospect_lines holds only the first of its two records,
        // and both have to be marked and written back together. If the read fails, nothing is
        // written.
        if (read_prospect(entry, a, b) == 1) {
            a.team_code = MINORS_KEPT;
            b.team_code = MINORS_KEPT;
            write_prospect(entry, a, b);
        }
    }
    // KEEP and CUT come back to the lists, which redraw reads anew. Other results, such as a menu
    // code, end this screen as well.
    if (result != PROSPECT_KEEP && result != PROSPECT_CUT) return result;
    redraw(Picture::background, false);
    return RESULT_STAY;
}

// Opens the card of a roster player or the report on a prospect. A right click passes the field
// under the mouse, F1 the last field pressed; an empty row or a field outside both lists does
// nothing.
int player_info(int field) {
    if (is_roster_row(field)) {
        const std::uint8_t slot = roster_slot(field);
        if (slot >= TEAM_PLAYER_SLOTS) return RESULT_STAY;
        const int result = open_player_card(*callup_team, slot);
        if (result != RESULT_STAY) return result;
        redraw(Picture::background, false);
        return RESULT_STAY;
    }
    if (is_prospect_row(field)) {
        const int index = prospect_index(field);
        if (index >= 0) return keep_or_cut(index);
    }
    return RESULT_STAY;
}

int print_callup_screen() {
    int menu_code = 0;
    // Zero means the dialog was not simply closed, so its menu code becomes this screen's result.
    if (print_current_screen_dialog(shown->screen, &menu_code) == 0) return menu_code;
    redraw(Picture::background, false);
    return RESULT_STAY;
}

int show_callup_help() {
    const int result = show_help(shown->screen);
    if (result == RESULT_STAY) redraw(Picture::reloaded, true);
    return result;
}

int see_other_screen();

int apply_scroll(std::uint16_t code) {
    std::uint16_t highlighted = NO_FIELD;
    // The pitchers' roster has no bar, so there the code always goes to the prospects, whichever
    // bar was used last.
    if (prospect_bar_used_last || !shown->roster_scrolls) {
        list_scroll_keys(prospect_first, prospect_percent, code, static_cast<std::uint32_t>(prospect_count),
                         CALLUP_FIRST_PROSPECT_ROW, CALLUP_PROSPECT_ROWS, PROSPECT_SCROLL_TOP,
                         PROSPECT_SCROLL_BOTTOM, SCROLL_X, highlighted, 1);
    } else {
        list_scroll_keys(roster_first, roster_percent, code, static_cast<std::uint32_t>(roster_count()), 0,
                         CALLUP_ROSTER_ROWS, ROSTER_SCROLL_TOP, ROSTER_SCROLL_BOTTOM, SCROLL_X,
                         highlighted, 1);
    }
    // Other prospects now stand in the rows, so the rows that can be dragged are worked out again.
    rebuild_lists();
    return RESULT_STAY;
}

// Tries the press as a drag first, then on the roster's bar, then on the prospects' bar. The bar
// helpers leave their scroll code in selected_field, which is why apply_scroll is given that.
int mouse_down() {
    drag_source = NO_FIELD;
    if (drag_between_fields(drag_source) == KEY_ENTER) {
        const int source = drag_source;
        const int target = selected_field;
        // Press and release on the same field is a plain selection. drag_source is kept, so that
        // F1 can then open that player.
        if (target == source) {
            if (source != NO_FIELD) draw_field(source);
            return RESULT_STAY;
        }
        return call_up(source, target);
    }
    if (shown->roster_scrolls &&
        list_scroll_mouse(roster_first, roster_percent, SCROLL_X, ROSTER_SCROLL_TOP, ROSTER_SCROLL_BOTTOM,
                          static_cast<std::uint32_t>(roster_count()), CALLUP_ROSTER_ROWS) == KEY_ENTER) {
        prospect_bar_used_last = false;
        return apply_scroll(selected_field);
    }
    if (list_scroll_mouse(prospect_first, prospect_percent, SCROLL_X, PROSPECT_SCROLL_TOP,
                          PROSPECT_SCROLL_BOTTOM, static_cast<std::uint32_t>(prospect_count),
                          CALLUP_PROSPECT_ROWS) == KEY_ENTER) {
        prospect_bar_used_last = true;
        return apply_scroll(selected_field);
    }
    return RESULT_STAY;
}

// Handles function keys and codes chosen in the bar alike. They differ in the default: an unknown
// code from the bar leads to another screen and is returned, while an unknown key is ignored.
int act_on_code(int code, bool from_bar) {
    switch (code) {
    case KEY_F1: return player_info(drag_source);
    case KEY_F2:
    case KEY_F3:
    case KEY_F4:
        // F2, F3 and F4 store 0, 1 and 2.
        stats_view_mode = static_cast<std::uint8_t>(code - KEY_F2);
        redraw(Picture::current, false);
        return RESULT_STAY;
    case KEY_F5: return print_callup_screen();
    case KEY_F6: return other_team();
    case KEY_F10: return show_callup_help();
    default: return from_bar ? code : RESULT_STAY;
    }
}

int act_on(int event) {
    // Without a human team the first event of any kind shows the message and closes the screen.
    // The actions below rely on this and use callup_team unchecked.
    if (!callup_team) {
        show_message("NO TEAM IS HUMAN MANAGED.", "", "", 1);
        return RESULT_CANCEL;
    }
    // Must come before open_menu_bar. A press away from the titles belongs to the lists.
    if (event == EVENT_MOUSE_DOWN && menu_title_at_mouse() == 0) return mouse_down();
    const int bar = open_menu_bar(event);
    if (bar >= 0) return act_on_code(bar, true);
    if (event == EVENT_RIGHT_CLICK) return player_info(selected_field);
    if (event == KEY_ENTER) {
        // Values from SCROLL_THUMB up are scroll codes and not fields.
        if (selected_field >= SCROLL_THUMB) return apply_scroll(selected_field);
        switch (selected_field) {
        case FIELD_SEE_OTHER: return see_other_screen();
        case FIELD_RESTORE: return restore_team();
        case FIELD_OTHER_TEAM: return human_team_count() > 1 ? other_team() : RESULT_STAY;
        default: return RESULT_STAY;
        }
    }
    return act_on_code(event, false);
}

// Gaps in the lineup are filled before the team is stored, so the stored copy has them filled. The
// displaced players are recorded only after the store, when RESTORE is no longer possible, and the
// working copy is freed last because the earlier steps use it.
void leave_batters() {
    if (!callup_team) return;
    fill_lineup_gaps(*callup_team);
    store_team(*callup_team);
    reload_current_team();
    append_gathered_entries();
    free_working_team();
}

void batters_setup(const ScreenDescriptor*, int) {
    shown = &BATTERS;
    // A new visit starts with nothing gathered, since the displaced players of the last one were
    // recorded on leaving.
    retired_entries = {};
    hall_of_fame_entries = {};
    roster_first = roster_percent = prospect_first = prospect_percent = 0;
    selected_field = NO_FIELD;
    drag_source = NO_FIELD;
    restrict_options();
    // Without a human team the lists are skipped, and draw_content then shows only the status and
    // menu bars.
    if (take_first_human_team()) rebuild_lists();
    draw_content();
}

// Takes no team and leaves retired_entries and hall_of_fame_entries alone, because call-ups made
// on the batters' screen must survive the switch.
void pitchers_setup(const ScreenDescriptor*, int) {
    shown = &PITCHERS;
    prospect_first = prospect_percent = 0;
    selected_field = NO_FIELD;
    drag_source = NO_FIELD;
    restrict_options();
    rebuild_lists();
    draw_content();
}

int batters_event(int event) {
    const int result = act_on(event);
    // A result without the RESULT_STAY bit ends the screen, so the team is stored on every way
    // out, including menu codes handed up from the pitchers' screen.
    if ((result & RESULT_STAY) == 0) leave_batters();
    return result;
}

// "SEE BATTERS" returns at once; everything else the pitchers' screen leaves to screen 46.
int pitchers_event(int event) {
    if (event == KEY_ENTER && selected_field == FIELD_SEE_OTHER) return RESULT_ACCEPT;
    return act_on(event);
}

const ScreenDescriptor batters_screen =
    setup_descriptor(callup_background, batter_fields, batter_drag_classes, batters_setup,
                     callup_text, batters_event);
const ScreenDescriptor pitchers_screen =
    setup_descriptor(callup_background, pitcher_fields, pitcher_drag_classes, pitchers_setup,
                     callup_text, pitchers_event);

int see_other_screen() {
    const int result = run_screen(SCREEN_CALLUP_PITCHERS);
    // Put back before anything else, since redraw and the list functions go by `shown`. A result
    // other than RESULT_ACCEPT then passes through batters_event, which stores the team.
    shown = &BATTERS;
    if (result != RESULT_ACCEPT) return result;
    redraw(Picture::reloaded, true);
    return RESULT_STAY;
}

} // namespace

int run_callup_screen() { return run_screen(SCREEN_CALLUP_BATTERS); }

void register_callup_screens() {
    register_screen(SCREEN_CALLUP_BATTERS, &batters_screen);
    register_screen(SCREEN_CALLUP_PITCHERS, &pitchers_screen);
    register_prospect_report_screen();
}

} // namespace vellamore
