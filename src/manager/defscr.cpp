// The starting defence (screen 52): who plays each position in the current team's lineup
// against left- or right-handed starters, and the other players, with the exchanges of
// manager/defense.h. It shares the game-day defence's pictures and their places.
#include "manager/defscr.h"

#include <algorithm>
#include <array>
#include <cstdio>
#include <memory>

#include "engine/manager.h"
#include "generic/cmpload.h"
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
#include "manager/defense.h"
#include "manager/broster.h"
#include "manager/rosterscr.h"
#include "model/averages.h"
#include "model/fixed_text.h"
#include "model/roster.h"
#include "model/stload.h"
#include "model/ststrngs.h"
#include "season/fieldlist.h"

namespace vellamore {

namespace {

// Field numbers follow the order in which make_fields adds the fields: rows 0..16, the four
// buttons, then the title box. A change of order there must be matched here, because button and
// order_text go by these numbers.
constexpr int BATTING_ORDER_BUTTON = 17, SEE_VS = 18, ADVISE = 19, RESTORE = 20, TITLE = 21;
constexpr int FIELDS = 22;
constexpr int BREAKS = 9;
constexpr int SCROLL_X = 598, SCROLL_TOP = 256, SCROLL_BOTTOM = 326;
constexpr std::uint16_t PLACE_FILL = 126, PLACE_HIGHLIGHT = 125;
constexpr std::uint16_t LIST_FILL = 83, LIST_HIGHLIGHT = 81;
constexpr std::uint8_t UNAVAILABLE_INK = 27;

using OrderFields = FieldList<1 + BREAKS + DEFENSE_ROWS * 8 + 5 * 6, FIELDS>;

OrderFields make_fields() {
    OrderFields list(DEFENSE_NO_DH_PICTURE);
    // Nine breaks cut a row into the ten columns 0..9 that row_text fills; both kinds of row share
    // this one set.
    const std::size_t breaks = list.add_breaks({190, 225, 260, 295, 320, 370, 420, 470, 530});
    for (int k = 0; k < DEFENSE_POSITION_ROWS; ++k)
        list.row(20, 60 + 16 * k, 568, 13, PLACE_FILL, PLACE_HIGHLIGHT, BREAKS, breaks);
    for (int k = 0; k < DEFENSE_VISIBLE_LIST_ROWS; ++k)
        list.row(20, 242 + 14 * k, 568, 13, LIST_FILL, LIST_HIGHLIGHT, BREAKS, breaks);
    list.button(BUTTON_BAR, 20, 451, 140, 29, 0);  // BATTING ORDER
    list.button(BUTTON_BAR, 170, 451, 140, 29, 0); // SEE VS ...
    list.button(BUTTON_BAR, 470, 451, 140, 29, 0); // ADVISE
    list.button(BUTTON_BAR, 320, 451, 140, 29, 0); // RESTORE
    list.box(20, 30, 568, 24, RESTORE_COLOUR, RESTORE_COLOUR);
    return list;
}

OrderFields order_fields = make_fields();
// Only the entries of rows 0..16 are rewritten by set_drag_classes; those of the buttons and the
// title keep their initial zero.
std::array<std::uint8_t, FIELDS> order_drag_classes = {};
constexpr BackgroundEntry order_background[] = {{BACKGROUND_IMAGE, 0}, {BACKGROUND_END, 0}};

DefenseView view;
// The row marked by a first click and waiting for its partner. It is a screen row and not a
// player, so it has to be cleared or moved whenever the list under it changes.
std::uint8_t pending = NO_FIELD;
std::uint32_t list_percent = 0;
std::unique_ptr<TeamRecord> restore_copy;

// Gives TEAM_NO_PLAYER for a field past the rows too, so callers may pass selected_field or
// pending without checking them first.
std::uint8_t row_player(int field) {
    return current_team == nullptr ? TEAM_NO_PLAYER : defense_row_player(*current_team, view, field);
}

// The list rebuilt for the team's own designated-hitter setting and the shown hand, from the top.
void rebuild() {
    // The batting-order screen uses vs_hand_view as well, and it indexes the lineups, so any value
    // but 0 or 1 is set back to 0 first.
    if (vs_hand_view > 1) vs_hand_view = 0;
    if (current_team == nullptr) return;
    build_defense_view(*current_team, team_uses_dh(*current_team), vs_hand_view, view);
    // Word 0 is the picture number. order_setup and redraw read it after this call to choose the
    // picture, so rebuild has to run before either of them draws.
    order_fields.words[0] = static_cast<std::uint16_t>(view.dh ? DEFENSE_DH_PICTURE : DEFENSE_NO_DH_PICTURE);
}

void set_drag_classes() {
    for (int field = 0; field < DEFENSE_ROWS; ++field) {
        std::uint8_t drag = DRAG_NONE;
        // A row that takes part but holds no player can receive a man but has none to give.
        // click_row ignores DRAG_NONE rows by these same classes, so they must be set again after
        // each change of the view or the team.
        if (current_team != nullptr && defense_row_takes_part(*current_team, view, field))
            drag = row_player(field) == TEAM_NO_PLAYER ? DROP_TARGET : DRAG_SOURCE_AND_TARGET;
        order_drag_classes[static_cast<std::size_t>(field)] = drag;
    }
}

void set_up_scroller() {
    list_scroller_setup(SCROLL_TOP, SCROLL_BOTTOM, SCROLL_X, DEFENSE_VISIBLE_LIST_ROWS,
                        static_cast<std::uint32_t>(view.length),
                        static_cast<std::uint32_t>(view.first_visible));
}

void row_text(std::uint8_t slot, int field, int column, TextStyle& style, char* text) {
    // An empty row keeps the empty text that order_text put in before the call.
    if (current_team == nullptr || slot == TEAM_NO_PLAYER) return;
    const TeamRecord& team = *current_team;
    // Batting and fielding figures come from the block that manager_stats_block selects, while
    // injury, positions, arm and range are read from the historical block below.
    const PlayerRecord& p = team.players[manager_stats_block()][slot];
    // Only the list rows show an unavailable man in the other ink; a man in a position row keeps
    // the normal one.
    if (field >= DEFENSE_FIRST_LIST_ROW && !player_available(team, slot)) style.ink = UNAVAILABLE_INK;
    style.alignment = ALIGN_CENTRE;
    const PlayerRecord& identity = team.players[PLAYER_BLOCK_HISTORICAL][slot];
    switch (column) {
    case 0: style.alignment = ALIGN_LEFT; put_manager_player_name(text, team, slot); break;
    case 1: format_injury(identity, text); break;
    case 2: position_name(identity.position, text); break;
    case 3: position_name(identity.second_position, text); break;
    case 4: hand_letter(player_bats(p), text); break;
    // The average follows the hand being shown, so SEE VS changes this column even for a man who
    // stays in the same row.
    case 5: format_fixed(static_cast<std::uint32_t>(bat_average(p, vs_hand_view)), 3, text); break;
    case 6: format_fixed(static_cast<std::uint32_t>(fld_fielding_pct(p, 0)), 3, text); break;
    case 7: format_fixed(static_cast<std::uint32_t>(fld_fielding_pct(p, 1)), 3, text); break;
    case 8: style.alignment = ALIGN_RIGHT; put_manager_number(text, player_arm(identity)); break;
    default: style.alignment = ALIGN_RIGHT; put_manager_number(text, player_range(identity)); break;
    }
}

void order_text(int field, int column, TextStyle& style, char* text) {
    style = TextStyle{FONT_MAIN, 0, NO_SHADOW, ALIGN_CENTRE, ALIGN_CENTRE};
    text[0] = '\0';
    if (field < DEFENSE_ROWS) return row_text(row_player(field), field, column, style, text);
    const char* label = "";
    switch (field) {
    case BATTING_ORDER_BUTTON: label = "BATTING ORDER"; break;
    // The label names the hand the button switches to, not the one on view: 1 shows the lineup
    // against right-handers and offers the lefties.
    case SEE_VS: label = vs_hand_view == 1 ? "SEE VS LEFTIES" : "SEE VS RIGHTIES"; break;
    case ADVISE: label = "ADVISE"; break;
    case RESTORE: label = "RESTORE"; break;
    case TITLE:
        if (current_team == nullptr) break;
        style.font = FONT_TITLE;
        // The precision limits the copy to the length of the name, since the characters behind a
        // view need not end in a zero byte.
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
    // The scroller and the drag classes are both worked out from the view, so rebuild must have
    // run before this function.
    set_up_scroller();
    set_drag_classes();
    for (int field = 0; field < FIELDS; ++field) draw_field(field);
    draw_menu_bar();
}

void take_restore_copy();

// Every redraw takes the restore copy again, so RESTORE undoes what changed since.
void redraw(int how) {
    take_restore_copy();
    pending = NO_FIELD;
    selected_field = NO_FIELD;
    rebuild();
    list_percent = 0;
    redraw_season_screen(SCREEN_DEFENSE, order_fields.words[0], how, draw_order_fields);
}

void take_restore_copy() {
    copy_current_team(restore_copy);
}

void order_setup(const ScreenDescriptor*, int) {
    take_restore_copy();
    pending = NO_FIELD;
    selected_field = NO_FIELD;
    // The runner loaded the picture of the last visit; the team's setting may want the other.
    const std::uint16_t loaded = order_fields.words[0];
    rebuild();
    // After a visit without a designated hitter word 0 holds 54; if the current team uses one,
    // rebuild makes it 55 and the other picture is loaded here, before the fields are drawn on it.
    if (order_fields.words[0] != loaded) load_screen_image(order_fields.words[0]);
    list_percent = 0;
    draw_order_fields();
}

void redraw_rows() {
    set_drag_classes();
    for (int field = 0; field < DEFENSE_ROWS; ++field) draw_field(field);
    // The marked row is drawn a second time, after the loop, because the plain drawing would
    // otherwise cover its highlight.
    if (pending != NO_FIELD) draw_field_highlighted(pending);
    present_screen();
}

// An exchange takes two clicks: one marks a row, and a later one on another row names the partner.
// Nothing in the team changes until exchange_defense_rows accepts the pair.
void click_row(int field) {
    if (current_team == nullptr || order_drag_classes[static_cast<std::size_t>(field)] == DRAG_NONE) return;
    if (mark_row_click(pending, field)) return;
    if (exchange_defense_rows(*current_team, view, pending, field) == 0) {
        move_row_mark(pending, field); // two rows of the scrolled part: the mark moves
        return;
    }
    teams_modified = 1;
    pending = NO_FIELD;
    selected_field = NO_FIELD;
    // rebuild starts the list from the top, so the scroll position is saved and put back, cut to
    // the last full page. With 12 entries and eight visible rows a first row of 5 becomes 4; a
    // list shorter than a page gives 0.
    const int first = view.first_visible;
    rebuild();
    view.first_visible = std::min(first, std::max(view.length - DEFENSE_VISIBLE_LIST_ROWS, 0));
    set_up_scroller();
    redraw_rows();
}

// The toolkit's list scroller moves the first row and keeps the pending mark.
void scroll(std::uint16_t code) {
    // The scroller works on wider types than the view and the mark have, so both go through locals
    // and are stored back before the rows are drawn from them.
    std::uint32_t first = static_cast<std::uint32_t>(view.first_visible);
    std::uint16_t mark = pending;
    list_scroll_keys(first, list_percent, code, static_cast<std::uint32_t>(view.length), DEFENSE_FIRST_LIST_ROW,
                     DEFENSE_VISIBLE_LIST_ROWS, SCROLL_TOP, SCROLL_BOTTOM, SCROLL_X, mark, 0);
    view.first_visible = static_cast<int>(first);
    pending = static_cast<std::uint8_t>(mark);
    set_up_scroller();
    redraw_rows();
}

// A selected row comes first; when the selection is a button or nothing, the marked row supplies
// the player.
std::uint8_t card_slot() { return row_player(selected_field < DEFENSE_ROWS ? selected_field : pending); }

const ManagerScreenKeys order_keys{SCREEN_DEFENSE, redraw, take_restore_copy, card_slot};

int button(int field) {
    if (current_team == nullptr) return RESULT_STAY;
    switch (field) {
    case BATTING_ORDER_BUTTON:
        draw_field_highlighted(field);
        present_screen();
        // Leaves by returning a manager-menu code, so the button takes the same way out as a menu
        // choice; the highlight is presented first because no redraw follows here.
        return menu_code(MENU_MANAGER, 2);
    case SEE_VS: vs_hand_view = vs_hand_view == 1 ? 0 : 1; break;
    case ADVISE:
        advise_defense(*current_team, vs_hand_view);
        teams_modified = 1;
        break;
    case RESTORE:
        if (restore_copy) *current_team = *restore_copy;
        break;
    default: return RESULT_STAY;
    }
    redraw(1);
    return RESULT_STAY;
}

int press_scroll_bar() {
    return list_scroll_mouse(static_cast<std::uint32_t>(view.first_visible), list_percent, SCROLL_X, SCROLL_TOP,
                             SCROLL_BOTTOM, static_cast<std::uint32_t>(view.length), DEFENSE_VISIBLE_LIST_ROWS);
}

int handle_event(int event) {
    // The press step runs first and its result replaces the event, so the Enter test below sees
    // what the press was turned into. Whatever is not Enter goes to the handling shared by the
    // manager screens.
    event = manager_press_event(event, pending, click_row, press_scroll_bar);
    if (event == KEY_ENTER) return manager_enter_event(DEFENSE_ROWS, click_row, scroll, button);
    return manager_shared_event(event, order_keys, row_player(selected_field));
}

// The lineup of the other designated-hitter setting is left as it is.
int order_run(int event) {
    return leave_manager_screen(handle_event(event), false, restore_copy);
}

// Holds pointers into order_fields and order_drag_classes, so those must be defined earlier and
// stay in place; later changes to word 0 or to a drag class are seen through it.
const ScreenDescriptor defense_screen{
    order_background,          order_fields.fields.data(), order_fields.words.data(),
    order_drag_classes.data(), order_setup,                order_text,
    order_run,                 order_fields.words.size(),  order_drag_classes.size()};

} // namespace

void register_defense_screen() { register_screen(SCREEN_DEFENSE, &defense_screen); }

} // namespace vellamore
