// Earned runs and their replay, pitchers of record, injuries during play.
#include "engine/earned.h"

#include <array>

#include "engine/hhstats.h"
#include "engine/outcome.h"
#include "engine/pitching.h"
#include "engine/playhalf.h"
#include "engine/playstate.h"
#include "generic/random.h"
#include "model/player.h"
#include "model/stload.h"
#include "model/universe.h"

namespace vellamore {

namespace {

constexpr int FIRST = 1;
constexpr int SECOND = 2;
constexpr int THIRD = 3;
constexpr int BENCH_ENTRIES_TESTED = 7;
constexpr int FIELDER_INJURY_VALUE = 8;
constexpr std::uint8_t LONG_INJURY_DAYS = 127;
constexpr std::uint16_t LONG_INJURY_GAMES = 5;

bool is_slot(int slot) {
    return slot >= 0 && slot < GAME_SLOTS;
}

int fielding_side(const GameRecord& game) {
    return 1 - (game.side_at_bat & 1);
}

RunnerEntry empty_base() {
    RunnerEntry e{};
    e.slot = GAME_NO_PLAYER;
    e.pitcher = GAME_NO_PLAYER;
    return e;
}

bool occupied(const RunnerEntry& e) {
    return is_slot(e.slot);
}

// ---- the replay ----

// While the replay runs, a run is earned only when it scores both in the replay and on the
// real bases, charged to the same pitcher: the replay moves its runners by fixed rules, so it
// can score a man who was held or stranded on the real bases, and a run that never scored
// cannot be earned. Runs of the two kinds wait here, per pitcher of the fielding side, until
// one of the other kind pairs with them; each pair is one earned run. The tally belongs to
// one half-inning of one game and starts empty with its replay.
struct ReplayTally {
    const GameRecord* game = nullptr;
    int half_inning = -1;
    std::array<std::uint8_t, GAME_SLOTS> replay_only{}; // scored in the replay, not yet for real
    std::array<std::uint8_t, GAME_SLOTS> real_only{};   // scored for real, not yet in the replay
};

ReplayTally replay_tally;

void clear_replay_tally(const GameRecord& game) {
    replay_tally = ReplayTally{};
    replay_tally.game = &game;
    replay_tally.half_inning = game.half_innings;
}

ReplayTally& tally_of(const GameRecord& game) {
    if (replay_tally.game != &game || replay_tally.half_inning != game.half_innings)
        clear_replay_tally(game);
    return replay_tally;
}

void add_earned_run(GameRecord& game, int pitcher) {
    BoxCounters& box = game.box[fielding_side(game)];
    box.earned_runs[pitcher] = saturating_add(box.earned_runs[pitcher], 1);
}

// A run of one kind for the pitcher: earned when a run of the other kind waits for him,
// otherwise it waits itself.
void pair_replay_run(GameRecord& game, int pitcher, bool in_replay) {
    ReplayTally& tally = tally_of(game);
    std::uint8_t& other = in_replay ? tally.real_only[pitcher] : tally.replay_only[pitcher];
    std::uint8_t& own = in_replay ? tally.replay_only[pitcher] : tally.real_only[pitcher];
    if (other > 0) {
        --other;
        add_earned_run(game, pitcher);
    } else {
        own = saturating_add(own, 1);
    }
}

// A shadow runner scores: his pitcher's run in the replay; nothing else is counted.
void charge_shadow_run(GameRecord& game, const RunnerEntry& runner) {
    if (!is_slot(runner.pitcher)) return;
    pair_replay_run(game, runner.pitcher, true);
}

void shadow_score_third(GameRecord& game) {
    if (!occupied(game.shadow_runners[THIRD])) return;
    charge_shadow_run(game, game.shadow_runners[THIRD]);
    game.shadow_runners[THIRD] = empty_base();
}

// A hit of n bases: n steps, in each the shadow runner on third scores and every entry moves
// one base up; the batter entry is empty after the first step.
void shadow_hit(GameRecord& game, int bases) {
    for (int step = 0; step < bases; ++step) {
        shadow_score_third(game);
        game.shadow_runners[THIRD] = game.shadow_runners[SECOND];
        game.shadow_runners[SECOND] = game.shadow_runners[FIRST];
        game.shadow_runners[FIRST] = game.shadow_runners[0];
        game.shadow_runners[0] = empty_base();
    }
    // On a single the runner who began on second scores as well.
    if (bases == 1) shadow_score_third(game);
}

void shadow_walk(GameRecord& game) {
    RunnerEntry* s = game.shadow_runners;
    const bool first = occupied(s[FIRST]);
    const bool second = occupied(s[SECOND]);
    if (first && second && occupied(s[THIRD])) shadow_score_third(game);
    if (first && second) s[THIRD] = s[SECOND];
    if (first) s[SECOND] = s[FIRST];
    s[FIRST] = s[0];
    s[0] = empty_base();
}

void add_replay_out(GameRecord& game) {
    if (game.replay_outs < REPLAY_OVER) ++game.replay_outs;
}

// ---- injuries ----

bool injuries_on() {
    return system_record != nullptr && system_record->injuries_on == 1;
}

bool general_manager_universe() {
    return current_universe != nullptr && current_universe->gm_mode != 0;
}

int games_per_team() {
    return current_universe != nullptr ? current_universe->games_per_team : 0;
}

// The length of the season the player's historical games are measured against.
int season_length(const PlayerRecord& historical) {
    const int games = games_per_team();
    if (general_manager_universe()) {
        const int start = current_universe->gm_start_year;
        if (current_universe->season_year == start + 1) {
            if (start == 1994) return 116;
            if (start == 1995) return 144;
        }
        return games;
    }
    if (historical.record_year == 1995) return 144;
    if (historical.record_year == 1994) return 116;
    return games;
}

// The batting place of the side whose position is the given one, or -1.
int place_of_position(const GameRecord& game, int side, int position) {
    for (int place = 0; place < GAME_BATTING_PLACES; ++place)
        if (game.batting_positions[side][place] == position) return place;
    return -1;
}

// An injured fielder's place goes to the best bench substitute; without one he stays in.
void replace_injured_fielder(GameRecord& game, int side, TeamRecord& team, int position,
                             int place) {
    const int sub = best_substitute(position, team, side);
    if (!is_slot(sub)) return;
    game.batting_order[side][place] = static_cast<std::uint8_t>(sub);
    game.appeared[side][sub] = 1;
    mark_player_entered(side, sub, place, game.batting_positions[side][place], 0);
    load_head_to_head_line(team, side, sub);
}

void relieve_injured_pitcher(int side, TeamRecord& team) {
    if (best_substitute(0, team, side) == GAME_NO_PLAYER) return;
    start_warming_relievers(side, 1);
    change_pitcher(side);
}

bool fresh_unused(const GameRecord& game, int side, const TeamRecord& team, int slot) {
    if (!is_slot(slot) || game.appeared[side][slot] != 0) return false;
    return team.players[PLAYER_BLOCK_PLAYING][slot].injury == 0;
}

} // namespace

// ---- runs ----

void score_runner() {
    if (game_record == nullptr) return;
    GameRecord& game = *game_record;
    const RunnerEntry runner = game.runners[THIRD];
    const int bat = game.side_at_bat & 1;
    BoxCounters& fielding = game.box[1 - bat];
    if (is_slot(runner.pitcher)) {
        if (game.replay_outs == REPLAY_NONE)
            add_earned_run(game, runner.pitcher);
        else
            pair_replay_run(game, runner.pitcher, false);
        fielding.runs_allowed[runner.pitcher] =
            saturating_add(fielding.runs_allowed[runner.pitcher], 1);
    }
    if (is_slot(runner.slot))
        game.box[bat].runs[runner.slot] = saturating_add(game.box[bat].runs[runner.slot], 1);
    update_pitchers_of_record();
}

void start_earned_run_replay(int out_on_play) {
    if (game_record == nullptr) return;
    GameRecord& game = *game_record;
    if (game.replay_outs != REPLAY_NONE) return;
    clear_replay_tally(game);
    for (int base = FIRST; base <= THIRD; ++base)
        game.shadow_runners[base] = game.runners[base];
    const int outs = game.outs + (out_on_play != 0 ? 1 : 0);
    game.replay_outs = static_cast<std::uint8_t>(outs < REPLAY_OVER ? outs : REPLAY_OVER);
}

void replay_earned_runs(int outcome) {
    if (game_record == nullptr) return;
    GameRecord& game = *game_record;
    if (game.replay_outs == REPLAY_NONE || game.replay_outs >= REPLAY_OVER) return;

    RunnerEntry batter{};
    batter.slot = play_batter;
    batter.pitcher = game.current_pitcher[fielding_side(game)];
    game.shadow_runners[0] = batter;

    switch (outcome) {
    case OUTCOME_SINGLE:
    case OUTCOME_DOUBLE:
    case OUTCOME_TRIPLE:
    case OUTCOME_HOME_RUN:
        shadow_hit(game, outcome + 1);
        break;
    case OUTCOME_WALK:
        shadow_walk(game);
        break;
    case OUTCOME_FLY_OUT:
        if (game.replay_outs < 2) shadow_score_third(game);
        add_replay_out(game);
        break;
    default: // strikeout, other out
        add_replay_out(game);
        break;
    }
}

void update_pitchers_of_record() {
    if (game_record == nullptr) return;
    GameRecord& game = *game_record;
    const int bat = game.side_at_bat & 1;
    const int fld = 1 - bat;
    const int b = game.runs[bat] + runs_on_this_play;
    const int c = game.runs[fld];
    if (b == c) {
        game.pitcher_of_record[0] = GAME_NO_PLAYER;
        game.pitcher_of_record[1] = GAME_NO_PLAYER;
    } else if (b > c && game.pitcher_of_record[0] == GAME_NO_PLAYER) {
        game.pitcher_of_record[bat] = game.batting_side_pitcher;
        game.pitcher_of_record[fld] = game.runners[THIRD].pitcher;
    }
}

// ---- injuries ----

int injury_days_for_draw(int r) {
    if (r <= 24) return 2;
    if (r <= 49) return 3;
    if (r <= 74) return 5;
    if (r <= 84) return 10;
    if (r <= 92) return 15;
    if (r <= 97) return 20;
    return 25;
}

int bench_substitute_available(int side, const TeamRecord& team) {
    if (game_record == nullptr) return 0;
    const GameRecord& game = *game_record;
    for (int i = 0; i < BENCH_ENTRIES_TESTED; ++i)
        if (fresh_unused(game, side, team, game.bench[side][i])) return 1;
    return 0;
}

int reliever_available(int side, const TeamRecord& team) {
    if (game_record == nullptr) return 0;
    const GameRecord& game = *game_record;
    for (int i = 0; i < GAME_RELIEF_LIST_SIZE; ++i) {
        if (fresh_unused(game, side, team, game.relief_a[side][i])) return 1;
        if (fresh_unused(game, side, team, game.relief_b[side][i])) return 1;
    }
    return fresh_unused(game, side, team, game.closer[side]) ? 1 : 0;
}

void check_injuries() {
    injury_this_play = 0;
    if (!injuries_on() || game_record == nullptr) return;
    const GameRecord& game = *game_record;
    const int bat = game.side_at_bat & 1;
    const int fld = 1 - bat;
    if (fielding_team != nullptr) check_injury(fld, *fielding_team, play_fielder);
    if (batting_team != nullptr && current_batter != nullptr && current_batter->position != 0)
        check_batter_injury(bat, *batting_team);
    if (fielding_team != nullptr) check_injury(fld, *fielding_team, 0);
}

namespace {

// The risk value of a player for one injury test: none for one who played every game of his
// historical season; ten times as much while he plays more than his historical share.
int injury_risk(const TeamRecord& team, int slot, int value) {
    const PlayerRecord& historical = team.players[PLAYER_BLOCK_HISTORICAL][slot];
    const PlayerRecord& simulated = team.players[PLAYER_BLOCK_SIMULATED][slot];
    const int f = season_length(historical);
    int g = historical.games;
    if (g >= f) return 0;
    if (historical.season_scaled == 0) g = games_per_team() * g / f;
    return simulated.games > g ? value * 10 : value;
}

bool injury_drawn(int risk) {
    const int severity = random_below(1000) / 100 + 1;
    const int chance = random_below(1000);
    return severity * chance < risk;
}

// The days an injured player is out, into his playing record.
void set_injury_days(TeamRecord& team, int slot) {
    PlayerRecord& playing = team.players[PLAYER_BLOCK_PLAYING][slot];
    const int r = random_below(100);
    playing.injury = static_cast<std::uint8_t>(injury_days_for_draw(r));
    if (random_below(1600) == 0 && general_manager_universe()) {
        playing.injury = LONG_INJURY_DAYS;
        playing.games = LONG_INJURY_GAMES;
        if (random_below(100) > 50) playing.retire_flag = 1;
    }
}

} // namespace

void check_injury(int side, TeamRecord& team, int position) {
    if (game_record == nullptr || injury_this_play != 0) return;
    if (side < 0 || side >= GAME_SIDES) return;
    GameRecord& game = *game_record;
    const bool pitcher = position == 0;
    if (pitcher ? reliever_available(side, team) == 0 : bench_substitute_available(side, team) == 0)
        return;

    // The man at that position: the current pitcher, or the fielder of the place that plays
    // it (a handler of 255 or a position nobody plays names no one).
    int place = -1;
    int slot = GAME_NO_PLAYER;
    if (pitcher) {
        slot = game.current_pitcher[side];
    } else {
        place = place_of_position(game, side, position);
        if (place >= 0) slot = game.batting_order[side][place];
    }
    if (!is_slot(slot)) return;

    int value = FIELDER_INJURY_VALUE;
    if (pitcher) {
        const int over = game.pitches_thrown[side] - game.allowance[side];
        value = over > 0 ? 1 + over : 1;
    }
    if (!injury_drawn(injury_risk(team, slot, value))) return;

    injury_this_play = 1;
    if (pitcher)
        relieve_injured_pitcher(side, team);
    else
        replace_injured_fielder(game, side, team, position, place);
    set_injury_days(team, slot);
}

void check_batter_injury(int side, TeamRecord& team) {
    if (game_record == nullptr || injury_this_play != 0) return;
    if (side < 0 || side >= GAME_SIDES) return;
    GameRecord& game = *game_record;
    const int place = game.batting_place[side];
    if (place >= GAME_BATTING_PLACES) return;
    const int batter = play_batter;
    if (!is_slot(batter) || game.batting_order[side][place] == batter) {
        check_injury(side, team, game.batting_positions[side][place]);
        return;
    }
    // A pinch hitter whose place already holds the man who follows him (the new pitcher in
    // the pitcher's place): the test is his, and he leaves the game anyway, so nobody has to
    // come in for him.
    if (!injury_drawn(injury_risk(team, batter, FIELDER_INJURY_VALUE))) return;
    injury_this_play = 1;
    set_injury_days(team, batter);
}

} // namespace vellamore
