// The batting order (screen 51): the shown lineup of the current team against left- or
// right-handed starters, the first pinch hitter and the other players, with the exchanges of
// manager/batorder.h. It shares the game-day batting order's picture and its places.
#include "manager/orderscr.h"

#include <algorithm>
#include <array>
#include <cstdio>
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
#include "model/averages.h"
#include "model/fixed_text.h"
#include "model/roster.h"
#include "model/stload.h"
#include "model/ststrngs.h"
#include "season/fieldlist.h"
#include "season/startnew.h"

namespace vellamore {

namespace {

// These five numbers continue after the row fields, in the order in which make_fields adds the
// buttons and the title. button and order_text depend on that order, so both places must change
// together.
constexpr int STARTING_DEFENSE = 17, SEE_VS = 18, ADVISE = 19, RESTORE = 20, TITLE = 21;
constexpr int FIELDS = 22;
constexpr int BREAKS = 7;
constexpr int SCROLL_X = 550, SCROLL_TOP = 299, SCROLL_BOTTOM = 355;
constexpr std::uint16_t PLACE_FILL = 126, PLACE_HIGHLIGHT = 125;
constexpr std::uint16_t PINCH_FILL = 124, PINCH_HIGHLIGHT = 122;
constexpr std::uint16_t LIST_FILL = 83, LIST_HIGHLIGHT = 81;
constexpr std::uint8_t UNAVAILABLE_INK = 27;

using OrderFields = FieldList<1 + BREAKS + BATORDER_ROWS * 8 + 5 * 6, FIELDS>;

OrderFields make_fields() {
    OrderFields list(BATTING_ORDER_PICTURE);
    // Seven breaks make eight columns, numbered 0..7 in row_text; the batting places, the
    // pinch-hitter row and the list rows all use the same set.
    const std::size_t breaks = list.add_breaks({190, 225, 260, 290, 350, 400, 450});
    for (int k = 0; k < BATTING_PLACES; ++k)
        list.row(20, 60 + 16 * k, 520, 13, PLACE_FILL, PLACE_HIGHLIGHT, BREAKS, breaks);
    // Added between the places and the list so that its field number lies between theirs; the row
    // tests that compare with BATORDER_PINCH_ROW and BATORDER_FIRST_LIST_ROW rest on this.
    list.row(20, 270, 520, 13, PINCH_FILL, PINCH_HIGHLIGHT, BREAKS, breaks);
    for (int k = 0; k < BATORDER_VISIBLE_LIST_ROWS; ++k)
        list.row(20, 285 + 14 * k, 520, 13, LIST_FILL, LIST_HIGHLIGHT, BREAKS, breaks);
    list.button(BUTTON_BAR, 20, 451, 140, 29, 0);  // STARTING DEFENSE
    list.button(BUTTON_BAR, 170, 451, 140, 29, 0); // SEE VS ...
    list.button(BUTTON_BAR, 470, 451, 140, 29, 0); // ADVISE
    list.button(BUTTON_BAR, 320, 451, 140, 29, 0); // RESTORE
    list.box(20, 30, 568, 24, RESTORE_COLOUR, RESTORE_COLOUR);
    return list;
}

OrderFields order_fields = make_fields();
std::array<std::uint8_t, FIELDS> order_drag_classes = {};
constexpr BackgroundEntry order_background[] = {{BACKGROUND_IMAGE, 0}, {BACKGROUND_END, 0}};

BattingOrderView view;
// Row of the first click of a pair, or NO_FIELD. Since it names a screen row, scrolling has to
// shift it to stay with the same man.
std::uint8_t pending = NO_FIELD;
std::uint32_t list_percent = 0;
std::unique_ptr<TeamRecord> restore_copy;

std::uint8_t row_player(int field) {
    return current_team == nullptr ? TEAM_NO_PLAYER : batting_row_player(*current_team, view, field);
}

// The list rebuilt for the team's own designated-hitter setting and the shown hand, from the top.
void rebuild() {
    // The hand is shared with the starting-defence screen and used as a lineup index, so a value
    // above 1 falls back to 0 before the view is built.
    if (vs_hand_view > 1) vs_hand_view = 0;
    if (current_team == nullptr) return;
    build_batting_view(*current_team, team_uses_dh(*current_team), vs_hand_view, view);
}

void set_drag_classes() {
    for (int field = 0; field < BATORDER_ROWS; ++field) {
        std::uint8_t drag = DRAG_NONE;
        // A row that takes part without a player is a target only. The classes also decide which
        // clicks count, as click_row drops a click on a DRAG_NONE row.
        if (current_team != nullptr && batting_row_takes_part(*current_team, view, field))
            drag = row_player(field) == TEAM_NO_PLAYER ? DROP_TARGET : DRAG_SOURCE_AND_TARGET;
        order_drag_classes[static_cast<std::size_t>(field)] = drag;
    }
}

void set_up_scroller() {
    // One entry of the list stands in the fixed pinch-hitter row, so 12 entries leave 11 to
    // scroll. The lower bound of 0 matters for an empty list, where -1 would turn into a huge
    // unsigned count.
    list_scroller_setup(SCROLL_TOP, SCROLL_BOTTOM, SCROLL_X, BATORDER_VISIBLE_LIST_ROWS,
                        static_cast<std::uint32_t>(std::max(view.length - 1, 0)),
                        static_cast<std::uint32_t>(view.first_visible));
}

void row_text(std::uint8_t slot, int field, int column, TextStyle& style, char* text) {
    if (current_team == nullptr || slot == TEAM_NO_PLAYER) return;
    const TeamRecord& team = *current_team;
    // The batting figures come from the block chosen by manager_stats_block; injury and position
    // are taken from the historical block whichever one that is.
    const PlayerRecord& p = team.players[manager_stats_block()][slot];
    // From the pinch-hitter row down, a man who is not available gets the other ink; the nine
    // batting places are drawn in the normal one.
    if (field >= BATORDER_PINCH_ROW && !player_available(team, slot)) style.ink = UNAVAILABLE_INK;
    style.alignment = ALIGN_CENTRE;
    switch (column) {
    case 0: style.alignment = ALIGN_LEFT; put_manager_player_name(text, team, slot); break;
    case 1: format_injury(team.players[PLAYER_BLOCK_HISTORICAL][slot], text); break;
    case 2: position_name(team.players[PLAYER_BLOCK_HISTORICAL][slot].position, text); break;
    case 3: hand_letter(player_bats(p), text); break;
    // Only the average is split by the shown hand. Home runs, stolen bases and at-bats stay the
    // same when SEE VS is pressed.
    case 4: format_fixed(static_cast<std::uint32_t>(bat_average(p, vs_hand_view)), 3, text); break;
    case 5: style.alignment = ALIGN_RIGHT; put_manager_number(text, bat_home_runs(p, SPLIT_TOTAL)); break;
    case 6: style.alignment = ALIGN_RIGHT; put_manager_number(text, p.stolen_bases); break;
    default: put_manager_number(text, bat_at_bats(p, SPLIT_TOTAL)); break;
    }
}

void order_text(int field, int column, TextStyle& style, char* text) {
    style = TextStyle{FONT_MAIN, 0, NO_SHADOW, ALIGN_CENTRE, ALIGN_CENTRE};
    text[0] = '\0';
    if (field < BATORDER_ROWS) return row_text(row_player(field), field, column, style, text);
    const char* label = "";
    switch (field) {
    case STARTING_DEFENSE: label = "STARTING DEFENSE"; break;
    // Names the view the button leads to: with 1 the lineup against right-handers is on screen, so
    // the label offers the lefties.
    case SEE_VS: label = vs_hand_view == 1 ? "SEE VS LEFTIES" : "SEE VS RIGHTIES"; break;
    case ADVISE: label = "ADVISE"; break;
    case RESTORE: label = "RESTORE"; break;
    case TITLE:
        // Without a team the title falls through to the copy below and gets the empty label.
        if (current_team == nullptr) break;
        style.font = FONT_TITLE;
        // The length is passed as the precision because the name is a view, whose characters need
        // not be followed by a zero byte.
        std::snprintf(text, FIELD_TEXT_BYTES, "%.*s %s", static_cast<int>(field_text(current_team->name).size()),
                      field_text(current_team->name).data(), vs_hand_view == 1 ? "=" : "<");
        upper_case_text(text);
        return;
    default: break;
    }
    copy_text(text, FIELD_TEXT_BYTES, label);
}

void draw_order_fields() {
    set_manager_menu_mask(0xffff);
    set_options_menu_mask(0xff7f);
    draw_status_bar();
    // Scroller and drag classes are taken from the view as it stands, so both callers run rebuild
    // before they draw.
    set_up_scroller();
    set_drag_classes();
    for (int field = 0; field < FIELDS; ++field) draw_field(field);
    draw_menu_bar();
}

void redraw(int how) {
    // rebuild takes the list back to the top, where a kept mark could lie on another man, so mark
    // and selection are dropped first. The restore copy is left alone here.
    pending = NO_FIELD;
    selected_field = NO_FIELD;
    rebuild();
    list_percent = 0;
    redraw_season_screen(SCREEN_BATTING_ORDER, BATTING_ORDER_PICTURE, how, draw_order_fields);
}

void take_restore_copy() {
    copy_current_team(restore_copy);
}

void order_setup(const ScreenDescriptor*, int) {
    take_restore_copy();
    pending = NO_FIELD;
    selected_field = NO_FIELD;
    rebuild();
    list_percent = 0;
    draw_order_fields();
}

void redraw_rows() {
    set_drag_classes();
    for (int field = 0; field < BATORDER_ROWS; ++field) draw_field(field);
    // Drawn after the loop so that the plain row does not cover the highlight.
    if (pending != NO_FIELD) draw_field_highlighted(pending);
    present_screen();
}

// The first click of a pair only marks a row; the exchange is tried when a later click names a
// second one. teams_modified is set only once the exchange has really been made.
void click_row(int field) {
    if (current_team == nullptr || order_drag_classes[static_cast<std::size_t>(field)] == DRAG_NONE) return;
    if (mark_row_click(pending, field)) return;
    if (exchange_batting_rows(*current_team, view, pending, field) == 0) {
        move_row_mark(pending, field); // two rows of the scrolled part: the mark moves
        return;
    }
    teams_modified = 1;
    pending = NO_FIELD;
    selected_field = NO_FIELD;
    // Keeps the list where the user had scrolled it, although rebuild starts from the top. The
    // limit leaves out the entry in the pinch-hitter row and falls to 0 when the rest fits on one
    // page.
    const int first = view.first_visible;
    rebuild();
    view.first_visible = std::min(first, std::max(view.length - 1 - BATORDER_VISIBLE_LIST_ROWS, 0));
    set_up_scroller();
    redraw_rows();
}

ListScroll scroll_move(std::uint16_t code) {
    switch (code) {
    case SCROLL_LINE_UP: return ListScroll::line_up;
    case SCROLL_LINE_DOWN: return ListScroll::line_down;
    case SCROLL_PAGE_UP: return ListScroll::page_up;
    case SCROLL_PAGE_DOWN: return ListScroll::page_down;
    // Any code that is not a line or page move counts as a thumb move, the one that goes by
    // list_percent.
    default: return ListScroll::thumb;
    }
}

// The line moves keep the pending mark on the same list player while he stays in view; a
// pending batting place or pinch-hitter row stays; page and thumb moves clear a list mark.
void scroll(std::uint16_t code) {
    const int before = view.first_visible;
    const ListScroll move = scroll_move(code);
    view.first_visible = scroll_batting_list(before, view.length, move, static_cast<int>(list_percent));
    // The shift is measured from the result and not from the code, so a line move at the end of
    // the list gives 0 and leaves the mark where it is.
    const int shift = view.first_visible - before;
    if (pending != NO_FIELD && pending >= BATORDER_FIRST_LIST_ROW) {
        const bool line = move == ListScroll::line_up || move == ListScroll::line_down;
        // When the first row goes from 2 to 3 the shift is 1, and a mark on field 12 moves to 11
        // with its man. A mark on field 10, the first list row, would reach the pinch-hitter row
        // at 9 and is cleared instead.
        const int moved = pending - shift;
        pending = line && moved >= BATORDER_FIRST_LIST_ROW && moved < BATORDER_ROWS ? static_cast<std::uint8_t>(moved)
                                                                                   : NO_FIELD;
    }
    set_up_scroller();
    redraw_rows();
}

// Uses the selected field when it is a row and the marked row otherwise; with neither, row_player
// is given NO_FIELD.
std::uint8_t card_slot() { return row_player(selected_field < BATORDER_ROWS ? selected_field : pending); }

const ManagerScreenKeys order_keys{SCREEN_BATTING_ORDER, redraw, take_restore_copy, card_slot};

int button(int field) {
    if (current_team == nullptr) return RESULT_STAY;
    switch (field) {
    case STARTING_DEFENSE:
        draw_field_highlighted(field);
        present_screen();
        // The way to the starting defence is a manager-menu code, just as if the entry had been
        // chosen in the menu, so this case skips the redraw at the end.
        return menu_code(MENU_MANAGER, 1);
    case SEE_VS: vs_hand_view = vs_hand_view == 1 ? 0 : 1; break;
    case ADVISE:
        order_batting_lineup(*current_team, vs_hand_view);
        teams_modified = 1;
        break;
    case RESTORE:
        // Puts the whole team record back, not just the shown lineup. The copy dates from
        // order_setup or a later take_restore_copy, and redraw does not renew it, so changes made
        // by ADVISE and exchanges for either hand are undone together.
        if (restore_copy) *current_team = *restore_copy;
        break;
    default: return RESULT_STAY;
    }
    redraw(1);
    return RESULT_STAY;
}

int press_scroll_bar() {
    // The entry count must be the same as in set_up_scroller, or a press on the bar would be
    // measured against a list of another length.
    return list_scroll_mouse(static_cast<std::uint32_t>(view.first_visible), list_percent, SCROLL_X, SCROLL_TOP,
                             SCROLL_BOTTOM, static_cast<std::uint32_t>(std::max(view.length - 1, 0)), BATORDER_VISIBLE_LIST_ROWS);
}

int handle_event(int event) {
    // A mouse press is translated first, with click_row and press_scroll_bar at hand, and the
    // tests below work on the event it gives back. Enter is then shared out among rows, scroll
    // codes and buttons.
    event = manager_press_event(event, pending, click_row, press_scroll_bar);
    if (event == KEY_ENTER) return manager_enter_event(BATORDER_ROWS, click_row, scroll, button);
    return manager_shared_event(event, order_keys, row_player(selected_field));
}

int order_run(int event) {
    return leave_manager_screen(handle_event(event), true, restore_copy);
}

// Built from the data() pointers of the two static objects above, so it must come after them in
// this file, and what set_drag_classes writes is visible through it without registering the screen
// again.
const ScreenDescriptor batting_order_screen{
    order_background,          order_fields.fields.data(), order_fields.words.data(),
    order_drag_classes.data(), order_setup,                order_text,
    order_run,                 order_fields.words.size(),  order_drag_classes.size()};

} // namespace

void register_batting_order_screen() { register_screen(SCREEN_BATTING_ORDER, &batting_order_screen); }

} // namespace vellamore
