// The half-inning loop: the order of everything in a plate appearance, and the close of a
// half-inning.
#include "engine/playhalf.h"

#include "engine/earned.h"
#include "engine/fielding.h"
#include "engine/outcome.h"
#include "engine/pitching.h"
#include "engine/playlog.h"
#include "engine/prepitch.h"
#include "engine/runners.h"
#include "engine/subs.h"
#include "generic/random.h"
#include "model/stload.h"

namespace vellamore {

namespace {

constexpr int RUNNER_FIRST = 1;
constexpr int RUNNER_SECOND = 2;
constexpr int RUNNER_THIRD = 3;

// A blank record the engine's pointers fall back to when a side names no pitcher (a team with
// nobody to pitch): the plays then read zeros instead of another team's memory.
PlayerRecord nobody{};

GameRecord& game() {
    return *game_record;
}

int batting_side() {
    return game().side_at_bat & 1;
}

int fielding_side() {
    return 1 - batting_side();
}

bool base_occupied(int base) {
    return game().runners[base].slot != GAME_NO_PLAYER;
}

// The playing-block record of a side's current pitcher.
PlayerRecord* pitcher_record(int side) {
    TeamRecord* team = side == 1 ? home_team : visiting_team;
    const std::uint8_t slot = game().current_pitcher[side];
    if (team == nullptr || slot >= GAME_SLOTS) return &nobody;
    return &team->players[PLAYER_BLOCK_PLAYING][slot];
}

// The batter of the plate appearance: the pinch hitter while one bats, else the man of the
// current batting place.
std::uint8_t batter_of_play() {
    if (pinch_hitter_up) return pinch_hitter_slot;
    const int side = batting_side();
    const std::uint8_t place = game().batting_place[side];
    if (place >= GAME_BATTING_PLACES) return GAME_NO_PLAYER;
    return game().batting_order[side][place];
}

// A batter's at-bats, hits and home runs booked so far in the game, over both hands.
struct BookedBatting {
    int at_bats = 0;
    int hits = 0;
    int home_runs = 0;
};

BookedBatting booked_batting(int slot) {
    BookedBatting b;
    if (slot >= GAME_SLOTS) return b;
    const BoxCounters& box = game().box[batting_side()];
    for (int hand = 0; hand < 2; ++hand) {
        b.at_bats += box.at_bats[slot][hand];
        b.hits += box.hits[slot][hand];
        b.home_runs += box.home_runs[slot][hand];
    }
    return b;
}

// The pinch-hitting tallies of a ball in play, from what the play booked for the batter: a
// hit with an error is an at-bat but no hit, a sacrifice fly no at-bat.
void count_pinch_hit(const BookedBatting& before, bool bases_loaded) {
    if (!pinch_hitter_up || play_batter >= GAME_SLOTS) return;
    const BookedBatting after = booked_batting(play_batter);
    BoxCounters& box = game().box[batting_side()];
    box.pinch_at_bats[play_batter] =
        saturating_add(box.pinch_at_bats[play_batter], after.at_bats - before.at_bats);
    box.pinch_hits[play_batter] =
        saturating_add(box.pinch_hits[play_batter], after.hits - before.hits);
    const int home_runs = after.home_runs - before.home_runs;
    box.pinch_home_runs[play_batter] = saturating_add(box.pinch_home_runs[play_batter], home_runs);
    if (home_runs > 0 && bases_loaded) game().pinch_grand_slam = 1;
}

// The error test of a ball in play, and what an error makes of an out: the batter reaches as
// on a hit (a fly ball dropped deep goes for three bases).
int apply_fielding_error(int outcome) {
    if (outcome == OUTCOME_WALK || outcome == OUTCOME_STRIKEOUT) return outcome;
    if (!fielding_error()) return outcome;
    const bool out = outcome == OUTCOME_FLY_OUT || outcome == OUTCOME_OTHER_OUT;
    start_earned_run_replay(out ? 1 : 0);
    if (outcome == OUTCOME_OTHER_OUT) {
        const int first = random_below(1000);
        if (first < 400) return OUTCOME_SINGLE;
        const int second = random_below(1000);
        if (second < 500) return OUTCOME_DOUBLE;
        return OUTCOME_TRIPLE;
    }
    if (outcome == OUTCOME_FLY_OUT) return OUTCOME_TRIPLE;
    return outcome; // a hit with an error keeps its code
}

bool replay_running() {
    return game().replay_outs != 255;
}

// The plate appearance decided by the outcome model and the fielders.
void play_ball_in_play(int walkoff_allowed) {
    int outcome = plate_appearance_outcome(*current_batter, *current_pitcher);
    place_batted_ball(outcome);
    outcome = defensive_adjustment(outcome);
    hit_through_infield(outcome);
    if (replay_running()) replay_earned_runs(outcome);
    if (outcome != OUTCOME_HOME_RUN) {
        check_injuries();
        outcome = apply_fielding_error(outcome);
    }
    if (late_and_close()) count_situation(GAME_SITUATION_LATE_CLOSE, outcome);
    if (runner_in_scoring_position()) count_situation(GAME_SITUATION_SCORING_POSITION, outcome);
    const BookedBatting before = booked_batting(play_batter);
    const bool bases_loaded =
        game().bases == (GAME_BASE_FIRST | GAME_BASE_SECOND | GAME_BASE_THIRD);
    apply_outcome(outcome, walkoff_allowed);
    count_pinch_hit(before, bases_loaded);
}

// Everything after the runner events: intentional walk, hit batsman, bunt, or the pitch.
void settle_plate_appearance(int walkoff_allowed) {
    if (decide_intentional_walk()) {
        play_intentional_walk = 1;
        if (replay_running()) replay_earned_runs(OUTCOME_WALK);
        apply_outcome(OUTCOME_WALK, walkoff_allowed);
        return;
    }
    if (try_hit_by_pitch()) return;
    if (decide_bunt() != 0) {
        execute_bunt();
        return;
    }
    if (game().outs < 3) play_ball_in_play(walkoff_allowed);
}

// A third out made on the bases (a pick-off, a runner caught stealing) ends the half-inning
// before the batter's turn is done: he leads off his side's next half-inning, so his place
// steps back for next_batter to bring him up again.
void hold_batter_for_next_inning() {
    GameRecord& g = game();
    const int side = batting_side();
    const int place = g.batting_place[side];
    if (place >= GAME_BATTING_PLACES) return;
    g.batting_place[side] =
        static_cast<std::uint8_t>(place == 0 ? GAME_BATTING_PLACES - 1 : place - 1);
}

// A runner event ended the half-inning before the pitch.
bool over_before_the_pitch(int walkoff_allowed) {
    if (!half_inning_over(walkoff_allowed)) return false;
    if (game().outs > 2) hold_batter_for_next_inning();
    return true;
}

} // namespace

void play_plate_appearance(int walkoff_allowed) {
    GameRecord& g = game();
    reset_play_state();
    update_base_bits();
    next_batter();
    manage_pitching_during_half();

    play_error = 0;
    play_fielder = PLAY_NONE;
    play_receiver = PLAY_NONE;
    play_batter = batter_of_play();
    play_pitcher = g.current_pitcher[fielding_side()];

    // A runner event can end the half-inning before the batter is done: a third out, or a run
    // that wins the game in a walk-off (a balk, an errant pick-off throw, a passed ball or a
    // wild pitch). Nothing is played after that.
    try_balk();
    update_base_bits();
    if (over_before_the_pitch(walkoff_allowed)) return;
    try_pickoff();
    update_base_bits();
    if (over_before_the_pitch(walkoff_allowed)) return;
    try_steal_second();
    update_base_bits();
    if (over_before_the_pitch(walkoff_allowed)) return;
    try_passed_ball();
    update_base_bits();
    if (over_before_the_pitch(walkoff_allowed)) return;
    try_wild_pitch();
    update_base_bits();
    if (over_before_the_pitch(walkoff_allowed)) return;
    settle_plate_appearance(walkoff_allowed);
}

namespace {

// The situational counters of one situation for the batter and the pitcher of the play.
struct SituationCounts {
    int at_bats = 0; // batters faced for the pitcher
    int hits = 0;
    int doubles = 0;
    int triples = 0;
    int home_runs = 0;
    int walks = 0;
    int strikeouts = 0;
};

SituationCounts situation_counts(int outcome) {
    SituationCounts c;
    // A fly out with a man on third and fewer than two outs will be a sacrifice fly (the
    // runner tags and scores): neither an at-bat nor a batter faced.
    if (outcome == OUTCOME_FLY_OUT && !play_error && base_occupied(RUNNER_THIRD) &&
        game().outs < 2)
        return c;
    if (play_error) {
        c.at_bats = 1;
        return c;
    }
    switch (outcome) {
    case OUTCOME_SINGLE:
    case OUTCOME_DOUBLE:
    case OUTCOME_TRIPLE:
    case OUTCOME_HOME_RUN:
        c.at_bats = 1;
        c.hits = 1;
        c.doubles = outcome == OUTCOME_DOUBLE;
        c.triples = outcome == OUTCOME_TRIPLE;
        c.home_runs = outcome == OUTCOME_HOME_RUN;
        break;
    case OUTCOME_WALK:
        c.walks = 1;
        break;
    case OUTCOME_STRIKEOUT:
        c.at_bats = 1;
        c.strikeouts = 1;
        break;
    default:
        c.at_bats = 1;
        break;
    }
    return c;
}

} // namespace

// ---- sides and the start of a half-inning ----

void set_batting_sides() {
    GameRecord& g = game();
    g.side_at_bat = static_cast<std::uint8_t>(1 - (g.half_innings & 1));
    if (g.side_at_bat == 0) {
        batting_team = visiting_team;
        fielding_team = home_team;
    } else {
        batting_team = home_team;
        fielding_team = visiting_team;
    }
}

void reset_half_inning_state() {
    GameRecord& g = game();
    g.outs = 0;
    g.replay_outs = 255;
    g.half_runs = 0;
    g.half_hits = 0;
    g.half_walks = 0;
    g.half_errors = 0;
    g.bases = 0;
}

void start_half_inning() {
    GameRecord& g = game();
    for (int i = 0; i < 4; ++i) {
        RunnerEntry runner = g.runners[i];
        runner.slot = GAME_NO_PLAYER;
        runner.pitcher = GAME_NO_PLAYER;
        g.runners[i] = runner;
    }
    clear_log_runner_bytes(g); // only while fewer than 18 half-innings are kept
    g.bases = 0;
    g.half_innings = static_cast<std::uint8_t>(g.half_innings + 1);
    set_batting_sides();
    if (g.side_at_bat == 0) g.inning = saturating_add(g.inning, 1);
    reset_half_inning_state();
    current_pitcher = pitcher_record(fielding_side());
    late_defensive_changes();
    g.batting_side_pitcher = g.current_pitcher[batting_side()];
}

// ---- the loop ----

bool half_inning_over(int walkoff_allowed) {
    const GameRecord& g = game();
    if (g.outs > 2) return true;
    return walkoff_allowed && g.runs[1] > g.runs[0];
}

bool walkoff_possible(int runs) {
    const GameRecord& g = game();
    return g.side_at_bat == 1 && g.inning > 8 && g.runs[0] < g.runs[1] + runs;
}

int play_half_inning(int walkoff_allowed, std::uint8_t* league, std::uint8_t* selection,
                     std::uint8_t* screen, int result) {
    GameRecord& g = game();
    start_half_inning();
    manage_pitching_before_half();
    plays_this_half = 0;
    const int batting = batting_side();
    const int runs_before = g.runs[batting];

    while (!half_inning_over(walkoff_allowed)) {
        play_plate_appearance(walkoff_allowed);
        advance_warmups();
        if (result == RESULT_STAY) result = call_watch_refresh(league, selection, screen, 0);
    }

    const int fielding = 1 - batting;
    if (!keep_warming_after_half(fielding)) sit_down_warmers(fielding);
    advance_warmups();
    update_line_score();
    count_left_on_base();
    if (g.runs[batting] != runs_before) keep_half_inning_log();
    if (g.inning == 5) fifth_inning_decision(fielding);
    return result;
}

// ---- applying an outcome ----

int pitches_per_plate_appearance() {
    return random_below(7) + 1;
}

void apply_outcome(int outcome, int walkoff_allowed) {
    GameRecord& g = game();
    play_code = PLAY_CODE_NONE;
    play_advance = 0;
    const int hand = player_throws(*current_pitcher);
    const int side = batter_side();
    switch (outcome) {
    case OUTCOME_SINGLE: apply_single(hand, side, walkoff_allowed); break;
    case OUTCOME_DOUBLE: apply_double(hand, side, walkoff_allowed); break;
    case OUTCOME_TRIPLE: apply_triple(hand, side, walkoff_allowed); break;
    case OUTCOME_HOME_RUN: apply_home_run(hand, side, walkoff_allowed); break;
    case OUTCOME_WALK: apply_walk(side, hand); break;
    case OUTCOME_STRIKEOUT: apply_strikeout(side, hand); break;
    case OUTCOME_FLY_OUT: apply_fly_out(hand, side); break;
    default: apply_other_out(hand, side); break;
    }
    const int fielding = fielding_side();
    const int pitches = pitches_per_plate_appearance();
    g.pitches_thrown[fielding] = saturating_add(g.pitches_thrown[fielding], pitches);
    log_play(play_code, play_advance, play_batter, play_pitcher);
}

// ---- the close of a half-inning ----

void update_line_score() {
    GameRecord& g = game();
    for (int side = 0; side < GAME_SIDES; ++side) {
        if (g.inning < LINE_SCORE_INNINGS) {
            g.line_runs[side][g.inning] = g.runs[side];
            g.line_hits[side][g.inning] = g.hits[side];
            g.line_errors[side][g.inning] = g.errors[side];
        }
        g.line_runs[side][0] = g.runs[side];
        g.line_hits[side][0] = g.hits[side];
        g.line_errors[side][0] = g.errors[side];
    }
}

void count_left_on_base() {
    GameRecord& g = game();
    int on_base = 0;
    for (int base = RUNNER_FIRST; base <= RUNNER_THIRD; ++base)
        if (base_occupied(base)) ++on_base;
    const int side = batting_side();
    g.left_on_base[side] = saturating_add(g.left_on_base[side], on_base);
}

void keep_half_inning_log() {
    GameRecord& g = game();
    if (g.log_kept_count < PLAY_LOG_HALF_INNINGS) ++g.log_kept_count;
}

void fifth_inning_decision(int side) {
    GameRecord& g = game();
    if (side < 0 || side > 1) return;
    if (g.runs[side] > g.runs[1 - side]) g.pitcher_of_record[side] = g.current_pitcher[side];
}

// ---- situations ----

bool late_and_close() {
    const GameRecord& g = game();
    if (g.inning < 7) return false;
    const int d = g.runs[batting_side()] - g.runs[fielding_side()];
    if (d >= -3 && d <= 0) return true;
    const int bases = g.bases;
    return d == -4 && (bases == 3 || bases == 5 || bases == 6 || bases == 7);
}

bool runner_in_scoring_position() {
    return (game().bases & (GAME_BASE_SECOND | GAME_BASE_THIRD)) != 0;
}

void count_situation(int situation, int outcome) {
    GameRecord& g = game();
    if (situation < 0 || situation >= GAME_SITUATIONS) return;
    const SituationCounts c = situation_counts(outcome);
    const int j = situation;
    if (play_batter < GAME_SLOTS) {
        BoxCounters& b = g.box[batting_side()];
        const int s = play_batter;
        b.sit_at_bats[s][j] = saturating_add(b.sit_at_bats[s][j], c.at_bats);
        b.sit_hits[s][j] = saturating_add(b.sit_hits[s][j], c.hits);
        b.sit_doubles[s][j] = saturating_add(b.sit_doubles[s][j], c.doubles);
        b.sit_triples[s][j] = saturating_add(b.sit_triples[s][j], c.triples);
        b.sit_home_runs[s][j] = saturating_add(b.sit_home_runs[s][j], c.home_runs);
        b.sit_walks[s][j] = saturating_add(b.sit_walks[s][j], c.walks);
        b.sit_strikeouts[s][j] = saturating_add(b.sit_strikeouts[s][j], c.strikeouts);
    }
    if (play_pitcher < GAME_SLOTS) {
        BoxCounters& p = g.box[fielding_side()];
        const int s = play_pitcher;
        // A walk is a batter faced, though no at-bat.
        p.sit_faced[s][j] = saturating_add(p.sit_faced[s][j], c.at_bats + c.walks);
        p.sit_hits_allowed[s][j] = saturating_add(p.sit_hits_allowed[s][j], c.hits);
        p.sit_doubles_allowed[s][j] = saturating_add(p.sit_doubles_allowed[s][j], c.doubles);
        p.sit_triples_allowed[s][j] = saturating_add(p.sit_triples_allowed[s][j], c.triples);
        p.sit_home_runs_allowed[s][j] = saturating_add(p.sit_home_runs_allowed[s][j], c.home_runs);
        p.sit_walks_allowed[s][j] = saturating_add(p.sit_walks_allowed[s][j], c.walks);
        p.sit_strikeouts_pitched[s][j] =
            saturating_add(p.sit_strikeouts_pitched[s][j], c.strikeouts);
    }
}

// ---- bases ----

void update_base_bits() {
    GameRecord& g = game();
    std::uint8_t bits = 0;
    if (base_occupied(RUNNER_FIRST)) bits |= GAME_BASE_FIRST;
    if (base_occupied(RUNNER_SECOND)) bits |= GAME_BASE_SECOND;
    if (base_occupied(RUNNER_THIRD)) bits |= GAME_BASE_THIRD;
    g.bases = bits;
}

int lead_runner_base() {
    if (base_occupied(RUNNER_THIRD)) return 3;
    if (base_occupied(RUNNER_SECOND)) return 2;
    if (base_occupied(RUNNER_FIRST)) return 1;
    return 0;
}

} // namespace vellamore
