// The trades screen (57): private copies of the trade pair's two teams (system bytes +108 and
// +109), three offers a side, each side's list of position players or pitchers, and the three
// bevel buttons. The trade reaches the team cache when the screen is left.
#include "manager/tradescr.h"

#include <algorithm>
#include <array>
#include <cstdio>
#include <memory>

#include "generic/drag.h"
#include "generic/fields.h"
#include "generic/font.h"
#include "generic/input.h"
#include "generic/menubar2.h"
#include "generic/menus.h"
#include "generic/msgbox.h"
#include "generic/pickers.h"
#include "generic/screens2.h"
#include "generic/scrolbar.h"
#include "generic/sctrans.h"
#include "generic/yesno.h"
#include "manager/broster.h"
#include "manager/rosterscr.h"
#include "manager/trades.h"
#include "model/averages.h"
#include "model/fixed_text.h"
#include "model/roster.h"
#include "model/stload.h"
#include "model/ststrngs.h"
#include "model/universe.h"
#include "season/fieldlist.h"
#include "statistics/cardpop.h"

namespace vellamore {

namespace {

constexpr int SIDES = 2;
// Field numbers are laid out in blocks: offers 0..5 (A's three, then B's), list rows 6..25 (A's
// ten, then B's), then buttons and headings. Range tests such as field < ACCEPT_A rely on the
// player rows coming first.
constexpr int FIRST_LIST_FIELD = SIDES * TRADE_OFFERS; // 6
constexpr int ACCEPT_A = FIRST_LIST_FIELD + SIDES * TRADE_LIST_ROWS; // 26
constexpr int REJECT = ACCEPT_A + 1;
constexpr int ACCEPT_B = ACCEPT_A + 2;
constexpr int SEE_BUTTON = ACCEPT_A + 3;
constexpr int RESTORE = ACCEPT_A + 4;
constexpr int NAME_A = ACCEPT_A + 5;      // 31
constexpr int FIRST_STAT_HEADING = NAME_A + 1; // 32..35: A's two, then B's two
constexpr int NAME_B = NAME_A + 5;        // 36
constexpr int POSITION_HEADING_A = NAME_B + 1; // 37, 38
// 37 + 2 = 39 fields. The count sizes both the field list and the drag classes, so a new field
// must be added here and in make_fields alike.
constexpr int FIELDS = POSITION_HEADING_A + SIDES;

constexpr std::uint16_t OFFER_FILL = 126, OFFER_HIGHLIGHT = 125;
constexpr std::uint16_t LIST_FILL = 83, LIST_HIGHLIGHT = 81;
constexpr std::uint8_t BUTTON_INK = 18;
constexpr std::uint8_t HEADING_INK = 5;
constexpr std::uint8_t UNAVAILABLE_INK = 27;
constexpr int SCROLL_GAP = 4;
constexpr int SCROLL_TOP = TRADE_LIST_TOP + 14;
// The last line of the last row's pitch; the range begins one pitch below the list's top.
constexpr int SCROLL_BOTTOM = TRADE_LIST_TOP + TRADE_LIST_ROWS * TRADE_ROW_PITCH - 1;

int scroll_x(int side) { return TRADE_SIDE_LEFT[side] + TRADE_LIST_WIDTH + SCROLL_GAP; }

// Each side has one break list with a single column break for its offers and one with three for
// its list rows, which makes 8 words for both sides.
constexpr std::size_t BREAK_WORDS = 2 * (1 + 3);
// 2 x (3 + 10) = 26 rows with columns, counted at 8 words each below; the other 13 fields count 6
// each.
constexpr std::size_t ROW_FIELDS = SIDES * (TRADE_OFFERS + TRADE_LIST_ROWS);
using TradeFields = FieldList<1 + BREAK_WORDS + ROW_FIELDS * 8 + (FIELDS - ROW_FIELDS) * 6, FIELDS>;

// Fields get their numbers from the order in which they are added, so the sequence of calls here
// must match the constants above.
TradeFields make_fields() {
    TradeFields list(TRADES_PICTURE);
    std::size_t offer_breaks[SIDES];
    std::size_t list_breaks[SIDES];
    // The breaks are added before any row, because each row is given the value that add_breaks
    // returned for its side.
    for (int side = 0; side < SIDES; ++side) {
        const int left = TRADE_SIDE_LEFT[side];
        offer_breaks[side] = list.add_breaks({static_cast<std::uint16_t>(left + TRADE_OFFER_BREAK)});
        list_breaks[side] = list.add_breaks({static_cast<std::uint16_t>(left + TRADE_LIST_BREAKS[0]),
                                             static_cast<std::uint16_t>(left + TRADE_LIST_BREAKS[1]),
                                             static_cast<std::uint16_t>(left + TRADE_LIST_BREAKS[2])});
    }
    // All of A's rows come before B's, which lets side_of find the side by a plain division.
    for (int side = 0; side < SIDES; ++side)
        for (int i = 0; i < TRADE_OFFERS; ++i)
            list.row(TRADE_SIDE_LEFT[side], TRADE_OFFER_TOP + TRADE_ROW_PITCH * i, TRADE_OFFER_WIDTH,
                     TRADE_ROW_HEIGHT, OFFER_FILL, OFFER_HIGHLIGHT, 1, offer_breaks[side]);
    for (int side = 0; side < SIDES; ++side)
        for (int row = 0; row < TRADE_LIST_ROWS; ++row)
            list.row(TRADE_SIDE_LEFT[side], TRADE_LIST_TOP + TRADE_ROW_PITCH * row, TRADE_LIST_WIDTH,
                     TRADE_ROW_HEIGHT, LIST_FILL, LIST_HIGHLIGHT, 3, list_breaks[side]);
    // The three buttons become ACCEPT_A, REJECT and ACCEPT_B, so TRADE_BUTTON_LEFT must be in that
    // order.
    for (int left : TRADE_BUTTON_LEFT)
        list.button(BUTTON_BEVEL, left, TRADE_BUTTON_TOP, TRADE_BUTTON_WIDTH, TRADE_BUTTON_HEIGHT, 2);
    list.button(BUTTON_BAR, 170, 451, 150, 29, 0); // SEE ...
    list.button(BUTTON_BAR, 330, 451, 140, 29, 0); // RESTORE
    // 31 team A's name, 32..35 the statistics headings of A and of B, 36 team B's name, 37 and
    // 38 the position headings.
    const auto heading_box = [&list](int side, int from, int to) {
        // A heading spans from break `from` to break `to`; a `to` of 3 stands for the right edge
        // of the list, as there is no fourth break.
        list.box(TRADE_SIDE_LEFT[side] + TRADE_LIST_BREAKS[from],
                 TRADE_HEADING_TOP, (to < 3 ? TRADE_LIST_BREAKS[to] : TRADE_LIST_WIDTH) - TRADE_LIST_BREAKS[from],
                 14, RESTORE_COLOUR, RESTORE_COLOUR);
    };
    const auto name_box = [&list](int side) {
        list.box(TRADE_SIDE_LEFT[side], TRADE_NAME_TOP, TRADE_OFFER_WIDTH, TRADE_NAME_HEIGHT, RESTORE_COLOUR,
                 RESTORE_COLOUR);
    };
    // A's name, the four statistics headings, B's name and the two position headings are added in
    // just this order to land on 31..38.
    name_box(0);
    for (int side = 0; side < SIDES; ++side) {
        heading_box(side, 1, 2);
        heading_box(side, 2, 3);
    }
    name_box(1);
    for (int side = 0; side < SIDES; ++side) heading_box(side, 0, 1);
    return list;
}

TradeFields trade_fields = make_fields();
std::array<std::uint8_t, FIELDS> trade_drag_classes = {};
constexpr BackgroundEntry trade_background[] = {{BACKGROUND_IMAGE, 0}, {BACKGROUND_END, 0}};

// ---- State ----

struct Side {
    // The working copy that trades change; null while no pair is loaded, so users test it or call
    // teams_ready() first.
    std::unique_ptr<TeamRecord> team;
    // The team as load_pair found it. RESTORE copies it back, which undoes all trades made since
    // then.
    std::unique_ptr<TeamRecord> restore_copy;
    std::uint8_t offers[TRADE_OFFERS] = {TEAM_NO_PLAYER, TEAM_NO_PLAYER, TEAM_NO_PLAYER};
    // Slot numbers in list order; the first `count` entries are filled and the rest hold
    // TEAM_NO_PLAYER once build_lists has run.
    std::uint8_t rows[TEAM_PLAYER_SLOTS] = {};
    int count = 0;
    // List index shown in the side's top row; each side scrolls on its own.
    std::uint32_t first = 0;
    std::uint32_t percent = 0;
    // Set by the side's ACCEPT button. The trade is tried once both sides have it set, and
    // redraw() clears it.
    int accepted = 0;
};
std::array<Side, SIDES> sides;
int batters_listed = 1; // 0 lists the pitchers
// Field number of the marked list row, or NO_FIELD. It names a place on the screen and not a
// player, so it has to be dropped or moved when the rows change.
std::uint8_t pending = NO_FIELD;

bool is_offer_field(int field) { return field >= 0 && field < FIRST_LIST_FIELD; }
bool is_list_field(int field) { return field >= FIRST_LIST_FIELD && field < ACCEPT_A; }
// Valid for offer and list fields alone. Offer 4 gives 4 / 3 = 1, side B; list field 17 gives (17
// - 6) / 10 = 1, also B.
int side_of(int field) {
    return is_offer_field(field) ? field / TRADE_OFFERS : (field - FIRST_LIST_FIELD) / TRADE_LIST_ROWS;
}

// The slot a row shows (255 none).
std::uint8_t field_slot(int field) {
    if (is_offer_field(field)) return sides[side_of(field)].offers[field % TRADE_OFFERS];
    if (!is_list_field(field)) return TEAM_NO_PLAYER;
    const Side& side = sides[side_of(field)];
    // Field 18 is row (18 - 6) % 10 = 2 of side B; with that list scrolled to 4 it shows entry 6.
    const std::uint32_t row = side.first + static_cast<std::uint32_t>((field - FIRST_LIST_FIELD) % TRADE_LIST_ROWS);
    // Rows below the end of a short list are empty.
    if (row >= static_cast<std::uint32_t>(side.count)) return TEAM_NO_PLAYER;
    return checked_slot(side.rows[row]);
}

bool teams_ready() { return sides[0].team && sides[1].team; }

void clear_offers() {
    for (Side& side : sides) std::fill(std::begin(side.offers), std::end(side.offers), TEAM_NO_PLAYER);
}

void normalise_offers() {
    for (Side& side : sides)
        if (side.team) normalise_trade_offers(*side.team, side.offers);
}

// Must run again after a trade, a restore or a switch between batters and pitchers, since the rows
// hold slot numbers taken at the time of the call.
void build_lists() {
    for (Side& side : sides) {
        std::fill(std::begin(side.rows), std::end(side.rows), TEAM_NO_PLAYER);
        side.count = 0;
        if (!side.team) continue;
        side.count = batters_listed ? list_batters(*side.team, side.rows, 0) : list_pitchers(*side.team, side.rows, 0);
    }
}

// An empty place can receive a drag but not start one. The classes follow from what the rows show
// now, so they are set before each drawing of the rows.
void set_drag_classes() {
    for (int field = 0; field < ACCEPT_A; ++field)
        trade_drag_classes[static_cast<std::size_t>(field)] =
            field_slot(field) == TEAM_NO_PLAYER ? DROP_TARGET : DRAG_SOURCE_AND_TARGET;
}

// ---- Texts ----

void put_team_name(const TeamRecord& team, char* text) {
    const std::string_view name = field_text(team.name);
    // The name comes as a view with a length, so the precision limits the print to that length;
    // the text is cut at FIELD_TEXT_BYTES.
    std::snprintf(text, FIELD_TEXT_BYTES, "%.*s", static_cast<int>(name.size()), name.data());
    upper_case_text(text);
}

void put_accept_label(int side, char* text) {
    // The bare word stays as the label when the side has no team.
    std::snprintf(text, FIELD_TEXT_BYTES, "ACCEPT");
    if (!sides[side].team) return;
    const std::string_view abbreviation = field_text(sides[side].team->abbreviation);
    std::snprintf(text, FIELD_TEXT_BYTES, "ACCEPT %.*s", static_cast<int>(abbreviation.size()), abbreviation.data());
}

void list_column(const TeamRecord& team, std::uint8_t slot, int column, TextStyle& style, char* text) {
    // The historical record decides between pitcher and batter and supplies the position, throwing
    // hand and endurance; the statistics come from the block that manager_stats_block() selects.
    const PlayerRecord& identity = team.players[PLAYER_BLOCK_HISTORICAL][slot];
    const PlayerRecord& p = team.players[manager_stats_block()][slot];
    const bool pitcher = identity.position == 0;
    switch (column) {
    case 1:
        if (pitcher) {
            hand_letter(player_throws(identity), text);
        } else {
            position_name(identity.position, text);
        }
        break;
    case 2:
        if (pitcher) {
            format_fixed(static_cast<std::uint32_t>(pit_era(p)), 2, text);
        } else {
            format_fixed(static_cast<std::uint32_t>(bat_average(p, SPLIT_TOTAL)), 3, text);
        }
        break;
    // Column 3, as row_text handles column 0 itself: endurance for a pitcher, home runs for a
    // batter.
    default:
        style.alignment = ALIGN_RIGHT;
        put_manager_number(text, pitcher ? identity.endurance : bat_home_runs(p, SPLIT_TOTAL));
        break;
    }
}

void row_text(int field, int column, TextStyle& style, char* text) {
    const std::uint8_t slot = field_slot(field);
    // side_of is valid here because trade_text passes on fields below ACCEPT_A alone. An early
    // return leaves the text empty, as trade_text has cleared it.
    const Side& side = sides[side_of(field)];
    if (slot == TEAM_NO_PLAYER || !side.team) return;
    const TeamRecord& team = *side.team;
    // The warning colour is for list rows; the same player keeps the normal ink in an offer place.
    if (is_list_field(field) && !player_available(team, slot)) style.ink = UNAVAILABLE_INK;
    if (column == 0) {
        style.alignment = ALIGN_LEFT;
        put_manager_player_name(text, team, slot);
    } else if (is_offer_field(field)) {
        // Offer rows have a single break and so two columns: the name and the position.
        position_name(team.players[PLAYER_BLOCK_HISTORICAL][slot].position, text);
    } else {
        list_column(team, slot, column, style, text);
    }
}

const char* heading(int field) {
    if (field == POSITION_HEADING_A || field == POSITION_HEADING_A + 1) return batters_listed ? "POS" : "T";
    // Fields 32 and 34 have an even distance from 32 and show the average; 33 and 35 show the
    // other statistic.
    const bool average = (field - FIRST_STAT_HEADING) % 2 == 0;
    if (average) return batters_listed ? "AVG" : "ERA";
    return batters_listed ? "HR" : "END";
}

void trade_text(int field, int column, TextStyle& style, char* text) {
    // Style and text are set to defaults first, so the branches below change what differs and a
    // field without text stays blank.
    style = TextStyle{FONT_MAIN, 0, NO_SHADOW, ALIGN_CENTRE, ALIGN_CENTRE};
    text[0] = '\0';
    if (field < ACCEPT_A) return row_text(field, column, style, text);
    switch (field) {
    case ACCEPT_A:
    case ACCEPT_B:
        style.ink = BUTTON_INK;
        put_accept_label(field == ACCEPT_A ? 0 : 1, text);
        return;
    case REJECT:
        style.ink = BUTTON_INK;
        copy_text(text, FIELD_TEXT_BYTES, "REJECT");
        return;
    case SEE_BUTTON: copy_text(text, FIELD_TEXT_BYTES, batters_listed ? "SEE PITCHERS" : "SEE BATTERS"); return;
    case RESTORE: copy_text(text, FIELD_TEXT_BYTES, "RESTORE"); return;
    case NAME_A:
    case NAME_B: {
        const Side& side = sides[field == NAME_A ? 0 : 1];
        style.font = FONT_BIG;
        if (side.team) put_team_name(*side.team, text);
        return;
    }
    // The fields left over are the statistics and position headings, 32..35 and 37..38.
    default:
        style.ink = HEADING_INK;
        copy_text(text, FIELD_TEXT_BYTES, heading(field));
        return;
    }
}

// ---- Drawing ----

void set_up_scrollers() {
    for (int side = 0; side < SIDES; ++side)
        list_scroller_setup(SCROLL_TOP, SCROLL_BOTTOM, scroll_x(side), TRADE_LIST_ROWS,
                            static_cast<std::uint32_t>(sides[side].count), sides[side].first);
}

void draw_trade_fields() {
    set_manager_menu_mask(0xffff);
    set_options_menu_mask(0xff7f);
    draw_status_bar();
    // The drag classes and the scrollers depend on the lists, so build_lists must have run before
    // this function.
    set_drag_classes();
    set_up_scrollers();
    for (int field = 0; field < FIELDS; ++field) draw_field(field);
    draw_menu_bar();
}

// Every redraw clears the acceptances and the pending mark; a list scrolled near its end
// goes back to the top.
void redraw(int how) {
    pending = NO_FIELD;
    selected_field = NO_FIELD;
    // The lists come first, because the scroll test below needs the new counts.
    build_lists();
    for (Side& side : sides) {
        side.accepted = 0;
        // With 15 players and 10 rows, a first entry of 5 shows the end (5 + 10 >= 15) and is
        // reset, while 4 is kept. A list of ten or fewer is thus shown from the top.
        if (side.first + TRADE_LIST_ROWS >= static_cast<std::uint32_t>(side.count)) side.first = 0;
    }
    redraw_season_screen(SCREEN_TRADES, TRADES_PICTURE, how, draw_trade_fields);
}

// ---- Teams ----

// Copies of the pair's teams and their restore copies from the cache; 0 when a code names
// no cached team (the copies are then dropped).
int load_pair() {
    for (int side = 0; side < SIDES; ++side) {
        Side& s = sides[side];
        // Without a system record the code is NO_TEAM, which then goes through the same lookup as
        // a stored code.
        const std::uint8_t code = system_record != nullptr ? system_record->trade_teams[side] : NO_TEAM;
        s.team = std::make_unique<TeamRecord>();
        if (copy_cached_team(team_code_slot(code), *s.team, 255) == 0) {
            // Both copies are dropped even if the first was found, so the screen has either two
            // teams or none.
            for (Side& drop : sides) drop.team.reset();
            return 0;
        }
        s.restore_copy = std::make_unique<TeamRecord>(*s.team);
        s.first = 0;
    }
    // Offers are slot numbers of the earlier teams and would point at other players in the new
    // ones.
    clear_offers();
    return 1;
}

void store_pair() {
    for (Side& side : sides)
        if (side.team) store_team(*side.team);
}

void trade_setup(const ScreenDescriptor*, int) {
    // The user's team may hold changes that are not in the cache yet; storing it first lets
    // load_pair copy the current state if it is one of the pair.
    if (current_team_loaded == 1 && current_team != nullptr) store_team(*current_team);
    set_help_menu_mask(0xffff);
    batters_listed = 1;
    // A failed load is not reported here: the lists stay empty, and clicks and buttons do nothing
    // because teams_ready() is false.
    load_pair();
    for (Side& side : sides) side.accepted = 0;
    pending = NO_FIELD;
    selected_field = NO_FIELD;
    build_lists();
    draw_trade_fields();
}

// ---- Offers ----

void redraw_rows() {
    // Offers or scrolling may have changed which rows are empty, so the classes are refreshed
    // before drawing.
    set_drag_classes();
    for (int field = 0; field < ACCEPT_A; ++field) draw_field(field);
    // Drawing the rows removed the highlight, so the marked row is highlighted again.
    if (pending != NO_FIELD) draw_field_highlighted(pending);
    present_screen();
}

void mark(int field) {
    // The old mark is drawn plain before the new one is highlighted, so one row at most stands
    // out. Passing NO_FIELD just removes the mark.
    if (pending != NO_FIELD) draw_field(pending);
    pending = static_cast<std::uint8_t>(field);
    if (field != NO_FIELD) draw_field_highlighted(field);
    present_screen();
}

// A click on an offer place: a pending list row of the same team goes into the first free
// offer; in every case the offers are tidied and nothing stays pending.
void click_offer(int field) {
    // The list test also covers a pending value of NO_FIELD and must precede side_of(pending),
    // which needs a valid row.
    if (field_slot(field) == TEAM_NO_PLAYER && is_list_field(pending) && side_of(pending) == side_of(field)) {
        Side& side = sides[side_of(field)];
        // The player may land in another place than the one clicked, since the first free place is
        // used and the offers are then sorted.
        add_trade_offer(*side.team, side.offers, field_slot(pending));
    }
    normalise_offers();
    pending = NO_FIELD;
    redraw_rows();
}

// A list row with a player is marked, or unmarked when it was; any other list row only clears
// the mark.
void click_list_row(int field) {
    if (field_slot(field) == TEAM_NO_PLAYER || pending == field) {
        mark(NO_FIELD);
        return;
    }
    mark(field);
}

void click_field(int field) {
    if (!teams_ready()) return;
    if (is_offer_field(field)) {
        click_offer(field);
    } else if (is_list_field(field)) {
        click_list_row(field);
    } else {
        // A click elsewhere that reaches this function removes the mark.
        mark(NO_FIELD);
    }
}

// An offered player dragged onto an empty offer place or an empty list row is withdrawn.
void drop_offer(int source, int drop) {
    // The empty place may be on either side; the player is withdrawn from his own side in both
    // cases. A drop on a filled place changes no offer.
    const bool empty_place = (is_offer_field(drop) || is_list_field(drop)) && field_slot(drop) == TEAM_NO_PLAYER;
    if (empty_place) sides[side_of(source)].offers[source % TRADE_OFFERS] = TEAM_NO_PLAYER;
    // Withdrawing the first of three offers leaves a gap, which this closes by moving the others
    // up. Offers are paired by place, so the pairs can change with it.
    normalise_offers();
    pending = NO_FIELD;
    redraw_rows();
}

// ---- Buttons ----

void accept(int side) {
    sides[side].accepted = 1;
    draw_field_highlighted(side == 0 ? ACCEPT_A : ACCEPT_B);
    present_screen();
    // The first acceptance ends here with its button highlighted and waits for the other side.
    if (!sides[0].accepted || !sides[1].accepted) return;
    TeamRecord& a = *sides[0].team;
    TeamRecord& b = *sides[1].team;
    if (const char* refusal = check_trade_limits(a, b, sides[0].offers, sides[1].offers)) {
        show_message("THE RESULT OF THIS TRADE", "WOULD PLACE TOO MANY", refusal, 1);
        // After a refusal the offers stay for the user to change, but redraw() clears both
        // acceptances.
        redraw(1);
        return;
    }
    execute_trade(a, b, sides[0].offers, sides[1].offers);
    teams_modified = 1;
    // The offered slots now hold other players or placeholders, so the offers must go before the
    // lists are built and drawn again.
    clear_offers();
    redraw(1);
}

int press_button(int field) {
    if (!teams_ready()) return RESULT_STAY;
    switch (field) {
    case ACCEPT_A: accept(0); break;
    case ACCEPT_B: accept(1); break;
    case REJECT:
        clear_offers();
        redraw(1);
        break;
    case SEE_BUTTON:
        batters_listed = batters_listed ? 0 : 1;
        // Each scroll position belongs to the list shown until now and means nothing in the other
        // one. The offers are kept, so a trade can mix batters and pitchers.
        for (Side& side : sides) side.first = 0;
        redraw(1);
        break;
    case RESTORE:
        // The copies are overwritten in place and the restore copies kept, so RESTORE can be used
        // again. The cache is not touched here.
        for (Side& side : sides) *side.team = *side.restore_copy;
        clear_offers();
        redraw(1);
        break;
    default: break;
    }
    return RESULT_STAY;
}

// ---- Keys ----

int show_card(int field) {
    const std::uint8_t slot = field_slot(field);
    if (slot == TEAM_NO_PLAYER || !teams_ready()) return RESULT_STAY;
    const int result = show_player_card(*sides[side_of(field)].team, slot, CARD_IMAGE_BASE);
    // Any result but RESULT_STAY is handed on and ends this screen through trade_run; otherwise
    // the screen is drawn again after the card, which also drops the mark.
    if (result != RESULT_STAY) return result;
    redraw(1);
    return RESULT_STAY;
}

// F6: both teams go back to the cache, and another pair of two different teams is chosen.
int choose_other_pair() {
    // load_pair reads from the cache, so trades already made must be stored before it runs. The
    // new pair may include one of the present teams.
    store_pair();
    for (;;) {
        std::array<std::uint8_t, PICK_LIST_SIZE> picks{};
        picks.fill(EMPTY_PICK);
        const int result = choose_teams(2, picks.data(), "CHOOSE TWO TEAMS");
        if (result != RESULT_ACCEPT) {
            // Cancelling leaves the loop with the present pair still loaded; any other unexpected
            // result leaves the screen.
            if (result != RESULT_CANCEL && result != RESULT_STAY) return result;
            break;
        }
        // The same team twice, or a code without a cached team, brings the chooser up again.
        if (!trade_pair_valid(picks[0], picks[1])) continue;
        system_record->trade_teams[0] = picks[0];
        system_record->trade_teams[1] = picks[1];
        // This also takes new restore copies, so RESTORE can no longer undo trades made before the
        // switch.
        load_pair();
        break;
    }
    redraw(2);
    return RESULT_STAY;
}

// The shared manager keys take a card slot and a restore callback. F1 and F6 are handled in
// menu_key, and this screen keeps its own restore copies, so both callbacks are left without
// effect.
std::uint8_t no_card_slot() { return TEAM_NO_PLAYER; }
void no_restore_copy() {}

const ManagerScreenKeys trade_keys{SCREEN_TRADES, redraw, no_restore_copy, no_card_slot};

int menu_key(int code) {
    switch (code) {
    // The selected row has priority; with no row selected, the marked one is used. If that is
    // NO_FIELD too, show_card finds no player and stays.
    case KEY_F1: return show_card(selected_field < ACCEPT_A ? selected_field : pending);
    case KEY_F6: return choose_other_pair();
    default: return manager_screen_key(code, trade_keys);
    }
}

// The list a scroll bar under the mouse belongs to, scrolled; false when neither was hit.
bool scroll_by_mouse() {
    for (int side = 0; side < SIDES; ++side) {
        Side& s = sides[side];
        // KEY_ENTER reports a hit on this side's bar and leaves the scroll code in selected_field,
        // which list_scroll_keys takes below.
        if (list_scroll_mouse(s.first, s.percent, scroll_x(side), SCROLL_TOP, SCROLL_BOTTOM,
                              static_cast<std::uint32_t>(s.count), TRADE_LIST_ROWS) != KEY_ENTER)
            continue;
        const int first_field = FIRST_LIST_FIELD + side * TRADE_LIST_ROWS;
        std::uint16_t highlighted = NO_FIELD;
        // The mark is handed to the scroller when it lies in the list being scrolled; a mark on
        // the other side is left as it is.
        const bool marked_here = is_list_field(pending) && side_of(pending) == side;
        if (marked_here) highlighted = pending;
        list_scroll_keys(s.first, s.percent, selected_field, static_cast<std::uint32_t>(s.count), first_field,
                         TRADE_LIST_ROWS, SCROLL_TOP, SCROLL_BOTTOM, scroll_x(side), highlighted, 0);
        // The scroller may have changed the highlighted field, so the mark takes over its value.
        if (marked_here) pending = static_cast<std::uint8_t>(highlighted);
        // selected_field still holds a scroll code, which is no field number, so it is cleared.
        selected_field = NO_FIELD;
        redraw_rows();
        set_up_scrollers();
        present_screen();
        return true;
    }
    return false;
}

int handle_mouse_down() {
    // A copy goes into the drag, so that `pending` still tells afterwards whether the source row
    // was marked already.
    std::uint8_t held = pending;
    const int event = drag_between_fields(held);
    if (event == KEY_ENTER) {
        const std::uint8_t drop = static_cast<std::uint8_t>(selected_field);
        // Dragging a filled offer is a withdrawal and is handled before the two-click rule, which
        // applies to the remaining drags.
        if (held != NO_FIELD && drop != held && is_offer_field(held) && field_slot(held) != TEAM_NO_PLAYER) {
            drop_offer(held, drop);
            return RESULT_STAY;
        }
        // A drag is a click on its source followed by a click on the drop field.
        if (held != NO_FIELD && drop != held && pending != held) click_field(held);
        // For a list row dragged onto an empty offer of its team, the first click has marked the
        // row and this one adds the player. If the row was marked before, the first click is left
        // out, as it would remove the mark.
        if (drop != NO_FIELD) {
            click_field(drop);
        } else {
            mark(NO_FIELD);
        }
        return RESULT_STAY;
    }
    if (menu_title_at_mouse() != 0 && mouse_button_down() != 0) return menu_key(run_menu_bar(1));
    // Reached when the press was neither a click or drag on a field nor on a menu title.
    scroll_by_mouse();
    return RESULT_STAY;
}

int handle_event(int event) {
    switch (event) {
    case EVENT_MOUSE_DOWN: return handle_mouse_down();
    case KEY_ENTER:
        // Player rows have the numbers below ACCEPT_A. The rest goes to press_button, which
        // ignores headings and NO_FIELD.
        if (selected_field < ACCEPT_A) {
            click_field(selected_field);
            return RESULT_STAY;
        }
        return press_button(selected_field);
    case EVENT_RIGHT_CLICK: return show_card(selected_field);
    case KEY_F1:
    case KEY_F2:
    case KEY_F3:
    case KEY_F4:
    case KEY_F5:
    case KEY_F6:
    case KEY_F10: return menu_key(event);
    case KEY_ESC: return menu_key(run_menu_bar(0));
    default: return RESULT_STAY;
    }
}

// Leaving puts both teams back into the cache and refreshes the user's own team from it.
int trade_run(int event) {
    const int result = handle_event(event);
    if (result != RESULT_STAY) {
        // The order matters: store_pair skips a side without a team, so the copies must be stored
        // before they are released, and the current team is reloaded once the cache holds the
        // trades.
        store_pair();
        for (Side& side : sides) {
            side.team.reset();
            side.restore_copy.reset();
        }
        reload_current_team();
    }
    return result;
}

// Holds pointers to trade_fields and trade_drag_classes and reads their sizes when it is set up,
// so it must stay below both definitions.
const ScreenDescriptor trades_screen{
    trade_background,          trade_fields.fields.data(), trade_fields.words.data(),
    trade_drag_classes.data(), trade_setup,                trade_text,
    trade_run,                 trade_fields.words.size(),  trade_drag_classes.size()};

} // namespace

void register_trades_screen() { register_screen(SCREEN_TRADES, &trades_screen); }

} // namespace vellamore
