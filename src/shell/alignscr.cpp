/*
 * Lets teams be dragged from a list into league slots on either of two screens: three divisions
 * with one league in view at a time, or one division per league with both leagues in view. One set
 * of functions serves both through shown, which gives the field numbers and arrays of the current
 * screen and is set first in setup_screen. Edits stay in the slot arrays until
 * save_shown_alignment applies them to the leagues, resets the season and writes the files. The
 * writing routine, write_universe_and_teams, also serves the Add/Remove Teams screen.
 */
#include "shell/alignscr.h"

#include <array>
#include <cstring>
#include <span>

#include "editor/align.h"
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

namespace vellamore {

namespace {

constexpr int LIST_ROWS = 13;
constexpr int ROW_PITCH = 14;
constexpr int LIST_TOP = 100;
// The bar runs from 100 + 24 = 124 to 100 + 13 * 14 - 25 = 257, inside the 13 rows, which cover
// 100 to 280.
constexpr int SCROLL_TOP = LIST_TOP + 24;
constexpr int SCROLL_BOTTOM = LIST_TOP + LIST_ROWS * ROW_PITCH - 25;
constexpr int MESSAGE_LINE_CHARACTERS = 30;
// The League menu's "Divisional Alignment": the screens start again from the stored alignment.
constexpr int MENU_DIVISIONAL_ALIGNMENT = 20;
constexpr int HELP_ALIGNMENT = 40;

// Fields of the three-division screen.
constexpr int F40_SLOTS = 24;
// Each block begins where the one before it ends: slots 0 to 23, list rows 24 to 36, then the
// single fields 37 to 40. make_fields_40 has to create them in this order.
constexpr int F40_LIST = 24;
constexpr int F40_OTHER_LEAGUE = 37;
constexpr int F40_LEAGUE_NAME = 38;
constexpr int F40_RESTORE = 39;
constexpr int F40_ONE_DIVISION = 40;
constexpr int F40_COUNT = 41;
// Fields of the one-division screen.
constexpr int F82_SLOTS = 20;
// Here the slots are 0 to 19, the list rows 20 to 32 and the single fields 33 to 37. A number can
// differ in meaning between the screens: 34 is RESTORE here but a list row on the three-division
// screen.
constexpr int F82_LIST = 20;
constexpr int F82_UNIVERSE_NAME = 33;
constexpr int F82_RESTORE = 34;
constexpr int F82_FIRST_LEAGUE = 35;
constexpr int F82_SECOND_LEAGUE = 36;
constexpr int F82_THREE_DIVISIONS = 37;
constexpr int F82_COUNT = 38;

using Fields40 = FieldList<1 + F40_COUNT * 6, F40_COUNT>;
using Fields82 = FieldList<1 + F82_COUNT * 6, F82_COUNT>;

// Takes auto& because Fields40 and Fields82 are different types. The new button gets the next free
// field number, so the place of the call matters.
void add_bar_button(auto& list, int left, int width) { list.button(BUTTON_BAR, left, 451, width, 29, 0); }

void add_team_list(auto& list, int left) {
    for (int n = 0; n < LIST_ROWS; ++n) list.box(left, LIST_TOP + ROW_PITCH * n, 210, 13, 83, 82);
}

Fields40 make_fields_40() {
    Fields40 list(ALIGNMENT_PICTURE);
    // Three columns of eight boxes become fields 0 to 7, 8 to 15 and 16 to 23; the numbers run
    // down a column before going on to the next.
    for (int n = 0; n < 8; ++n) list.box(11, 334 + ROW_PITCH * n, 169, 13, 126, 125);
    for (int n = 0; n < 8; ++n) list.box(235, 334 + ROW_PITCH * n, 169, 13, 124, 123);
    for (int n = 0; n < 8; ++n) list.box(458, 334 + ROW_PITCH * n, 170, 13, 83, 82);
    add_team_list(list, 11);
    add_bar_button(list, 430, 140);
    list.box(350, 41, 310, 25, RESTORE_COLOUR, RESTORE_COLOUR);
    add_bar_button(list, 100, 110);
    add_bar_button(list, 235, 170);
    return list;
}

Fields82 make_fields_82() {
    Fields82 list(ALIGNMENT_10_PICTURE);
    // Two columns of ten, one for each league: fields 0 to 9 and 10 to 19. The league names above
    // them are created later, as fields 35 and 36.
    for (int n = 0; n < 10; ++n) list.box(10, 305 + ROW_PITCH * n, 169, 13, 126, 125);
    for (int n = 0; n < 10; ++n) list.box(192, 305 + ROW_PITCH * n, 169, 13, 124, 123);
    add_team_list(list, 10);
    list.box(350, 41, 310, 25, RESTORE_COLOUR, RESTORE_COLOUR);
    add_bar_button(list, 390, 110);
    list.box(10, 289, 169, 13, RESTORE_COLOUR, RESTORE_COLOUR);
    list.box(192, 289, 169, 13, RESTORE_COLOUR, RESTORE_COLOUR);
    add_bar_button(list, 110, 170);
    return list;
}

// Both lists have to be defined before SCREEN_40, SCREEN_82 and the descriptors, which take
// pointers into them, since file-level objects are initialised in the order of definition.
Fields40 fields_40 = make_fields_40();
Fields82 fields_82 = make_fields_82();
std::array<std::uint8_t, F40_COUNT> drag_classes_40 = {};
std::array<std::uint8_t, F82_COUNT> drag_classes_82 = {};
constexpr BackgroundEntry align_background[] = {{BACKGROUND_IMAGE, 0}, {BACKGROUND_END, 0}};

// What differs between the two screens.
struct AlignScreen {
    int screen;
    int picture;
    // Slot fields are numbered from 0, so this count is also the first field past them. On the
    // three-division screen it covers the league in view, not both.
    int slot_fields;
    int list_first;
    int scroll_x;
    // A span lets a const AlignScreen still change the array behind it; the same holds for the two
    // slot spans below.
    std::span<std::uint8_t> drag_classes;
    const FieldEntry* fields;
    const std::uint16_t* words;
    int field_count;
    // For each slot, the entry of the team list whose name it shows.
    std::span<std::uint8_t> slot_team;
    // For each slot, the team's pool index. ALIGNMENT_EMPTY in this array is what marks a slot as
    // free when names and drag classes are worked out, so it has to be kept in step with
    // slot_team.
    std::span<std::uint8_t> slot_pool;
};

const AlignScreen SCREEN_40 = {SCREEN_ALIGNMENT, ALIGNMENT_PICTURE, F40_SLOTS, F40_LIST, 229,
                               drag_classes_40, fields_40.fields.data(), fields_40.words.data(),
                               F40_COUNT, alignment_slot_team, alignment_slot_pool_index};
const AlignScreen SCREEN_82 = {SCREEN_ALIGNMENT_10, ALIGNMENT_10_PICTURE, F82_SLOTS, F82_LIST, 228,
                               drag_classes_82, fields_82.fields.data(), fields_82.words.data(),
                               F82_COUNT, alignment_10_slot_team, alignment_10_slot_pool_index};

// Points to SCREEN_40 or SCREEN_82 and is never null; the functions tell the screens apart by
// comparing this address.
const AlignScreen* shown = &SCREEN_40;
std::uint8_t picked_field = NO_FIELD;
// Teams the set-up could not place, told once the screen is shown.
std::vector<std::string> left_out_untold;

bool is_slot(int field) { return field >= 0 && field < shown->slot_fields; }
bool is_list_row(int field) { return field >= shown->list_first && field < shown->list_first + LIST_ROWS; }

// The slot a slot field shows: on the three-division screen, of the league shown.
std::size_t slot_of(int field) {
    // Field 5 is slot 5 for league 0 and slot ALIGNMENT_LEAGUE_SLOTS + 5 for league 1. The
    // one-division screen shows both leagues at once and needs no offset.
    const int base = shown == &SCREEN_40 ? alignment_league_shown * ALIGNMENT_LEAGUE_SLOTS : 0;
    return static_cast<std::size_t>(base + field);
}

// The list entry of a list row, or -1 past the list.
int list_entry_of(int field) {
    // On the three-division screen with list_first_row 4, field 26 shows entry 4 + 26 - 24 = 6.
    const int entry = static_cast<int>(list_first_row) + field - shown->list_first;
    return entry >= 0 && entry < alignment_team_count ? entry : -1;
}

// An entry out of range, including the -1 of list_entry_of, gives an empty name, so callers can
// pass the result on untested.
std::string_view entry_name(int entry) {
    if (entry < 0 || entry >= alignment_team_count) return {};
    return field_text(alignment_team_names[static_cast<std::size_t>(entry)].data(), 15);
}

void set_drag_classes() {
    std::fill(shown->drag_classes.begin(), shown->drag_classes.end(), DRAG_NONE);
    for (int row = 0; row < LIST_ROWS; ++row)
        if (list_entry_of(shown->list_first + row) >= 0)
            shown->drag_classes[static_cast<std::size_t>(shown->list_first + row)] = DRAG_SOURCE;
    // A free slot can only receive a team, while a filled one can also be dragged from. Since
    // slot_of depends on the league in view, the classes have to be renewed when the league
    // changes as well as after edits.
    for (int field = 0; field < shown->slot_fields; ++field)
        shown->drag_classes[static_cast<std::size_t>(field)] =
            shown->slot_pool[slot_of(field)] == ALIGNMENT_EMPTY ? DROP_TARGET : DRAG_SOURCE_AND_TARGET;
}

void draw_align_fields() {
    restrict_options_menu_to_music();
    draw_status_bar();
    list_scroller_setup(SCROLL_TOP, SCROLL_BOTTOM, shown->scroll_x, LIST_ROWS, alignment_team_count,
                        list_first_row);
    set_drag_classes();
    for (int field = 0; field < shown->field_count; ++field) draw_field(field);
    draw_menu_bar();
}

// how: 0 over what is shown, 1 from the background screen, 2 the picture loaded again.
void redraw_align(int how, bool list_to_top) {
    selected_field = NO_FIELD;
    picked_field = NO_FIELD;
    if (list_to_top) {
        list_first_row = 0;
        list_thumb_percent = 0;
    }
    if (how == 0) {
        draw_align_fields();
        present_screen();
        return;
    }
    redraw_season_screen(shown->screen, shown->picture, how, draw_align_fields);
}

void redraw_after_help() { redraw_align(2, true); }

void busy(bool on) { set_cursor_image(on ? CURSOR_BUSY : CURSOR_ARROW, 1); }

void setup_screen(const AlignScreen& screen) {
    // Set before anything else, because the loading, the drawing and the field helpers below
    // depend on which screen is current.
    shown = &screen;
    picked_field = NO_FIELD;
    selected_field = NO_FIELD;
    list_first_row = 0;
    list_thumb_percent = 0;
    // The list has to stand before the slots are loaded, since slot_team holds positions in it.
    list_alignment_teams();
    const std::vector<std::string> left_out =
        &screen == &SCREEN_40 ? load_alignment_from_leagues() : load_alignment_10_from_leagues();
    draw_align_fields();
    left_out_untold = left_out;
}

void setup_40(const ScreenDescriptor*, int) {
    // Set before the shared set-up draws, because slot_of reads it to choose the slots in view.
    alignment_league_shown = 0;
    setup_screen(SCREEN_40);
}

void setup_82(const ScreenDescriptor*, int) { setup_screen(SCREEN_82); }

void slot_text(int field, char* text) {
    // The value is used only if the slot holds a team; for a free slot the text stays empty as the
    // caller left it.
    const std::uint8_t entry = shown->slot_team[slot_of(field)];
    if (shown->slot_pool[slot_of(field)] == ALIGNMENT_EMPTY) return;
    copy_text(text, FIELD_TEXT_BYTES, entry_name(entry));
}

void title_text(TextStyle& style, char* text, std::string_view words) {
    style.font = FONT_TITLE;
    style.alignment = ALIGN_LEFT;
    copy_text(text, FIELD_TEXT_BYTES, words);
}

void align_text_40(int field, int, TextStyle& style, char* text) {
    style = TextStyle{FONT_MAIN, 0, NO_SHADOW, ALIGN_CENTRE, ALIGN_CENTRE};
    text[0] = '\0';
    if (is_slot(field)) slot_text(field, text);
    else if (is_list_row(field)) copy_text(text, FIELD_TEXT_BYTES, entry_name(list_entry_of(field)));
    else if (field == F40_OTHER_LEAGUE) std::strcpy(text, "OTHER LEAGUE");
    else if (field == F40_LEAGUE_NAME)
        title_text(style, text, field_text(current_universe->leagues[alignment_league_shown & 1].name));
    else if (field == F40_RESTORE) std::strcpy(text, "RESTORE");
    else if (field == F40_ONE_DIVISION) std::strcpy(text, "1 DIVISION ONLY");
    upper_case_text(text);
}

void align_text_82(int field, int, TextStyle& style, char* text) {
    style = TextStyle{FONT_MAIN, 0, NO_SHADOW, ALIGN_CENTRE, ALIGN_CENTRE};
    text[0] = '\0';
    if (is_slot(field)) slot_text(field, text);
    else if (is_list_row(field)) copy_text(text, FIELD_TEXT_BYTES, entry_name(list_entry_of(field)));
    else if (field == F82_UNIVERSE_NAME) title_text(style, text, field_text(current_universe->display_name));
    else if (field == F82_RESTORE) std::strcpy(text, "RESTORE");
    else if (field == F82_FIRST_LEAGUE || field == F82_SECOND_LEAGUE) {
        style.ink = 5;
        // Field 35 gives league 0 and field 36 league 1.
        copy_text(text, FIELD_TEXT_BYTES, field_text(current_universe->leagues[field - F82_FIRST_LEAGUE].name));
    } else if (field == F82_THREE_DIVISIONS) std::strcpy(text, "3-DIVISION LEAGUES");
    upper_case_text(text);
}

// The two screens keep separate slot arrays, so an edit has to be followed by the routine for the
// arrays it touched.
void compact_shown_slots() {
    if (shown == &SCREEN_40) compact_alignment_slots();
    else compact_alignment_10_slots();
}

void empty_slot_and_close_up(int field) {
    // Both arrays are emptied together, before compacting, so a slot cannot be free in one and
    // taken in the other.
    shown->slot_pool[slot_of(field)] = ALIGNMENT_EMPTY;
    shown->slot_team[slot_of(field)] = ALIGNMENT_EMPTY;
    compact_shown_slots();
    redraw_align(1, false);
}

void place_list_entry(int slot_field, int list_field) {
    const int entry = list_entry_of(list_field);
    const std::size_t slot = slot_of(slot_field);
    // With no list entry behind the drop the slot is emptied; otherwise the team takes the slot
    // over, whatever it held before.
    if (entry < 0) {
        shown->slot_pool[slot] = ALIGNMENT_EMPTY;
        shown->slot_team[slot] = ALIGNMENT_EMPTY;
    } else {
        shown->slot_team[slot] = static_cast<std::uint8_t>(entry);
        shown->slot_pool[slot] = alignment_team_pool_index[static_cast<std::size_t>(entry)];
    }
    compact_shown_slots();
    redraw_align(1, false);
}

// The save of the shown screen's slots: the alignment, then the season's reset and the files.
void save_shown_alignment() {
    busy(true);
    // The slots go into the leagues first, then the season is reset, and only then is everything
    // written, so the files hold both changes.
    const std::vector<std::string> dropped =
        shown == &SCREEN_40 ? apply_alignment() : apply_alignment_10();
    teams_modified = 1;
    reset_season();
    write_universe_and_teams();
    busy(false);
    // Told last, when the files are written and the arrow cursor is back; by then the save no
    // longer depends on the user.
    if (!dropped.empty()) tell_team_names("THESE TEAMS COULD NOT BE PLACED:", dropped);
}

int ask_structure_change() {
    return ask_yes_no("CHANGE THE LEAGUE STRUCTURE?", "THIS WILL ERASE THE CURRENT",
                      "SEASON AND LEAGUE STRUCTURES.", YES_NO_IMAGE);
}

// The switch to the other structure: allowed, asked, saved and the other screen's result.
int switch_structure(int field, int direction, int result) {
    draw_field_highlighted(field);
    present_screen();
    // direction is the number of divisions wanted, 1 or 3, and picks the refusal text to match.
    if (league_structure_change_allowed(direction) == 0) {
        if (direction == 1)
            show_message("EACH LEAGUE MUST HAVE NO TEAMS", "IN THE WEST OR CENTRAL DIVISIONS",
                         "PLEASE REMOVE TEAMS AND TRY AGAIN", 1);
        else
            show_message("EACH LEAGUE MUST HAVE LESS THAN", "EIGHT TEAMS TO CHANGE STRUCTURE",
                         "PLEASE REMOVE TEAMS AND TRY AGAIN", 1);
    } else if (ask_structure_change() == RESULT_ACCEPT) {
        // Saving first is needed because the other screen's set-up loads its slots from the
        // leagues, not from this screen's arrays.
        save_shown_alignment();
        return result;
    }
    // Reached after a refusal or any answer but RESULT_ACCEPT: the slots are untouched and the
    // button loses its highlight.
    redraw_align(1, false);
    return RESULT_STAY;
}

int restore_pressed(int field) {
    // The code returned below goes out through select and does not pass menu_result, so no save
    // question comes up; the mark is cleared so that the discarded edits do not raise one later.
    alignment_changed = 0;
    draw_field_highlighted(field);
    present_screen();
    return MENU_DIVISIONAL_ALIGNMENT;
}

int scroll_list(std::uint16_t code) {
    std::uint16_t highlighted = NO_FIELD;
    list_scroll_keys(list_first_row, list_thumb_percent, code, alignment_team_count,
                     shown->list_first, LIST_ROWS, SCROLL_TOP, SCROLL_BOTTOM, shown->scroll_x,
                     highlighted, 0);
    redraw_align(0, false);
    return RESULT_STAY;
}

int buttons(int target) {
    // The screen has to be known before the number is read: 37 is OTHER LEAGUE on one and the
    // switch to three divisions on the other.
    if (shown == &SCREEN_40) {
        if (target == F40_OTHER_LEAGUE) {
            draw_field_highlighted(target);
            present_screen();
            // Only the view changes. Edits to the league left behind stay in the slot arrays and
            // are saved together with the other league's.
            alignment_league_shown = alignment_league_shown == 0 ? 1 : 0;
            redraw_align(1, false);
            return RESULT_STAY;
        }
        if (target == F40_RESTORE) return restore_pressed(target);
        if (target == F40_ONE_DIVISION) return switch_structure(target, 1, RESULT_ACCEPT);
    } else {
        if (target == F82_RESTORE) return restore_pressed(target);
        if (target == F82_THREE_DIVISIONS) return switch_structure(target, 3, RESULT_CANCEL);
    }
    // Means that target is no button of this screen. select takes any value from 0 up as a
    // finished result, so button results must not be negative.
    return -1;
}

// A completed click or drop: picked_field is where a drag began, target where it ended.
int select(int target) {
    // Buttons come first, so ending a drag on one presses it, whatever was being dragged.
    const int button = buttons(target);
    if (button >= 0) return button;
    const int picked = picked_field;
    // Cleared before acting, so the next click starts without an old drag; the cases below use the
    // copy.
    picked_field = NO_FIELD;
    if (is_slot(picked) && target != picked) {
        empty_slot_and_close_up(picked);
    } else if (picked != NO_FIELD && picked == target) {
        draw_field(target);
        present_screen();
    } else if (is_slot(target)) {
        // On the three-division screen with league 0 in view and the list at its top, a drag from
        // field 27 to field 9 puts entry 27 - 24 = 3 into slot 9. A list team dropped outside the
        // slots matches no case and changes nothing.
        place_list_entry(target, is_list_row(picked) ? picked : NO_FIELD);
    }
    return RESULT_STAY;
}

int mouse_down() {
    std::uint8_t held = NO_FIELD;
    if (drag_between_fields(held, shown->drag_classes.data(), shown->fields, shown->words) == KEY_ENTER) {
        // Taken over even when it is NO_FIELD, so each completed press replaces the former start
        // of a drag.
        picked_field = held;
        return select(selected_field);
    }
    if (list_scroll_mouse(list_first_row, list_thumb_percent, shown->scroll_x, SCROLL_TOP, SCROLL_BOTTOM,
                          alignment_team_count, LIST_ROWS) == KEY_ENTER)
        return scroll_list(selected_field);
    return RESULT_STAY;
}

// The answer decides only whether the slots are saved: code is returned either way, so the screen
// is left and unsaved edits are not written.
int ask_save_alignment(int code) {
    draw_field_highlighted(selected_field);
    present_screen();
    if (ask_yes_no("SAVE THE NEW ALIGNMENT?", "THIS WILL ERASE THE CURRENT",
                   "SEASON AND LEAGUE STRUCTURES.", YES_NO_IMAGE) == RESULT_ACCEPT)
        save_shown_alignment();
    return code;
}

int menu_result(int code) {
    // These keys do nothing here, and since they do not leave the screen they must not reach the
    // save question below.
    if (code == RESULT_STAY || (code >= KEY_F1 && code <= KEY_F6)) return RESULT_STAY;
    if (code == KEY_F10) return season_menu_result(code, KEY_F6, HELP_ALIGNMENT, redraw_after_help);
    if (alignment_changed == 1) return ask_save_alignment(code);
    return code;
}

int align_run(int event) {
    // The first event after a set-up that left teams out is used up by this message and is not
    // handled further.
    if (!left_out_untold.empty()) {
        const std::vector<std::string> names = std::move(left_out_untold);
        // Emptied before the message is shown, so the names are told once.
        left_out_untold.clear();
        tell_team_names("THESE TEAMS DO NOT FIT A DIVISION:", names);
        return RESULT_STAY;
    }
    if (event == EVENT_MOUSE_DOWN && menu_title_at_mouse() == 0) return mouse_down();
    const int code = season_menu_code(event);
    if (code != 0) return menu_result(code);
    if (event != KEY_ENTER) return RESULT_STAY;
    // Scroll codes lie above the field numbers and have to be sorted out before select, which
    // expects a field.
    if (selected_field >= SCROLL_THUMB) return scroll_list(selected_field);
    return select(selected_field);
}

const ScreenDescriptor alignment_screen =
    make_screen_descriptor(align_background, fields_40.fields.data(), fields_40.words,
                           drag_classes_40, setup_40, align_text_40, align_run);
const ScreenDescriptor alignment_10_screen =
    make_screen_descriptor(align_background, fields_82.fields.data(), fields_82.words,
                           drag_classes_82, setup_82, align_text_82, align_run);

} // namespace

void tell_team_names(const char* line1, const std::vector<std::string>& names) {
    std::string lines[2];
    for (const std::string& name : names) {
        // Each name goes to the first line with room, counting two characters for the comma and
        // space. After names of 15 and 15, the second would need 15 + 2 + 15 = 32 and moves to
        // line two, but a third of 13 still fits line one at exactly 30. A name that fits neither
        // line is not shown.
        for (std::string& line : lines) {
            const std::size_t needed = line.size() + (line.empty() ? 0 : 2) + name.size();
            if (needed > MESSAGE_LINE_CHARACTERS) continue;
            if (!line.empty()) line += ", ";
            line += name;
            break;
        }
    }
    show_message(line1, lines[0].c_str(), lines[1].c_str(), 1);
}

void write_universe_and_teams() {
    // Set here as well, so the write does not depend on the caller having marked the teams.
    teams_modified = 1;
    UniverseSave save;
    // Teams and universe are gathered in one UniverseSave and go out with a single commit, not as
    // two separate saves.
    save.add_teams();
    save.add_universe(true);
    save.commit_or_die();
}

void register_alignment_screens() {
    register_screen(SCREEN_ALIGNMENT, &alignment_screen);
    register_screen(SCREEN_ALIGNMENT_10, &alignment_10_screen);
}

} // namespace vellamore
