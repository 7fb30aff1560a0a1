#include "season/startnew.h"

#include "engine/manager.h"
#include "model/averages.h"

namespace vellamore {

namespace {

constexpr int PITCHER_BATS = 0; // setting index without the designated hitter
constexpr int WITH_DH = 1;
constexpr std::uint8_t POSITION_PITCHER = 0;
constexpr std::uint8_t POSITION_DH = 9;
constexpr int LAST_PLACE = BATTING_PLACES - 1;
constexpr int LAST_BENCH = BENCH_SIZE - 1;

// The pitcher-bats lineup of one hand, made from the copied DH lineup: the DH goes to the end
// of the bench, the batters behind him move up and the pitcher bats ninth.
void drop_designated_hitter(TeamRecord& team, int hand) {
    int dh_place = -1;
    for (int place = 0; place < BATTING_PLACES; ++place)
        if (team.batting_positions[PITCHER_BATS][hand][place] == POSITION_DH) dh_place = place;
    if (dh_place < 0) return;

    team.bench[PITCHER_BATS][hand][LAST_BENCH] = team.batting_orders[PITCHER_BATS][hand][dh_place];
    for (int place = dh_place; place < LAST_PLACE; ++place) {
        team.batting_orders[PITCHER_BATS][hand][place] =
            team.batting_orders[PITCHER_BATS][hand][place + 1];
        team.batting_positions[PITCHER_BATS][hand][place] =
            team.batting_positions[PITCHER_BATS][hand][place + 1];
    }
    team.batting_orders[PITCHER_BATS][hand][LAST_PLACE] = TEAM_NO_PLAYER;
    team.batting_positions[PITCHER_BATS][hand][LAST_PLACE] = POSITION_PITCHER;
}

// The DH lineup of one hand, made from the copied pitcher-bats lineup: the bench player with
// the best average against that hand bats ninth as the DH and leaves the bench.
void add_designated_hitter(TeamRecord& team, int hand) {
    int pick = -1;
    int best = 0;
    for (int i = 0; i < BENCH_SIZE; ++i) {
        const std::uint8_t slot = team.bench[WITH_DH][hand][i];
        if (!team_slot_used(team, slot)) continue;
        const int average = bat_average(team.players[PLAYER_BLOCK_HISTORICAL][slot], hand);
        if (pick < 0 || average > best) {
            pick = i;
            best = average;
        }
    }

    team.batting_positions[WITH_DH][hand][LAST_PLACE] = POSITION_DH;
    if (pick < 0) {
        team.batting_orders[WITH_DH][hand][LAST_PLACE] = TEAM_NO_PLAYER;
        return;
    }
    team.batting_orders[WITH_DH][hand][LAST_PLACE] = team.bench[WITH_DH][hand][pick];
    for (int i = pick; i < LAST_BENCH; ++i)
        team.bench[WITH_DH][hand][i] = team.bench[WITH_DH][hand][i + 1];
    team.bench[WITH_DH][hand][LAST_BENCH] = TEAM_NO_PLAYER;
}

} // namespace

void sync_dh_lineups(TeamRecord& team) {
    const int own = team_uses_dh(team) ? WITH_DH : PITCHER_BATS;
    const int other = own == WITH_DH ? PITCHER_BATS : WITH_DH;

    for (int hand = 0; hand < 2; ++hand) {
        for (int place = 0; place < BATTING_PLACES; ++place) {
            team.batting_orders[other][hand][place] = team.batting_orders[own][hand][place];
            team.batting_positions[other][hand][place] = team.batting_positions[own][hand][place];
        }
        for (int i = 0; i < BENCH_SIZE; ++i)
            team.bench[other][hand][i] = team.bench[own][hand][i];
    }

    for (int hand = 0; hand < 2; ++hand) {
        if (own == WITH_DH)
            drop_designated_hitter(team, hand);
        else
            add_designated_hitter(team, hand);
    }

    for (int hand = 0; hand < 2; ++hand)
        for (int place = 0; place < BATTING_PLACES; ++place)
            if (team.batting_positions[PITCHER_BATS][hand][place] == POSITION_PITCHER)
                team.batting_orders[PITCHER_BATS][hand][place] = TEAM_NO_PLAYER;
}

} // namespace vellamore
