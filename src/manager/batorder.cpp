/*
 * Shows and edits a team's four batting orders, picked by dh and hand, with their benches and the
 * reserve list. A view holds the position players who are not in the chosen order; the row
 * functions turn a screen row into a batting place or a list entry and pass the change on to the
 * functions that edit the TeamRecord. Those edits do not touch the view, so it has to be built
 * again before its list rows are used after a change.
 */
#include "manager/batorder.h"

#include <algorithm>
#include <iterator>
#include <utility>

#include "manager/broster.h"
#include "model/roster.h"

namespace vellamore {

std::uint8_t vs_hand_view = 0;

namespace {

bool in_places(const TeamRecord& team, int dh, int hand, std::uint8_t slot) {
    const auto& order = team.batting_orders[dh][hand];
    return std::find(std::begin(order), std::end(order), slot) != std::end(order);
}

bool is_batting_place(int row) { return row >= 0 && row < BATTING_PLACES; }

} // namespace

// Returns the count; entries of out past it hold TEAM_NO_PLAYER.
int list_other_players(const TeamRecord& team, int dh, int hand, int first_bench_front,
                       std::uint8_t out[TEAM_PLAYER_SLOTS]) {
    std::fill(out, out + TEAM_PLAYER_SLOTS, TEAM_NO_PLAYER);
    int count = 0;
    for (int slot = 0; slot < TEAM_PLAYER_SLOTS; ++slot) {
        const auto s = static_cast<std::uint8_t>(slot);
        if (team_slot_used(team, slot) && !team_slot_is_pitcher(team, slot) && !in_places(team, dh, hand, s))
            out[count++] = s;
    }
    // Done before the bench player is moved up, so that the reordering cannot push him from the
    // front again.
    reserves_last(team, count, out);
    const std::uint8_t first_bench = checked_slot(team.bench[dh][hand][0]);
    if (first_bench_front && first_bench != TEAM_NO_PLAYER) {
        // A swap, not a shift: the player who stood first takes the other's old entry.
        auto* found = std::find(out, out + count, first_bench);
        if (found != out + count) std::swap(*found, out[0]);
    }
    return count;
}

void put_player_in_place(TeamRecord& team, int dh, int hand, int place, std::uint8_t x) {
    if (place < 0 || place >= BATTING_PLACES || checked_slot(x) == TEAM_NO_PLAYER) return;
    std::uint8_t& entry = team.batting_orders[dh][hand][place];
    // Copied before the entry is overwritten, because the displaced player still has to be given a
    // new spot.
    const std::uint8_t e = checked_slot(entry);
    if (on_reserve_list(team, x)) {
        if (e == TEAM_NO_PLAYER) {
            // Into an empty place of this lineup only; every other empty entry stays empty.
            entry = x;
            for (auto& r : team.reserve_list)
                if (r == x) r = TEAM_NO_PLAYER;
            return;
        }
        // Both swaps need a real player on each side, which is why the empty place was dealt with
        // above.
        swap_in_reserve_list(team, x, e);
        swap_in_lineups(team, e, x);
        return;
    }
    // The displaced player takes over x's bench entry, so x does not end up in both the order and
    // the bench. From an empty place, the bench entry becomes empty.
    for (auto& b : team.bench[dh][hand])
        if (b == x) b = e;
    entry = x;
}

void exchange_batting_places(TeamRecord& team, int dh, int hand, int place_a, int place_b) {
    if (!is_batting_place(place_a) || !is_batting_place(place_b)) return;
    std::swap(team.batting_orders[dh][hand][place_a], team.batting_orders[dh][hand][place_b]);
    // The fielding positions move along, so each batter keeps his own.
    std::swap(team.batting_positions[dh][hand][place_a], team.batting_positions[dh][hand][place_b]);
}

void make_first_pinch_hitter(TeamRecord& team, int dh, int hand, std::uint8_t x) {
    if (checked_slot(x) == TEAM_NO_PLAYER) return;
    auto& bench = team.bench[dh][hand];
    const std::uint8_t old_first = bench[0];
    if (old_first == x) return;
    if (on_reserve_list(team, x)) {
        for (auto& r : team.reserve_list)
            if (r == x) r = old_first;
    } else {
        // With a bench of 4, 7, 9 and x = 9, this gives 4, 7, 4, and the last line makes it 9, 7,
        // 4. Setting bench[0] first would let the loop overwrite x again.
        for (auto& b : bench)
            if (b == x) b = old_first;
    }
    bench[0] = x;
}

int scroll_batting_list(int first, int length, ListScroll move, int percent) {
    // The list's first player has the fixed pinch-hitter row, so only the others scroll.
    const int scrolled = std::max(length - 1, 0);
    const int visible = BATORDER_VISIBLE_LIST_ROWS;
    switch (move) {
    case ListScroll::line_up: return first > 0 ? first - 1 : first;
    case ListScroll::line_down: return first + visible < scrolled ? first + 1 : first;
    case ListScroll::page_up:
        if (first <= 0) return first;
        return first < 8 ? 0 : first - visible;
    case ListScroll::page_down:
        if (first + visible >= scrolled) return first;
        // A step that would run past the end stops where the last player fills the bottom row.
        return scrolled < first + 2 * visible ? scrolled - visible : first + visible;
    case ListScroll::thumb:
        if (length < 8) return 0;
        // Adding 50 rounds to the nearest row: length 28 at 33 percent gives (660 + 50) / 100 = 7.
        return (std::clamp(percent, 0, 100) * (length - 8) + 50) / 100;
    }
    return first;
}

void build_lineup_view(const TeamRecord& team, int dh, int hand, int first_bench_front, LineupView& view) {
    // Any nonzero value becomes 1, as both fields index the lineup arrays.
    view.dh = dh ? 1 : 0;
    view.hand = hand ? 1 : 0;
    view.length = list_other_players(team, view.dh, view.hand, first_bench_front, view.list);
    view.first_visible = 0;
}

void build_batting_view(const TeamRecord& team, int dh, int hand, BattingOrderView& view) {
    build_lineup_view(team, dh, hand, 1, view);
}

std::uint8_t batting_row_player(const TeamRecord& team, const BattingOrderView& view, int row) {
    if (is_batting_place(row)) return checked_slot(team.batting_orders[view.dh][view.hand][row]);
    // Stays -1 for rows that show no player, which the range test below turns into TEAM_NO_PLAYER.
    int index = -1;
    if (row == BATORDER_PINCH_ROW) index = 0;
    if (row >= BATORDER_FIRST_LIST_ROW && row < BATORDER_ROWS)
        index = 1 + view.first_visible + (row - BATORDER_FIRST_LIST_ROW);
    if (index < 0 || index >= view.length) return TEAM_NO_PLAYER;
    return view.list[index];
}

int batting_row_takes_part(const TeamRecord& team, const BattingOrderView& view, int row) {
    // With dh 0 the last place is fixed and cannot be exchanged. Other places take part even when
    // empty, so a player can be put there.
    if (is_batting_place(row)) return !(view.dh == 0 && row == BATTING_PLACES - 1);
    const std::uint8_t x = batting_row_player(team, view, row);
    return x != TEAM_NO_PLAYER && player_available(team, x);
}

int exchange_batting_rows(TeamRecord& team, const BattingOrderView& view, int row_a, int row_b) {
    if (row_a == row_b || !batting_row_takes_part(team, view, row_a) || !batting_row_takes_part(team, view, row_b))
        return 0;
    // Puts the batting place into row_a, so the mixed case below has to be written only once.
    if (is_batting_place(row_b) && !is_batting_place(row_a)) std::swap(row_a, row_b);
    if (is_batting_place(row_a) && is_batting_place(row_b)) {
        exchange_batting_places(team, view.dh, view.hand, row_a, row_b);
        return 1;
    }
    if (is_batting_place(row_a)) {
        put_player_in_place(team, view.dh, view.hand, row_a, batting_row_player(team, view, row_b));
        return 1;
    }
    if (row_b == BATORDER_PINCH_ROW) std::swap(row_a, row_b);
    if (row_a != BATORDER_PINCH_ROW) return 0; // two rows of the scrolled part
    make_first_pinch_hitter(team, view.dh, view.hand, batting_row_player(team, view, row_b));
    return 1;
}

} // namespace vellamore
