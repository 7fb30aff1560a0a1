/*
 * Runs the player roster and the pitching staff as one screen with two faces, and supplies the
 * event, card, restore and leaving steps that manager screens share through ManagerScreenKeys. The
 * setup picks the face, copies the team for RESTORE and lists the player slots by row; drawing
 * then asks roster_text for each field. An event first passes the drag step, then goes either to
 * the row and button handlers or to the shared keys. A result other than RESULT_STAY leaves the
 * screen, which stores the team and frees the copy.
 */
#include "manager/rosterscr.h"

#include <array>
#include <cstdio>
#include <cstring>
#include <memory>

#include "engine/manager.h"
#include "generic/drag.h"
#include "generic/fields.h"
#include "generic/font.h"
#include "generic/help.h"
#include "generic/input.h"
#include "generic/menubar2.h"
#include "generic/menus.h"
#include "generic/pickers.h"
#include "generic/print.h"
#include "generic/screens2.h"
#include "generic/sctrans.h"
#include "generic/scrolbar.h"
#include "generic/yesno.h"
#include "manager/broster.h"
#include "model/averages.h"
#include "model/fixed_text.h"
#include "model/roster.h"
#include "model/stload.h"
#include "model/ststrngs.h"
#include "model/universe.h"
#include "season/fieldlist.h"
#include "season/startnew.h"
#include "statistics/cardpop.h"

namespace vellamore {

namespace {

constexpr std::uint16_t ACTIVE_FILL = 126, ACTIVE_HIGHLIGHT = 125;
constexpr std::uint16_t RESERVE_FILL = 83, RESERVE_HIGHLIGHT = 81;
constexpr std::uint8_t UNAVAILABLE_INK = 27;
// The breaks part a row into one column more than their number: 0..8 for batters, 0..9 for
// pitchers. Each count must match the list given to add_breaks and the column switches below.
constexpr int BATTER_BREAKS = 8;
constexpr int PITCHER_BREAKS = 9;
// Buttons and the team name follow the rows: other screen, RESTORE, name.
constexpr int BATTER_FIELDS = ROSTER_ROWS + 3;
constexpr int PITCHER_FIELDS = STAFF_ROWS + 3;

using BatterFields = FieldList<1 + BATTER_BREAKS + ROSTER_ROWS * 8 + 3 * 6, BATTER_FIELDS>;
using PitcherFields = FieldList<1 + PITCHER_BREAKS + STAFF_ROWS * 8 + 3 * 6, PITCHER_FIELDS>;

// A field's number is its place in this sequence. Rows come first, so a row's field number is also
// its index in rows[]; the last three must keep the order that other_screen_field, restore_field
// and name_field count on.
template <typename List> void add_rows_and_buttons(List& list, int rows, int active_rows, int break_count,
                                                   std::size_t breaks) {
    for (int row = 0; row < rows; ++row) {
        const bool active = row < active_rows;
        list.row(ROSTER_ROW_LEFT, ROSTER_ROW_TOP + ROSTER_ROW_PITCH * row, ROSTER_ROW_WIDTH, ROSTER_ROW_HEIGHT,
                 active ? ACTIVE_FILL : RESERVE_FILL, active ? ACTIVE_HIGHLIGHT : RESERVE_HIGHLIGHT, break_count,
                 breaks);
    }
    list.button(BUTTON_BAR, 170, 451, 150, 29, 0); // the other screen
    list.button(BUTTON_BAR, 330, 451, 140, 29, 0); // RESTORE
    list.box(ROSTER_ROW_LEFT, 38, ROSTER_ROW_WIDTH, 30, RESTORE_COLOUR, RESTORE_COLOUR);
}

// The breaks are added first because every row refers to the same set through the returned offset.
BatterFields make_batter_fields() {
    BatterFields list(PLAYER_ROSTER_PICTURE);
    const std::size_t breaks = list.add_breaks({270, 313, 356, 399, 423, 466, 509, 552});
    add_rows_and_buttons(list, ROSTER_ROWS, ROSTER_ACTIVE_ROWS, BATTER_BREAKS, breaks);
    return list;
}

PitcherFields make_pitcher_fields() {
    PitcherFields list(PITCHING_STAFF_PICTURE);
    const std::size_t breaks = list.add_breaks({270, 313, 337, 380, 423, 466, 509, 552, 595});
    add_rows_and_buttons(list, STAFF_ROWS, STAFF_ACTIVE_ROWS, PITCHER_BREAKS, breaks);
    return list;
}

BatterFields batter_fields = make_batter_fields();
PitcherFields pitcher_fields = make_pitcher_fields();
std::array<std::uint8_t, BATTER_FIELDS> batter_drag_classes = {};
std::array<std::uint8_t, PITCHER_FIELDS> pitcher_drag_classes = {};
constexpr BackgroundEntry roster_background[] = {{BACKGROUND_IMAGE, 0}, {BACKGROUND_END, 0}};

// ---- State ----

int pitchers_shown = 0; // 1 on the pitching staff
// Player slot shown in each row of the current face; valid only until the team's lists change,
// after which rebuild_rows must run.
std::uint8_t rows[TEAM_PLAYER_SLOTS] = {};
// The row marked by a first click and waiting for its partner, or NO_FIELD.
std::uint8_t pending = NO_FIELD;
// The team as it was on entry or when last chosen with F6; RESTORE copies it back.
std::unique_ptr<TeamRecord> restore_copy;

// The two faces differ in length, so the button numbers move with pitchers_shown and must be asked
// for, not stored.
int row_count() { return pitchers_shown ? STAFF_ROWS : ROSTER_ROWS; }
int other_screen_field() { return row_count(); }
int restore_field() { return row_count() + 1; }
int name_field() { return row_count() + 2; }
int screen_number() { return pitchers_shown ? SCREEN_PITCHING_STAFF : SCREEN_PLAYER_ROSTER; }
int picture() { return pitchers_shown ? PITCHING_STAFF_PICTURE : PLAYER_ROSTER_PICTURE; }
std::uint8_t* drag_classes() { return pitchers_shown ? pitcher_drag_classes.data() : batter_drag_classes.data(); }

// Buttons and other numbers outside the rows give TEAM_NO_PLAYER, so callers can pass any field
// and test for that one value.
std::uint8_t row_slot(int field) {
    if (field < 0 || field >= row_count()) return TEAM_NO_PLAYER;
    return checked_slot(rows[field]);
}

// Lists the slots afresh for the face shown and sets the drag classes to match, so that an empty
// row can be neither picked up nor dropped on. Without a team every row becomes empty.
void rebuild_rows() {
    if (current_team == nullptr) {
        std::fill(std::begin(rows), std::end(rows), TEAM_NO_PLAYER);
        return;
    }
    if (pitchers_shown) {
        list_pitchers(*current_team, rows, 0);
    } else {
        list_batters(*current_team, rows, 0);
    }
    std::uint8_t* classes = drag_classes();
    for (int field = 0; field < row_count(); ++field)
        classes[field] = row_slot(field) == TEAM_NO_PLAYER ? DRAG_NONE : DRAG_SOURCE_AND_TARGET;
}

// Handles columns 2 and up; row_text has already dealt with name and injury. The default case is
// the last column, stolen bases.
void batter_column(const PlayerRecord& p, int column, TextStyle& style, char* text) {
    style.alignment = column >= 5 ? ALIGN_RIGHT : ALIGN_CENTRE;
    switch (column) {
    case 2: position_name(p.position, text); break;
    case 3: position_name(p.second_position, text); break;
    case 4: hand_letter(player_bats(p), text); break;
    case 5: put_manager_number(text, bat_at_bats(p, SPLIT_TOTAL)); break;
    case 6: format_fixed(static_cast<std::uint32_t>(bat_average(p, SPLIT_TOTAL)), 3, text); break;
    case 7: put_manager_number(text, bat_home_runs(p, SPLIT_TOTAL)); break;
    default: put_manager_number(text, p.stolen_bases); break;
    }
}

// Also starts at column 2. Wins and losses share one column, so 12 wins and 7 losses read "12-7";
// the default case is column 9, endurance.
void pitcher_column(const PlayerRecord& p, int column, TextStyle& style, char* text) {
    style.alignment = column == 2 || column == 9 ? ALIGN_CENTRE : ALIGN_RIGHT;
    switch (column) {
    case 2: hand_letter(player_throws(p), text); break;
    case 3: format_fixed(p.innings_pitched, 1, text); break;
    case 4: format_fixed(static_cast<std::uint32_t>(pit_era(p)), 2, text); break;
    case 5: std::snprintf(text, FIELD_TEXT_BYTES, "%u-%u", unsigned{p.wins}, unsigned{p.losses}); break;
    case 6: put_manager_number(text, p.saves); break;
    case 7: put_manager_number(text, pit_strikeouts(p, SPLIT_TOTAL)); break;
    case 8: put_manager_number(text, pit_walks(p, SPLIT_TOTAL)); break;
    default: put_manager_number(text, p.endurance); break;
    }
}

// Name and injury come from the historical block whichever statistics are on view; only the later
// columns follow manager_stats_block. The ink is set before the column is chosen, so an
// unavailable player's whole row changes colour.
void row_text(std::uint8_t slot, int column, TextStyle& style, char* text) {
    if (current_team == nullptr || slot == TEAM_NO_PLAYER) return;
    if (pitchers_shown) return put_manager_pitcher_column(*current_team, slot, column, style, text);
    const TeamRecord& team = *current_team;
    if (!player_available(team, slot)) style.ink = UNAVAILABLE_INK;
    if (column == 0) {
        style.alignment = ALIGN_LEFT;
        put_manager_player_name(text, team, slot);
    } else if (column == 1) {
        format_injury(team.players[PLAYER_BLOCK_HISTORICAL][slot], text);
    } else {
        batter_column(team.players[manager_stats_block()][slot], column, style, text);
    }
}

// Style and text are reset first, so a field that no branch fills comes out blank.
void roster_text(int field, int column, TextStyle& style, char* text) {
    style = TextStyle{FONT_MAIN, 0, NO_SHADOW, ALIGN_CENTRE, ALIGN_CENTRE};
    text[0] = '\0';
    if (field < row_count()) return row_text(row_slot(field), column, style, text);
    if (field == other_screen_field()) {
        copy_text(text, FIELD_TEXT_BYTES, pitchers_shown ? "PLAYER ROSTER" : "PITCHING STAFF");
    } else if (field == restore_field()) {
        copy_text(text, FIELD_TEXT_BYTES, "RESTORE");
    } else if (field == name_field() && current_team != nullptr) {
        style.font = FONT_TITLE;
        copy_text(text, FIELD_TEXT_BYTES, field_text(current_team->name));
        upper_case_text(text);
    }
}

// ---- Drawing ----

void draw_roster_fields() {
    set_manager_menu_mask(0xffff);
    set_options_menu_mask(0xff7f);
    draw_status_bar();
    // name_field() is the highest field number, so the loop covers rows, both buttons and the
    // title.
    for (int field = 0; field <= name_field(); ++field) draw_field(field);
    draw_menu_bar();
}

// The mark is dropped before the rows are rebuilt, since its row may now hold another player.
void redraw(int how) {
    pending = NO_FIELD;
    selected_field = NO_FIELD;
    rebuild_rows();
    redraw_season_screen(screen_number(), picture(), how, draw_roster_fields);
}

void take_restore_copy() {
    copy_current_team(restore_copy);
}

// pitchers_shown must be set first: the row count, the list and the drag classes all depend on it.
// The copy is taken before the user can change anything.
void setup(bool pitchers) {
    pitchers_shown = pitchers ? 1 : 0;
    take_restore_copy();
    pending = NO_FIELD;
    selected_field = NO_FIELD;
    rebuild_rows();
    draw_roster_fields();
}
void batter_setup(const ScreenDescriptor*, int) { setup(false); }
void pitcher_setup(const ScreenDescriptor*, int) { setup(true); }

// ---- Events ----

void redraw_rows() {
    for (int field = 0; field < row_count(); ++field) draw_field(field);
    present_screen();
}

// The first click marks a row and a second click on it clears the mark. With row 2 marked, a click
// on another row of the same group, active or reserve, only moves the mark there; a click in the
// other group exchanges the two players. Empty rows are ignored and leave the mark as it is.
void click_row(int field) {
    if (row_slot(field) == TEAM_NO_PLAYER || current_team == nullptr) return;
    const int active_rows = pitchers_shown ? STAFF_ACTIVE_ROWS : ROSTER_ACTIVE_ROWS;
    if (mark_row_click(pending, field)) return;
    // True when both rows are active or both are reserve.
    if ((pending < active_rows) == (field < active_rows)) {
        move_row_mark(pending, field);
        return;
    }
    // A refused exchange does not flag the team as changed, but the mark is cleared and the rows
    // are listed again either way.
    if (exchange_rows(*current_team, pitchers_shown, rows, pending, field)) teams_modified = 1;
    pending = NO_FIELD;
    selected_field = NO_FIELD;
    rebuild_rows();
    redraw_rows();
}

// Falls back to the marked row when the selection is not on a row.
std::uint8_t card_slot() { return row_slot(selected_field < row_count() ? selected_field : pending); }

// One set for each face, because the screen number given to the print dialog and to help is fixed
// in the structure.
const ManagerScreenKeys roster_keys_54{SCREEN_PLAYER_ROSTER, redraw, take_restore_copy, card_slot};
const ManagerScreenKeys roster_keys_55{SCREEN_PITCHING_STAFF, redraw, take_restore_copy, card_slot};

// Changing face is done by returning the menu code of the other screen, so the normal leaving path
// runs and stores the team. RESTORE keeps the copy and can therefore be used again.
int button(int field) {
    if (field == other_screen_field()) {
        draw_field_highlighted(field);
        present_screen();
        return pitchers_shown ? menu_code(MENU_MANAGER, 0) : menu_code(MENU_MANAGER, 3);
    }
    if (field == restore_field() && restore_copy && current_team != nullptr) {
        *current_team = *restore_copy;
        redraw(1);
    }
    return RESULT_STAY;
}

// The press step must come first: it can turn a mouse press into KEY_ENTER, which the next line
// handles as a click on the selected field.
int handle_event(int event) {
    event = manager_press_event(event, pending, click_row, nullptr);
    if (event == KEY_ENTER) return manager_enter_event(row_count(), click_row, nullptr, button);
    return manager_shared_event(event, pitchers_shown ? roster_keys_55 : roster_keys_54, row_slot(selected_field));
}

// Leaving puts the team back: both lineup settings agree again and the cache holds it.
int roster_run(int event) {
    return leave_manager_screen(handle_event(event), true, restore_copy);
}

// The descriptors keep pointers into the field lists and drag classes, so those must be defined
// above them and stay in place while the screens are registered.
const ScreenDescriptor player_roster_screen{
    roster_background,           batter_fields.fields.data(), batter_fields.words.data(),
    batter_drag_classes.data(),  batter_setup,                roster_text,
    roster_run,                  batter_fields.words.size(),  batter_drag_classes.size()};
const ScreenDescriptor pitching_staff_screen{
    roster_background,           pitcher_fields.fields.data(), pitcher_fields.words.data(),
    pitcher_drag_classes.data(), pitcher_setup,                roster_text,
    roster_run,                  pitcher_fields.words.size(),  pitcher_drag_classes.size()};

} // namespace

// Career figures are shown only in a universe whose gm_mode is 1; otherwise, or with no universe
// loaded, that view falls back to the historical block.
int manager_stats_block() {
    const int block = stats_view_block();
    if (block == PLAYER_BLOCK_CAREER && (current_universe == nullptr || current_universe->gm_mode != 1))
        return PLAYER_BLOCK_HISTORICAL;
    return block;
}

// The caller must have set style and text to defaults: an empty slot returns without touching
// either, and an available player keeps the ink passed in.
void put_manager_pitcher_column(const TeamRecord& team, std::uint8_t slot, int column, TextStyle& style,
                                char* text) {
    if (checked_slot(slot) == TEAM_NO_PLAYER) return;
    if (!player_available(team, slot)) style.ink = UNAVAILABLE_INK;
    if (column == 0) {
        style.alignment = ALIGN_LEFT;
        put_manager_player_name(text, team, slot);
    } else if (column == 1) {
        style.alignment = ALIGN_CENTRE;
        format_injury(team.players[PLAYER_BLOCK_HISTORICAL][slot], text);
    } else {
        pitcher_column(team.players[manager_stats_block()][slot], column, style, text);
    }
}

// The buffer must hold FIELD_TEXT_BYTES; longer output is cut there.
void put_manager_number(char* text, long value) { std::snprintf(text, FIELD_TEXT_BYTES, "%ld", value); }

// The full name is built in a larger local buffer and then copied within the field's limit. An
// empty slot gives an empty string.
void put_manager_player_name(char* text, const TeamRecord& team, std::uint8_t slot) {
    text[0] = '\0';
    if (checked_slot(slot) == TEAM_NO_PLAYER) return;
    char name[FORMAT_TEXT_SIZE];
    player_full_name(team.players[PLAYER_BLOCK_HISTORICAL][slot], name);
    copy_text(text, FIELD_TEXT_BYTES, name);
    capitalise_name(text);
}

// The screen is redrawn only when the card ends with RESULT_STAY; another result leaves the screen
// and is handed straight up.
int show_manager_card(std::uint8_t slot, void (*redraw)(int how)) {
    if (checked_slot(slot) == TEAM_NO_PLAYER || current_team == nullptr) return RESULT_STAY;
    const int result = show_player_card(*current_team, slot, CARD_IMAGE_BASE);
    if (result != RESULT_STAY) return result;
    redraw(1);
    return RESULT_STAY;
}

// Serves both keys and menu picks. A code it does not know is returned unchanged, which lets a
// menu choice for another screen become the result that leaves this one.
int manager_screen_key(int code, const ManagerScreenKeys& keys) {
    switch (code) {
    case KEY_F1: return show_manager_card(keys.card_slot(), keys.redraw);
    case KEY_F2:
    case KEY_F3:
    case KEY_F4: keys.redraw(1); return RESULT_STAY;
    case KEY_F5: {
        int menu_code = RESULT_STAY;
        // On a zero return the code the dialog may have filled in is passed on; it starts as
        // RESULT_STAY, so an untouched one keeps the screen.
        if (print_current_screen_dialog(keys.screen_number, &menu_code) == 0) return menu_code;
        keys.redraw(1);
        return RESULT_STAY;
    }
    case KEY_F6: {
        const int result = choose_team("CHOOSE A TEAM");
        // The copy must follow the newly chosen team, or RESTORE would write the former team over
        // it.
        if (result == RESULT_ACCEPT) keys.take_restore_copy();
        if (result != RESULT_ACCEPT && result != RESULT_CANCEL && result != RESULT_STAY) return result;
        keys.redraw(2);
        return RESULT_STAY;
    }
    case KEY_F10: {
        const int result = show_help(keys.screen_number);
        if (result == RESULT_STAY) keys.redraw(2);
        return result;
    }
    default: return code;
    }
}

// Returns false, with nothing changed or drawn, only when a different row is already marked; the
// caller then decides between moving the mark and exchanging.
bool mark_row_click(std::uint8_t& pending, int field) {
    if (pending == NO_FIELD) {
        pending = static_cast<std::uint8_t>(field);
        draw_field_highlighted(field);
    } else if (pending == field) {
        pending = NO_FIELD;
        draw_field(field);
    } else {
        return false;
    }
    present_screen();
    return true;
}

// The old row is redrawn while pending still names it; assigning first would leave its highlight
// on the screen.
void move_row_mark(std::uint8_t& pending, int field) {
    draw_field(pending);
    pending = static_cast<std::uint8_t>(field);
    draw_field_highlighted(field);
    present_screen();
}

// Turns a drag into two clicks. Dragging row 2 to row 4 with nothing marked calls click_row(2),
// which marks it, and returns KEY_ENTER with row 4 selected, so the caller's Enter handling makes
// the second click. If the held row is already marked the first click is skipped, as it would
// clear the mark.
int manager_press_event(int event, std::uint8_t pending, void (*click_row)(int), int (*other_press)()) {
    if (event != EVENT_MOUSE_DOWN) return event;
    std::uint8_t held = pending;
    event = drag_between_fields(held);
    if (event == KEY_ENTER && held != NO_FIELD && selected_field != held && pending != held) {
        // Saved because click_row may exchange rows and reset selected_field, which would lose the
        // drop target.
        const std::uint8_t drop = selected_field;
        click_row(held);
        selected_field = drop;
    } else if (event != KEY_ENTER && other_press != nullptr && menu_title_at_mouse() == 0) {
        event = other_press();
    }
    return event;
}

// Esc and a press on a menu title both run the menu bar, and its code goes through
// manager_screen_key, so a menu item and its function key act alike. Events not listed here are
// swallowed and the screen stays.
int manager_shared_event(int event, const ManagerScreenKeys& keys, std::uint8_t row_slot) {
    switch (event) {
    case EVENT_RIGHT_CLICK: return show_manager_card(row_slot, keys.redraw);
    case KEY_F1:
    case KEY_F2:
    case KEY_F3:
    case KEY_F4:
    case KEY_F5:
    case KEY_F6:
    case KEY_F10: return manager_screen_key(event, keys);
    case KEY_ESC: return manager_screen_key(run_menu_bar(0), keys);
    case EVENT_MOUSE_DOWN:
        if (menu_title_at_mouse() != 0 && mouse_button_down() != 0) return manager_screen_key(run_menu_bar(1), keys);
        return RESULT_STAY;
    default: return RESULT_STAY;
    }
}

// Rows are tested first, then scroll codes, with NO_FIELD kept out of the latter. Whatever remains
// reaches button, NO_FIELD included, so that handler must ignore numbers it does not know.
int manager_enter_event(int rows, void (*click_row)(int), void (*scroll)(std::uint16_t), int (*button)(int)) {
    if (selected_field < rows) {
        click_row(selected_field);
        return RESULT_STAY;
    }
    if (scroll != nullptr && selected_field >= SCROLL_THUMB && selected_field != NO_FIELD) {
        scroll(selected_field);
        return RESULT_STAY;
    }
    return button(selected_field);
}

// An existing copy is overwritten in place, so its memory is reused. With no current team the old
// copy stays as it was.
void copy_current_team(std::unique_ptr<TeamRecord>& copy) {
    if (current_team == nullptr) return;
    if (!copy) copy = std::make_unique<TeamRecord>();
    *copy = *current_team;
}

// Meant to wrap every event's result: RESULT_STAY passes through with no effect. The lineups are
// synchronised before storing so that the stored team includes the change, and the copy is
// released even when there is no team.
int leave_manager_screen(int result, bool sync, std::unique_ptr<TeamRecord>& restore_copy) {
    if (result == RESULT_STAY) return result;
    if (current_team != nullptr) {
        if (sync) sync_dh_lineups(*current_team);
        store_team(*current_team);
    }
    restore_copy.reset();
    return result;
}

// Both descriptors share roster_text and roster_run; only their setup functions tell the faces
// apart.
void register_roster_screens() {
    register_screen(SCREEN_PLAYER_ROSTER, &player_roster_screen);
    register_screen(SCREEN_PITCHING_STAFF, &pitching_staff_screen);
}

} // namespace vellamore
