// The computer's pitching decisions during a simulated game: warm-ups, pitching changes,
// fatigue, the late-inning reliever and the rest a pitcher needs after he leaves.
#include "engine/pitching.h"

#include <algorithm>

#include "engine/hhstats.h"
#include "engine/playstate.h"
#include "generic/random.h"
#include "model/averages.h"
#include "model/stload.h"

namespace vellamore {

namespace {

constexpr int ALLOWANCE_BY_ENDURANCE[10] = {15, 25, 30, 35, 40, 50, 70, 100, 110, 125};
constexpr int MIN_ALLOWANCE = 15;
constexpr int LATE_INNING = 9;

int other(int side) {
    return 1 - side;
}

bool is_slot(int slot) {
    return slot >= 0 && slot < GAME_SLOTS;
}

std::uint8_t add_saturated(std::uint8_t value, int more) {
    return static_cast<std::uint8_t>(std::min(255, value + more));
}

int fielding_side(const GameRecord& game) {
    return game.side_at_bat == 0 ? 1 : 0;
}

const PlayerRecord& playing_record(const PitchingGame& g, int side, int slot) {
    return g.team[side]->players[PLAYER_BLOCK_PLAYING][slot];
}

const PlayerRecord& historical_record(const PitchingGame& g, int side, int slot) {
    return g.team[side]->players[PLAYER_BLOCK_HISTORICAL][slot];
}

int lead_of(const GameRecord& game, int side) {
    return game.runs[side] - game.runs[other(side)];
}

// Leads by 1 to 3 runs, or is the home side in a tied game: the late-inning reliever's spot.
bool protecting_close_lead(const GameRecord& game, int side) {
    const int lead = lead_of(game, side);
    return (lead >= 1 && lead <= 3) || (side == 1 && lead == 0);
}

// What the fatigue rules read of a side's current pitcher.
struct PitcherLoad {
    int allowance;
    int pitches;
    int runs_allowed; // by him in this game
    int leash;
    int tolerance; // leash / 25
    bool starter;
};

PitcherLoad pitcher_load(const PitchingGame& g, int side) {
    const GameRecord& game = *g.game;
    const int slot = game.current_pitcher[side];
    PitcherLoad load{};
    load.allowance = game.allowance[side];
    load.pitches = game.pitches_thrown[side];
    load.runs_allowed = is_slot(slot) ? game.box[side].runs_allowed[slot] : 0;
    load.leash = g.team[side]->manager_profile[PROFILE_LEAVE_OR_YANK];
    load.tolerance = load.leash / 25;
    load.starter = slot == game.starting_pitcher[side];
    return load;
}

bool pitcher_shelled(const PitcherLoad& load) {
    const int limit = load.starter ? 2 * load.tolerance + 1 : load.tolerance + 1;
    return load.runs_allowed > limit;
}

int half_hits_and_walks(const GameRecord& game) {
    return game.half_hits + game.half_walks;
}

// The fatigue rules shared by the warm-up tests; 'in_field' adds those about the half-inning
// being played and the late-inning reliever.
bool fatigue_calls_for_warmup(const PitchingGame& g, int side, bool in_field) {
    const GameRecord& game = *g.game;
    const int o = other(side);
    const PitcherLoad load = pitcher_load(g, side);
    const int k = load.allowance * (load.leash + 150) / 225;

    if (load.pitches == 0) return false;
    if (load.starter && game.hits[o] == 0) return false;
    if (game.runs[o] == 0) return load.pitches > k + k / 10;
    if (load.pitches > k) return true;
    if (in_field && side == fielding_side(game)) {
        if (load.pitches + 10 > k) return true;
        const int traffic =
            game.inning < LATE_INNING ? load.tolerance + (8 - game.inning) / 3 : load.tolerance;
        if (half_hits_and_walks(game) > traffic) return true;
    }
    if (pitcher_shelled(load)) return true;
    if (!in_field) return false;
    return game.late_reliever_used[side] == 0 && game.inning == LATE_INNING &&
           protecting_close_lead(game, side) && !load.starter;
}

// The relievers who could warm up, by list.
struct Candidates {
    std::array<std::uint8_t, GAME_RELIEF_LIST_SIZE> a{};
    int a_count = 0;
    // One more place than a relief list: the closer may join list B.
    std::array<std::uint8_t, GAME_RELIEF_LIST_SIZE + 1> b{};
    int b_count = 0;
    bool closer_available = false;
};

Candidates collect_candidates(const PitchingGame& g, int side) {
    const GameRecord& game = *g.game;
    Candidates c;
    for (int i = 0; i < GAME_RELIEF_LIST_SIZE; ++i) {
        const std::uint8_t slot = game.relief_a[side][i];
        if (reliever_available(g, side, slot)) c.a[c.a_count++] = slot;
    }
    for (int i = 0; i < GAME_RELIEF_LIST_SIZE; ++i) {
        const std::uint8_t slot = game.relief_b[side][i];
        if (reliever_available(g, side, slot)) c.b[c.b_count++] = slot;
    }
    c.closer_available = reliever_available(g, side, game.closer[side]);
    return c;
}

using WarmerPair = std::array<std::uint8_t, 2>;

// The two pitchers to warm up: place 0 the best left-hander, place 1 the best right-hander,
// a second pitcher of one hand filling the other hand's place while it is free.
WarmerPair choose_warmers(const PitchingGame& g, int side, Candidates c) {
    const GameRecord& game = *g.game;
    WarmerPair pair{GAME_NO_PLAYER, GAME_NO_PLAYER};
    const std::uint8_t closer = game.closer[side];

    // The closer alone protects a late lead.
    if (game.inning > 8 && protecting_close_lead(game, side) && c.closer_available) {
        pair[0] = closer;
        return pair;
    }
    if (c.a_count == 0 && c.b_count == 0) {
        if (c.closer_available) pair[0] = closer;
        return pair;
    }
    // Late in the game without short relievers the closer is one, rested or not.
    if (game.inning >= 8 && c.b_count == 0 && is_slot(closer) && game.appeared[side][closer] == 0)
        c.b[c.b_count++] = closer;

    const bool long_men = (game.inning <= 6 && c.a_count > 0) || c.b_count == 0;
    const std::uint8_t* list = long_men ? c.a.data() : c.b.data();
    const int count = long_men ? c.a_count : c.b_count;

    std::array<int, 2> best{0, 0};
    for (int i = 0; i < count; ++i) {
        const std::uint8_t slot = list[i];
        const PlayerRecord& p = playing_record(g, side, slot);
        const int key = long_men ? pitcher_rank_key(p, SPLIT_TOTAL)
                                 : pitcher_rank_key_no_endurance(p, SPLIT_TOTAL);
        const int h = player_throws(p);
        if (key > best[h] || pair[h] == GAME_NO_PLAYER) {
            // The pitcher he displaces still fills the other hand's place while it is free,
            // so two pitchers of one hand both warm up whatever their order in the list.
            if (pair[h] != GAME_NO_PLAYER && pair[1 - h] == GAME_NO_PLAYER) pair[1 - h] = pair[h];
            pair[h] = slot;
            best[h] = key;
        } else if (pair[1 - h] == GAME_NO_PLAYER) {
            pair[1 - h] = slot;
        }
    }
    return pair;
}

bool anyone_warming(const GameRecord& game, int side) {
    return is_slot(game.warming_pitchers[side][0]) || is_slot(game.warming_pitchers[side][1]);
}

// Each warming place that is set and passes the test sits down with its warm-up kept.
template <typename Test> void sit_down_if(const PitchingGame& g, int side, Test test) {
    GameRecord& game = *g.game;
    for (int i = 0; i < 2; ++i) {
        if (!test(i)) continue;
        const std::uint8_t slot = game.warming_pitchers[side][i];
        if (warmer_ready(g, side, i))
            game.warmup_state[side][slot] =
                add_saturated(game.warmup_state[side][slot], game.warmup_counts[side][i]);
        game.warming_pitchers[side][i] = GAME_NO_PLAYER;
        game.warmup_counts[side][i] = 0;
    }
}

// The warm-up a warmer still needs: his need less half of the warm-up already in his arm.
int warmup_target(const PitchingGame& g, int side, int i) {
    const GameRecord& game = *g.game;
    const std::uint8_t slot = game.warming_pitchers[side][i];
    return warmup_need(playing_record(g, side, slot).endurance) - game.warmup_state[side][slot] / 2;
}

// The save situation of a reliever entering for the side.
void set_save_situation(const PitchingGame& g, int side) {
    GameRecord& game = *g.game;
    const int lead = lead_of(game, side);
    if (lead >= 1 && lead <= 3) {
        game.save_situation[side] = 1;
    } else if (lead >= 4) {
        if (side != fielding_side(game)) return; // batting: unchanged
        int on_base = 0;
        for (int base = 1; base <= 3; ++base)
            if (game.runners[base].slot != GAME_NO_PLAYER) ++on_base;
        game.save_situation[side] = game.runs[other(side)] + 2 + on_base >= game.runs[side] ? 1 : 0;
    } else {
        game.save_situation[side] = 0;
    }
}

// The split a pitcher faces the batter with: his batting side, switch-hitters counted as
// right-handed; the total when there is no batter to face.
int split_against_next_batter(const PitchingGame& g, int side) {
    const GameRecord& game = *g.game;
    const int o = other(side);
    int place = game.batting_place[o];
    if (place >= GAME_BATTING_PLACES) place = 0; // before o's first batter: the lead-off man
    const std::uint8_t batter = game.batting_order[o][place];
    if (!is_slot(batter)) return SPLIT_TOTAL;
    return player_bats(playing_record(g, o, batter)) == 0 ? SPLIT_VS_LEFT : SPLIT_VS_RIGHT;
}

std::uint8_t pick_incoming(const PitchingGame& g, int side) {
    const GameRecord& game = *g.game;
    const std::uint8_t w0 = game.warming_pitchers[side][0];
    const std::uint8_t w1 = game.warming_pitchers[side][1];
    if (!is_slot(w0)) return w1;
    if (!is_slot(w1)) return w0;
    const int split = game.inning < 7 || side != fielding_side(game)
                          ? SPLIT_TOTAL
                          : split_against_next_batter(g, side);
    const int k0 = pitcher_rank_key_no_endurance(playing_record(g, side, w0), split);
    const int k1 = pitcher_rank_key_no_endurance(playing_record(g, side, w1), split);
    return k0 > k1 ? w0 : w1;
}

// The outgoing pitcher's rest: a healthy arm takes the rest code, an arm already resting or
// hurt adds its days.
void charge_rest(const PitchingGame& g, int side) {
    const std::uint8_t slot = g.game->current_pitcher[side];
    if (!is_slot(slot)) return;
    const std::uint8_t code = pitcher_rest_code(g, side);
    PlayerRecord& p = g.team[side]->players[PLAYER_BLOCK_PLAYING][slot];
    const std::uint8_t injury = p.injury;
    p.injury = injury == 0 ? code : add_saturated(injury, code & 0x7f);
}

} // namespace

PitchingGame current_pitching_game() {
    return PitchingGame{game_record, {visiting_team, home_team}};
}

// ---- pitcher limits ----

int pitch_allowance(const PlayerRecord& pitcher, int flag) {
    int endurance = pitcher.endurance;
    if (flag == 1) endurance = std::max(endurance, 2);
    const int injury = pitcher.injury;
    if (injury > REST_CODE_BASE) endurance -= injury - REST_CODE_BASE;
    endurance = std::clamp(endurance, 1, 10);
    return std::max(ALLOWANCE_BY_ENDURANCE[endurance - 1], MIN_ALLOWANCE);
}

int warmup_need(int endurance) {
    if (endurance == 1 || endurance == 2) return 2;
    if (endurance == 3) return 3;
    if (endurance >= 4 && endurance <= 6) return 4;
    return 5;
}

std::uint8_t pitcher_rest_code(const PitchingGame& g, int side) {
    const int pitches = g.game->pitches_thrown[side];
    if (pitches >= 100) return 133;
    const int draw = random_below(1000);
    if (pitches < 20) return draw < 250 ? 130 : 0;
    if (pitches < 40) return draw < 500 ? 0 : 130;
    if (pitches < 60) return draw < 500 ? 130 : 131;
    if (pitches < 80) return draw < 500 ? 131 : 132;
    return draw < 500 ? 132 : 133;
}

void enter_pitcher_counts(const PitchingGame& g, int slot, int side, int flag) {
    GameRecord& game = *g.game;
    if (!is_slot(slot)) {
        // No pitcher: nothing thrown, nothing allowed.
        game.pitches_thrown[side] = 0;
        game.allowance[side] = 0;
        return;
    }
    game.pitches_thrown[side] = game.warmup_state[side][slot];
    game.allowance[side] =
        static_cast<std::uint8_t>(pitch_allowance(playing_record(g, side, slot), flag));
}

// ---- the score ----

bool lead_is_safe(const PitchingGame& g, int side) {
    const GameRecord& game = *g.game;
    return std::max(0, lead_of(game, side) + game.inning - 6) > 3;
}

bool game_margin_safe(const PitchingGame& g) {
    return lead_is_safe(g, 0) || lead_is_safe(g, 1);
}

bool side_trails(const PitchingGame& g, int side) {
    return lead_of(*g.game, side) < 0;
}

// ---- fatigue tests ----

bool should_warm_relievers(const PitchingGame& g, int side) {
    return fatigue_calls_for_warmup(g, side, true);
}

bool keep_warming_after_half(const PitchingGame& g, int side) {
    return fatigue_calls_for_warmup(g, side, false);
}

bool starter_tired_late(const PitchingGame& g, int side) {
    const PitcherLoad load = pitcher_load(g, side);
    const int k = load.allowance * (load.leash + 150) / 250;
    if (g.game->runs[other(side)] == 0) return load.pitches > k + k / 10;
    return load.pitches > k || load.runs_allowed > 2 * load.tolerance + 1;
}

// ---- the bullpen ----

bool reliever_available(const PitchingGame& g, int side, int slot) {
    if (!is_slot(slot)) return false;
    if (g.game->appeared[side][slot] != 0) return false;
    return historical_record(g, side, slot).injury < REST_CODE_BASE;
}

int count_available_relievers(const PitchingGame& g, int side) {
    const GameRecord& game = *g.game;
    auto fresh = [&](std::uint8_t slot) { return is_slot(slot) && game.appeared[side][slot] == 0; };
    int n = 0;
    for (int i = 0; i < GAME_RELIEF_LIST_SIZE; ++i) {
        if (fresh(game.relief_a[side][i])) ++n;
        if (fresh(game.relief_b[side][i])) ++n;
    }
    if (fresh(game.closer[side])) ++n;
    return n;
}

int start_warming_relievers(const PitchingGame& g, int side, int store) {
    GameRecord& game = *g.game;
    if (anyone_warming(game, side)) return 1;
    const Candidates c = collect_candidates(g, side);
    if (c.a_count == 0 && c.b_count == 0 && !c.closer_available) return NO_RELIEVER;
    if (store == 1) {
        const WarmerPair pair = choose_warmers(g, side, c);
        game.warming_pitchers[side][0] = pair[0];
        game.warming_pitchers[side][1] = pair[1];
    }
    return 1;
}

bool warmer_ready(const PitchingGame& g, int side, int i) {
    const GameRecord& game = *g.game;
    if (!is_slot(game.warming_pitchers[side][i])) return false;
    return game.warmup_counts[side][i] >= warmup_target(g, side, i);
}

bool warmer_overwarmed(const PitchingGame& g, int side, int i) {
    const GameRecord& game = *g.game;
    if (!is_slot(game.warming_pitchers[side][i])) return false;
    return game.warmup_counts[side][i] > warmup_target(g, side, i) + 8;
}

void sit_down_warmers(const PitchingGame& g, int side) {
    sit_down_if(g, side, [](int) { return true; });
}

void sit_down_overwarmed(const PitchingGame& g, int side) {
    sit_down_if(g, side, [&](int i) { return warmer_overwarmed(g, side, i); });
}

void advance_warmups(const PitchingGame& g) {
    GameRecord& game = *g.game;
    for (int side = 0; side < GAME_SIDES; ++side)
        for (int i = 0; i < 2; ++i)
            if (is_slot(game.warming_pitchers[side][i]))
                game.warmup_counts[side][i] = add_saturated(game.warmup_counts[side][i], 1);
}

void change_pitcher(const PitchingGame& g, int side) {
    GameRecord& game = *g.game;
    const int relievers = count_available_relievers(g, side);
    if (relievers == 0) return;
    if (relievers == 1) {
        // Save the last arm while the game is decided or tied late, until the pitcher has
        // thrown 10/13 of his allowance.
        const bool hold = game_margin_safe(g) || (game.inning > 7 && lead_of(game, side) == 0);
        if (hold && game.pitches_thrown[side] * 13 < game.allowance[side] * 10) return;
    }
    if (!anyone_warming(game, side)) return;

    charge_rest(g, side);
    set_save_situation(g, side);

    const std::uint8_t slot = pick_incoming(g, side);
    game.current_pitcher[side] = slot;
    for (int place = 0; place < GAME_BATTING_PLACES; ++place)
        if (game.batting_positions[side][place] == 0) game.batting_order[side][place] = slot;
    game.appeared[side][slot] = 1;
    const bool played = g.game == game_record; // the entry log and the engine's state
    if (played) mark_player_entered(side, slot, 255, 0, 0);
    enter_pitcher_counts(g, slot, side, 0);
    sit_down_warmers(g, side);
    // The other side's batters face him now.
    if (played) load_head_to_head_lines(other(side), historical_record(g, side, slot));

    if (side == fielding_side(game)) {
        // He pitches to the rest of this half-inning's batters: the engine's pitcher record
        // follows the change at once, not only at the next change of sides.
        if (played) current_pitcher = &g.team[side]->players[PLAYER_BLOCK_PLAYING][slot];
        game.half_runs = 0;
        game.half_hits = 0;
        game.half_walks = 0;
    }
}

// ---- the half-inning engine's calls ----

void manage_pitching_before_half(const PitchingGame& g) {
    GameRecord& game = *g.game;
    const int f = fielding_side(game);
    if (should_warm_relievers(g, f)) start_warming_relievers(g, f, 1);

    if (game.pitches_thrown[f] == 0) return;
    if (game.inning < LATE_INNING) return;
    if (!protecting_close_lead(game, f)) return;
    if (game.late_reliever_used[f] != 0) return;
    const bool starter = game.current_pitcher[f] == game.starting_pitcher[f];
    if (starter && !starter_tired_late(g, f)) return;

    sit_down_warmers(g, f);
    if (start_warming_relievers(g, f, 1) != NO_RELIEVER) {
        change_pitcher(g, f);
        game.late_reliever_used[f] = 1;
    }
}

void manage_pitching_during_half(const PitchingGame& g) {
    const GameRecord& game = *g.game;
    const int f = fielding_side(game);
    if (should_warm_relievers(g, f)) start_warming_relievers(g, f, 1);
    if (!warmer_ready(g, f, 0) && !warmer_ready(g, f, 1)) return;

    const PitcherLoad load = pitcher_load(g, f);
    const int m = load.allowance * (load.leash + 150) / 200;
    const int traffic = half_hits_and_walks(game);
    bool change;
    if (load.pitches > m)
        change = true;
    else if (game.inning < LATE_INNING)
        change = traffic > load.tolerance && load.runs_allowed > load.tolerance;
    else
        change = load.pitches >= m || traffic >= 2;
    if (change) change_pitcher(g, f);
}

// ---- the engine's forms, over the game being played ----

std::uint8_t pitcher_rest_code(int side) {
    return pitcher_rest_code(current_pitching_game(), side);
}
void enter_pitcher_counts(int slot, int side, int flag) {
    enter_pitcher_counts(current_pitching_game(), slot, side, flag);
}
bool lead_is_safe(int side) {
    return lead_is_safe(current_pitching_game(), side);
}
bool game_margin_safe() {
    return game_margin_safe(current_pitching_game());
}
bool side_trails(int side) {
    return side_trails(current_pitching_game(), side);
}
bool should_warm_relievers(int side) {
    return should_warm_relievers(current_pitching_game(), side);
}
bool keep_warming_after_half(int side) {
    return keep_warming_after_half(current_pitching_game(), side);
}
bool starter_tired_late(int side) {
    return starter_tired_late(current_pitching_game(), side);
}
int count_available_relievers(int side) {
    return count_available_relievers(current_pitching_game(), side);
}
int start_warming_relievers(int side, int store) {
    return start_warming_relievers(current_pitching_game(), side, store);
}
bool warmer_ready(int side, int i) {
    return warmer_ready(current_pitching_game(), side, i);
}
bool warmer_overwarmed(int side, int i) {
    return warmer_overwarmed(current_pitching_game(), side, i);
}
void sit_down_warmers(int side) {
    sit_down_warmers(current_pitching_game(), side);
}
void sit_down_overwarmed(int side) {
    sit_down_overwarmed(current_pitching_game(), side);
}
void advance_warmups() {
    advance_warmups(current_pitching_game());
}
void change_pitcher(int side) {
    change_pitcher(current_pitching_game(), side);
}
void manage_pitching_before_half() {
    manage_pitching_before_half(current_pitching_game());
}
void manage_pitching_during_half() {
    manage_pitching_during_half(current_pitching_game());
}

} // namespace vellamore
