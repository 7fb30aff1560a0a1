/*
 * Shows two scrolling lists side by side and turns drags between them into file operations: a
 * source row dropped on a universe row copies a team in, a universe row dragged away removes one.
 * Events enter at add_teams_run and pass through add_teams_event to mouse_down or the menu
 * handling; a completed drag ends in select, which weighs picked_field against the target. Both
 * lists are made again at each full draw, so the rows keep matching the teams. The backup has to
 * exist before the screen opens, since RESTORE works from it, and a result without RESULT_STAY
 * runs the leaving steps.
 */
#include "shell/addtmscr.h"

#include <array>
#include <cstring>
#include <string>

#include "editor/addteams.h"
#include "editor/align.h"
#include "editor/editsvc.h"
#include "generic/cursor.h"
#include "generic/drag.h"
#include "generic/input.h"
#include "generic/menubar2.h"
#include "generic/msgbox.h"
#include "generic/screens2.h"
#include "generic/scrolbar.h"
#include "generic/sctrans.h"
#include "generic/yesno.h"
#include "model/fixed_text.h"
#include "model/stload.h"
#include "season/fieldlist.h"
#include "season/startnew.h"
#include "shell/alignscr.h"
#include "shell/menus.h"
#include "shell/univsel.h"

namespace vellamore {

namespace {

constexpr int ROWS = 16;
constexpr int ROW_PITCH = 14;
constexpr int ROW_TOP = 145;
// The 16 rows cover 145 to 368 and the scroll bar is kept inside them: from 145 + 24 = 169 down to
// 145 + 16 * 14 - 25 = 344.
constexpr int SCROLL_TOP = ROW_TOP + 24;
constexpr int SCROLL_BOTTOM = ROW_TOP + ROWS * ROW_PITCH - 25;
constexpr int UNIVERSE_SCROLL_X = 172;
constexpr int SOURCE_SCROLL_X = 367;
// The two blocks of rows touch, fields 0 to 15 for the universe and 16 to 31 for the source;
// scroll relies on that to redraw both in one loop from 0.
constexpr int FIRST_UNIVERSE_ROW = 0;
constexpr int FIRST_SOURCE_ROW = 16;
constexpr int UNIVERSE_NAME_FIELD = 32;
constexpr int SOURCE_NAME_FIELD = 33;
constexpr int NEW_SOURCE_FIELD = 34;
constexpr int RESTORE_FIELD = 35;
constexpr int FIELD_COUNT = 36;
constexpr int HELP_ADD_TEAMS = 43;

using AddFields = FieldList<1 + FIELD_COUNT * 6, FIELD_COUNT>;

// Each box or button takes the next field number, so the order of the calls has to follow the
// constants above: 16 + 16 rows, two names and two buttons make 36.
AddFields make_add_fields() {
    AddFields list(ADD_TEAMS_PICTURE);
    for (int n = 0; n < ROWS; ++n) list.box(29, ROW_TOP + ROW_PITCH * n, 139, 13, 126, 125);
    for (int n = 0; n < ROWS; ++n) list.box(224, ROW_TOP + ROW_PITCH * n, 139, 13, 126, 125);
    list.box(29, 105, 160, 17, RESTORE_COLOUR, RESTORE_COLOUR);
    list.box(224, 105, 160, 17, RESTORE_COLOUR, RESTORE_COLOUR);
    list.button(BUTTON_BEVEL, 224, 378, 176, 27, 2);
    list.button(BUTTON_BAR, 260, 451, 120, 29, 0);
    return list;
}

// Has to stay above add_teams_screen, which takes pointers into it: objects at file level are
// initialised in the order of their definitions.
AddFields add_fields = make_add_fields();
std::array<std::uint8_t, FIELD_COUNT> add_drag_classes = {};
constexpr BackgroundEntry add_background[] = {{BACKGROUND_IMAGE, 0}, {BACKGROUND_END, 0}};

// Where the last drag began; only a redraw clears it.
std::uint8_t picked_field = NO_FIELD;
// The source list keeps its own position here, while the universe's list uses the shared
// list_first_row and list_thumb_percent, so each scrolls without moving the other.
std::uint32_t source_first_row = 0;
std::uint32_t source_thumb_percent = 0;
// Set when a RESTORE could not copy every file back: the backup then outlives the visit.
bool backup_needed = false;

bool is_universe_row(int field) { return field >= FIRST_UNIVERSE_ROW && field < FIRST_UNIVERSE_ROW + ROWS; }
bool is_source_row(int field) { return field >= FIRST_SOURCE_ROW && field < FIRST_SOURCE_ROW + ROWS; }

// The list entries a row shows, or -1 past the list.
int universe_entry(int field) {
    const int entry = static_cast<int>(list_first_row) + field - FIRST_UNIVERSE_ROW;
    return entry >= 0 && entry < universe_team_count ? entry : -1;
}
int source_entry(int field) {
    // With source_first_row 5, field 18 shows entry 5 + 18 - 16 = 7; if the source has just 7
    // teams, 7 is past the end and the result is -1.
    const int entry = static_cast<int>(source_first_row) + field - FIRST_SOURCE_ROW;
    return entry >= 0 && entry < source_team_count ? entry : -1;
}

void list_both_sides() {
    list_universe_teams();
    list_source_teams(field_text(add_source_dir.data(), add_source_dir.size()));
}

// Universe rows accept drops even when blank, so a source team may land anywhere in that list; a
// blank row picked up removes nothing, because remove_picked_team tests the entry. Source rows can
// only be picked up, and only while they show a team, so the classes must be worked out again
// after each scroll.
void set_drag_classes() {
    add_drag_classes.fill(DRAG_NONE);
    for (int row = 0; row < ROWS; ++row) {
        add_drag_classes[static_cast<std::size_t>(FIRST_UNIVERSE_ROW + row)] = DRAG_SOURCE_AND_TARGET;
        if (source_entry(FIRST_SOURCE_ROW + row) >= 0)
            add_drag_classes[static_cast<std::size_t>(FIRST_SOURCE_ROW + row)] = DRAG_SOURCE;
    }
}

void draw_add_fields() {
    restrict_options_menu_to_music();
    // Listing comes first, because the drag classes and the source scroller below depend on the
    // count it refreshes.
    list_both_sides();
    set_drag_classes();
    // The universe's list always scrolls over all 64 pool entries.
    list_scroller_setup(SCROLL_TOP, SCROLL_BOTTOM, UNIVERSE_SCROLL_X, ROWS, ADD_TEAMS_LIST_SIZE, list_first_row);
    list_scroller_setup(SCROLL_TOP, SCROLL_BOTTOM, SOURCE_SCROLL_X, ROWS, source_team_count, source_first_row);
    draw_status_bar();
    for (int field = 0; field < FIELD_COUNT; ++field) draw_field(field);
    draw_menu_bar();
}

// With how 0 the fields are drawn over the present picture and shown at once; other values go
// through redraw_season_screen, which is handed draw_add_fields. Both field marks are dropped
// first, so a drag begun before the redraw cannot act on rows that have since changed.
void redraw_add_teams(int how, bool reset) {
    selected_field = NO_FIELD;
    picked_field = NO_FIELD;
    if (reset) {
        list_first_row = 0;
        list_thumb_percent = 0;
    }
    // The source list goes to its top too when what lies from its first row fits the view.
    if (reset || source_team_count <= static_cast<int>(source_first_row) + ROWS) {
        // With first row 10 and 26 teams, 26 <= 10 + 16 holds and the view returns to row 0; with
        // 27 teams it stays where it is.
        source_first_row = 0;
        source_thumb_percent = 0;
    }
    if (how == 0) {
        draw_add_fields();
        present_screen();
        return;
    }
    redraw_season_screen(SCREEN_ADD_TEAMS, ADD_TEAMS_PICTURE, how, draw_add_fields);
    set_cursor_image(CURSOR_ARROW, 1);
}

void redraw_after_help() { redraw_add_teams(2, true); }

void add_teams_setup(const ScreenDescriptor*, int) {
    teams_removed = 0;
    backup_needed = false;
    selected_field = NO_FIELD;
    picked_field = NO_FIELD;
    source_on_cd = 0;
    // Zeroed before being filled, so nothing of a longer earlier directory or name can remain
    // behind the new one. The source starts out as the current universe itself, until SELECT NEW
    // SOURCE changes it.
    add_source_dir.fill('\0');
    add_source_name.fill('\0');
    set_field_text(add_source_dir.data(), add_source_dir.size(), field_text(current_universe->directory));
    set_field_text(add_source_name.data(), add_source_name.size(), field_text(current_universe->display_name));
    list_first_row = 0;
    list_thumb_percent = 0;
    source_first_row = 0;
    source_thumb_percent = 0;
    draw_add_fields();
}

void add_teams_text(int field, int, TextStyle& style, char* text) {
    style = TextStyle{FONT_MAIN, 0, NO_SHADOW, ALIGN_LEFT, ALIGN_LEFT};
    // Rows past the end of a list keep this empty text, so they are drawn blank.
    text[0] = '\0';
    if (is_universe_row(field)) {
        const int entry = universe_entry(field);
        if (entry >= 0) copy_text(text, FIELD_TEXT_BYTES, field_text(universe_team_names[static_cast<std::size_t>(entry)].data(), 15));
    } else if (is_source_row(field)) {
        const int entry = source_entry(field);
        if (entry >= 0) copy_text(text, FIELD_TEXT_BYTES, field_text(source_team_names[static_cast<std::size_t>(entry)].data(), 15));
    } else if (field == UNIVERSE_NAME_FIELD) {
        copy_text(text, FIELD_TEXT_BYTES, field_text(current_universe->display_name));
    } else if (field == SOURCE_NAME_FIELD) {
        copy_text(text, FIELD_TEXT_BYTES, field_text(add_source_name.data(), add_source_name.size()));
    } else if (field == NEW_SOURCE_FIELD) {
        style = TextStyle{FONT_MAIN, 5, 0, ALIGN_CENTRE, ALIGN_CENTRE};
        std::strcpy(text, "SELECT NEW SOURCE");
    } else if (field == RESTORE_FIELD) {
        style.alignment = ALIGN_CENTRE;
        std::strcpy(text, "RESTORE");
    }
    upper_case_text(text);
}

void busy(bool on) { set_cursor_image(on ? CURSOR_BUSY : CURSOR_ARROW, 1); }

// A blank row gives entry -1 and nothing is removed, but the redraw still clears the drag. It also
// lists the teams anew without moving the scroll position.
int remove_picked_team(int picked) {
    const int entry = universe_entry(picked);
    if (entry >= 0) {
        busy(true);
        remove_team(field_text(universe_team_stems[static_cast<std::size_t>(entry)].data(), 9));
        busy(false);
    }
    redraw_add_teams(0, false);
    return RESULT_STAY;
}

int add_picked_team(int picked) {
    const int entry = source_entry(picked);
    if (entry < 0) return RESULT_STAY;
    // Starting from the "full" answer lets the count test below and add_team_from_source share one
    // message: with 64 teams listed, the copy is not even tried.
    int added = ADD_TEAM_POOL_FULL;
    if (universe_team_count < ADD_TEAMS_LIST_SIZE) {
        busy(true);
        added = add_team_from_source(entry);
        busy(false);
    }
    if (added == ADD_TEAM_POOL_FULL)
        show_message("THERE IS NO MORE SLOTS", "AVAILABLE FOR MORE TEAMS", "IN THIS UNIVERSE.", 1);
    else if (added == ADD_TEAM_UNREADABLE)
        show_message("THIS TEAM FILE CANNOT BE READ:",
                     field_text(source_team_stems[static_cast<std::size_t>(entry)].data(), 9).data(), "", 1);
    // Comes last because it lists the source again, while the message above still looks up the
    // file's stem by its entry in the present listing.
    redraw_add_teams(0, false);
    return RESULT_STAY;
}

int select_new_source() {
    draw_field_highlighted(NEW_SOURCE_FIELD);
    present_screen();
    std::string directory;
    std::string display_name;
    int location = UNIVERSE_SOURCE_NONE;
    // The flag stands just for the length of the call and is cleared before the result is looked
    // at, so the early return below cannot leave it set.
    universe_chooser_only = 1;
    const int result = choose_universe(directory, display_name, location);
    universe_chooser_only = 0;
    if (result != RESULT_STAY) return result;
    // When nothing was chosen, location is neither of these and the former source stays in place.
    if (location == UNIVERSE_SOURCE_HARD_DISK || location == UNIVERSE_SOURCE_CD) {
        add_source_dir.fill('\0');
        set_field_text(add_source_dir.data(), add_source_dir.size(), directory);
        add_source_name.fill('\0');
        set_field_text(add_source_name.data(), add_source_name.size(), display_name);
        source_on_cd = location == UNIVERSE_SOURCE_CD ? 1 : 0;
    }
    redraw_add_teams(2, true);
    return RESULT_STAY;
}

int restore_pressed() {
    draw_field_highlighted(RESTORE_FIELD);
    present_screen();
    busy(true);
    const bool restored = restore_add_teams_backup();
    busy(false);
    // One failed RESTORE keeps the flag set for the rest of the visit, even if a later one
    // succeeds.
    backup_needed = backup_needed || !restored;
    if (!restored) show_message("THE UNIVERSE COULD NOT BE", "RESTORED. THE BACKUP IS KEPT", "IN TEAMS35\\XXXXXXXX.", 1);
    redraw_add_teams(1, true);
    return RESULT_STAY;
}

int scroll(std::uint16_t code, bool source_bar) {
    std::uint16_t highlighted = NO_FIELD;
    if (source_bar)
        list_scroll_keys(source_first_row, source_thumb_percent, code, source_team_count, FIRST_SOURCE_ROW,
                         ROWS, SCROLL_TOP, SCROLL_BOTTOM, SOURCE_SCROLL_X, highlighted, 0);
    else
        list_scroll_keys(list_first_row, list_thumb_percent, code, ADD_TEAMS_LIST_SIZE, FIRST_UNIVERSE_ROW,
                         ROWS, SCROLL_TOP, SCROLL_BOTTOM, UNIVERSE_SCROLL_X, highlighted, 0);
    // After scrolling, a source row may show a team where it was blank or the reverse, so the drag
    // classes are renewed along with the rows. The names and buttons do not change and are not
    // redrawn.
    set_drag_classes();
    for (int field = 0; field < FIRST_SOURCE_ROW + ROWS; ++field) draw_field(field);
    present_screen();
    return RESULT_STAY;
}

// A completed click or drop on the target, with the field where the last drag began.
int select(int target) {
    const int picked = picked_field;
    // A drag that ends on the row where it began is a plain click; it matches none of the tests
    // here and changes nothing.
    if (is_universe_row(picked) && target != picked) return remove_picked_team(picked);
    // The target only has to lie in the universe's list: its row number is not passed on and has
    // no say in where the new team appears.
    if (is_source_row(picked) && is_universe_row(target)) return add_picked_team(picked);
    if (target == NEW_SOURCE_FIELD) return select_new_source();
    if (target == RESTORE_FIELD) return restore_pressed();
    return RESULT_STAY;
}

// The press is offered to the drag first, then to the universe's scroll bar, then to the source's;
// the first to answer KEY_ENTER handles it. For the bars, selected_field then serves as the scroll
// code.
int mouse_down() {
    std::uint8_t held = NO_FIELD;
    if (drag_between_fields(held, add_drag_classes.data(), add_fields.fields.data(), add_fields.words.data()) ==
        KEY_ENTER) {
        if (held != NO_FIELD) picked_field = held;
        return select(selected_field);
    }
    if (list_scroll_mouse(list_first_row, list_thumb_percent, UNIVERSE_SCROLL_X, SCROLL_TOP, SCROLL_BOTTOM,
                          ADD_TEAMS_LIST_SIZE, ROWS) == KEY_ENTER)
        return scroll(selected_field, false);
    if (list_scroll_mouse(source_first_row, source_thumb_percent, SOURCE_SCROLL_X, SCROLL_TOP, SCROLL_BOTTOM,
                          source_team_count, ROWS) == KEY_ENTER)
        return scroll(selected_field, true);
    return RESULT_STAY;
}

int add_teams_event(int event) {
    // A press on a menu title is not taken here and goes on to season_menu_code.
    if (event == EVENT_MOUSE_DOWN && menu_title_at_mouse() == 0) return mouse_down();
    const int code = season_menu_code(event);
    if (code != 0) {
        if (code == KEY_F5) return RESULT_STAY;
        return season_menu_result(code, KEY_F6, HELP_ADD_TEAMS, redraw_after_help);
    }
    // Numbers from SCROLL_THUMB up do not stand for fields of this screen, so Enter must not hand
    // them to select.
    if (event != KEY_ENTER || selected_field >= SCROLL_THUMB) return RESULT_STAY;
    return select(selected_field);
}

// Leaving: after a removal the leagues are renumbered and the season starts again, written at
// once; the backup goes.
void leave_add_teams() {
    // The universe's own teams are read again from here on.
    source_on_cd = 0;
    // A visit that only added teams skips this block and the season goes on. The tables are
    // rebuilt and the season reset before the write, so that the files hold the finished state.
    if (teams_removed == 1) {
        busy(true);
        rebuild_league_tables();
        teams_modified = 1;
        reset_season();
        write_universe_and_teams();
        busy(false);
    }
    if (!backup_needed) erase_add_teams_backup();
}

int add_teams_run(int event) {
    const int result = add_teams_event(event);
    // RESULT_STAY is tested as a bit, so a result that lacks it ends the visit whichever handler
    // produced it. The closing steps run here, before the caller sees the result.
    if ((result & RESULT_STAY) == 0) leave_add_teams();
    return result;
}

const ScreenDescriptor add_teams_screen =
    make_screen_descriptor(add_background, add_fields.fields.data(), add_fields.words, add_drag_classes,
                           add_teams_setup, add_teams_text, add_teams_run);

} // namespace

int run_add_teams_screen() {
    if (!make_add_teams_backup()) {
        show_message("THE UNIVERSE COULD NOT BE", "BACKED UP, SO NO TEAMS CAN BE", "ADDED OR REMOVED NOW.", 1);
        return MENU_TITLE_SCREEN;
    }
    return run_screen(SCREEN_ADD_TEAMS);
}

// The address is handed over, not a copy; the descriptor is a file-level constant, so the pointer
// stays valid as long as the program runs.
void register_add_teams_screen() { register_screen(SCREEN_ADD_TEAMS, &add_teams_screen); }

} // namespace vellamore
