// The starting pitcher screen.
#include <algorithm>
#include <cstdio>
#include <cstring>
#include <vector>

#include "generic/drag.h"
#include "generic/help.h"
#include "generic/input.h"
#include "generic/menubar2.h"
#include "generic/menus.h"
#include "generic/print.h"
#include "generic/screens2.h"
#include "generic/scrolbar.h"
#include "generic/sctrans.h"
#include "generic/svgac.h"
#include "model/averages.h"
#include "model/fixed_text.h"
#include "model/roster.h"
#include "model/stload.h"
#include "model/ststrngs.h"
#include "shell/gamesetup.h"
#include "shell/setupkit.h"

namespace vellamore {

namespace {

// Lets the user rearrange the pitchers of the game being set up by pairing two rows. An event
// becomes a field number, a field becomes a place in one of the game record's lists, and
// move_pitchers swaps the two places or copies a pitcher into the current one. A redraw then packs
// the lists, recounts the relief rows and starts again from unscrolled lists with nothing
// highlighted. The highlighted field and the two first-row offsets are shared state that decides
// which list entry a field means at that moment.
constexpr int STARTER_PICTURE = 8;
// These numbers must match the order of the add calls in make_starter_fields. The rows come first,
// so a test for a field below FIELD_DONE means "a pitcher row".
constexpr int FIELD_CURRENT = 0;
constexpr int FIELD_STARTERS = 1;  // 1-5
constexpr int FIELD_RELIEF_A = 6;  // 6-10
constexpr int FIELD_RELIEF_B = 11; // 11-15
constexpr int FIELD_CLOSER = 16;
constexpr int FIELD_DONE = 17;
constexpr int FIELD_OTHER_TEAM = 18;
constexpr int FIELD_TEAM_NAME = 19;
constexpr int VISIBLE_RELIEF_ROWS = 5;
constexpr int ROW_LEFT = 20, ROW_WIDTH = 560;
constexpr int SCROLL_X = 585;
constexpr int RELIEF_A_TOP = 176, RELIEF_B_TOP = 262;
constexpr int ROW_STEP = 14;
constexpr std::uint16_t ROW_FILL = 126, ROW_HIGHLIGHT = 125;

// The tops follow the field numbers: 60 for the current pitcher, 90-146 for the starters, 176-232
// and 262-318 for the relief lists, 348 for the closer. The nine breaks give each row ten columns,
// the ones pitcher_text fills.
SetupFields make_starter_fields() {
    SetupFields table = start_setup_fields(STARTER_PICTURE);
    auto row = [&table](int top) {
        add_setup_row(table, ROW_LEFT, top, ROW_WIDTH, 13, ROW_FILL, ROW_HIGHLIGHT,
                      {180, 215, 235, 285, 335, 385, 420, 460, 500});
    };
    row(60);
    for (int k = 0; k < ROTATION_SIZE; ++k) row(90 + ROW_STEP * k);
    for (int k = 0; k < VISIBLE_RELIEF_ROWS; ++k) row(RELIEF_A_TOP + ROW_STEP * k);
    for (int k = 0; k < VISIBLE_RELIEF_ROWS; ++k) row(RELIEF_B_TOP + ROW_STEP * k);
    row(348);
    add_setup_bar_button(table, 450, 120); // DONE
    add_setup_bar_button(table, 70, 120);  // OTHER TEAM
    add_setup_box(table, ROW_LEFT, 30, ROW_WIDTH, 24, RESTORE_COLOUR, RESTORE_COLOUR);
    finish_setup_fields(table);
    return table;
}

// This table and the drag classes must stay above starter_screen: objects in one source file are
// initialised in order, and the descriptor takes its pointers from both.
SetupFields starter_fields = make_starter_fields();
std::vector<std::uint8_t> starter_drag_classes;
constexpr BackgroundEntry starter_background[] = {{BACKGROUND_IMAGE, 0}, {BACKGROUND_END, 0}};

// The row picked first while a second is awaited, or NO_FIELD when no pair is open.
std::uint16_t highlighted = NO_FIELD;
std::uint32_t first_row_a = 0, percent_a = 0, first_row_b = 0, percent_b = 0;
int rows_a = 0, rows_b = 0;

// Returns a writable pointer into the game record. The index is not checked here, so relief places
// must pass place_in_range first.
std::uint8_t* list_entry(GameRecord& game, int side, PitcherPlace place) {
    switch (place.list) {
    case PitcherList::current: return &game.current_pitcher[side];
    case PitcherList::starters: return &game.starters[side][place.index];
    case PitcherList::relief_a: return &game.relief_a[side][place.index];
    case PitcherList::relief_b: return &game.relief_b[side][place.index];
    default: return &game.closer[side];
    }
}

// Moves the empty entries behind the filled ones and keeps the order of the pitchers: 7, empty, 3,
// empty, 9 becomes 7, 3, 9, empty, empty. The smaller of the two sizes keeps the work inside the
// array.
template <std::size_t N> void compact(std::uint8_t (&list)[N], std::size_t used) {
    std::stable_partition(list, list + std::min(N, used), [](std::uint8_t slot) { return slot != GAME_NO_PLAYER; });
}

// The range test comes first because the slot is then used to look up the player. A pitcher
// without a last name in the historical block does not count.
bool named_pitcher(const TeamRecord& team, std::uint8_t slot) {
    if (slot >= GAME_SLOTS || !team_slot_is_pitcher(team, slot)) return false;
    return !field_text(team_player(team, PLAYER_BLOCK_HISTORICAL, slot).last_name).empty();
}

template <std::size_t N> int count_active(const TeamRecord& team, const std::uint8_t (&list)[N]) {
    int count = 0;
    for (std::uint8_t slot : list)
        if (named_pitcher(team, slot) && on_reserve_list(team, slot) == 0) ++count;
    return count;
}

template <std::size_t N> int count_reserves(const TeamRecord& team, const std::uint8_t (&list)[N]) {
    int count = 0;
    for (std::uint8_t slot : list)
        if (slot != GAME_NO_PLAYER && on_reserve_list(team, slot) == 1) ++count;
    return count;
}

bool injured(const TeamRecord& team, std::uint8_t slot) {
    if (slot >= GAME_SLOTS) return false;
    const std::uint8_t injury = team_player(team, PLAYER_BLOCK_PLAYING, slot).injury;
    // Only 1 to 127 counts as an injury; 0 and values from 128 up do not.
    return injury >= 1 && injury <= 127;
}

// ---- Screen ----

int shown_side() { return shown_game_side(); }

// Relief rows add the scroll offset: with first_row_a at 3, field 8 means relief_a index 3 + 8 - 6
// = 5. Callers pass pitcher rows only, since a field past the relief rows falls through to the
// closer.
PitcherPlace place_of_field(int field) {
    if (field == FIELD_CURRENT) return {PitcherList::current, 0};
    if (field < FIELD_RELIEF_A) return {PitcherList::starters, field - FIELD_STARTERS};
    if (field < FIELD_RELIEF_B)
        return {PitcherList::relief_a, static_cast<int>(first_row_a) + field - FIELD_RELIEF_A};
    if (field < FIELD_CLOSER)
        return {PitcherList::relief_b, static_cast<int>(first_row_b) + field - FIELD_RELIEF_B};
    return {PitcherList::closer, 0};
}

// Scrolling can bring a visible row past the end of a relief list, so only those indexes are
// tested. Starter fields give 0 to 4 and the other two places have no index.
bool place_in_range(PitcherPlace place) {
    if (place.list == PitcherList::relief_a || place.list == PitcherList::relief_b)
        return place.index < GAME_RELIEF_LIST_SIZE;
    return true;
}

// Active pitchers are counted in the team's own lists and reserves in the game's lists. The sums
// size the scroll bars; they do not limit which entries can be shown.
void count_rows() {
    const TeamRecord* team = game_side_team(shown_side());
    rows_a = rows_b = 0;
    if (team == nullptr || game_record == nullptr) return;
    const int side = shown_side();
    rows_a = count_active(*team, team->long_relievers) + count_reserves(*team, game_record->relief_a[side]);
    rows_b = count_active(*team, team->short_relievers) + count_reserves(*team, game_record->relief_b[side]);
}

// A list of fewer than 8 rows scrolls over one row more.
std::uint32_t scroll_items(int rows) { return static_cast<std::uint32_t>(rows < 8 ? rows + 1 : rows); }

// The tracks run from the second visible row to the end of the fourth, 190 to 231 for the upper
// list. The key and mouse calls repeat the same limits, and all of them must change together.
void set_up_scrollers() {
    list_scroller_setup(RELIEF_A_TOP + ROW_STEP, RELIEF_A_TOP + ROW_STEP * 4 - 1, SCROLL_X,
                        VISIBLE_RELIEF_ROWS, scroll_items(rows_a), first_row_a);
    list_scroller_setup(RELIEF_B_TOP + ROW_STEP, RELIEF_B_TOP + ROW_STEP * 4 - 1, SCROLL_X,
                        VISIBLE_RELIEF_ROWS, scroll_items(rows_b), first_row_b);
}

void draw_starter_fields() {
    for (int field = 0; field <= FIELD_TEAM_NAME; ++field) draw_field(field);
}

// The order matters: lists are packed before the rows are counted, and offsets are zeroed before
// the scrollers are set up from them. Fields 0 to 16 become both drag source and target, while the
// buttons and the team name keep the class they had.
void show_starters() {
    draw_status_bar();
    highlighted = NO_FIELD;
    selected_field = NO_FIELD;
    first_row_a = percent_a = first_row_b = percent_b = 0;
    if (game_record != nullptr) compact_pitcher_lists(*game_record, shown_side());
    count_rows();
    for (int field = 0; field < FIELD_DONE; ++field) starter_drag_classes[static_cast<std::size_t>(field)] = DRAG_SOURCE_AND_TARGET;
    set_up_scrollers();
    draw_starter_fields();
    draw_menu_bar();
}

void starter_setup(const ScreenDescriptor*, int) { show_starters(); }

// Mode 0 redraws the fields over what is there, mode 1 first copies the picture back, and mode 2
// loads the palette and enters the screen anew. In all of them a first pick still open is dropped.
void redraw_starters(int mode) {
    if (mode == 2) {
        forget_palette_group();
        load_screen_palette(SCREEN_STARTING_PITCHER);
        reenter_screen(SCREEN_STARTING_PITCHER, 2);
        fade_in(0);
        return;
    }
    make_screen_current(SCREEN_STARTING_PITCHER);
    if (mode == 1) restore_background_picture();
    show_starters();
    present_screen();
}

void pitcher_text(const TeamRecord& team, std::uint8_t slot, int column, TextStyle& style, char* text) {
    const int block = stats_view_block();
    const PlayerRecord& p = team_player(team, block, slot);
    // The name is left-aligned and innings, ERA and the won-lost record are right-aligned; the
    // rest is centred.
    style.alignment = column == 0 ? ALIGN_LEFT : (column >= 3 && column <= 5) ? ALIGN_RIGHT : ALIGN_CENTRE;
    switch (column) {
    case 0: put_player_name(text, team, block, slot); break;
    case 1: format_injury(p, text); break;
    case 2: hand_letter(player_throws(p), text); break;
    case 3: format_fixed(p.innings_pitched, 1, text); break;
    case 4: format_fixed(static_cast<std::uint32_t>(pit_era(p)), 2, text); break;
    case 5: std::snprintf(text, FIELD_TEXT_BYTES, "%u-%u", p.wins, p.losses); break;
    case 6: put_number(text, p.saves); break;
    case 7: put_number(text, pit_strikeouts(p, SPLIT_TOTAL)); break;
    case 8: put_number(text, pit_walks(p, SPLIT_TOTAL)); break;
    default: put_number(text, p.endurance); break;
    }
}

void starter_text(int field, int column, TextStyle& style, char* text) {
    style = TextStyle{FONT_MAIN, 0, NO_SHADOW, ALIGN_CENTRE, ALIGN_CENTRE};
    text[0] = '\0';
    if (field == FIELD_DONE) {
        std::strcpy(text, "DONE");
    } else if (field == FIELD_OTHER_TEAM) {
        std::strcpy(text, "OTHER TEAM");
    } else if (field == FIELD_TEAM_NAME) {
        style.font = FONT_TITLE;
        if (current_team != nullptr) put_field_text(text, field_text(current_team->name));
    } else if (field < FIELD_DONE && game_record != nullptr) {
        const PitcherPlace place = place_of_field(field);
        const TeamRecord* team = game_side_team(shown_side());
        if (team == nullptr || !place_in_range(place)) return;
        const std::uint8_t slot = *list_entry(*game_record, shown_side(), place);
        // An empty entry holds a number past the slots, so its row stays blank.
        if (slot < GAME_SLOTS) pitcher_text(*team, slot, column, style, text);
    }
}

// The first click highlights a row, a second on the same row takes that back, and a second on
// another row completes the pair.
void pair_clicked(int field) {
    if (highlighted == NO_FIELD) {
        draw_field_highlighted(field);
        highlighted = static_cast<std::uint16_t>(field);
        return;
    }
    if (highlighted == field) {
        draw_field(field);
        highlighted = NO_FIELD;
        return;
    }
    // Both places are worked out before the redraw, which sets the scroll offsets they depend on
    // to zero.
    const PitcherPlace first = place_of_field(highlighted);
    const PitcherPlace second = place_of_field(field);
    const TeamRecord* team = game_side_team(shown_side());
    if (team != nullptr && place_in_range(first) && place_in_range(second) &&
        move_pitchers(*game_record, *team, shown_side(), first, second)) {
        teams_modified = 1;
    }
    // Done for a refused move too, since it also clears the highlight.
    redraw_starters(0);
}

int menu_key(int code);

int row_card(int field) {
    if (field >= FIELD_DONE || game_record == nullptr) return RESULT_STAY;
    const PitcherPlace place = place_of_field(field);
    const TeamRecord* team = game_side_team(shown_side());
    if (team == nullptr || !place_in_range(place)) return RESULT_STAY;
    const std::uint8_t slot = *list_entry(*game_record, shown_side(), place);
    if (slot >= GAME_SLOTS) return RESULT_STAY;
    const int result = open_player_card(*team, slot);
    // The card covered the screen, so the picture is restored first. Any other result is a menu
    // code and goes to the caller without a redraw.
    if (result == RESULT_STAY) redraw_starters(1);
    return result;
}

void scroll_list(std::uint16_t code) {
    // The bar used is the one under the mouse.
    const bool list_b = mouse_state.mouse_y >= RELIEF_B_TOP;
    std::uint16_t none = NO_FIELD;
    if (list_b) {
        list_scroll_keys(first_row_b, percent_b, code, scroll_items(rows_b), FIELD_RELIEF_B, VISIBLE_RELIEF_ROWS,
                         RELIEF_B_TOP + ROW_STEP, RELIEF_B_TOP + ROW_STEP * 4 - 1, SCROLL_X, none, 0);
    } else {
        list_scroll_keys(first_row_a, percent_a, code, scroll_items(rows_a), FIELD_RELIEF_A, VISIBLE_RELIEF_ROWS,
                         RELIEF_A_TOP + ROW_STEP, RELIEF_A_TOP + ROW_STEP * 4 - 1, SCROLL_X, none, 0);
    }
    for (int field = FIELD_RELIEF_A; field < FIELD_CLOSER; ++field) draw_field(field);
    // The loop above drew the relief rows plain, so a highlight among them has to be put back.
    // Other rows were not touched.
    if (highlighted >= FIELD_RELIEF_A && highlighted < FIELD_CLOSER) draw_field_highlighted(highlighted);
}

int starter_click(std::uint16_t field) {
    if (field < FIELD_DONE) {
        pair_clicked(field);
    } else if (field == FIELD_DONE) {
        draw_field_highlighted(FIELD_DONE);
        present_screen();
        return RESULT_ACCEPT;
    } else if (field == FIELD_OTHER_TEAM) {
        switch_shown_side();
        redraw_starters(0);
    } else if (field >= SCROLL_THUMB) {
        scroll_list(field);
    }
    return RESULT_STAY;
}

// Takes a code from a key or from the menu bar. Codes it does not know are returned unchanged, so
// a menu choice can leave the screen. F1 uses the highlighted row here, while the key itself uses
// the selected one.
int menu_key(int code) {
    if (code == KEY_F1) return highlighted != NO_FIELD ? row_card(highlighted) : RESULT_STAY;
    if (code >= KEY_F2 && code <= KEY_F4) {
        redraw_starters(0);
        return RESULT_STAY;
    }
    if (code == KEY_F5) {
        int menu_code = 0;
        // A return of 0 means the dialog was left by a menu choice, which menu_code then holds.
        if (print_current_screen_dialog(SCREEN_STARTING_PITCHER, &menu_code) == 0) return menu_code;
        redraw_starters(1);
        return RESULT_STAY;
    }
    if (code == KEY_F6) {
        switch_shown_side();
        redraw_starters(0);
        return RESULT_STAY;
    }
    if (code == KEY_F8) {
        const int side = shown_side();
        const TeamRecord* own = game_side_team(side);
        const TeamRecord* other = game_side_team(1 - side);
        if (own == nullptr || other == nullptr || game_record == nullptr) return RESULT_STAY;
        // Sets the first batter in the other side's order against the shown side's current
        // pitcher.
        const int result = open_head_to_head(*other, *own, game_record->batting_order[1 - side][0],
                                             game_record->current_pitcher[side]);
        if (result == RESULT_ACCEPT) {
            redraw_starters(2);
            return RESULT_STAY;
        }
        return result;
    }
    if (code == KEY_F10) {
        const int result = show_help(SCREEN_STARTING_PITCHER);
        if (result == RESULT_STAY) redraw_starters(2);
        return result;
    }
    return code;
}

int starter_event(int event) {
    if (game_record == nullptr) return RESULT_STAY;
    if (event == EVENT_MOUSE_DOWN) {
        std::uint8_t held = static_cast<std::uint8_t>(highlighted);
        event = drag_between_fields(held);
        // The event passes through three stages: a drag, then the upper scroll bar, then the lower
        // one. Each is tried only while the event is still a mouse press, and a press on a menu
        // title skips both bars and is handled in the switch.
        if (event == EVENT_MOUSE_DOWN && menu_title_at_mouse() == 0) {
            event = list_scroll_mouse(first_row_a, percent_a, SCROLL_X, RELIEF_A_TOP + ROW_STEP,
                                      RELIEF_A_TOP + ROW_STEP * 4 - 1, scroll_items(rows_a), VISIBLE_RELIEF_ROWS);
            if (event == EVENT_MOUSE_DOWN)
                event = list_scroll_mouse(first_row_b, percent_b, SCROLL_X, RELIEF_B_TOP + ROW_STEP,
                                          RELIEF_B_TOP + ROW_STEP * 4 - 1, scroll_items(rows_b), VISIBLE_RELIEF_ROWS);
        }
        // After a drag its source is the first of the pair; dropped where it started, it was
        // a plain click.
        if (event == KEY_ENTER && selected_field != held) highlighted = held;
    }
    switch (event) {
    case KEY_ENTER: return starter_click(selected_field);
    case EVENT_RIGHT_CLICK:
    case KEY_F1: return row_card(selected_field);
    case KEY_F2:
    case KEY_F3:
    case KEY_F4:
    case KEY_F5:
    case KEY_F6:
    case KEY_F8:
    case KEY_F10: return menu_key(event);
    case KEY_ESC: return menu_key(run_menu_bar(0));
    case EVENT_MOUSE_DOWN:
        if (menu_title_at_mouse() != 0 && mouse_button_down() != 0) return menu_key(run_menu_bar(1));
        return RESULT_STAY;
    default: return RESULT_STAY;
    }
}

// Built when the program starts, from tables that are complete by then; the screen only changes
// their contents, not their sizes.
const ScreenDescriptor starter_screen =
    setup_descriptor(starter_background, starter_fields, starter_drag_classes, starter_setup,
                     starter_text, starter_event);

} // namespace

void compact_pitcher_lists(GameRecord& game, int side) {
    if (side < 0 || side > 1) return;
    compact(game.starters[side], ROTATION_SIZE);
    compact(game.relief_a[side], GAME_RELIEF_LIST_SIZE);
    compact(game.relief_b[side], GAME_RELIEF_LIST_SIZE);
}

// Counts the team's own rotation, not the game's starters, so moves on this screen do not change
// the answer.
int active_starter_count(const TeamRecord& team) { return count_active(team, team.rotation); }

// The caller must have checked both places against the list sizes. A false return means the lists
// were left alone.
bool move_pitchers(GameRecord& game, const TeamRecord& team, int side, PitcherPlace first,
                   PitcherPlace second) {
    if (side < 0 || side > 1) return false;
    std::uint8_t* b = list_entry(game, side, first);
    std::uint8_t* a = list_entry(game, side, second);
    const bool a_current = second.list == PitcherList::current;
    const bool b_current = first.list == PitcherList::current;
    const bool a_starter = second.list == PitcherList::starters;
    const bool b_starter = first.list == PitcherList::starters;
    const bool four_starters = active_starter_count(team) == 4;
    // An empty entry may not go to the current pitcher, nor be exchanged with a starter while the
    // team has exactly four active ones. A pair that includes the current pitcher is also refused
    // when either man is injured.
    bool refused = (a_current && *b == GAME_NO_PLAYER) || (b_current && *a == GAME_NO_PLAYER) ||
                   (a_starter && *b == GAME_NO_PLAYER && four_starters) ||
                   (b_starter && *a == GAME_NO_PLAYER && four_starters) ||
                   ((a_current || b_current) && (injured(team, *a) || injured(team, *b)));
    if (!refused) {
        // The current place always receives and never gives, whichever field was picked first. If
        // starter entry 2 holds 7 and the current pitcher is 4, both end as 7, so the starter
        // keeps his place. Two list entries trade instead.
        if (a_current) *a = *b;
        else if (b_current) *b = *a;
        else std::swap(*a, *b);
        // The starting pitcher of the record follows, so the game started is booked to him.
        if (a_current || b_current) game.starting_pitcher[side] = game.current_pitcher[side];
    }
    // Where the batting position is 0 the order takes the current pitcher, so a new one also bats
    // in his predecessor's place. After a refusal it writes the unchanged pitcher.
    if (a_current || b_current) {
        for (int place = 0; place < GAME_BATTING_PLACES; ++place)
            if (game.batting_positions[side][place] == 0) game.batting_order[side][place] = game.current_pitcher[side];
    }
    return !refused;
}

// For any record other than the one in game_record the screen is not shown, and the answer is the
// same RESULT_ACCEPT that DONE gives.
int run_starter_screen(GameRecord& game) {
    // The screen edits the game being set up, which game_record holds.
    if (&game != game_record) return RESULT_ACCEPT;
    return run_screen(SCREEN_STARTING_PITCHER);
}

const ScreenDescriptor& starter_screen_descriptor() { return starter_screen; }

void register_starter_screen() { register_screen(SCREEN_STARTING_PITCHER, &starter_screen); }

} // namespace vellamore
