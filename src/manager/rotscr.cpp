// The rotation and bullpen (screen 53). Fields 0-4 are the rotation places, 5-11 seven rows
// of the long-relief list and 12-18 of the short-relief list (each scrolled by its own bar),
// 19 the closer, then ADVISE, RESTORE and the team name. The pending mark is kept as a table
// entry, so it stays on its pitcher while a list scrolls.
#include "manager/rotscr.h"

#include <algorithm>
#include <array>
#include <memory>

#include "engine/manager.h"
#include "generic/drag.h"
#include "generic/fields.h"
#include "generic/font.h"
#include "generic/input.h"
#include "generic/menubar2.h"
#include "generic/menus.h"
#include "generic/screens2.h"
#include "generic/scrolbar.h"
#include "generic/sctrans.h"
#include "generic/yesno.h"
#include "manager/batorder.h"
#include "manager/broster.h"
#include "manager/rosterscr.h"
#include "manager/rotation.h"
#include "model/fixed_text.h"
#include "model/roster.h"
#include "model/stload.h"
#include "season/fieldlist.h"
#include "season/startnew.h"

namespace vellamore {

namespace {

// A relief list has eight entries and seven visible rows, so it can scroll by one entry at most.
constexpr int VISIBLE_RELIEF_ROWS = 7;
constexpr int FIRST_LONG = ROTATION_SIZE;                       // 5
constexpr int FIRST_SHORT = FIRST_LONG + VISIBLE_RELIEF_ROWS;   // 12
constexpr int CLOSER_FIELD = FIRST_SHORT + VISIBLE_RELIEF_ROWS; // 19
constexpr int STAFF_FIELDS = CLOSER_FIELD + 1;
constexpr int ADVISE = 20, RESTORE = 21, TITLE = 22;
constexpr int FIELDS = 23;
constexpr int BREAKS = 9;
constexpr int ROW_PITCH = 14, ROW_HEIGHT = 13;
constexpr std::uint16_t ROLE_FILL = 126, ROLE_HIGHLIGHT = 125;
constexpr std::uint16_t LONG_FILL = 124, LONG_HIGHLIGHT = 122;
constexpr std::uint16_t SHORT_FILL = 83, SHORT_HIGHLIGHT = 81;

using RotationFields = FieldList<1 + BREAKS + STAFF_FIELDS * 8 + 3 * 6, FIELDS>;

// The rows, buttons and title have to be added in the order of the field constants above, because
// drawing, clicks and texts all find a field by its number.
RotationFields make_fields() {
    RotationFields list(ROTATION_PICTURE);
    // Nine breaks cut a pitcher row into the ten columns, 0 to 9, that rotation_text is asked for.
    const std::size_t breaks = list.add_breaks({242, 285, 309, 352, 395, 437, 481, 524, 567});
    const auto rows = [&](int count, int top, std::uint16_t fill, std::uint16_t highlight) {
        for (int k = 0; k < count; ++k)
            list.row(ROTATION_ROW_LEFT, top + ROW_PITCH * k, ROTATION_ROW_WIDTH, ROW_HEIGHT, fill, highlight, BREAKS,
                     breaks);
    };
    rows(ROTATION_SIZE, ROTATION_TOP, ROLE_FILL, ROLE_HIGHLIGHT);
    rows(VISIBLE_RELIEF_ROWS, LONG_RELIEF_TOP, LONG_FILL, LONG_HIGHLIGHT);
    rows(VISIBLE_RELIEF_ROWS, SHORT_RELIEF_TOP, SHORT_FILL, SHORT_HIGHLIGHT);
    rows(1, CLOSER_TOP, ROLE_FILL, ROLE_HIGHLIGHT);
    list.button(BUTTON_BAR, 470, 451, 140, 29, 0); // ADVISE
    list.button(BUTTON_BAR, 320, 451, 140, 29, 0); // RESTORE
    list.box(ROTATION_ROW_LEFT, 38, ROTATION_ROW_WIDTH, 30, RESTORE_COLOUR, RESTORE_COLOUR);
    return list;
}

RotationFields rotation_fields = make_fields();
// set_drag_classes rewrites the first 20 entries whenever the rows are drawn; the two buttons and
// the title keep their 0.
std::array<std::uint8_t, FIELDS> rotation_drag_classes = {};
constexpr BackgroundEntry rotation_background[] = {{BACKGROUND_IMAGE, 0}, {BACKGROUND_END, 0}};

// One relief list: its first visible entry, the thumb percent of its bar, where it stands.
struct ReliefList {
    StaffTable table;
    int first_field;
    int top;
    int first = 0;
    std::uint32_t percent = 0;
};
std::array<ReliefList, 2> relief = {ReliefList{StaffTable::long_relief, FIRST_LONG, LONG_RELIEF_TOP},
                                    ReliefList{StaffTable::short_relief, FIRST_SHORT, SHORT_RELIEF_TOP}};

// Only the negative index says that there is no entry; the table named here has no meaning, so
// tests must look at the index.
constexpr StaffField NO_ENTRY{StaffTable::rotation, -1};
StaffField pending = NO_ENTRY;
// Taken when the screen opens or another team is chosen, and kept after RESTORE so that the button
// works more than once; leave_manager_screen frees it.
std::unique_ptr<TeamRecord> restore_copy;

// The bar runs between the list's first and last rows; its arrows take those rows' places.
int scroll_top(const ReliefList& list) { return list.top + ROW_PITCH; }
int scroll_bottom(const ReliefList& list) { return list.top + ROW_PITCH * (VISIBLE_RELIEF_ROWS - 1); }
// Includes the empty row offered after the last pitcher. Without a team it is 0, which keeps the
// scroll position at 0 too.
int list_rows(const ReliefList& list) {
    return current_team == nullptr ? 0 : relief_list_rows(*current_team, list.table);
}

// Adds the scroll position to the row: with the long-relief list scrolled by 1, field 7 is entry 1
// + 7 - 5 = 3. Fields outside 0 to 19 give NO_ENTRY.
StaffField field_entry(int field) {
    if (field >= 0 && field < ROTATION_SIZE) return {StaffTable::rotation, field};
    for (const ReliefList& list : relief)
        if (field >= list.first_field && field < list.first_field + VISIBLE_RELIEF_ROWS)
            return {list.table, list.first + field - list.first_field};
    if (field == CLOSER_FIELD) return {StaffTable::closer, 0};
    return NO_ENTRY;
}

// The field showing an entry, or NO_FIELD when it is scrolled out of view.
std::uint8_t entry_field(StaffField entry) {
    if (entry.index < 0) return NO_FIELD;
    if (entry.table == StaffTable::rotation) return static_cast<std::uint8_t>(entry.index);
    if (entry.table == StaffTable::closer) return CLOSER_FIELD;
    for (const ReliefList& list : relief) {
        // The reverse of field_entry: with the list scrolled by 1, entry 3 is row 2 again, while
        // entry 0 becomes row -1 and has no field.
        const int row = entry.index - list.first;
        if (list.table == entry.table && row >= 0 && row < VISIBLE_RELIEF_ROWS)
            return static_cast<std::uint8_t>(list.first_field + row);
    }
    return NO_FIELD;
}

// The index must lie inside its table, as only a negative one is caught here; the entries come
// from field_entry, which adds a visible row to the scroll position.
std::uint8_t entry_slot(StaffField entry) {
    if (current_team == nullptr || entry.index < 0) return TEAM_NO_PLAYER;
    const TeamRecord& team = *current_team;
    std::uint8_t value = TEAM_NO_PLAYER;
    switch (entry.table) {
    case StaffTable::rotation: value = team.rotation[static_cast<std::size_t>(entry.index)]; break;
    case StaffTable::long_relief: value = team.long_relievers[static_cast<std::size_t>(entry.index)]; break;
    case StaffTable::short_relief: value = team.short_relievers[static_cast<std::size_t>(entry.index)]; break;
    case StaffTable::closer: value = team.closer; break;
    }
    const std::uint8_t slot = checked_slot(value);
    // The same tests as holds_pitcher in rotation.cpp, so a row shown empty is also empty to the
    // exchange rules.
    if (slot == TEAM_NO_PLAYER || !team_slot_used(team, slot) || !team_slot_is_pitcher(team, slot))
        return TEAM_NO_PLAYER;
    return slot;
}

std::uint8_t field_slot(int field) { return entry_slot(field_entry(field)); }

// Depends on the table entries and on both scroll positions, so it must run again after either
// changes. An empty row can receive a pitcher but not be dragged; an empty closer gets DRAG_NONE,
// which makes click_field ignore it.
void set_drag_classes() {
    for (int field = 0; field < STAFF_FIELDS; ++field) {
        const bool pitcher = field_slot(field) != TEAM_NO_PLAYER;
        std::uint8_t drag = pitcher ? DRAG_SOURCE_AND_TARGET : DROP_TARGET;
        if (field == CLOSER_FIELD && !pitcher) drag = DRAG_NONE;
        rotation_drag_classes[static_cast<std::size_t>(field)] = drag;
    }
}

// Every count tidies the tables first; the lists stay within their new lengths.
void recount() {
    vs_hand_view = 1;
    if (current_team == nullptr) return;
    // Has to come before the clamp, which counts the filled entries. Seven pitchers give 8 rows
    // and a highest position of 1; six give 7 rows and pull the list back to 0.
    normalise_pitching_tables(*current_team);
    for (ReliefList& list : relief)
        list.first = std::clamp(list.first, 0, std::max(list_rows(list) - VISIBLE_RELIEF_ROWS, 0));
}

// The bars are given the current row counts and positions, so this runs before each drawing of the
// rows.
void set_up_scrollers() {
    for (const ReliefList& list : relief)
        list_scroller_setup(scroll_top(list), scroll_bottom(list), ROTATION_SCROLL_X, VISIBLE_RELIEF_ROWS,
                            static_cast<std::uint32_t>(list_rows(list)), static_cast<std::uint32_t>(list.first));
}

void rotation_text(int field, int column, TextStyle& style, char* text) {
    style = TextStyle{FONT_MAIN, 0, NO_SHADOW, ALIGN_CENTRE, ALIGN_CENTRE};
    // Emptied first, so that an empty row or a missing team leaves blank columns instead of old
    // text.
    text[0] = '\0';
    if (field < STAFF_FIELDS) {
        const std::uint8_t slot = field_slot(field);
        if (current_team == nullptr || slot == TEAM_NO_PLAYER) return;
        put_manager_pitcher_column(*current_team, slot, column, style, text);
        // Saves, strikeouts and walks stand centred here.
        if (column >= 6 && column <= 8) style.alignment = ALIGN_CENTRE;
        return;
    }
    switch (field) {
    case ADVISE: copy_text(text, FIELD_TEXT_BYTES, "ADVISE"); break;
    case RESTORE: copy_text(text, FIELD_TEXT_BYTES, "RESTORE"); break;
    case TITLE:
        if (current_team == nullptr) break;
        style.font = FONT_TITLE;
        copy_text(text, FIELD_TEXT_BYTES, field_text(current_team->name));
        // Works on the copy in the field text; the name in the team record keeps its case.
        upper_case_text(text);
        break;
    default: break;
    }
}

void draw_rotation_fields() {
    set_manager_menu_mask(0xffff);
    set_options_menu_mask(0xff7f);
    draw_status_bar();
    set_up_scrollers();
    set_drag_classes();
    for (int field = 0; field < FIELDS; ++field) draw_field(field);
    draw_menu_bar();
}

// The mark is dropped first because the team or its tables may have been replaced, and the marked
// index could now name another pitcher. The recount precedes the drawing so that the rows match
// the tidied tables.
void redraw(int how) {
    pending = NO_ENTRY;
    selected_field = NO_FIELD;
    recount();
    redraw_season_screen(SCREEN_ROTATION, ROTATION_PICTURE, how, draw_rotation_fields);
}

// After another team is chosen: its own restore copy, both lists from the top.
void take_restore_copy() {
    // The old positions belong to the previous team's lists, which may have been longer.
    for (ReliefList& list : relief) {
        list.first = 0;
        list.percent = 0;
    }
    copy_current_team(restore_copy);
}

void rotation_setup(const ScreenDescriptor*, int) {
    // Taken before recount normalises the tables, so the copy holds the team as it was on arrival.
    take_restore_copy();
    pending = NO_ENTRY;
    selected_field = NO_FIELD;
    recount();
    draw_rotation_fields();
}

void redraw_rows() {
    set_up_scrollers();
    set_drag_classes();
    // Every row is drawn plain first, which wipes an old highlight; the mark, if it is in view,
    // goes on top, and the screen is presented once.
    for (int field = 0; field < STAFF_FIELDS; ++field) draw_field(field);
    const std::uint8_t mark = entry_field(pending);
    if (mark != NO_FIELD) draw_field_highlighted(mark);
    present_screen();
}

// The first click sets the mark and the second uses it up, whether the exchange is made, refused
// or not tried. Marking field 2 and clicking field 13 with the short-relief list unscrolled
// exchanges rotation entry 2 with short-relief entry 1.
void click_field(int field) {
    if (current_team == nullptr || field < 0 || field >= STAFF_FIELDS) return;
    if (rotation_drag_classes[static_cast<std::size_t>(field)] == DRAG_NONE) return;
    const StaffField clicked = field_entry(field);
    if (pending.index < 0) {
        // An empty row can be marked as well, but the next click then only removes the mark.
        pending = clicked;
        draw_field_highlighted(field);
        present_screen();
        return;
    }
    // A mark on an emptied field, or on the clicked one, is dropped and the click does no more.
    const bool same = pending.table == clicked.table && pending.index == clicked.index;
    const bool made = !same && entry_slot(pending) != TEAM_NO_PLAYER &&
                      exchange_staff_fields(*current_team, pending, clicked) != 0;
    pending = NO_ENTRY;
    selected_field = NO_FIELD;
    // A refused exchange changed nothing, so the team is not flagged as modified. After a real one
    // the lists may have a new length, which recount must settle before the rows are drawn.
    if (made) {
        teams_modified = 1;
        recount();
    }
    // Needed after a refusal too, to take the highlight off the marked row.
    redraw_rows();
}

// Set by press_scroll_bars and cleared by scroll. It carries the choice of list between the two,
// since scroll receives only the code.
ReliefList* pressed_list = nullptr;

// A press on either relief list's bar comes back as its scroll code; the list is remembered.
int press_scroll_bars() {
    for (ReliefList& list : relief) {
        const int event = list_scroll_mouse(static_cast<std::uint32_t>(list.first), list.percent, ROTATION_SCROLL_X,
                                            scroll_top(list), scroll_bottom(list),
                                            static_cast<std::uint32_t>(list_rows(list)), VISIBLE_RELIEF_ROWS);
        if (event != 0) {
            pressed_list = &list;
            return event;
        }
    }
    // Neither bar was hit, so the press is handed back as an ordinary one for the remaining
    // handlers.
    return EVENT_MOUSE_DOWN;
}

void scroll(std::uint16_t code) {
    if (pressed_list == nullptr) return;
    ReliefList& list = *pressed_list;
    // apply_scroll_code works on an unsigned position, so the signed one goes through this local
    // and is written back afterwards.
    std::uint32_t first = static_cast<std::uint32_t>(list.first);
    // A throwaway for the field argument: the mark is a table entry and needs no shifting when the
    // rows move.
    std::uint16_t ignored = NO_FIELD;
    apply_scroll_code(first, list.percent, code, static_cast<std::uint32_t>(list_rows(list)), list.first_field,
                      VISIBLE_RELIEF_ROWS, ignored);
    list.first = static_cast<int>(first);
    pressed_list = nullptr;
    redraw_rows();
}

// A selected row comes before the mark, which may be scrolled out of view. With neither, the
// negative index of NO_ENTRY makes entry_slot return TEAM_NO_PLAYER.
std::uint8_t card_slot() {
    return selected_field < STAFF_FIELDS ? field_slot(selected_field) : entry_slot(pending);
}

const ManagerScreenKeys rotation_keys{SCREEN_ROTATION, redraw, take_restore_copy, card_slot};

int button(int field) {
    if (current_team == nullptr) return RESULT_STAY;
    if (field == ADVISE) {
        // Rebuilds the staff in the current team directly; restore_copy is untouched, so RESTORE
        // can undo the advice.
        build_pitching_staff(*current_team);
        teams_modified = 1;
    } else if (field == RESTORE) {
        if (restore_copy) *current_team = *restore_copy;
    } else {
        // The title lands here and returns without the full redraw that follows the two buttons.
        return RESULT_STAY;
    }
    redraw(1);
    return RESULT_STAY;
}

int handle_event(int event) {
    // Must run first, as it can turn a press into KEY_ENTER. With no mark set, a drag from field 2
    // to field 6 marks 2 through click_field, then comes back as KEY_ENTER with field 6 selected,
    // and the next line makes the exchange.
    event = manager_press_event(event, entry_field(pending), click_field, press_scroll_bars);
    if (event == KEY_ENTER) return manager_enter_event(STAFF_FIELDS, click_field, scroll, button);
    return manager_shared_event(event, rotation_keys, field_slot(selected_field));
}

int rotation_run(int event) {
    // Called after every event, but it acts only on a result other than RESULT_STAY; until then
    // restore_copy stays available.
    return leave_manager_screen(handle_event(event), true, restore_copy);
}

// Defined after rotation_fields and rotation_drag_classes because its initialiser takes their data
// pointers and sizes, and objects in one source file are initialised in order of definition.
const ScreenDescriptor rotation_screen{
    rotation_background,          rotation_fields.fields.data(), rotation_fields.words.data(),
    rotation_drag_classes.data(), rotation_setup,                rotation_text,
    rotation_run,                 rotation_fields.words.size(),  rotation_drag_classes.size()};

} // namespace

void register_rotation_screen() { register_screen(SCREEN_ROTATION, &rotation_screen); }

} // namespace vellamore
