/*
 * Turns a computer team's roster into scouting weights. For each player slot the code finds a
 * category and adds the player's strength to that category's totals, then writes a weight that
 * grows as the category gets weaker. The update walks the team cache with one reused working copy,
 * computes weights for teams without a human manager, and stores each copy back.
 */
#include "manager/scouting.h"

#include <cstdint>
#include <memory>

#include "generic/random.h"
#include "model/player.h"
#include "model/roster.h"
#include "model/stload.h"
#include "model/team.h"
#include "model/values.h"

namespace vellamore {

namespace {

// Category index of a code in scouting order (SP, RP, CL, LF, CF, RF, C, 1B, 2B, 3B, SS), -1
// for a code of no category.
int category_of_code(int code) {
    switch (code) {
    case PITCHER_ROLE_STARTER: return 0;
    case PITCHER_ROLE_RELIEVER: return 1;
    case PITCHER_ROLE_CLOSER: return 2;
    case 6: return 3;
    case 7: return 4;
    case 8: return 5;
    case 1: return 6;
    case 2: return 7;
    case 3: return 8;
    case 4: return 9;
    case 5: return 10;
    default: return -1;
    }
}

constexpr std::uint32_t STARTER_DIVISOR = 650;
constexpr std::uint32_t RELIEVER_DIVISOR = 1040;
constexpr std::uint32_t OTHER_DIVISOR = 140;

} // namespace

void compute_computer_scouting(TeamRecord& team) {
    std::uint32_t maximum[SCOUTING_POSITIONS] = {};
    std::uint32_t count[SCOUTING_POSITIONS] = {};
    std::uint32_t sum[SCOUTING_POSITIONS] = {};
    for (int slot = 0; slot < TEAM_PLAYER_SLOTS; ++slot) {
        const PlayerRecord& simulated = team.players[PLAYER_BLOCK_SIMULATED][slot];
        if (!player_present(simulated) || player_is_placeholder(simulated)) continue;
        const PlayerRecord& playing = team.players[PLAYER_BLOCK_PLAYING][slot];
        const PlayerRecord& rating = team.players[PLAYER_BLOCK_RATINGS][slot];
        // A man whose playing record has position 0 is classed by his pitching role; others take
        // the position of their rating record.
        const int code = playing.position == 0 ? pitcher_role(playing) : rating.position;
        const int index = category_of_code(code);
        if (index < 0) continue;
        const int value = team_rating_value(team, rating);
        const std::uint32_t strength = value < 0 ? 0u : static_cast<std::uint32_t>(value);
        if (strength > maximum[index]) maximum[index] = strength;
        ++count[index];
        sum[index] += strength;
    }
    for (int i = 0; i < SCOUTING_POSITIONS; ++i) {
        std::uint32_t strength = sum[i];
        // For players of 100, 60 and 40 this gives 100 + 100 / 10 = 110. The + 1 keeps the divisor
        // above zero for an empty category.
        if (i > 1) strength = maximum[i] + (sum[i] - maximum[i]) / (3 * count[i] + 1);
        const std::uint32_t divisor = i == 0 ? STARTER_DIVISOR : i == 1 ? RELIEVER_DIVISOR : OTHER_DIVISOR;
        std::uint32_t share = strength * 100 / divisor;
        // The cap keeps the weight within 1..100: 110 against 140 is a share of 78 and a weight of
        // 22.
        if (share > 99) share = 99;
        team.gm.scouting_emphasis[i] = static_cast<std::uint8_t>(100 - share);
    }
}

void update_computer_scouting() {
    auto team = std::make_unique<TeamRecord>();
    for (int slot = 0; slot < TEAM_CACHE_SLOTS; ++slot) {
        if (copy_cached_team(slot, *team, 255) == 0) continue;
        if (team->human_managed == 0) compute_computer_scouting(*team);
        store_team(*team);
    }
    teams_modified = 1;
}

} // namespace vellamore
