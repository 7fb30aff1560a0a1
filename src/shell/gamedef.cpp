// The defence and batting-order screens of the game set-up.
#include <algorithm>
#include <cstdio>
#include <cstring>
#include <memory>
#include <utility>
#include <vector>

#include "generic/cmpload.h"
#include "generic/drag.h"
#include "generic/help.h"
#include "generic/input.h"
#include "generic/menubar2.h"
#include "generic/menus.h"
#include "generic/print.h"
#include "generic/screens2.h"
#include "generic/scrolbar.h"
#include "generic/sctrans.h"
#include "model/averages.h"
#include "model/fixed_text.h"
#include "model/stload.h"
#include "model/ststrngs.h"
#include "model/universe.h"
#include "shell/gamesetup.h"
#include "shell/setupkit.h"

namespace vellamore {

namespace {

// Positions 1 to 9 fill defence rows 0 to 8 (row = position - 1), so position 0 has no row on the
// defence screen.
constexpr std::uint8_t POSITION_PITCHER = 0;
constexpr int DEFENSE_NO_DH_PICTURE = 54;
constexpr int DEFENSE_DH_PICTURE = 55;
constexpr int LINEUP_PICTURE = 53;

// Fields shared by both screens: rows 0..8, bench rows 9..16, name 21.
constexpr int FIRST_BENCH_ROW = 9;
// Nine upper rows plus eight bench rows. Field numbers below this are player rows; the buttons
// start here.
constexpr int ROW_FIELDS = 17;
constexpr int TEAM_NAME = 21;
// Defence screen.
constexpr int D_BATTING_ORDER = 17, D_OTHER_TEAM = 18, D_RESTORE = 19, D_DONE = 20;
constexpr int D_VISIBLE_BENCH = 8;
constexpr int D_SCROLL_X = 598, D_SCROLL_TOP = 256, D_SCROLL_BOTTOM = 326;
// Batting-order screen.
constexpr int L_STARTING_DEFENSE = 17, L_OTHER_TEAM = 18, L_DONE = 19, L_RESTORE = 20;
constexpr int L_VISIBLE_BENCH = 7;
constexpr int L_SCROLL_X = 550, L_SCROLL_TOP = 299, L_SCROLL_BOTTOM = 355;

constexpr std::uint16_t ROW_FILL = 126, ROW_HIGHLIGHT = 125;

// ---- Rules ----

bool valid_side(int side) { return side == 0 || side == 1; }
bool valid_place(int place) { return place >= 0 && place < GAME_BATTING_PLACES; }
bool valid_bench(int index) { return index >= 0 && index < GAME_BENCH_SIZE; }

// ---- Layout ----

SetupFields make_fields(bool defense) {
    SetupFields table = start_setup_fields(defense ? DEFENSE_NO_DH_PICTURE : LINEUP_PICTURE);
    const int width = defense ? 568 : 520;
    // Nine breaks give the defence rows columns 0 to 9, and seven breaks give the batting-order
    // rows columns 0 to 7. The last column of each is the default case in row_text, so a new break
    // needs a new case there.
    const std::initializer_list<int> defense_breaks = {190, 225, 260, 295, 320, 370, 420, 470, 530};
    const std::initializer_list<int> lineup_breaks = {190, 225, 260, 290, 350, 400, 450};
    auto row = [&](int top) {
        add_setup_row(table, 20, top, width, 13, ROW_FILL, ROW_HIGHLIGHT, defense ? defense_breaks : lineup_breaks);
    };
    for (int k = 0; k < 9; ++k) row(60 + 16 * k);
    if (defense) {
        for (int k = 0; k < D_VISIBLE_BENCH; ++k) row(242 + 14 * k);
        add_setup_bar_button(table, 20, 140);  // BATTING ORDER
        add_setup_bar_button(table, 170, 140); // OTHER TEAM
        add_setup_bar_button(table, 320, 140); // RESTORE
        add_setup_bar_button(table, 470, 140); // DONE
    } else {
        row(270); // the first bench entry, never scrolled
        // Fields 10 to 16, the scrolling part of the bench, at tops 285 to 369 in steps of 14,
        // below the fixed row at 270.
        for (int k = 0; k < L_VISIBLE_BENCH; ++k) row(299 - 14 + 14 * k);
        add_setup_bar_button(table, 20, 140);  // STARTING DEFENSE
        add_setup_bar_button(table, 170, 140); // OTHER TEAM
        add_setup_bar_button(table, 470, 140); // DONE
        add_setup_bar_button(table, 320, 140); // RESTORE
    }
    add_setup_box(table, 20, 30, 568, 24, RESTORE_COLOUR, RESTORE_COLOUR);
    finish_setup_fields(table);
    return table;
}

SetupFields defense_fields = make_fields(true);
SetupFields lineup_fields = make_fields(false);
std::vector<std::uint8_t> defense_drag_classes;
std::vector<std::uint8_t> lineup_drag_classes;
constexpr BackgroundEntry setup_background[] = {{BACKGROUND_IMAGE, 0}, {BACKGROUND_END, 0}};

// ---- State ----

std::unique_ptr<GameRecord> saved_game; // RESTORE goes back to it
// Borrowed, not owned: it points at saved_game while the defence screen runs, or at the record
// handed to run_lineup_screen.
const GameRecord* restore_source = nullptr;
// The first field of a pair still waiting for its partner, or NO_FIELD. It is a screen row and not
// a player, so scrolling has to move or drop it.
std::uint8_t highlight = NO_FIELD;
// How far the bench is scrolled. On the defence screen it is the bench index shown in field 9; on
// the batting-order screen entry 0 stays put and field 10 shows entry bench_top + 1.
std::uint32_t bench_top = 0;
std::uint32_t bench_percent = 0;
int bench_count = 0;
std::uint8_t split = 1;

int side() { return shown_game_side(); }
bool uses_dh() { return game_record != nullptr && game_record->designated_hitter != 0; }

// Refreshes the figures that depend on the shown side. The split for the batting columns is the
// throwing hand of the other side's starting pitcher, read from his historical block; with no team
// or no valid starter it stays 1.
void take_side_figures() {
    bench_count = game_record != nullptr ? game_bench_count(*game_record, side()) : 0;
    split = 1;
    const TeamRecord* other = game_side_team(1 - side());
    if (other != nullptr && game_record != nullptr) {
        const std::uint8_t starter = game_record->starting_pitcher[1 - side()];
        if (starter < GAME_SLOTS) split = player_throws(team_player(*other, PLAYER_BLOCK_HISTORICAL, starter));
    }
}

// The slot a row shows (255 none), on either screen.
std::uint8_t row_slot(bool defense, int field) {
    if (game_record == nullptr || field < 0 || field >= ROW_FIELDS) return GAME_NO_PLAYER;
    const GameRecord& game = *game_record;
    const int s = side();
    if (field < FIRST_BENCH_ROW) {
        if (!defense) return game.batting_order[s][field];
        // Row 8 stands for position 9, which is shown only when the game uses a designated hitter.
        if (field == 8 && !uses_dh()) return GAME_NO_PLAYER;
        const int place = place_holding_position(game, s, field + 1);
        return place < 0 ? GAME_NO_PLAYER : game.batting_order[s][place];
    }
    // Maps a bench row to its entry. With bench_top 2, field 12 shows entry 2 + 12 - 9 = 5 on the
    // defence screen and 1 + 2 + 12 - 10 = 5 on the batting-order screen, where field 9 is entry 0
    // at any scroll position.
    const int index = defense ? static_cast<int>(bench_top) + field - FIRST_BENCH_ROW
                              : field == FIRST_BENCH_ROW ? 0 : 1 + static_cast<int>(bench_top) + field - 10;
    return valid_bench(index) ? game.bench[s][index] : GAME_NO_PLAYER;
}

// The same mapping as in row_slot, but giving the index for the exchange functions. It is not
// range checked here; they refuse an index outside the bench.
int bench_index_of(bool defense, int field) {
    return defense ? static_cast<int>(bench_top) + field - FIRST_BENCH_ROW
                   : field == FIRST_BENCH_ROW ? 0 : 1 + static_cast<int>(bench_top) + field - 10;
}

// Decides which rows can be dragged, dropped on or clicked; pair_click reads the same classes.
// They depend on the side, the scroll position and the line-up, so this must run again after a
// change to one of them. The vector must already hold ROW_FIELDS entries, since the writes do not
// enlarge it.
void set_classes(bool defense) {
    std::vector<std::uint8_t>& classes = defense ? defense_drag_classes : lineup_drag_classes;
    if (game_record == nullptr) return;
    const GameRecord& game = *game_record;
    const int s = side();
    for (int field = 0; field < ROW_FIELDS; ++field) {
        std::uint8_t drag = DRAG_SOURCE_AND_TARGET;
        if (field < FIRST_BENCH_ROW) {
            if (defense && place_holding_position(game, s, field + 1) < 0) drag = DRAG_NONE;
            // An empty batting place cannot be dragged but still accepts a drop, so that a bench
            // player can be put into it.
            if (!defense && game.batting_order[s][field] == GAME_NO_PLAYER) drag = DROP_TARGET;
            // Without a designated hitter the ninth row is locked on both screens: the defence
            // screen has no position 9 to fill, and the batting order keeps its ninth place fixed.
            if (field == 8 && !uses_dh()) drag = DRAG_NONE;
        } else if (row_slot(defense, field) == GAME_NO_PLAYER) {
            drag = DRAG_NONE;
        }
        classes[static_cast<std::size_t>(field)] = drag;
    }
}

// Writes one cell of a player row. An empty row returns early and relies on field_text_of having
// already cleared the text.
void row_text(bool defense, std::uint8_t slot, int column, TextStyle& style, char* text) {
    const TeamRecord* team = game_side_team(side());
    if (team == nullptr || slot >= GAME_SLOTS) return;
    int block = stats_view_block();
    // In view mode 2 the defence rows fall back to the historical block unless a universe with
    // gm_mode 1 is loaded; the batting-order rows keep the chosen block.
    if (defense && stats_view_mode == 2 && (current_universe == nullptr || current_universe->gm_mode != 1))
        block = PLAYER_BLOCK_HISTORICAL;
    const PlayerRecord& p = team_player(*team, block, slot);
    // The injury column is read from the historical block whichever statistics are on view.
    const PlayerRecord& identity = team_player(*team, PLAYER_BLOCK_HISTORICAL, slot);
    style.alignment = column == 0 ? ALIGN_LEFT : ALIGN_CENTRE;
    if (column == 0) {
        put_player_name(text, *team, block, slot);
        return;
    }
    if (column == 1) {
        format_injury(identity, text);
        return;
    }
    if (defense) {
        switch (column) {
        case 2: position_name(p.position, text); break;
        case 3: position_name(p.second_position, text); break;
        case 4: hand_letter(player_bats(p), text); break;
        case 5: format_fixed(static_cast<std::uint32_t>(bat_average(p, split)), 3, text); break;
        case 6: format_fixed(static_cast<std::uint32_t>(fld_fielding_pct(p, 0)), 3, text); break;
        case 7: format_fixed(static_cast<std::uint32_t>(fld_fielding_pct(p, 1)), 3, text); break;
        case 8: style.alignment = ALIGN_RIGHT; put_number(text, player_arm(p)); break;
        default: style.alignment = ALIGN_RIGHT; put_number(text, player_range(p)); break;
        }
        return;
    }
    switch (column) {
    case 2: position_name(p.position, text); break;
    case 3: hand_letter(player_bats(p), text); break;
    case 4: format_fixed(static_cast<std::uint32_t>(bat_average(p, split)), 3, text); break;
    case 5: style.alignment = ALIGN_RIGHT; put_number(text, bat_home_runs(p, split)); break;
    case 6: style.alignment = ALIGN_RIGHT; put_number(text, p.stolen_bases); break;
    // At-bats cover both hands, while the average and home runs beside them count only against the
    // opposing starter's hand.
    default: put_number(text, bat_at_bats(p, SPLIT_TOTAL)); break;
    }
}

const char* button_label(bool defense, int field) {
    if (defense) {
        switch (field) {
        case D_BATTING_ORDER: return "BATTING ORDER";
        case D_OTHER_TEAM: return "OTHER TEAM";
        case D_RESTORE: return "RESTORE";
        case D_DONE: return "DONE";
        default: return "";
        }
    }
    switch (field) {
    case L_STARTING_DEFENSE: return "STARTING DEFENSE";
    case L_OTHER_TEAM: return "OTHER TEAM";
    case L_DONE: return "DONE";
    case L_RESTORE: return "RESTORE";
    default: return "";
    }
}

// Fills text and style for one cell. Both are reset first, because row_text and the branches below
// change only what differs from centred main-font text.
void field_text_of(bool defense, int field, int column, TextStyle& style, char* text) {
    style = TextStyle{FONT_MAIN, 0, NO_SHADOW, ALIGN_CENTRE, ALIGN_CENTRE};
    text[0] = '\0';
    if (field < ROW_FIELDS) {
        row_text(defense, row_slot(defense, field), column, style, text);
    } else if (field == TEAM_NAME) {
        style.font = FONT_TITLE;
        if (current_team != nullptr) put_field_text(text, field_text(current_team->name));
    } else {
        std::strcpy(text, button_label(defense, field));
    }
}
void defense_text(int field, int column, TextStyle& style, char* text) { field_text_of(true, field, column, style, text); }
void lineup_text(int field, int column, TextStyle& style, char* text) { field_text_of(false, field, column, style, text); }

// ---- Drawing ----

int screen_number(bool defense) { return defense ? SCREEN_GAME_DEFENSE : SCREEN_GAME_LINEUP; }

// The first word of the table is the background picture number that redraw loads, so this must run
// before the picture is drawn, whenever the game or its designated hitter may have changed.
void set_defense_picture() {
    defense_fields.words[0] = static_cast<std::uint16_t>(uses_dh() ? DEFENSE_DH_PICTURE : DEFENSE_NO_DH_PICTURE);
}

// The batting-order scroller counts one entry less, as the first bench entry never scrolls: a
// bench of 10 gives a list of 9. The clamp keeps an empty bench from turning -1 into a huge
// unsigned count.
void set_up_scroller(bool defense) {
    if (defense)
        list_scroller_setup(D_SCROLL_TOP, D_SCROLL_BOTTOM, D_SCROLL_X, D_VISIBLE_BENCH,
                            static_cast<std::uint32_t>(bench_count), bench_top);
    else
        list_scroller_setup(L_SCROLL_TOP, L_SCROLL_BOTTOM, L_SCROLL_X, L_VISIBLE_BENCH,
                            static_cast<std::uint32_t>(std::max(bench_count - 1, 0)), bench_top);
}

void draw_all() {
    for (int field = 0; field <= TEAM_NAME; ++field) draw_field(field);
}

// Prepares and draws the fields. The order matters: the side's figures come first because the
// scroller needs bench_count, and bench_top is reset before set_classes, which looks up the
// players in the visible rows. A waiting highlight is dropped even when the scroll position is
// kept.
void show(bool defense, bool reset) {
    draw_status_bar();
    take_side_figures();
    highlight = NO_FIELD;
    selected_field = NO_FIELD;
    if (reset) {
        bench_top = 0;
        bench_percent = 0;
    }
    set_up_scroller(defense);
    set_classes(defense);
    draw_all();
    draw_menu_bar();
}

void defense_setup(const ScreenDescriptor*, int) {
    set_options_menu_mask(0xffdf);
    show(true, true);
}
void lineup_setup(const ScreenDescriptor*, int) { show(false, true); }

// Mode 0 repaints only the fields, mode 1 first puts back the background picture after something
// was drawn over it, and mode 2 reloads palette and picture after another full screen and fades
// in. With reset the bench returns to its top, as it must when the other side is shown, since that
// bench may be shorter.
void redraw(bool defense, int mode, bool reset) {
    if (defense) {
        set_defense_picture();
        set_options_menu_mask(0xffdf);
    }
    make_screen_current(screen_number(defense));
    if (mode == 1) restore_background_picture();
    if (mode == 2) {
        forget_palette_group();
        load_screen_palette(screen_number(defense));
        load_screen_image(defense ? defense_fields.words[0] : LINEUP_PICTURE);
    }
    show(defense, reset);
    present_screen();
    if (mode == 2) fade_in(0);
}

// ---- Moves ----

void after_move(bool defense) {
    teams_modified = 1;
    take_side_figures();
    highlight = NO_FIELD;
    selected_field = NO_FIELD;
    set_classes(defense);
    draw_all();
    present_screen();
}

// h is the row chosen first and f the second. The last line takes f for a defence row without a
// test, because pair_click does not let two bench rows through on this screen. A row number plus
// one is its position.
bool apply_defense_pair(int h, int f) {
    GameRecord& game = *game_record;
    const bool h_row = h < FIRST_BENCH_ROW, f_row = f < FIRST_BENCH_ROW;
    if (h_row && f_row) return exchange_defense_positions(game, side(), h + 1, f + 1);
    if (h_row) return bring_in_from_bench(game, side(), h + 1, bench_index_of(true, f));
    return bring_in_from_bench(game, side(), f + 1, bench_index_of(true, h));
}

// Here field numbers 0 to 8 are batting places as they stand, and two bench rows are a valid pair
// as well.
bool apply_lineup_pair(int h, int f) {
    GameRecord& game = *game_record;
    const bool h_place = h < FIRST_BENCH_ROW, f_place = f < FIRST_BENCH_ROW;
    if (h_place && f_place) return exchange_batting_places(game, side(), h, f);
    if (h_place) return exchange_place_with_bench(game, side(), h, bench_index_of(false, f));
    if (f_place) return exchange_place_with_bench(game, side(), f, bench_index_of(false, h));
    return exchange_bench_entries(game, side(), bench_index_of(false, h), bench_index_of(false, f));
}

// Takes one click of a pair. The first click is remembered in highlight, a second on the same row
// takes it back, and one on another row carries out the exchange. drag_between_fields feeds the
// same path: event_of sets highlight to the drag's source and the drop counts as the second click.
void pair_click(bool defense, int f) {
    const std::vector<std::uint8_t>& classes = defense ? defense_drag_classes : lineup_drag_classes;
    if (classes[static_cast<std::size_t>(f)] == DRAG_NONE) return;
    draw_field_highlighted(f);
    present_screen();
    if (highlight == NO_FIELD) {
        highlight = static_cast<std::uint8_t>(f);
        return;
    }
    if (highlight == f) {
        draw_field(f);
        highlight = NO_FIELD;
        selected_field = NO_FIELD;
        return;
    }
    const int h = highlight;
    const bool both_bench = h >= FIRST_BENCH_ROW && f >= FIRST_BENCH_ROW;
    // On the batting-order screen the first bench entry pairs with a bench row.
    const bool moves = !both_bench || (!defense && (h == FIRST_BENCH_ROW || f == FIRST_BENCH_ROW));
    if (!moves) {
        draw_field(h);
        highlight = static_cast<std::uint8_t>(f);
        return;
    }
    // The success flag is not needed: a refused exchange leaves the line-up alone, and the redraw
    // in after_move clears both highlighted rows either way.
    if (defense) apply_defense_pair(h, f);
    else apply_lineup_pair(h, f);
    after_move(defense);
}

// ---- Events ----

int row_card(bool defense, int field) {
    const std::uint8_t slot = row_slot(defense, field);
    if (slot >= GAME_SLOTS || current_team == nullptr) return RESULT_STAY;
    const int result = open_player_card(*current_team, slot);
    if (result == RESULT_STAY) redraw(defense, 1, false);
    return result;
}

// Copies the whole record back, so the changes to both sides are undone, whichever side is shown.
void restore_saved() {
    if (restore_source != nullptr && game_record != nullptr) *game_record = *restore_source;
}

// Handles function keys and the codes coming from the menu bar alike, so a menu entry and its key
// behave the same. Codes not dealt with here are returned to the caller unchanged.
int function_key(bool defense, int code) {
    if (code == KEY_F1) return row_card(defense, defense ? selected_field : highlight);
    if (code >= KEY_F2 && code <= KEY_F4) {
        redraw(defense, 0, false);
        return RESULT_STAY;
    }
    if (code == KEY_F5) {
        int menu_code = 0;
        // A zero from the dialog means the user left it through the menu, whose code is then the
        // result.
        if (print_current_screen_dialog(screen_number(defense), &menu_code) == 0) return menu_code;
        redraw(defense, 1, false);
        return RESULT_STAY;
    }
    if (code == KEY_F6) {
        switch_shown_side();
        redraw(defense, 0, true);
        return RESULT_STAY;
    }
    if (code == KEY_F8) {
        const TeamRecord* own = game_side_team(side());
        const TeamRecord* other = game_side_team(1 - side());
        if (own == nullptr || other == nullptr || game_record == nullptr) return RESULT_STAY;
        // Opens with the shown side's leadoff batter against the other side's current pitcher.
        const int result = open_head_to_head(*own, *other, game_record->batting_order[side()][0],
                                             game_record->current_pitcher[1 - side()]);
        if (result != RESULT_ACCEPT) return result;
        redraw(defense, 2, true);
        return RESULT_STAY;
    }
    if (code == KEY_F10) {
        const int result = show_help(screen_number(defense));
        if (result == RESULT_STAY) redraw(defense, 2, true);
        return result;
    }
    if (code == RESULT_STAY) return RESULT_STAY;
    return code;
}

// Applies a scroll code to the bench. The highlight goes through a 16-bit copy because the scroll
// functions change it by reference, and the drag classes are rebuilt because the rows now show
// other entries.
void scroll(bool defense, std::uint16_t code) {
    if (defense) {
        std::uint16_t h = highlight;
        list_scroll_keys(bench_top, bench_percent, code, static_cast<std::uint32_t>(bench_count), FIRST_BENCH_ROW,
                         D_VISIBLE_BENCH, D_SCROLL_TOP, D_SCROLL_BOTTOM, D_SCROLL_X, h, 1);
        highlight = static_cast<std::uint8_t>(h);
        set_classes(true);
        return;
    }
    std::uint16_t h = highlight;
    const bool moved = scroll_lineup_bench(bench_top, h, code, bench_count, bench_percent);
    highlight = static_cast<std::uint8_t>(h);
    const bool line = code == SCROLL_LINE_UP || code == SCROLL_LINE_DOWN;
    if (moved) {
        // Field 9 is left out since it does not scroll. Redrawing wipes the highlight, so it is
        // put back on the row it moved to.
        for (int field = 10; field < ROW_FIELDS; ++field) draw_field(field);
        if (highlight >= 10 && highlight < ROW_FIELDS) draw_field_highlighted(highlight);
    }
    if (moved || line) {
        set_up_scroller(false);
        set_classes(false);
        present_screen();
    }
}

int buttons(bool defense, int field) {
    const int other_team = defense ? D_OTHER_TEAM : L_OTHER_TEAM;
    const int restore = defense ? D_RESTORE : L_RESTORE;
    const int done = defense ? D_DONE : L_DONE;
    if (field == other_team) {
        switch_shown_side();
        redraw(defense, 0, true);
    } else if (field == restore) {
        restore_saved();
        redraw(defense, 0, true);
    } else if (field == done) {
        draw_field_highlighted(done);
        present_screen();
        return RESULT_CANCEL;
    } else if (!defense && field == L_STARTING_DEFENSE) {
        draw_field_highlighted(field);
        present_screen();
        return RESULT_ACCEPT;
    } else if (defense && field == D_BATTING_ORDER && restore_source != nullptr) {
        draw_field_highlighted(field);
        present_screen();
        const int result = run_lineup_screen(*game_record, *restore_source);
        // Only STARTING DEFENSE, which gives RESULT_ACCEPT, leads back to this screen. DONE on the
        // batting-order screen gives RESULT_CANCEL, and that or a menu code closes the defence
        // screen too.
        if (result != RESULT_ACCEPT) return result;
        redraw(true, 2, true);
    }
    return RESULT_STAY;
}

int event_of(bool defense, int event) {
    if (game_record == nullptr) return RESULT_STAY;
    if (event == EVENT_MOUSE_DOWN) {
        // A copy, so that a plain click keeps an earlier highlight. With field 2 highlighted, a
        // click on 5 pairs 2 with 5, while a drag from 5 to 7 replaces the highlight and pairs 5
        // with 7.
        std::uint8_t held = highlight;
        event = drag_between_fields(held);
        if (event == KEY_ENTER) {
            // A drag pairs its source with the field it was dropped on; dropped where it
            // started, it was a plain click.
            if (selected_field != held) highlight = held;
        } else if (menu_title_at_mouse() == 0) {
            event = defense ? list_scroll_mouse(bench_top, bench_percent, D_SCROLL_X, D_SCROLL_TOP, D_SCROLL_BOTTOM,
                                                static_cast<std::uint32_t>(bench_count), D_VISIBLE_BENCH)
                            : list_scroll_mouse(bench_top, bench_percent, L_SCROLL_X, L_SCROLL_TOP, L_SCROLL_BOTTOM,
                                                static_cast<std::uint32_t>(std::max(bench_count - 1, 0)), L_VISIBLE_BENCH);
        }
    }
    switch (event) {
    case KEY_ENTER:
        if (selected_field < ROW_FIELDS) {
            pair_click(defense, selected_field);
            return RESULT_STAY;
        }
        // Scroll bar parts arrive as field numbers from SCROLL_THUMB up; NO_FIELD has to be ruled
        // out separately.
        if (selected_field >= SCROLL_THUMB && selected_field != NO_FIELD) {
            scroll(defense, selected_field);
            return RESULT_STAY;
        }
        return buttons(defense, selected_field);
    case EVENT_RIGHT_CLICK: return row_card(defense, selected_field);
    case KEY_F1:
    case KEY_F2:
    case KEY_F3:
    case KEY_F4:
    case KEY_F5:
    case KEY_F6:
    case KEY_F8:
    case KEY_F10: return function_key(defense, event);
    case KEY_ESC: return function_key(defense, run_menu_bar(0));
    case EVENT_MOUSE_DOWN:
        if (menu_title_at_mouse() != 0 && mouse_button_down() != 0) return function_key(defense, run_menu_bar(1));
        return RESULT_STAY;
    default: return RESULT_STAY;
    }
}

int defense_event(int event) { return event_of(true, event); }
int lineup_event(int event) { return event_of(false, event); }

// Both descriptors are built at start-up from the tables and class vectors above. Objects in one
// source file are initialised in the order of their definitions, so these must stay below them.
const ScreenDescriptor game_defense_screen = setup_descriptor(
    setup_background, defense_fields, defense_drag_classes, defense_setup, defense_text, defense_event);
const ScreenDescriptor game_lineup_screen = setup_descriptor(
    setup_background, lineup_fields, lineup_drag_classes, lineup_setup, lineup_text, lineup_event);

} // namespace

// Searches the batting places for the one whose player fields the position. The first match wins;
// -1 means that nobody holds it or that the side is invalid.
int place_holding_position(const GameRecord& game, int side, int position) {
    if (!valid_side(side)) return -1;
    for (int place = 0; place < GAME_BATTING_PLACES; ++place)
        if (game.batting_positions[side][place] == position) return place;
    return -1;
}

int game_bench_count(const GameRecord& game, int side) {
    if (!valid_side(side)) return 0;
    int count = 0;
    for (std::uint8_t slot : game.bench[side])
        if (slot != GAME_NO_PLAYER) ++count;
    return count;
}

// Only the positions change hands; both players keep their batting places. If place 2 holds
// position 4 and place 6 holds position 6, afterwards place 2 holds 6 and place 6 holds 4. It
// fails when either position is unfilled or both are the same.
bool exchange_defense_positions(GameRecord& game, int side, int position_a, int position_b) {
    const int a = place_holding_position(game, side, position_a);
    const int b = place_holding_position(game, side, position_b);
    if (a < 0 || b < 0 || a == b) return false;
    std::swap(game.batting_positions[side][a], game.batting_positions[side][b]);
    return true;
}

// The bench player inherits both the batting place and the position, and the replaced man takes
// his bench entry. An invalid side is caught by the negative place, which is tested before the
// bench is indexed.
bool bring_in_from_bench(GameRecord& game, int side, int position, int bench_index) {
    const int place = place_holding_position(game, side, position);
    if (place < 0 || !valid_bench(bench_index) || game.bench[side][bench_index] == GAME_NO_PLAYER) return false;
    std::swap(game.batting_order[side][place], game.bench[side][bench_index]);
    return true;
}

// Player and position are swapped together, so both men go on fielding where they did and only the
// batting order changes.
bool exchange_batting_places(GameRecord& game, int side, int place_a, int place_b) {
    if (!valid_side(side) || !valid_place(place_a) || !valid_place(place_b) || place_a == place_b) return false;
    std::swap(game.batting_order[side][place_a], game.batting_order[side][place_b]);
    std::swap(game.batting_positions[side][place_a], game.batting_positions[side][place_b]);
    return true;
}

bool exchange_place_with_bench(GameRecord& game, int side, int place, int bench_index) {
    if (!valid_side(side) || !valid_place(place) || !valid_bench(bench_index)) return false;
    // The pitcher's place cannot be filled from the bench here. The range checks above must come
    // first, as they protect this lookup.
    if (game.batting_positions[side][place] == POSITION_PITCHER) return false;
    if (game.bench[side][bench_index] == GAME_NO_PLAYER) return false;
    std::swap(game.batting_order[side][place], game.bench[side][bench_index]);
    return true;
}

bool exchange_bench_entries(GameRecord& game, int side, int bench_a, int bench_b) {
    if (!valid_side(side) || !valid_bench(bench_a) || !valid_bench(bench_b) || bench_a == bench_b) return false;
    if (game.bench[side][bench_a] == GAME_NO_PLAYER || game.bench[side][bench_b] == GAME_NO_PLAYER) return false;
    std::swap(game.bench[side][bench_a], game.bench[side][bench_b]);
    return true;
}

// Scrolls the bench below its fixed first entry. count includes that entry, so top runs from 0 to
// count - 8: with 12 players the last top is 4, showing entries 5 to 11 in fields 10 to 16. The
// result tells whether the rows need redrawing.
bool scroll_lineup_bench(std::uint32_t& top, std::uint16_t& highlight_field, std::uint16_t code,
                         int count, std::uint32_t percent) {
    // Signed copies let differences such as n - 8 go below zero in the comparisons instead of
    // wrapping round.
    const long n = count;
    const long visible = L_VISIBLE_BENCH;
    const long t = top;
    switch (code) {
    case SCROLL_LINE_UP:
        if (t <= 0) return false;
        top = static_cast<std::uint32_t>(t - 1);
        // Scrolling up moves the entries one row down, so a highlight on field 12 follows to 13.
        // From field 16 its entry leaves the screen and the highlight is dropped.
        highlight_field = highlight_field != NO_FIELD && highlight_field >= 10 && highlight_field < 16
                              ? static_cast<std::uint16_t>(highlight_field + 1)
                              : NO_FIELD;
        return true;
    case SCROLL_LINE_DOWN:
        if (t + visible >= n - 1) return false;
        top = static_cast<std::uint32_t>(t + 1);
        highlight_field = highlight_field != NO_FIELD && highlight_field > 10 && highlight_field <= 16
                              ? static_cast<std::uint16_t>(highlight_field - 1)
                              : NO_FIELD;
        return true;
    case SCROLL_PAGE_UP:
        if (t <= 0) return false;
        top = static_cast<std::uint32_t>(std::max(t - visible, 0L));
        highlight_field = NO_FIELD;
        return true;
    case SCROLL_PAGE_DOWN:
        if (t + visible >= n - 1) return false;
        // The last page is a full one: with 12 players and top 0 the step of 7 is cut to 4.
        top = static_cast<std::uint32_t>(std::min(t + visible, n - 8));
        highlight_field = NO_FIELD;
        return true;
    case SCROLL_THUMB: {
        // Converts the thumb's percentage to a top entry, rounded to the nearest: 13 players at 50
        // percent give (50 * 5 + 50) / 100 = 3. Fewer than 8 players fit without scrolling, and
        // the test keeps a negative value out of the unsigned top.
        const long next = n < 8 ? 0 : (static_cast<long>(percent) * (n - 8) + 50) / 100;
        top = static_cast<std::uint32_t>(next);
        highlight_field = NO_FIELD;
        return true;
    }
    default: return false;
    }
}

int run_defense_screen(GameRecord& game) {
    // The handlers work on the global game_record, so a different record is refused rather than
    // shown wrongly.
    if (&game != game_record) return RESULT_CANCEL;
    saved_game = std::make_unique<GameRecord>(game);
    // The copy is taken before the screen opens and dropped after it closes, with the pointer
    // cleared first. A batting-order screen opened from here gets the same copy, so its RESTORE
    // also undoes changes made on the defence screen.
    restore_source = saved_game.get();
    set_defense_picture();
    const int result = run_screen(SCREEN_GAME_DEFENSE);
    restore_source = nullptr;
    saved_game.reset();
    return result;
}

// saved is kept by address, not copied, so it has to outlive the use of restore_source.
int run_lineup_screen(GameRecord& game, const GameRecord& saved) {
    if (&game != game_record) return RESULT_CANCEL;
    restore_source = &saved;
    return run_screen(SCREEN_GAME_LINEUP);
}

const ScreenDescriptor& game_defense_screen_descriptor() { return game_defense_screen; }
const ScreenDescriptor& game_lineup_screen_descriptor() { return game_lineup_screen; }

void register_game_defense_screens() {
    register_screen(SCREEN_GAME_DEFENSE, &game_defense_screen);
    register_screen(SCREEN_GAME_LINEUP, &game_lineup_screen);
}

} // namespace vellamore
