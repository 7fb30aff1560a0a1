// Pinch hitters and late defensive changes.
#include "engine/subs.h"

#include "engine/hhstats.h"
#include "engine/initgame.h"
#include "engine/manager.h"
#include "engine/pitching.h"
#include "engine/playstate.h"
#include "generic/random.h"
#include "model/averages.h"

namespace vellamore {

namespace {

constexpr int POS_PITCHER = 0;
constexpr int FIT_OUT_OF_POSITION = 2;
constexpr int FIRST_PINCH_INNING = 6; // the bench is looked at from the sixth inning on
constexpr int LATE_INNING = 9;        // from the ninth on it is always searched
constexpr int TRAILING_INNING = 7;    // from the seventh when behind with a runner on
constexpr int STARTER_INNING = 5;     // a starter may stay in to bat from the fifth on
constexpr int DEFENCE_INNING = 8;     // late defensive changes from the eighth on

bool is_slot(int slot) {
    return slot >= 0 && slot < GAME_SLOTS;
}

const PlayerRecord& playing(const TeamRecord& team, int slot) {
    return team.players[PLAYER_BLOCK_PLAYING][slot];
}

bool runner_on(const GameRecord& game) {
    for (int base = 1; base <= 3; ++base)
        if (is_slot(game.runners[base].slot)) return true;
    return false;
}

bool only_first_occupied(const GameRecord& game) {
    return is_slot(game.runners[1].slot) && !is_slot(game.runners[2].slot) &&
           !is_slot(game.runners[3].slot);
}

// A bench player who may still come in: not in the game yet and healthy.
bool bench_player_free(const GameRecord& game, const TeamRecord& team, int side, int slot) {
    return is_slot(slot) && game.appeared[side][slot] == 0 && playing(team, slot).injury == 0;
}

int on_base_plus_slugging(const PlayerRecord& player) {
    return bat_slugging(player, SPLIT_TOTAL) + bat_on_base(player, SPLIT_TOTAL);
}

// The best pinch hitter on the bench whose score beats the threshold, 255 when none.
int find_pinch_hitter(const GameRecord& game, const TeamRecord& team, int side, int hand,
                      int threshold) {
    int chosen = GAME_NO_PLAYER;
    for (int i = 0; i < GAME_BENCH_SIZE; ++i) {
        const int slot = game.bench[side][i];
        if (!bench_player_free(game, team, side, slot)) continue;
        const int score = pinch_score(playing(team, slot), hand);
        if (score > threshold) {
            chosen = slot;
            threshold = score;
        }
    }
    return chosen;
}

// The pitcher bats for himself after all: a comfortable lead he need not be saved from, or a
// starter who is going well (chance by the pinch-hitting setting), is unscored upon or is
// throwing a no-hitter.
bool pitcher_bats_anyway(const GameRecord& game, const TeamRecord& team, int side) {
    const int other = 1 - side;
    const int lead = game.runs[side] - game.runs[other];
    if (!should_warm_relievers(side) && lead >= 2) return true;
    if (game.current_pitcher[side] != game.starting_pitcher[side] || game.inning < STARTER_INNING)
        return false;

    int k = team.manager_profile[PROFILE_PINCH_HIT] * (10 - game.inning) * 4;
    if (lead > 0)
        k *= 2;
    else if (lead < 0)
        k /= 4;
    if (lead_is_safe(other)) k = 0;
    if (random_below(1000) < k) return true;
    if (game.runs[other] == 0 && !should_warm_relievers(side)) return true;
    return game.hits[other] == 0;
}

// The pinch hitter goes up; the man who takes the place's position afterwards is put into the
// lineup at once (for the pitcher's place the reliever who will pitch the next half-inning).
void send_up_pinch_hitter(GameRecord& game, TeamRecord& team, int side, int place, int pinch) {
    const int position = game.batting_positions[side][place];
    pinch_hitter_up = 1;
    pinch_hitter_slot = static_cast<std::uint8_t>(pinch);
    current_batter = &team.players[PLAYER_BLOCK_PLAYING][pinch];

    int fielder = pinch;
    if (position_fit(playing(team, pinch), position) == FIT_OUT_OF_POSITION)
        fielder = best_bench_fielder(team, position, side);

    game.appeared[side][pinch] = 1;
    mark_player_entered(side, pinch, place, position, 1);

    if (position != POS_PITCHER) {
        if (!is_slot(fielder)) return; // nobody to take the field: the lineup stays
        game.appeared[side][fielder] = 1;
        mark_player_entered(side, fielder, place, position, 0);
    } else {
        start_warming_relievers(side, 1);
        change_pitcher(side);
        fielder = game.current_pitcher[side];
        if (!is_slot(fielder)) return;
    }
    game.batting_order[side][place] = static_cast<std::uint8_t>(fielder);
    load_head_to_head_line(team, side, fielder);
}

} // namespace

int pinch_score(const PlayerRecord& player, int pitcher_hand) {
    const int slugging = bat_slugging(player, pitcher_hand);
    const bool twice = game_record != nullptr && runner_on(*game_record);
    return bat_on_base(player, pitcher_hand) + (twice ? 2 * slugging : slugging);
}

int best_bench_fielder(const TeamRecord& team, int position, int side) {
    if (position == POS_PITCHER) return start_warming_relievers(side, 0);
    if (game_record == nullptr || side < 0 || side >= GAME_SIDES) return GAME_NO_PLAYER;
    const GameRecord& game = *game_record;
    int best = GAME_NO_PLAYER;
    int best_score = -1;
    for (int i = 0; i < GAME_BENCH_SIZE; ++i) {
        const int slot = game.bench[side][i];
        if (!bench_player_free(game, team, side, slot)) continue;
        const PlayerRecord& player = playing(team, slot);
        if (position_fit(player, position) == FIT_OUT_OF_POSITION) continue;
        const int score = on_base_plus_slugging(player);
        if (score > best_score) {
            best = slot;
            best_score = score;
        }
    }
    return best;
}

int defensive_value(const PlayerRecord& player, int position) {
    switch (position_fit(player, position)) {
    case 0:
        return fld_fielding_pct(player, FIELDING_PRIMARY);
    case 1:
        return fld_fielding_pct(player, FIELDING_SECOND) / 2;
    default:
        return 0;
    }
}

void next_batter() {
    if (game_record == nullptr || batting_team == nullptr) return;
    GameRecord& game = *game_record;
    TeamRecord& team = *batting_team;
    const int side = game.side_at_bat & 1;
    const int other = 1 - side;

    const int last = game.batting_place[side];
    const int place = last == GAME_NO_PLAYER || last + 1 >= GAME_BATTING_PLACES ? 0 : last + 1;
    game.batting_place[side] = static_cast<std::uint8_t>(place);
    pinch_hitter_up = 0;
    pinch_hitter_slot = GAME_NO_PLAYER;
    const int batter_slot = game.batting_order[side][place];
    if (!is_slot(batter_slot)) return; // an empty place: nobody to bat or to pinch-hit for
    current_batter = &team.players[PLAYER_BLOCK_PLAYING][batter_slot];

    const int position = game.batting_positions[side][place];
    int hand = 1;
    const int pitcher_slot = game.current_pitcher[other];
    if (fielding_team != nullptr && is_slot(pitcher_slot))
        hand = player_throws(playing(*fielding_team, pitcher_slot));

    if (game.inning < FIRST_PINCH_INNING) return;
    if (best_bench_fielder(team, position, side) == GAME_NO_PLAYER) return;

    int threshold = pinch_score(*current_batter, hand) + (place <= 5 ? 300 : 200);
    if (lead_is_safe(side)) threshold += 200;
    if (!runner_on(game))
        threshold += 100;
    else if (only_first_occupied(game))
        threshold += 50;
    threshold += 25 * (game.runs[side] - game.runs[other]);

    const bool search = game.inning >= LATE_INNING ||
                        (side_trails(side) && game.inning >= TRAILING_INNING && runner_on(game));
    if (!search) return;
    const int pinch = find_pinch_hitter(game, team, side, hand, threshold);
    if (!is_slot(pinch)) return;
    if (position == POS_PITCHER && pitcher_bats_anyway(game, team, side)) return;
    send_up_pinch_hitter(game, team, side, place, pinch);
}

void late_defensive_changes() {
    if (game_record == nullptr || fielding_team == nullptr) return;
    GameRecord& game = *game_record;
    TeamRecord& team = *fielding_team;
    const int side = 1 - (game.side_at_bat & 1);
    if (game.inning < DEFENCE_INNING || lead_is_safe(side)) return;
    if (game.runs[side] <= game.runs[1 - side]) return;

    for (int place = 0; place < GAME_BATTING_PLACES; ++place) {
        const int position = game.batting_positions[side][place];
        if (position < 1 || position > 8) continue; // never the pitcher or the DH
        const int current = game.batting_order[side][place];
        if (!is_slot(current)) continue;
        const PlayerRecord& fielder = playing(team, current);
        int best_value = defensive_value(fielder, position);
        const int hitting = on_base_plus_slugging(fielder);

        int best = GAME_NO_PLAYER;
        for (int i = 0; i < GAME_BENCH_SIZE; ++i) {
            const int slot = game.bench[side][i];
            if (!bench_player_free(game, team, side, slot)) continue;
            const int value = defensive_value(playing(team, slot), position);
            if (value > best_value) {
                best = slot;
                best_value = value;
            }
        }
        if (!is_slot(best)) continue;
        if (hitting >= on_base_plus_slugging(playing(team, best)) + 150) continue;

        game.batting_order[side][place] = static_cast<std::uint8_t>(best);
        load_head_to_head_line(team, side, best);
        game.appeared[side][best] = 1;
        mark_player_entered(side, best, place, position, 0);
    }
}

} // namespace vellamore
