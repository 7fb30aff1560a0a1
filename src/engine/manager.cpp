#include "engine/manager.h"

#include <algorithm>
#include <cstdint>
#include <limits>
#include <utility>

#include "model/averages.h"
#include "model/roster.h"
#include "model/universe.h"

namespace vellamore {

namespace {

// Fielding position codes.
constexpr int POS_PITCHER = 0;
constexpr int POS_CATCHER = 1;
constexpr int POS_FIRST_BASE = 2;
constexpr int POS_SECOND_BASE = 3;
constexpr int POS_THIRD_BASE = 4;
constexpr int POS_SHORTSTOP = 5;
constexpr int POS_LEFT_FIELD = 6;
constexpr int POS_CENTER_FIELD = 7;
constexpr int POS_RIGHT_FIELD = 8;
constexpr int POS_DH = 9;
constexpr int POS_OUTFIELD = 10;
constexpr int POS_INFIELD = 11;
constexpr int POS_OUTFIELD_INFIELD = 12;
constexpr int POS_CATCHER_OUTFIELD = 13;
constexpr int POS_CATCHER_INFIELD = 14;
constexpr int POS_CATCHER_FIRST_BASE = 15;

constexpr int FIT_NATURAL = 0;
constexpr int FIT_CAN_PLAY = 1;
constexpr int FIT_OUT_OF_POSITION = 2;

// Reserve-list ranges: pitchers in entries 0..5, position players in 6..14.
constexpr int RESERVE_PITCHERS_FIRST = 0;
constexpr int RESERVE_PITCHERS_COUNT = 6;
constexpr int RESERVE_BATTERS_FIRST = 6;
constexpr int RESERVE_BATTERS_COUNT = 9;

constexpr int DH_PLACE = 8; // the ninth batting place: the DH, or the pitcher without him

const PlayerRecord& historical(const TeamRecord& team, int slot) {
    return team.players[PLAYER_BLOCK_HISTORICAL][slot];
}

int profile(const TeamRecord& team, int setting) {
    return team.manager_profile[setting];
}

bool is_outfield(int position) {
    return position == POS_LEFT_FIELD || position == POS_CENTER_FIELD ||
           position == POS_RIGHT_FIELD;
}

bool is_position_player(const TeamRecord& team, int slot) {
    return team_slot_used(team, slot) && !team_slot_is_pitcher(team, slot);
}

bool is_pitcher(const TeamRecord& team, int slot) {
    return team_slot_is_pitcher(team, slot);
}

// Available to the computer manager: not kept off the active roster.
bool active(const TeamRecord& team, int slot) {
    return on_reserve_list(team, static_cast<std::uint8_t>(slot)) == 0;
}

bool in_list(const std::uint8_t* list, int count, int slot) {
    for (int i = 0; i < count; ++i)
        if (list[i] == slot) return true;
    return false;
}

int first_free(const std::uint8_t* list, int count) {
    for (int i = 0; i < count; ++i)
        if (list[i] == TEAM_NO_PLAYER) return i;
    return -1;
}

void swap_places(TeamRecord& team, int dh, int hand, int a, int b) {
    std::swap(team.batting_orders[dh][hand][a], team.batting_orders[dh][hand][b]);
    std::swap(team.batting_positions[dh][hand][a], team.batting_positions[dh][hand][b]);
}

// The place of the lineup that holds a fielding position, or -1.
int place_of_position(const TeamRecord& team, int dh, int hand, int position) {
    for (int place = 0; place < BATTING_PLACES; ++place)
        if (team.batting_positions[dh][hand][place] == position) return place;
    return -1;
}

// ---- lineup ----

int defence_weight(int position, int arm, int range) {
    switch (position) {
    case POS_CATCHER:
        return 20 * arm + 5 * range;
    case POS_FIRST_BASE:
        return 10 * range;
    case POS_SECOND_BASE:
        return 5 * arm + 10 * range;
    case POS_THIRD_BASE:
        return 10 * arm + 8 * range;
    case POS_SHORTSTOP:
        return 12 * arm + 12 * range;
    case POS_LEFT_FIELD:
    case POS_RIGHT_FIELD:
        return 5 * arm + 5 * range;
    case POS_CENTER_FIELD:
        return 7 * arm + 7 * range;
    default:
        return 0;
    }
}

// What a fielder brings with the glove at his own position, for the DH exchange.
int defence_value(const PlayerRecord& player) {
    return player_arm(player) + player_range(player) +
           fld_fielding_pct(player, FIELDING_PRIMARY) / 10;
}

// Whether an active position player who is a natural catcher is not yet in the lineup.
bool natural_catcher_free(const TeamRecord& team, int dh, int hand) {
    for (int slot = 0; slot < TEAM_PLAYER_SLOTS; ++slot) {
        if (!is_position_player(team, slot) || !active(team, slot)) continue;
        if (in_list(team.batting_orders[dh][hand], BATTING_PLACES, slot)) continue;
        if (position_fit(historical(team, slot), POS_CATCHER) == FIT_NATURAL) return true;
    }
    return false;
}

// The best-scoring active position player for a position who is not yet in the lineup. At
// catcher only natural catchers are weighed while one is free: the score's cut for a thin
// line would otherwise put a strong hitter from another position behind the plate.
std::uint8_t best_fielder(const TeamRecord& team, int dh, int hand, int position) {
    const bool catchers_only = position == POS_CATCHER && natural_catcher_free(team, dh, hand);
    std::uint8_t chosen = TEAM_NO_PLAYER;
    int best = 0;
    for (int slot = 0; slot < TEAM_PLAYER_SLOTS; ++slot) {
        if (!is_position_player(team, slot) || !active(team, slot)) continue;
        if (in_list(team.batting_orders[dh][hand], BATTING_PLACES, slot)) continue;
        if (catchers_only && position_fit(historical(team, slot), POS_CATCHER) != FIT_NATURAL)
            continue;
        const int score = lineup_player_score(team, historical(team, slot), position, hand);
        if (score > best) {
            best = score;
            chosen = static_cast<std::uint8_t>(slot);
        }
    }
    return chosen;
}

// A designated hitter who is the better glove at his own position takes the field there and
// the fielder he replaces becomes the DH.
void field_better_glove_dh(TeamRecord& team, int hand) {
    const std::uint8_t dh_slot = team.batting_orders[1][hand][DH_PLACE];
    if (dh_slot == TEAM_NO_PLAYER) return;
    const int primary = historical(team, dh_slot).position;
    if (primary < POS_CATCHER || primary > POS_RIGHT_FIELD) return;
    const int place = primary - 1; // positions 1..8 stand in places 0..7 here
    const std::uint8_t fielder = team.batting_orders[1][hand][place];
    if (fielder == TEAM_NO_PLAYER) return;
    if (defence_value(historical(team, dh_slot)) > defence_value(historical(team, fielder))) {
        team.batting_orders[1][hand][place] = dh_slot;
        team.batting_orders[1][hand][DH_PLACE] = fielder;
    }
}

// An outfielder playing another outfield position moves to his own when the man there is not
// a natural at it.
void exchange_outfielders(TeamRecord& team, int dh, int hand) {
    for (int position = POS_LEFT_FIELD; position <= POS_RIGHT_FIELD; ++position) {
        const int place = place_of_position(team, dh, hand, position);
        if (place < 0) continue;
        const std::uint8_t player = team.batting_orders[dh][hand][place];
        if (player == TEAM_NO_PLAYER) continue;
        const int own = historical(team, player).position;
        if (!is_outfield(own) || own == position) continue;
        const int other_place = place_of_position(team, dh, hand, own);
        if (other_place < 0) continue;
        const std::uint8_t other = team.batting_orders[dh][hand][other_place];
        if (other == TEAM_NO_PLAYER || historical(team, other).position == own) continue;
        std::swap(team.batting_positions[dh][hand][place],
                  team.batting_positions[dh][hand][other_place]);
    }
}

// Moves each position back to the place it held in the previous lineup, so that a rebuilt
// lineup keeps the order the user (or an earlier build) gave it.
void keep_previous_order(TeamRecord& team, int dh, int hand,
                         const std::uint8_t (&previous)[BATTING_PLACES]) {
    for (int j = 0; j < BATTING_PLACES - 1; ++j) {
        if (team.batting_positions[dh][hand][j] == previous[j]) continue;
        for (int k = j + 1; k < BATTING_PLACES; ++k) {
            if (team.batting_positions[dh][hand][k] == previous[j]) {
                swap_places(team, dh, hand, j, k);
                break;
            }
        }
    }
}

void fill_bench(TeamRecord& team, int dh, int hand) {
    for (int i = 0; i < BENCH_SIZE; ++i)
        team.bench[dh][hand][i] = TEAM_NO_PLAYER;
    int filled = 0;
    for (int slot = 0; slot < TEAM_PLAYER_SLOTS && filled < BENCH_SIZE; ++slot) {
        if (!is_position_player(team, slot) || !active(team, slot)) continue;
        if (in_list(team.batting_orders[dh][hand], BATTING_PLACES, slot)) continue;
        team.bench[dh][hand][filled++] = static_cast<std::uint8_t>(slot);
    }
}

// ---- batting order ----

// Batting places (0-based) in the order they are filled: cleanup, lead-off, third, fifth,
// second, sixth, seventh, eighth; the ninth keeps whoever is left.
constexpr int FILL_ORDER[8] = {3, 0, 2, 4, 1, 5, 6, 7};

int batting_place_score(const TeamRecord& team, int dh, int hand, int place, int slot) {
    const PlayerRecord& p = historical(team, slot);
    const int obp = bat_on_base(p, hand);
    const int slg = bat_slugging(p, hand);
    const int speed = player_speed(p);
    const int clutch = 10 * p.late_close + 10 * p.scoring_position;
    switch (place) {
    case 0:
        return 2 * obp + 50 * speed + 15 * p.stolen_bases - slg;
    case 1: {
        int score = 2 * obp + slg + 30 * speed;
        if (speed < 6) score /= 2;
        const std::uint8_t first = team.batting_orders[dh][hand][0];
        const std::uint8_t third = team.batting_orders[dh][hand][2];
        if (team_slot_used(team, first) && team_slot_used(team, third)) {
            const int bats = player_bats(p);
            if (bats == player_bats(historical(team, first)) &&
                bats == player_bats(historical(team, third)))
                score = score * 3 / 4;
        }
        return score;
    }
    case 2:
    case 4:
        return obp + 2 * slg + clutch;
    case 3:
        return obp + 4 * slg + clutch;
    default:
        return obp + slg;
    }
}

// The best clutch hitter goes to the head of the bench (the first pinch hitter).
void order_bench(TeamRecord& team, int dh, int hand) {
    unsigned best = 0;
    for (int i = 0; i < BENCH_SIZE; ++i) {
        const std::uint8_t slot = team.bench[dh][hand][i];
        if (!is_position_player(team, slot)) continue;
        const unsigned score =
            static_cast<unsigned>(bat_clutch_score(historical(team, slot), hand));
        if (score > best) {
            std::swap(team.bench[dh][hand][i], team.bench[dh][hand][0]);
            best = score;
        }
    }
}

// ---- pitching staff ----

// Lower is better: ERA weighed by the endurance-or-ERA setting, endurance by its complement.
int starter_score(const TeamRecord& team, const PlayerRecord& p) {
    const int w2 = profile(team, PROFILE_ENDURANCE_OR_ERA);
    const int e = p.endurance;
    int stamina;
    if (e >= 6)
        stamina = 50 * e + 500;
    else if (e >= 4)
        stamina = 100 * e;
    else
        stamina = 1000 * e - 4000;
    return pit_era(p) * w2 / 50 + pit_opp_on_base(p, SPLIT_TOTAL) + 10 * p.saves -
           bat_strikeout_average(p, SPLIT_TOTAL) - stamina * (100 - w2) / 50;
}

unsigned closer_score(const PlayerRecord& p) {
    const unsigned base = static_cast<unsigned>(p.saves) + player_control(p);
    const unsigned era = static_cast<unsigned>(pit_era(p));
    return era > 0 ? base * 100 / era : base;
}

void clear_list(std::uint8_t* list, int count) {
    for (int i = 0; i < count; ++i)
        list[i] = TEAM_NO_PLAYER;
}

// ---- roster limits ----

// Writes the least valued of the team's players of one kind (beyond the number kept active)
// into a range of the reserve list, lowest value first; the rest of the range is emptied. The
// exempt slot (255: none) is never chosen.
template <typename IsKind, typename Value>
void trim_surplus(TeamRecord& team, IsKind is_kind, Value value, int keep, int first, int room,
                  int exempt) {
    int count = 0;
    for (int slot = 0; slot < TEAM_PLAYER_SLOTS; ++slot)
        if (is_kind(slot)) ++count;
    if (count <= keep) return;
    const int surplus = count - keep < room ? count - keep : room;
    bool chosen[TEAM_PLAYER_SLOTS] = {};
    int placed = 0;
    for (; placed < surplus; ++placed) {
        int pick = -1;
        int lowest = 0;
        for (int slot = 0; slot < TEAM_PLAYER_SLOTS; ++slot) {
            if (!is_kind(slot) || chosen[slot] || slot == exempt) continue;
            const int v = value(historical(team, slot));
            if (pick < 0 || v < lowest) {
                pick = slot;
                lowest = v;
            }
        }
        chosen[pick] = true;
        team.reserve_list[first + placed] = static_cast<std::uint8_t>(pick);
    }
    for (; placed < room; ++placed)
        team.reserve_list[first + placed] = TEAM_NO_PLAYER;
}

// ---- gaps ----

// Puts a player on the reserve list, into the first entry that is free or names an empty
// slot. False when the list is full.
bool put_on_reserve_list(TeamRecord& team, int slot) {
    for (int i = 0; i < RESERVE_LIST_SIZE; ++i) {
        if (!team_slot_used(team, team.reserve_list[i])) {
            team.reserve_list[i] = static_cast<std::uint8_t>(slot);
            return true;
        }
    }
    return false;
}

template <typename IsKind>
int count_other_active(const TeamRecord& team, int slot, IsKind is_kind) {
    int n = 0;
    for (int other = 0; other < TEAM_PLAYER_SLOTS; ++other)
        if (other != slot && is_kind(other) && active(team, other)) ++n;
    return n;
}

bool in_lineup_or_bench(const TeamRecord& team, int dh, int hand, int slot) {
    return in_list(team.batting_orders[dh][hand], BATTING_PLACES, slot) ||
           in_list(team.bench[dh][hand], BENCH_SIZE, slot);
}

// A position player outside both tables of one hand goes into the first hole of the batting
// order, else of the bench (the last bench place is kept free with the designated hitter:
// it receives the DH when the lineups are turned into the pitcher-bats setting).
void place_in_lineup(TeamRecord& team, int dh, int hand, int slot) {
    if (in_lineup_or_bench(team, dh, hand, slot)) return;
    const int places = dh ? BATTING_PLACES : BATTING_PLACES - 1;
    int i = first_free(team.batting_orders[dh][hand], places);
    if (i >= 0) {
        team.batting_orders[dh][hand][i] = static_cast<std::uint8_t>(slot);
        return;
    }
    i = first_free(team.bench[dh][hand], dh ? BENCH_SIZE - 1 : BENCH_SIZE);
    if (i >= 0) team.bench[dh][hand][i] = static_cast<std::uint8_t>(slot);
}

void place_on_staff(TeamRecord& team, int slot, bool rotation_too) {
    const auto s = static_cast<std::uint8_t>(slot);
    int i = rotation_too ? first_free(team.rotation, ROTATION_SIZE) : -1;
    if (i >= 0) {
        team.rotation[i] = s;
        return;
    }
    i = first_free(team.long_relievers, RELIEVER_LIST_SIZE);
    if (i >= 0) {
        team.long_relievers[i] = s;
        return;
    }
    i = first_free(team.short_relievers, RELIEVER_LIST_SIZE);
    if (i >= 0) {
        team.short_relievers[i] = s;
        return;
    }
    team.closer = s;
}

bool on_staff(const TeamRecord& team, int slot) {
    return in_list(team.rotation, ROTATION_SIZE, slot) ||
           in_list(team.long_relievers, RELIEVER_LIST_SIZE, slot) ||
           in_list(team.short_relievers, RELIEVER_LIST_SIZE, slot) || team.closer == slot;
}

} // namespace

// ---- position fit and designated hitter ----

int position_fit(const PlayerRecord& player, int position) {
    if (position == POS_DH) return FIT_NATURAL;
    if (position == player.position) return FIT_NATURAL;
    const int second = player.second_position;
    if (position == second) return FIT_CAN_PLAY;
    switch (position) {
    case POS_CATCHER:
        if (second == POS_CATCHER_OUTFIELD || second == POS_CATCHER_INFIELD ||
            second == POS_CATCHER_FIRST_BASE)
            return FIT_CAN_PLAY;
        break;
    case POS_FIRST_BASE:
        if (second == POS_CATCHER_FIRST_BASE || second == POS_INFIELD ||
            second == POS_OUTFIELD_INFIELD || second == POS_CATCHER_INFIELD)
            return FIT_CAN_PLAY;
        break;
    case POS_SECOND_BASE:
    case POS_THIRD_BASE:
    case POS_SHORTSTOP:
        if (second == POS_INFIELD || second == POS_OUTFIELD_INFIELD ||
            second == POS_CATCHER_INFIELD)
            return FIT_CAN_PLAY;
        break;
    case POS_LEFT_FIELD:
    case POS_CENTER_FIELD:
    case POS_RIGHT_FIELD:
        if (second == POS_OUTFIELD || second == POS_OUTFIELD_INFIELD ||
            second == POS_CATCHER_OUTFIELD || is_outfield(player.position))
            return FIT_CAN_PLAY;
        break;
    default:
        break;
    }
    return FIT_OUT_OF_POSITION;
}

int team_uses_dh(const TeamRecord& team) {
    const LeagueRecord* league = team.league == 0 ? first_league : second_league;
    return (league && league->designated_hitter == 1) ? 1 : 0;
}

// ---- lineup ----

int lineup_player_score(const TeamRecord& team, const PlayerRecord& player, int position,
                        int hand) {
    const int w0 = profile(team, PROFILE_SPEED_OR_POWER);
    const int w1 = profile(team, PROFILE_DEFENCE_OR_HITTERS);
    const int slg = bat_slugging(player, hand);
    const int obp = bat_on_base(player, hand);

    // In 64 bits: a damaged file's counters give rates and weights whose products leave int.
    std::int64_t s = std::int64_t{slg} * (100 - w0) / 50 +
                     (std::int64_t{10} * player_speed(player) + obp) * w0 / 50;
    s = s * (w1 + 10) / 50 +
        std::int64_t{defence_weight(position, player_arm(player), player_range(player))} * w1 / 50;

    switch (position_fit(player, position)) {
    case FIT_NATURAL:
        s += 200;
        break;
    case FIT_CAN_PLAY:
        s /= 2;
        break;
    default:
        s /= 8;
        break;
    }

    // Little experience cuts the score step by step: 100 plate appearances keep a quarter.
    const unsigned n = static_cast<unsigned>(bat_plate_appearances(player, SPLIT_TOTAL));
    if (n <= 150) s /= 2;
    if (n <= 275) s = s * 2 / 3;
    if (n <= 400) s = s * 3 / 4;

    if (s == 0) return 1;
    return static_cast<int>(std::clamp<std::int64_t>(s, std::numeric_limits<int>::min(),
                                                     std::numeric_limits<int>::max()));
}

void build_lineup(TeamRecord& team, int hand) {
    const int d = team_uses_dh(team);
    std::uint8_t previous[BATTING_PLACES];
    for (int place = 0; place < BATTING_PLACES; ++place) {
        previous[place] = team.batting_positions[d][hand][place];
        team.batting_orders[d][hand][place] = TEAM_NO_PLAYER;
    }

    for (int position = POS_CATCHER; position <= POS_RIGHT_FIELD; ++position) {
        const int place = position - 1;
        team.batting_positions[d][hand][place] = static_cast<std::uint8_t>(position);
        team.batting_orders[d][hand][place] = best_fielder(team, d, hand, position);
    }
    if (d) {
        team.batting_positions[d][hand][DH_PLACE] = POS_DH;
        team.batting_orders[d][hand][DH_PLACE] = best_fielder(team, d, hand, POS_DH);
        field_better_glove_dh(team, hand);
    } else {
        team.batting_positions[d][hand][DH_PLACE] = POS_PITCHER; // the pitcher bats here
    }

    exchange_outfielders(team, d, hand);
    keep_previous_order(team, d, hand, previous);
    fill_bench(team, d, hand);
}

void order_batting_lineup(TeamRecord& team, int hand) {
    const int d = team_uses_dh(team);
    bool filled[BATTING_PLACES] = {};
    for (const int target : FILL_ORDER) {
        int pick = -1;
        int best = 0;
        for (int place = 0; place < BATTING_PLACES; ++place) {
            const std::uint8_t slot = team.batting_orders[d][hand][place];
            // 255 is an empty place; a stored slot beyond the roster counts as one too.
            if (filled[place] || slot >= TEAM_PLAYER_SLOTS) continue;
            const int score = batting_place_score(team, d, hand, target, slot);
            if (pick < 0 || score > best) {
                pick = place;
                best = score;
            }
        }
        if (pick >= 0) swap_places(team, d, hand, target, pick);
        filled[target] = true;
    }
    order_bench(team, d, hand);
}

void spread_lineup_hands(TeamRecord& team, int hand, int dh) {
    constexpr std::uint8_t EMPTY = 255;
    // Middles of the trios of the sixth to eighth and the seventh to ninth batters; a
    // replacement comes from the fifth to ninth.
    constexpr int TRIO_MIDDLES[2] = {6, 7};
    constexpr int LATE_FIRST = 4;
    for (int pass = 0; pass < 2; ++pass) {
        std::uint8_t value[BATTING_PLACES];
        for (int place = 0; place < BATTING_PLACES; ++place) {
            const std::uint8_t slot = team.batting_orders[dh][hand][place];
            if (!team_slot_used(team, slot)) {
                value[place] = EMPTY;
            } else if (pass == 0) {
                value[place] = player_bats(historical(team, slot));
            } else {
                value[place] = player_speed(historical(team, slot)) > 5 ? 1 : 0;
            }
        }
        for (const int middle : TRIO_MIDDLES) {
            const int first = middle - 1;
            const int last = middle + 1;
            const std::uint8_t v = value[middle];
            if (value[first] != v || value[last] != v || v >= 2) continue;
            for (int place = LATE_FIRST; place < BATTING_PLACES; ++place) {
                if (place >= first && place <= last) continue;
                if (value[place] == v || value[place] == EMPTY) continue;
                swap_places(team, dh, hand, place, middle);
                std::swap(value[place], value[middle]);
                break;
            }
        }
    }
}

// ---- pitching staff ----

void build_pitching_staff(TeamRecord& team) {
    std::uint8_t chosen[ROTATION_SIZE];
    clear_list(team.rotation, ROTATION_SIZE);
    for (int place = 0; place < ROTATION_SIZE; ++place) {
        int pick = -1;
        int lowest = 0;
        for (int slot = 0; slot < TEAM_PLAYER_SLOTS; ++slot) {
            if (!is_pitcher(team, slot) || !active(team, slot)) continue;
            if (in_list(team.rotation, ROTATION_SIZE, slot)) continue;
            const int score = starter_score(team, historical(team, slot));
            if (pick < 0 || score < lowest) {
                pick = slot;
                lowest = score;
            }
        }
        chosen[place] = pick < 0 ? TEAM_NO_PLAYER : static_cast<std::uint8_t>(pick);
        team.rotation[place] = chosen[place];
    }
    // The best starter opens; the fourth best pitches second.
    constexpr int ROTATION_ORDER[ROTATION_SIZE] = {0, 3, 1, 2, 4};
    for (int place = 0; place < ROTATION_SIZE; ++place)
        team.rotation[place] = chosen[ROTATION_ORDER[place]];

    choose_bullpen_roles(team);
}

std::uint8_t choose_closer(TeamRecord& team) {
    int pick = -1;
    unsigned best = 0;
    for (int slot = 0; slot < TEAM_PLAYER_SLOTS; ++slot) {
        if (!is_pitcher(team, slot) || !active(team, slot)) continue;
        if (in_list(team.rotation, ROTATION_SIZE, slot)) continue;
        const unsigned score = closer_score(historical(team, slot));
        if (pick < 0 || score > best) {
            pick = slot;
            best = score;
        }
    }
    const std::uint8_t closer = pick < 0 ? TEAM_NO_PLAYER : static_cast<std::uint8_t>(pick);
    if (closer != TEAM_NO_PLAYER) {
        for (int i = 0; i < RELIEVER_LIST_SIZE; ++i) {
            if (team.long_relievers[i] == closer) team.long_relievers[i] = TEAM_NO_PLAYER;
            if (team.short_relievers[i] == closer) team.short_relievers[i] = TEAM_NO_PLAYER;
        }
    }
    team.closer = closer;
    return closer;
}

void build_relief_lists(TeamRecord& team) {
    clear_list(team.long_relievers, RELIEVER_LIST_SIZE);
    clear_list(team.short_relievers, RELIEVER_LIST_SIZE);
    int longs = 0;
    int shorts = 0;
    for (int slot = 0; slot < TEAM_PLAYER_SLOTS; ++slot) {
        if (!is_pitcher(team, slot) || team.closer == slot) continue;
        if (in_list(team.rotation, ROTATION_SIZE, slot)) continue;
        const auto s = static_cast<std::uint8_t>(slot);
        if (historical(team, slot).endurance >= 4 && longs < RELIEVER_LIST_SIZE)
            team.long_relievers[longs++] = s;
        else if (shorts < RELIEVER_LIST_SIZE)
            team.short_relievers[shorts++] = s;
        else if (longs < RELIEVER_LIST_SIZE)
            team.long_relievers[longs++] = s;
    }
}

void choose_bullpen_roles(TeamRecord& team) {
    choose_closer(team);
    build_relief_lists(team);
}

// ---- roster limits ----

void trim_position_players(TeamRecord& team) {
    trim_surplus(
        team, [&](int slot) { return is_position_player(team, slot); },
        [](const PlayerRecord& p) {
            return bat_at_bats(p, SPLIT_TOTAL) + 5 * bat_hits(p, SPLIT_TOTAL);
        },
        ACTIVE_POSITION_PLAYERS, RESERVE_BATTERS_FIRST, RESERVE_BATTERS_COUNT,
        best_natural_catcher(team));
}

void trim_pitchers(TeamRecord& team) {
    trim_surplus(
        team, [&](int slot) { return is_pitcher(team, slot); },
        [](const PlayerRecord& p) {
            return pit_batters_faced(p, SPLIT_TOTAL) + 10 * p.saves +
                   2 * pit_strikeouts(p, SPLIT_TOTAL);
        },
        ACTIVE_PITCHERS, RESERVE_PITCHERS_FIRST, RESERVE_PITCHERS_COUNT, TEAM_NO_PLAYER);
}

// ---- gaps ----

void fill_lineup_gaps(TeamRecord& team) {
    const int d = team_uses_dh(team);
    const auto batter = [&](int slot) { return is_position_player(team, slot); };
    const auto pitcher = [&](int slot) { return is_pitcher(team, slot); };

    for (int slot = 0; slot < TEAM_PLAYER_SLOTS; ++slot) {
        if (!batter(slot) || on_reserve_list(team, static_cast<std::uint8_t>(slot))) continue;
        if (in_lineup_or_bench(team, d, 0, slot)) continue;
        if (count_other_active(team, slot, batter) >= ACTIVE_POSITION_PLAYERS) {
            put_on_reserve_list(team, slot);
            continue;
        }
        for (int hand = 0; hand < 2; ++hand)
            place_in_lineup(team, d, hand, slot);
    }

    for (int slot = 0; slot < TEAM_PLAYER_SLOTS; ++slot) {
        if (!pitcher(slot) || on_staff(team, slot)) continue;
        bool rotation_too = true;
        if (count_other_active(team, slot, pitcher) >= ACTIVE_PITCHERS) {
            if (!on_reserve_list(team, static_cast<std::uint8_t>(slot)))
                put_on_reserve_list(team, slot);
            rotation_too = false;
        }
        place_on_staff(team, slot, rotation_too);
    }
}

// ---- the whole re-management ----

void auto_manage_team(TeamRecord& team) {
    trim_active_roster(team);
    build_lineup(team, 0);
    build_lineup(team, 1);
    order_batting_lineup(team, 0);
    order_batting_lineup(team, 1);
    build_pitching_staff(team);
    sync_dh_lineups(team);
}

// ---- the other designated-hitter setting ---------------------------------------------------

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
