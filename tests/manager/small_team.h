// A small hand-made team for the roster rules: position players in slots 0..17 (15 active,
// 16 and 17 on the reserve list with 15), pitchers in slots 20..31 (10 active, 30 and 31 in
// reserve), every lineup batting slots 0..8 at positions 1..9 (the pitcher's place 9th
// without DH), benches 9..14, a rotation of 20..24, relievers 25..28 and closer 29.
#pragma once

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <memory>

#include "model/fixed_text.h"
#include "model/player.h"
#include "model/team.h"

namespace vellamore {

// Builds the team record that the manager tests change, and counts where a slot appears in it.
// make_small_team clears the record, adds players through add_player and name_slot, and then fills
// the lineups, benches, reserve list and staff by hand. Adding a player writes only his record, so
// a slot gets a role only when a table names it.
inline void name_slot(TeamRecord& team, int slot, const char* last_name, int position) {
    for (int block = 0; block < PLAYER_BLOCKS; ++block) {
        PlayerRecord& player = team.players[block][slot];
        player.position = static_cast<std::uint8_t>(position);
        clear_player_record(player);
        set_field_text(player.last_name, last_name);
        set_field_text(player.first_name, "TEST");
    }
}

// The name comes from the slot, such as P03 for slot 3, so a test can still recognise a player
// after he has moved.
inline void add_player(TeamRecord& team, int slot, int position) {
    char name[8];
    std::snprintf(name, sizeof name, "P%02d", slot);
    name_slot(team, slot, name, position);
}

inline std::unique_ptr<TeamRecord> make_small_team() {
    auto team = std::make_unique<TeamRecord>();
    std::memset(team.get(), 0, sizeof(TeamRecord));
    std::uint8_t* header = reinterpret_cast<std::uint8_t*>(team.get());
    // Slot 0 is a real player, so zeroed tables would name him everywhere. The fill covers the
    // bytes from rotation up to gm and relies on the slot tables lying between those two members.
    std::fill(header + offsetof(TeamRecord, rotation), header + offsetof(TeamRecord, gm), TEAM_NO_PLAYER);
    for (int slot = 0; slot < 18; ++slot) add_player(*team, slot, 1 + slot % 8);
    for (int slot = 20; slot < 32; ++slot) add_player(*team, slot, 0);
    for (int dh = 0; dh < 2; ++dh)
        for (int hand = 0; hand < 2; ++hand) {
            for (int place = 0; place < BATTING_PLACES; ++place) {
                team->batting_orders[dh][hand][place] = static_cast<std::uint8_t>(place);
                team->batting_positions[dh][hand][place] = static_cast<std::uint8_t>(place + 1);
            }
            // Without a designated hitter the pitcher's place holds no player and position 0.
            if (dh == 0) {
                team->batting_orders[0][hand][8] = TEAM_NO_PLAYER;
                team->batting_positions[0][hand][8] = 0;
            }
            // Only six entries are written, so the rest of each bench stays TEAM_NO_PLAYER.
            for (int i = 0; i < 6; ++i) team->bench[dh][hand][i] = static_cast<std::uint8_t>(9 + i);
        }
    const std::uint8_t reserves[] = {15, 16, 17, 30, 31};
    std::copy(std::begin(reserves), std::end(reserves), team->reserve_list);
    for (int i = 0; i < 5; ++i) team->rotation[i] = static_cast<std::uint8_t>(20 + i);
    team->long_relievers[0] = 25;
    team->long_relievers[1] = 26;
    team->short_relievers[0] = 27;
    team->short_relievers[1] = 28;
    team->closer = 29;
    std::fill(std::begin(team->manager_profile), std::end(team->manager_profile), MANAGER_PROFILE_DEFAULT);
    return team;
}

// Taking the array by reference lets the compiler supply its length, so the whole table is
// counted.
template <std::size_t N> int times_in(const std::uint8_t (&table)[N], std::uint8_t slot) {
    return static_cast<int>(std::count(std::begin(table), std::end(table), slot));
}

// Entries of a slot in every batting order, bench, reserve and pitching table.
inline int times_in_team(const TeamRecord& team, std::uint8_t slot) {
    // A regular counts once per lineup, so slot 3 gives 4 in the untouched team, while a starter
    // gives 1. Position codes are left out because they are not slots.
    int count = times_in(team.reserve_list, slot) + times_in(team.rotation, slot) +
                times_in(team.long_relievers, slot) + times_in(team.short_relievers, slot) + (team.closer == slot);
    for (int dh = 0; dh < 2; ++dh)
        for (int hand = 0; hand < 2; ++hand)
            count += times_in(team.batting_orders[dh][hand], slot) + times_in(team.bench[dh][hand], slot);
    return count;
}

} // namespace vellamore
