/*
 * Exchanges an active player with a reserve by rewriting slot numbers in the team's tables; the
 * player records themselves stay in their slots. A pair of screen rows is turned into one active
 * and one reserve slot, which go to the position-player or the pitcher exchange. Both swap the
 * reserve list and, as the last step, drop a placeholder that has just become a reserve. Pitchers
 * also hand over their roles first, while the tables still show who held what.
 */
#include "manager/broster.h"

#include <algorithm>
#include <iterator>

#include "model/player.h"
#include "model/roster.h"
#include "season/yearend.h"

namespace vellamore {

namespace {

// Tests an entry once against both slots, so one pass exchanges them: with a = 3 and b = 20, a 3
// becomes 20 and a 20 becomes 3. Two plain replacements in a row would turn the first result back.
// The 255 tests keep free entries from being filled.
void swap_entry(std::uint8_t& entry, std::uint8_t a, std::uint8_t b) {
    if (a != TEAM_NO_PLAYER && entry == a) {
        entry = b;
    } else if (b != TEAM_NO_PLAYER && entry == b) {
        entry = a;
    }
}

bool is_placeholder(const TeamRecord& team, std::uint8_t slot) {
    return team_slot_used(team, slot) && player_is_placeholder(team.players[0][slot]);
}

// Moves the entries that `keep_front` accepts before the others, both keeping their order.
template <std::size_t N, typename Pred>
void entries_first(std::uint8_t (&table)[N], Pred keep_front) {
    std::uint8_t ordered[N];
    std::copy(std::begin(table), std::end(table), ordered);
    std::stable_partition(std::begin(ordered), std::end(ordered), keep_front);
    std::copy(std::begin(ordered), std::end(ordered), table);
}

// The first pass sends free entries to the end, the second then sends reserves behind active
// pitchers. With 7 on the reserve list, {255, 7, 4, 255, 9} becomes {7, 4, 9, 255, 255}, then {4,
// 9, 7, 255, 255}. The second pass alone would leave a free entry in front of 7.
template <std::size_t N> void normalise_relief_list(const TeamRecord& team, std::uint8_t (&list)[N]) {
    entries_first(list, [](std::uint8_t e) { return e != TEAM_NO_PLAYER; });
    entries_first(list, [&team](std::uint8_t e) {
        return e != TEAM_NO_PLAYER && on_reserve_list(team, e) == 0;
    });
}

enum class PitcherRole { none, rotation, long_relief, short_relief, closer };

template <std::size_t N> bool table_holds(const std::uint8_t (&table)[N], std::uint8_t slot) {
    return std::find(std::begin(table), std::end(table), slot) != std::end(table);
}

// There is no early exit: a slot found in the rotation and also as closer gives closer, and that
// is the one table hand_role_over then changes.
PitcherRole pitcher_role_of(const TeamRecord& team, std::uint8_t slot) {
    PitcherRole role = PitcherRole::none;
    if (table_holds(team.rotation, slot)) role = PitcherRole::rotation;
    if (table_holds(team.long_relievers, slot)) role = PitcherRole::long_relief;
    if (table_holds(team.short_relievers, slot)) role = PitcherRole::short_relief;
    if (team.closer == slot) role = PitcherRole::closer;
    return role;
}

template <std::size_t N> void replace_all(std::uint8_t (&table)[N], std::uint8_t from, std::uint8_t to) {
    std::replace(std::begin(table), std::end(table), from, to);
}

template <std::size_t N> void replace_first(std::uint8_t (&table)[N], std::uint8_t from, std::uint8_t to) {
    auto* found = std::find(std::begin(table), std::end(table), from);
    if (found != std::end(table)) *found = to;
}

// With `every` set, all entries of `from` change, otherwise the first one only. This matters when
// both pitchers are in one table: after the first handover every entry reads `to`, and turning
// back just one leaves each of them a place.
void hand_role_over(TeamRecord& team, PitcherRole role, std::uint8_t from, std::uint8_t to, bool every) {
    auto apply = [&](auto& table) { every ? replace_all(table, from, to) : replace_first(table, from, to); };
    switch (role) {
    case PitcherRole::rotation: apply(team.rotation); break;
    case PitcherRole::long_relief: apply(team.long_relievers); break;
    case PitcherRole::short_relief: apply(team.short_relievers); break;
    case PitcherRole::closer: team.closer = to; break;
    case PitcherRole::none: break;
    }
}

// When both slots hold placeholders nobody is removed, so the exchange is then a plain swap.
void remove_if_placeholder_left(TeamRecord& team, std::uint8_t active, std::uint8_t reserve) {
    if (is_placeholder(team, active) && !is_placeholder(team, reserve)) remove_placeholder(team, active);
}

} // namespace

std::uint8_t checked_slot(std::uint8_t entry) {
    return entry < TEAM_PLAYER_SLOTS ? entry : TEAM_NO_PLAYER;
}

void swap_in_lineups(TeamRecord& team, std::uint8_t from, std::uint8_t to) {
    for (auto& by_dh : team.batting_orders)
        for (auto& by_hand : by_dh)
            for (auto& entry : by_hand) swap_entry(entry, from, to);
    for (auto& by_dh : team.bench)
        for (auto& by_hand : by_dh)
            for (auto& entry : by_hand) swap_entry(entry, from, to);
}

void swap_in_reserve_list(TeamRecord& team, std::uint8_t a, std::uint8_t b) {
    for (auto& entry : team.reserve_list) swap_entry(entry, a, b);
}

void remove_placeholder(TeamRecord& team, int slot) {
    if (slot < 0 || slot >= TEAM_PLAYER_SLOTS) return;
    remove_player(team, slot);
    const auto s = static_cast<std::uint8_t>(slot);
    replace_all(team.rotation, s, TEAM_NO_PLAYER);
    replace_all(team.long_relievers, s, TEAM_NO_PLAYER);
    replace_all(team.short_relievers, s, TEAM_NO_PLAYER);
    if (team.closer == s) team.closer = TEAM_NO_PLAYER;
    // Comes after the clearing above, because the entries just set to 255 may lie in the middle of
    // a table and have to move to the end.
    normalise_pitching_tables(team);
}

void normalise_pitching_tables(TeamRecord& team) {
    // Only emptiness counts here: a reserve-list pitcher keeps his rotation place, unlike in the
    // relief lists.
    entries_first(team.rotation, [](std::uint8_t e) { return e != TEAM_NO_PLAYER; });
    normalise_relief_list(team, team.long_relievers);
    normalise_relief_list(team, team.short_relievers);
}

void exchange_roster_players(TeamRecord& team, std::uint8_t active, std::uint8_t reserve) {
    if (!team_slot_used(team, active) || !team_slot_used(team, reserve) || active == reserve) return;
    swap_in_lineups(team, active, reserve);
    swap_in_reserve_list(team, active, reserve);
    // Removal has to follow the swaps. Done earlier, it would clear the placeholder's lineup
    // entries before the reserve could take them over.
    remove_if_placeholder_left(team, active, reserve);
}

void exchange_staff_pitchers(TeamRecord& team, std::uint8_t active, std::uint8_t reserve) {
    if (!team_slot_used(team, active) || !team_slot_used(team, reserve) || active == reserve) return;
    // Both roles are read before either handover, since the first one already writes the reserve's
    // number into the active pitcher's table.
    const PitcherRole active_role = pitcher_role_of(team, active);
    const PitcherRole reserve_role = pitcher_role_of(team, reserve);
    hand_role_over(team, active_role, active, reserve, true);
    hand_role_over(team, reserve_role, reserve, active, false);
    swap_in_reserve_list(team, active, reserve);
    remove_if_placeholder_left(team, active, reserve);
}

int exchange_rows(TeamRecord& team, int pitchers, const std::uint8_t rows[TEAM_PLAYER_SLOTS],
                  int row_a, int row_b) {
    const int row_count = pitchers ? STAFF_ROWS : ROSTER_ROWS;
    const int active_rows = pitchers ? STAFF_ACTIVE_ROWS : ROSTER_ACTIVE_ROWS;
    if (row_a < 0 || row_b < 0 || row_a >= row_count || row_b >= row_count) return 0;
    // Equal answers mean both rows are in the same group, which also covers a row paired with
    // itself.
    if ((row_a < active_rows) == (row_b < active_rows)) return 0;
    // Active rows come first, so the lower row number is the active player whatever the order of
    // the clicks: roster rows 18 and 3 give a from row 3 and r from row 18.
    const std::uint8_t a = checked_slot(rows[std::min(row_a, row_b)]);
    const std::uint8_t r = checked_slot(rows[std::max(row_a, row_b)]);
    if (a == TEAM_NO_PLAYER || r == TEAM_NO_PLAYER) return 0;
    if (pitchers) {
        exchange_staff_pitchers(team, a, r);
    } else {
        exchange_roster_players(team, a, r);
    }
    return 1;
}

} // namespace vellamore
