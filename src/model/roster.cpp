// Roster lists, availability and team codes.
#include "model/roster.h"

#include <climits>
#include <cstring>
#include <utility>

#include "model/averages.h"
#include "model/universe.h"

namespace vellamore {

namespace {

constexpr std::uint8_t POS_CATCHER = 1;

// The historical block decides whether a slot is used and what kind of player it holds. The lists,
// the counts and the reserve choice below all read players through this function.
const PlayerRecord& block0(const TeamRecord& team, int slot) {
    return team.players[PLAYER_BLOCK_HISTORICAL][slot];
}

// Copies bytes first..last (inclusive) of a player record.
void copy_player_bytes(const PlayerRecord& source, PlayerRecord& destination, std::size_t first,
                       std::size_t last) {
    // The range is given in byte offsets, so callers depend on the exact layout of PlayerRecord.
    // memmove keeps the copy defined even when source and destination are the same record.
    const auto* from = reinterpret_cast<const std::uint8_t*>(&source);
    auto* to = reinterpret_cast<std::uint8_t*>(&destination);
    std::memmove(to + first, from + first, last - first + 1);
}

// A count scaled down when the simulated-statistics maker made it for a longer season.
int scaled_key(const PlayerRecord& player, int count) {
    // Integer arithmetic rounds down: 600 at-bats of a scaled season count as 600 * 115 / 162 =
    // 425, which makes them comparable with the counts of unscaled players.
    return player.season_scaled != 0 ? count * 115 / 162 : count;
}

// Sorts the slots by key, largest first, by exchange (ties keep no particular order).
void sort_by_key_descending(std::uint8_t* slots, int* keys, int count) {
    // After each pass of i, keys[i] holds the largest key not yet placed. The slots are exchanged
    // together with the keys, so the pairs stay matched.
    for (int i = 0; i < count - 1; ++i) {
        for (int j = i + 1; j < count; ++j) {
            if (keys[i] < keys[j]) {
                std::swap(keys[i], keys[j]);
                std::swap(slots[i], slots[j]);
            }
        }
    }
}

int list_players(const TeamRecord& team, std::uint8_t out[TEAM_PLAYER_SLOTS], int skip_placeholders,
                 bool pitchers) {
    for (int i = 0; i < TEAM_PLAYER_SLOTS; ++i) {
        out[i] = TEAM_NO_PLAYER;
    }
    int count = 0;
    for (int slot = 0; slot < TEAM_PLAYER_SLOTS; ++slot) {
        const PlayerRecord& player = block0(team, slot);
        if (!player_present(player) || player_is_pitcher(player) != pitchers) {
            continue;
        }
        // Only the exact value 1 leaves placeholders out; another nonzero value keeps them.
        if (skip_placeholders == 1 && player_is_placeholder(player)) {
            continue;
        }
        out[count++] = static_cast<std::uint8_t>(slot);
    }
    // Only the count filled entries are reordered, so the 255 entries stay at the tail.
    reserves_last(team, count, out);
    return count;
}

int count_players(const TeamRecord& team, bool pitchers) {
    int count = 0;
    for (int slot = 0; slot < TEAM_PLAYER_SLOTS; ++slot) {
        const PlayerRecord& player = block0(team, slot);
        if (player_present(player) && player_is_pitcher(player) == pitchers) {
            ++count;
        }
    }
    return count;
}

} // namespace

std::uint8_t team_code_slot(std::uint8_t code) {
    // The mask test rejects stray bits, while the index test rejects 30 and 31, which fit in the
    // mask but name no team. Index 4 gives slot 4, or 34 with the second-league bit. Callers must
    // test for 255 before using the result as an index.
    if ((code & ~(SECOND_LEAGUE_BIT | TEAM_INDEX_MASK)) != 0 || team_code_index(code) >= LEAGUE_TEAMS) {
        return 255;
    }
    return static_cast<std::uint8_t>(team_code_index(code) + (code & SECOND_LEAGUE_BIT ? LEAGUE_TEAMS : 0));
}

std::uint8_t team_cache_slot(const TeamRecord& team) {
    return team_code_slot(team.team_code);
}

void stamp_team_code(TeamRecord& team) {
    for (int slot = 0; slot < TEAM_PLAYER_SLOTS; ++slot) {
        // Block 0 alone decides. A used slot is stamped in every block, whatever name the other
        // blocks hold, and an unused slot keeps its old code.
        if (!player_present(block0(team, slot))) {
            continue;
        }
        for (int block = 0; block < PLAYER_BLOCKS; ++block) {
            team.players[block][slot].team_code = team.team_code;
        }
    }
}

void copy_player_identity(PlayerRecord& source, PlayerRecord& destination) {
    // The terminators are written into the source itself, which is why it is not const. They must
    // be set before the copy so that the destination receives the shortened names too.
    source.last_name[12] = 0;
    source.first_name[8] = 0;
    copy_player_bytes(source, destination, 0, 37); // names, birth year .. both positions
    copy_player_bytes(source, destination, 66, 67);
    copy_player_bytes(source, destination, 106, 109);
    copy_player_bytes(source, destination, 220, 220);
    copy_player_bytes(source, destination, 253, 258);
    copy_player_bytes(source, destination, 297, 300);
    copy_player_bytes(source, destination, 389, 406);
}

std::uint8_t pitcher_role(const PlayerRecord& player) {
    // Innings are held in tenths, so the limit is 100 innings. Endurance 6 with 1200 makes a
    // starter, but with 900 a reliever.
    if (player.endurance > 5 && player.innings_pitched > 1000) {
        return PITCHER_ROLE_STARTER;
    }
    // A closer needs both low endurance and enough work: endurance 2 with 600 falls through to
    // closer, while with 200 it gives a reliever.
    if (player.endurance > 2 || player.innings_pitched < 250) {
        return PITCHER_ROLE_RELIEVER;
    }
    return PITCHER_ROLE_CLOSER;
}

int count_pitchers(const TeamRecord& team) {
    return count_players(team, true);
}

int count_position_players(const TeamRecord& team) {
    return count_players(team, false);
}

int list_batters(const TeamRecord& team, std::uint8_t out[TEAM_PLAYER_SLOTS], int skip_placeholders) {
    return list_players(team, out, skip_placeholders, false);
}

int list_pitchers(const TeamRecord& team, std::uint8_t out[TEAM_PLAYER_SLOTS], int skip_placeholders) {
    return list_players(team, out, skip_placeholders, true);
}

void reserves_last(const TeamRecord& team, int count, std::uint8_t* list) {
    // The marks array has one place per team slot, so a larger count must be cut before the marks
    // are filled.
    if (count > TEAM_PLAYER_SLOTS) {
        count = TEAM_PLAYER_SLOTS;
    }
    bool marked[TEAM_PLAYER_SLOTS] = {};
    for (int i = 0; i < count; ++i) {
        marked[i] = on_reserve_list(team, list[i]) == 1;
    }
    // Each marked entry at i is exchanged with every later one in turn, which carries it to
    // the end while the unmarked entries move up in their order.
    for (int i = 0; i < count - 1; ++i) {
        for (int j = i + 1; j < count; ++j) {
            // With the list 3, 5, 8 and only 3 reserved, the first pass gives 5, 3, 8 and the
            // second 5, 8, 3. The mark travels with its entry, so the next pass picks it up again.
            if (marked[i]) {
                std::swap(list[i], list[j]);
                std::swap(marked[i], marked[j]);
            }
        }
    }
}

std::uint8_t best_natural_catcher(const TeamRecord& team) {
    std::uint8_t best = TEAM_NO_PLAYER;
    // Starting below zero lets a catcher without a single at-bat still be chosen.
    int most = -1;
    for (int slot = 0; slot < TEAM_PLAYER_SLOTS; ++slot) {
        const PlayerRecord& player = block0(team, slot);
        if (!player_present(player) || player_is_placeholder(player) ||
            player.position != POS_CATCHER)
            continue;
        const int at_bats = bat_at_bats(player, SPLIT_TOTAL);
        if (at_bats > most) {
            most = at_bats;
            best = static_cast<std::uint8_t>(slot);
        }
    }
    return best;
}

int rebuild_reserve_list(TeamRecord& team) {
    const std::uint8_t catcher = best_natural_catcher(team);
    for (int i = 0; i < RESERVE_LIST_SIZE; ++i) {
        team.reserve_list[i] = TEAM_NO_PLAYER;
    }
    int filled = 0;
    // Pitchers come first and so have first claim on the room in the list; surplus position
    // players get what is left.
    for (bool pitchers : {true, false}) {
        std::uint8_t slots[TEAM_PLAYER_SLOTS];
        int keys[TEAM_PLAYER_SLOTS];
        int count = 0;
        for (int slot = 0; slot < TEAM_PLAYER_SLOTS; ++slot) {
            const PlayerRecord& player = block0(team, slot);
            if (!player_present(player) || player_is_pitcher(player) != pitchers) {
                continue;
            }
            int counted = pitchers ? player.pitcher_games : bat_at_bats(player, SPLIT_TOTAL);
            slots[count] = static_cast<std::uint8_t>(slot);
            // The best natural catcher sorts first and so stays active.
            keys[count] = slot == catcher ? INT_MAX : scaled_key(player, counted);
            ++count;
        }
        sort_by_key_descending(slots, keys, count);
        // Those beyond the active places go on the list while it has room.
        int active = pitchers ? ACTIVE_PITCHERS : ACTIVE_POSITION_PLAYERS;
        // The slots are sorted, so the surplus enters the list from the largest key down. Once the
        // list is full, the remaining players are not reserved and stay available.
        for (int i = active; i < count && filled < RESERVE_LIST_SIZE; ++i) {
            team.reserve_list[filled++] = slots[i];
        }
    }
    return 1;
}

int on_reserve_list(const TeamRecord& team, std::uint8_t slot) {
    // Empty places in the reserve list hold this same value, so without the early return "no
    // player" would be found on any list that is not full.
    if (slot == TEAM_NO_PLAYER) {
        return 0;
    }
    for (int i = 0; i < RESERVE_LIST_SIZE; ++i) {
        if (team.reserve_list[i] == slot) {
            return 1;
        }
    }
    return 0;
}

int player_available(const TeamRecord& team, std::uint8_t slot) {
    if (slot == TEAM_NO_PLAYER) {
        return 0;
    }
    // Expanded rosters only override the reserve list; its entries are kept and count again as
    // soon as the expansion ends.
    return (rosters_expanded() || on_reserve_list(team, slot) == 0) ? 1 : 0;
}

} // namespace vellamore
