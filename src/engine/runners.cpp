// Runners and scoring on a play.
#include "engine/runners.h"

#include <algorithm>

#include "engine/earned.h"
#include "engine/fielding.h"
#include "engine/initgame.h"
#include "engine/playhalf.h"
#include "engine/playlog.h"
#include "engine/playstate.h"
#include "engine/prepitch.h"
#include "generic/random.h"
#include "model/player.h"
#include "model/team.h"

namespace vellamore {

namespace {

constexpr int BATTER = 0; // runner entry of the batter-runner
constexpr int FIRST = 1;
constexpr int SECOND = 2;
constexpr int THIRD = 3;

constexpr int PITCHER = 0;
constexpr int CATCHER = 1;
constexpr int FIRST_BASE = 2;
constexpr int SECOND_BASE = 3;
constexpr int THIRD_BASE = 4;
constexpr int SHORTSTOP = 5;
constexpr int LEFT_FIELD = 6;
constexpr int CENTRE_FIELD = 7;
constexpr int RIGHT_FIELD = 8;

constexpr int OUTS_PER_SIDE = 3;

using SlotCounter = std::uint8_t (BoxCounters::*)[GAME_SLOTS];
using SplitCounter = std::uint8_t (BoxCounters::*)[GAME_SLOTS][2];

GameRecord& game() {
    return *game_record;
}

int batting_side() {
    return game().side_at_bat & 1;
}

int fielding_side() {
    return 1 - batting_side();
}

bool valid_slot(int slot) {
    return slot >= 0 && slot < GAME_SLOTS;
}

std::uint8_t add_saturating(std::uint8_t value, int add) {
    return static_cast<std::uint8_t>(std::clamp(value + add, 0, 255));
}

// ---- box counters of the batter (batting side) and the pitcher (fielding side) ----

void count_batter(SlotCounter counter, int add = 1) {
    if (!valid_slot(play_batter)) return;
    std::uint8_t* c = (game().box[batting_side()].*counter);
    c[play_batter] = add_saturating(c[play_batter], add);
}

void count_batter(SplitCounter counter, int k, int add = 1) {
    if (!valid_slot(play_batter)) return;
    std::uint8_t(*c)[2] = (game().box[batting_side()].*counter);
    c[play_batter][k & 1] = add_saturating(c[play_batter][k & 1], add);
}

void count_pitcher(SlotCounter counter, int add = 1) {
    if (!valid_slot(play_pitcher)) return;
    std::uint8_t* c = (game().box[fielding_side()].*counter);
    c[play_pitcher] = add_saturating(c[play_pitcher], add);
}

void count_pitcher(SplitCounter counter, int k, int add = 1) {
    if (!valid_slot(play_pitcher)) return;
    std::uint8_t(*c)[2] = (game().box[fielding_side()].*counter);
    c[play_pitcher][k & 1] = add_saturating(c[play_pitcher][k & 1], add);
}

// One third of an inning for the pitcher of the play: the last digit of the tenths counter
// counts thirds, and the third third makes the next whole inning. A counter that cannot take
// another out (25.2 innings) stays where it is: 255 would read as 25 innings and 5 thirds.
void count_pitcher_third() {
    if (!valid_slot(play_pitcher)) return;
    std::uint8_t& innings = game().box[fielding_side()].innings_pitched[play_pitcher];
    int value = innings + 1;
    if (value % 10 == 3) value += 7;
    if (value <= 255) innings = static_cast<std::uint8_t>(value);
}

// An out on the play: the side's outs and the pitcher's third.
void count_out() {
    game().outs = add_saturating(game().outs, 1);
    count_pitcher_third();
}

bool three_outs() {
    return game().outs >= OUTS_PER_SIDE;
}

// ---- the bases ----

RunnerEntry empty_entry() {
    RunnerEntry entry{};
    entry.slot = GAME_NO_PLAYER;
    entry.pitcher = GAME_NO_PLAYER;
    return entry;
}

bool occupied(int base) {
    return game().runners[base].slot != GAME_NO_PLAYER;
}

void empty_base(int base) {
    game().runners[base] = empty_entry();
}

// base `to` takes the runner of base `from`, who leaves it.
void move_runner(int from, int to) {
    game().runners[to] = game().runners[from];
    empty_base(from);
}

// The batter takes entry `base` with the current pitcher responsible for him.
void place_batter(int base) {
    RunnerEntry batter = empty_entry();
    batter.slot = play_batter;
    batter.pitcher = game().current_pitcher[fielding_side()];
    game().runners[base] = batter;
}

// The speed rating of the runner on a base (0 for an empty base).
int runner_speed(int base) {
    const int slot = game().runners[base].slot;
    if (!valid_slot(slot) || batting_team == nullptr) return 0;
    return player_speed(team_player(*batting_team, PLAYER_BLOCK_PLAYING, slot));
}

// The batting team's aggressive-running setting.
int push_setting() {
    return batting_team == nullptr ? 0 : batting_team->manager_profile[PROFILE_PUSH_IT];
}

// ---- runs ----

// The runner on third scores: the run is counted into runs_on_this_play first, so the
// pitchers of record see it, then scored and third emptied.
void score_from_third(int& runs) {
    ++runs;
    runs_on_this_play = runs;
    score_runner();
    empty_base(THIRD);
}

// The runs of the play into the batting side's score and the half-inning's.
void add_runs(int runs) {
    const int bat = batting_side();
    game().runs[bat] = add_saturating(game().runs[bat], runs);
    game().half_runs = add_saturating(game().half_runs, runs);
}

// A runner thrown out: the out, and the throw from the handler to the receiver.
void throw_out(int receiver) {
    count_out();
    play_receiver = static_cast<std::uint8_t>(receiver);
    credit_putout_assist();
}

bool is_outfielder(int position) {
    return position >= LEFT_FIELD && position <= RIGHT_FIELD;
}

// Halving that rounds down, also below zero.
int half_down(int value) {
    return value >= 0 ? value / 2 : -((-value + 1) / 2);
}

// ---- hits ----

void apply_hit(int bases, int h, int s, int walkoff_allowed) {
    GameRecord& g = game();
    const int runs = advance_on_hit(bases, walkoff_allowed);
    runs_on_this_play = runs;
    add_runs(runs);
    count_pitcher(&BoxCounters::faced, s);
    count_batter(&BoxCounters::at_bats, h);

    if (play_error == 0) {
        g.half_hits = add_saturating(g.half_hits, 1);
        g.hits[batting_side()] = add_saturating(g.hits[batting_side()], 1);
        count_batter(&BoxCounters::runs_batted_in, runs);
        count_batter(&BoxCounters::hits, h);
        count_pitcher(&BoxCounters::hits_allowed, s);
        switch (bases) {
        case 2:
            count_batter(&BoxCounters::doubles, h);
            count_pitcher(&BoxCounters::doubles_allowed, s);
            break;
        case 3:
            count_batter(&BoxCounters::triples, h);
            count_pitcher(&BoxCounters::triples_allowed, s);
            break;
        case 4:
            count_batter(&BoxCounters::home_runs, h);
            count_pitcher(&BoxCounters::home_runs_allowed, s);
            break;
        default: break;
        }
    }
    choose_hit_play_code(bases);
}

// The spot 0..6 of an extra-base hit from one draw r by the fielder who handled it.
int hit_spot(int fielder, int r) {
    switch (fielder) {
    case LEFT_FIELD:
        if (r < 500) return 0;
        if (r >= 750) return 2;
        return 1;
    case CENTRE_FIELD:
        if (r <= 332) return 2;
        if (r > 665) return 4;
        return 3;
    case RIGHT_FIELD:
        if (r < 500) return 6;
        if (r >= 750) return 4;
        return 5;
    default: return 0;
    }
}

// ---- other outs ----

// The state of a ground ball or caught ball while its pieces are worked out.
struct OtherOut {
    int fielder;          // who has the ball: the handler, after a double play its pivot man
    int arm;              // his arm (A)
    bool double_play = false;
    bool forced_at_home = false; // the runners on second and first then move up
    bool batter_to_first = false;
    bool move_second = false; // the runner on second goes to third
    bool move_first = false;  // the runner on first goes to second
};

void out_at_first() {
    play_receiver = FIRST_BASE;
    credit_putout_assist();
}

// The double play's own counts: the second out, the batter's grounded-into, the pitcher's
// double play induced and his third of an inning.
void count_double_play() {
    game().outs = add_saturating(game().outs, 1);
    count_batter(&BoxCounters::grounded_into_double_plays);
    count_pitcher(&BoxCounters::double_plays_induced);
    count_pitcher_third();
}

// Bases loaded, fewer than two outs: the force at home, perhaps the relay to first.
void force_at_home(OtherOut& play) {
    play_receiver = CATCHER;
    credit_putout_assist();
    play_advance = ADVANCE_FORCE_AT_HOME;
    play.forced_at_home = true;
    play.batter_to_first = true;
    const int x = 30 * play.arm + 25 * fielder_arm(CATCHER) - 30 * runner_speed(THIRD);
    empty_base(THIRD);
    const int turn = random_below(1000);
    if (turn < x) {
        credit_double_play(play.fielder, CATCHER, FIRST_BASE);
        count_double_play();
        play_fielder = CATCHER;
        play_receiver = FIRST_BASE;
        credit_putout_assist();
        play_advance = ADVANCE_FORCE_AT_HOME_DOUBLE_PLAY;
        play.double_play = true;
    }
}

// The force at second, perhaps the relay to first; x_rest is the chance's part that does not
// depend on the man covering second.
void force_at_second(OtherOut& play, int x_rest) {
    int receiver = SECOND_BASE;
    if (play.fielder == SECOND_BASE) {
        receiver = SHORTSTOP;
    } else if (play.fielder != SHORTSTOP) {
        const int cover = random_below(1000);
        if (cover <= 499) receiver = SHORTSTOP;
    }
    const int x = 25 * fielder_arm(receiver) + x_rest;
    play_receiver = static_cast<std::uint8_t>(receiver);
    credit_putout_assist();
    empty_base(FIRST);
    play_advance = ADVANCE_FORCE_AT_SECOND;
    play.batter_to_first = true;
    const int turn = random_below(1000);
    if (turn < x + 125) {
        credit_double_play(play.fielder, receiver, FIRST_BASE);
        count_double_play();
        // The man who turned it holds the ball now: a runner on third runs against his arm.
        play.fielder = receiver;
        play.arm = fielder_arm(receiver);
        play_fielder = static_cast<std::uint8_t>(receiver);
        play_receiver = FIRST_BASE;
        credit_putout_assist();
        play_advance = ADVANCE_RUNNER_ON_FIRST_OUT;
        play.double_play = true;
    }
}

// A ground ball with fewer than two outs, by the bases.
void ground_ball_with_play(OtherOut& play) {
    const bool first = occupied(FIRST);
    const bool third = occupied(THIRD);
    if (first && occupied(SECOND) && third) {
        force_at_home(play);
    } else if (third && !first) {
        out_at_first();
    } else if (first && third) {
        const int choice = random_below(1000);
        if (choice > 799) {
            out_at_first();
            play.move_first = true;
        } else {
            force_at_second(play, 30 * play.arm - 30 * runner_speed(THIRD));
        }
    } else if (first) {
        play.move_second = occupied(SECOND);
        const int choice = random_below(1000);
        if (choice > 799) {
            out_at_first();
            play.move_first = true;
        } else {
            force_at_second(play, 30 * play.arm);
        }
    } else {
        out_at_first();
        play.move_second =
            occupied(SECOND) && (play.fielder == SECOND_BASE || play.fielder == FIRST_BASE);
    }
}

// The runner on third tries for home on a grounder or a deep fly.
void runner_on_third_tries(const OtherOut& play, int& runs) {
    const int s3 = runner_speed(THIRD);
    const int push = push_setting();
    const bool corner = play.fielder == THIRD_BASE || play.fielder == FIRST_BASE;
    int go_chance;
    int safe_limit;
    if (batted_ball_on_ground) {
        go_chance = 75 * s3 + 5 * push - 50 * play.arm + 350;
        if (corner) go_chance = half_down(go_chance);
        safe_limit = 75 * s3 - 50 * play.arm + 700;
        if (corner) safe_limit = safe_limit * 2 / 3;
    } else {
        go_chance = 75 * s3 + 5 * push - 50 * play.arm + 600;
        safe_limit = 75 * s3 - 50 * play.arm + 900;
    }
    const int go = random_below(1000);
    if (go >= go_chance) return;
    const int throw_draw = random_below(1000);
    if (safe_limit < throw_draw) {
        throw_out(CATCHER);
        empty_base(THIRD);
    } else {
        score_from_third(runs);
    }
    set_runner_advance(2, 3);
}

} // namespace

// ---- the advance word ----

void set_runner_advance(int runner, int value) {
    if (runner < 0 || runner > 2) return;
    play_advance = with_advance_field(play_advance, runner, static_cast<std::uint32_t>(value));
}

std::uint32_t walk_advance_word() {
    const bool first = occupied(FIRST);
    const bool second = occupied(SECOND);
    if (first && second && occupied(THIRD)) return ADVANCE_SINGLE;
    if (first && second) return ADVANCE_WALK_FIRST_AND_SECOND;
    // 513: the runner on first (when there is one) to second, the batter to first.
    return pack_advance(1, 0, 0, 1);
}

// ---- hits ----

int advance_on_hit(int bases, int walkoff_allowed) {
    GameRecord& g = game();
    const int n = std::clamp(bases, 1, 4);
    int runs = 0;
    runs_on_this_play = 0;
    place_batter(BATTER);

    for (int step = 0; step < n; ++step) {
        if (occupied(THIRD)) score_from_third(runs);
        move_runner(SECOND, THIRD);
        move_runner(FIRST, SECOND);
        move_runner(BATTER, FIRST);
        if (n < 4 && walkoff_possible(runs)) break;
    }
    play_advance = n == 4 ? ADVANCE_HOME_RUN : static_cast<std::uint32_t>(n) * ADVANCE_SINGLE;

    const int arm = fielder_arm(play_fielder);
    const int push = push_setting();

    // Single: the runner from second (now on third) may try for home.
    if (n == 1 && occupied(THIRD) && play_infield_hit == 0 && !walkoff_possible(runs) &&
        !three_outs()) {
        const int s = runner_speed(THIRD);
        const int go = random_below(1000);
        if (go < 75 * s + 5 * push - 75 * arm + 770) {
            const int safe = random_below(1000);
            if (safe < 75 * s - 75 * arm + 1100) {
                score_from_third(runs);
            } else {
                throw_out(CATCHER);
                empty_base(THIRD);
            }
            set_runner_advance(1, 3);
        }
    }

    // Double: the runner from first (now on third) may try for home.
    if (n == 2 && occupied(THIRD) && !walkoff_possible(runs) && !three_outs()) {
        const int s = runner_speed(THIRD);
        const int go = random_below(1000);
        if (go < 75 * s + 5 * push - 75 * arm + 125) {
            const int safe = random_below(1000);
            if (safe < 75 * s - 75 * arm + 500) {
                score_from_third(runs);
            } else {
                throw_out(CATCHER);
                empty_base(THIRD);
            }
            set_runner_advance(0, 3);
        }
    }

    // Single: the runner from first (now on second) may try for third. Not once the side is
    // out (a runner thrown out at home for the third out ends the play), nor once the winning
    // run has scored: the game is over.
    if (n == 1 && occupied(SECOND) && !occupied(THIRD) && play_infield_hit == 0 && !three_outs() &&
        !walkoff_possible(runs)) {
        const int s = runner_speed(SECOND);
        int try_chance = 75 * s + 5 * push - 75 * arm + 125;
        if (play_fielder == LEFT_FIELD) try_chance /= 20;
        if (play_fielder == CENTRE_FIELD) try_chance /= 5;
        const int go = random_below(1000);
        if (go < try_chance) {
            int safe_chance = 75 * s - 75 * arm + 800;
            if (play_fielder == CENTRE_FIELD) safe_chance = safe_chance * 2 / 3;
            if (play_fielder == LEFT_FIELD) safe_chance /= 2;
            const int safe = random_below(1000);
            if (safe < safe_chance) {
                move_runner(SECOND, THIRD);
                set_runner_advance(0, 2);
            } else {
                throw_out(THIRD_BASE);
                empty_base(SECOND);
                set_runner_advance(0, 3);
            }
        }
    }

    // A walk-off credits only the runs that win the game.
    if (walkoff_allowed && n < 4 && g.side_at_bat == 1 && g.runs[0] < g.runs[1] + runs)
        return g.runs[0] - g.runs[1] + 1;
    return runs;
}

int choose_hit_play_code(int bases) {
    int code;
    if (bases <= 1) {
        // A single the pitcher or catcher handles never left the infield.
        if (play_infield_hit || !is_outfielder(play_fielder))
            code = PLAY_INFIELD_SINGLE;
        else
            code = PLAY_SINGLE_LEFT + (play_fielder - LEFT_FIELD);
        if (play_error) code = PLAY_REACHED_ON_ERROR;
    } else {
        const int n = std::min(bases, 4);
        const int r = random_below(1000);
        code = (n - 2) * PLAY_HIT_SPOTS + hit_spot(play_fielder, r) + PLAY_DOUBLE;
        if (play_error && n == 2) code = PLAY_REACHED_SECOND_ON_ERROR;
        if (play_error && n == 3) code = PLAY_REACHED_THIRD_ON_ERROR;
    }
    play_code = static_cast<std::uint8_t>(code);
    return code;
}

void apply_single(int pitcher_hand, int batter_side, int walkoff_allowed) {
    apply_hit(1, pitcher_hand, batter_side, walkoff_allowed);
}

void apply_double(int pitcher_hand, int batter_side, int walkoff_allowed) {
    apply_hit(2, pitcher_hand, batter_side, walkoff_allowed);
}

void apply_triple(int pitcher_hand, int batter_side, int walkoff_allowed) {
    apply_hit(3, pitcher_hand, batter_side, walkoff_allowed);
}

void apply_home_run(int pitcher_hand, int batter_side, int walkoff_allowed) {
    apply_hit(4, pitcher_hand, batter_side, walkoff_allowed);
}

// ---- walks and outs ----

void apply_walk(int batter_side, int pitcher_hand) {
    GameRecord& g = game();
    const std::uint32_t advance = walk_advance_word();
    const int runs = force_runners();
    runs_on_this_play = runs;
    add_runs(runs);
    g.half_walks = add_saturating(g.half_walks, 1);
    count_pitcher(&BoxCounters::faced, batter_side);
    count_pitcher(&BoxCounters::walks_allowed, batter_side);
    count_batter(&BoxCounters::runs_batted_in, runs);
    count_batter(&BoxCounters::walks, pitcher_hand);
    play_code = play_intentional_walk ? PLAY_INTENTIONAL_WALK : PLAY_WALK;
    play_advance = advance;
}

void apply_strikeout(int batter_side, int pitcher_hand) {
    runs_on_this_play = 0;
    count_out();
    play_fielder = CATCHER;
    play_receiver = CATCHER;
    credit_putout_assist();
    count_pitcher(&BoxCounters::faced, batter_side);
    count_pitcher(&BoxCounters::strikeouts_pitched, batter_side);
    count_batter(&BoxCounters::at_bats, pitcher_hand);
    count_batter(&BoxCounters::strikeouts, pitcher_hand);
    play_code = PLAY_STRIKEOUT;
    play_advance = ADVANCE_NOBODY;
}

void apply_fly_out(int pitcher_hand, int batter_side) {
    int runs = 0;
    runs_on_this_play = 0;
    const int fielder = play_fielder <= RIGHT_FIELD ? play_fielder : CENTRE_FIELD;
    play_code = static_cast<std::uint8_t>(PLAY_FLY_BALL + fielder);
    const int arm = fielder_arm(fielder);

    // Sacrifice fly: the runner on third tags and scores.
    if (occupied(THIRD) && game().outs < 2) {
        score_from_third(runs);
        count_batter(&BoxCounters::sacrifice_flies);
        set_runner_advance(2, 3);
    }

    // The runner on second may tag for third, unless the sacrifice fly has won the game.
    if (occupied(SECOND) && !occupied(THIRD) && game().outs < 2 && !walkoff_possible(runs)) {
        const int s2 = runner_speed(SECOND);
        int try_chance = 75 * s2 + 5 * push_setting() - 50 * arm + 750;
        if (fielder == CENTRE_FIELD) try_chance /= 2;
        if (fielder == LEFT_FIELD) try_chance /= 4;
        const int go = random_below(1000);
        if (go < try_chance) {
            int safe_chance = 75 * s2 - 50 * arm + 1000;
            if (fielder == CENTRE_FIELD) safe_chance = safe_chance * 2 / 3;
            if (fielder == LEFT_FIELD) safe_chance /= 2;
            const int safe = random_below(1000);
            if (safe < safe_chance) {
                move_runner(SECOND, THIRD);
                set_runner_advance(1, 1);
            } else {
                throw_out(THIRD_BASE);
                empty_base(SECOND);
                set_runner_advance(1, 3);
            }
        }
    }

    add_runs(runs);
    game().outs = add_saturating(game().outs, 1);
    play_receiver = play_fielder; // the catch
    credit_putout_assist();
    count_batter(&BoxCounters::runs_batted_in, runs);
    if (runs == 0) {
        count_batter(&BoxCounters::at_bats, pitcher_hand);
        count_pitcher(&BoxCounters::faced, batter_side);
    }
    count_pitcher_third();
    runs_on_this_play = runs;
}

void apply_other_out(int pitcher_hand, int batter_side) {
    int runs = 0;
    runs_on_this_play = 0;
    OtherOut play;
    play.fielder = play_fielder <= RIGHT_FIELD ? play_fielder : PITCHER;
    play.arm = fielder_arm(play.fielder);
    const bool on_ground = batted_ball_on_ground != 0;
    const int depth = std::min<int>(batted_ball_depth, 2);
    const bool loaded = occupied(FIRST) && occupied(SECOND) && occupied(THIRD);

    if (on_ground)
        play_code = static_cast<std::uint8_t>(PLAY_GROUND_BALL + play.fielder);
    else
        play_code = static_cast<std::uint8_t>(depth * PLAY_FIELDERS + play.fielder + PLAY_POP_UP);

    if (!on_ground) {
        play_receiver = static_cast<std::uint8_t>(play.fielder);
        credit_putout_assist();
    } else if (game().outs >= 2) {
        out_at_first();
    } else {
        ground_ball_with_play(play);
    }

    if (occupied(THIRD) && game().outs < 2 && !loaded && play.fielder != PITCHER &&
        play.fielder != CATCHER && (on_ground || depth == 2)) {
        runner_on_third_tries(play, runs);
    }

    if (play.move_second) {
        move_runner(SECOND, THIRD);
        set_runner_advance(1, 1);
    }
    if (play.move_first) {
        move_runner(FIRST, SECOND);
        set_runner_advance(0, 1);
    }
    if (play.forced_at_home) {
        move_runner(SECOND, THIRD);
        move_runner(FIRST, SECOND);
    }
    if (play.batter_to_first && !play.double_play) place_batter(FIRST);

    if (play.double_play) play_code = PLAY_GROUNDED_INTO_DOUBLE_PLAY;

    add_runs(runs);
    game().outs = add_saturating(game().outs, 1);
    count_pitcher(&BoxCounters::faced, batter_side);
    count_batter(&BoxCounters::at_bats, pitcher_hand);
    if (!play.double_play) count_batter(&BoxCounters::runs_batted_in, runs);
    count_pitcher_third();
    runs_on_this_play = runs;
}

} // namespace vellamore
