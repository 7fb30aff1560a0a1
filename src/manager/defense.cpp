/*
 * Resolves screen rows to players and changes a TeamRecord's lineup in place. A position row is
 * found by searching batting_positions for its code, while a list row is an offset into the list
 * of a DefenseView, so the view must be built before rows are read and rebuilt after a change.
 * Both lineup changes save bench[0] first and pass it to keep_first_pinch_hitter afterwards.
 */
#include "manager/defense.h"

#include <utility>

#include "engine/manager.h"
#include "manager/batorder.h"
#include "manager/broster.h"
#include "model/roster.h"

namespace vellamore {

namespace {

bool is_position_row(int row) { return row >= 0 && row < DEFENSE_POSITION_ROWS; }

} // namespace

int place_of_position_row(const TeamRecord& team, int dh, int hand, int row) {
    // Without a designated hitter row 8 has no place; the -1 also keeps it out of exchanges.
    if (!is_position_row(row) || (dh == 0 && row == DEFENSE_POSITION_ROWS - 1)) return -1;
    for (int place = 0; place < BATTING_PLACES; ++place)
        if (team.batting_positions[dh][hand][place] == row + 1) return place;
    return -1;
}

void keep_first_pinch_hitter(TeamRecord& team, int dh, int hand, std::uint8_t previous_first) {
    auto& bench = team.bench[dh][hand];
    if (bench[0] == previous_first) return;
    // When the earlier first man has left the bench for the lineup, the loop finds nothing and the
    // new order stands.
    for (int i = 1; i < BENCH_SIZE; ++i)
        if (bench[i] == previous_first) {
            std::swap(bench[0], bench[i]);
            return;
        }
}

void build_defense_view(const TeamRecord& team, int dh, int hand, DefenseView& view) {
    build_lineup_view(team, dh, hand, 0, view);
}

std::uint8_t defense_row_player(const TeamRecord& team, const DefenseView& view, int row) {
    if (is_position_row(row)) {
        const int place = place_of_position_row(team, view.dh, view.hand, row);
        return place < 0 ? TEAM_NO_PLAYER : checked_slot(team.batting_orders[view.dh][view.hand][place]);
    }
    // With first_visible 3, row 10 reads list entry 4.
    const int index = view.first_visible + (row - DEFENSE_FIRST_LIST_ROW);
    if (row < DEFENSE_FIRST_LIST_ROW || row >= DEFENSE_ROWS || index >= view.length) return TEAM_NO_PLAYER;
    return view.list[index];
}

int defense_row_takes_part(const TeamRecord& team, const DefenseView& view, int row) {
    if (is_position_row(row)) return place_of_position_row(team, view.dh, view.hand, row) >= 0;
    const std::uint8_t x = defense_row_player(team, view, row);
    return x != TEAM_NO_PLAYER && player_available(team, x);
}

int exchange_defense_rows(TeamRecord& team, const DefenseView& view, int row_a, int row_b) {
    if (row_a == row_b || !defense_row_takes_part(team, view, row_a) || !defense_row_takes_part(team, view, row_b))
        return 0;
    // Puts the position row into row_a, so a list row there afterwards means that both are list
    // rows.
    if (is_position_row(row_b) && !is_position_row(row_a)) std::swap(row_a, row_b);
    if (!is_position_row(row_a)) return 0;
    const std::uint8_t previous_first = team.bench[view.dh][view.hand][0];
    const int place_a = place_of_position_row(team, view.dh, view.hand, row_a);
    if (is_position_row(row_b)) {
        const int place_b = place_of_position_row(team, view.dh, view.hand, row_b);
        // Only the codes are swapped; both men keep their places in the batting order.
        std::swap(team.batting_positions[view.dh][view.hand][place_a],
                  team.batting_positions[view.dh][view.hand][place_b]);
    } else {
        put_player_in_place(team, view.dh, view.hand, place_a, defense_row_player(team, view, row_b));
    }
    keep_first_pinch_hitter(team, view.dh, view.hand, previous_first);
    return 1;
}

void advise_defense(TeamRecord& team, int hand) {
    const int dh = team_uses_dh(team);
    const std::uint8_t previous_first = team.bench[dh][hand][0];
    build_lineup(team, hand);
    keep_first_pinch_hitter(team, dh, hand, previous_first);
}

} // namespace vellamore
