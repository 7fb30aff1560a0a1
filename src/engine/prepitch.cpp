// Events before the pitch: balk, pick-off, steal of second, passed ball, wild pitch, intentional
// walk, hit by pitch and bunt.
#include "engine/prepitch.h"

#include "engine/earned.h"
#include "engine/fielding.h"
#include "engine/initgame.h"
#include "engine/manager.h"
#include "engine/pitching.h"
#include "engine/playhalf.h"
#include "engine/playlog.h"
#include "engine/playstate.h"
#include "engine/runners.h"
#include "generic/random.h"
#include "model/averages.h"
#include "model/draws.h"
#include "model/player.h"
#include "model/stload.h"
#include "model/universe.h"

namespace vellamore {

namespace {

// Bases count from 1 as indexes into game.runners, while the fields of the advance word and the
// log's runner bytes count them from 0.
constexpr int FIRST = 1;
constexpr int SECOND = 2;
constexpr int THIRD = 3;

constexpr int POS_PITCHER = 0;
constexpr int POS_CATCHER = 1;
constexpr int POS_FIRST_BASE = 2;
constexpr int POS_SECOND_BASE = 3;
constexpr int POS_THIRD_BASE = 4;
constexpr int POS_SHORTSTOP = 5;

constexpr int HIT_BY_PITCH_INJURY_TESTS = 10;

// Guards indexing by slot: the "none" value 255 lies outside the slots 0..39 and must not reach
// the box counters or player records.
bool is_slot(int slot) {
    return slot >= 0 && slot < GAME_SLOTS;
}

// The mask keeps the result at 0 or 1, so it can index the two-sided arrays; field_side is then
// the other of the two.
int bat_side(const GameRecord& game) {
    return game.side_at_bat & 1;
}

int field_side(const GameRecord& game) {
    return 1 - bat_side(game);
}

bool occupied(const GameRecord& game, int base) {
    return is_slot(game.runners[base].slot);
}

bool runner_on(const GameRecord& game) {
    return occupied(game, FIRST) || occupied(game, SECOND) || occupied(game, THIRD);
}

// The base of the lead runner, 0 with the bases empty (the same answer as lead_runner_base,
// with only real slots counting as runners).
int lead_base(const GameRecord& game) {
    // Searching from third down makes the first occupied base the lead runner's.
    for (int base = THIRD; base >= FIRST; --base)
        if (occupied(game, base)) return base;
    return 0;
}

// Slot 0 is a real player, so a zeroed entry would put him on base. Both fields therefore have to
// be set to the "none" value after the initialiser.
RunnerEntry empty_base() {
    RunnerEntry e{};
    e.slot = GAME_NO_PLAYER;
    e.pitcher = GAME_NO_PLAYER;
    return e;
}

// The events need the game, both teams and the two players at the plate.
bool engine_ready() {
    // The slots play_batter and play_pitcher are not covered here, which is why the events test
    // them with is_slot before indexing a box counter.
    return game_record != nullptr && batting_team != nullptr && fielding_team != nullptr &&
           current_batter != nullptr && current_pitcher != nullptr;
}

// The block-4 record of the runner on a base (the base must be occupied).
const PlayerRecord& runner_record(const GameRecord& game, int base) {
    return batting_team->players[PLAYER_BLOCK_PLAYING][game.runners[base].slot];
}

int runner_speed(const GameRecord& game, int base) {
    return player_speed(runner_record(game, base));
}

// The slot of the fielding side's player at a fielding position 1..9, 255 when nobody plays it.
int fielder_slot(const GameRecord& game, int position) {
    const int fld = field_side(game);
    // The place in the batting order links position and player: batting_positions is searched for
    // the position, and batting_order gives the slot at the same place.
    for (int place = 0; place < GAME_BATTING_PLACES; ++place)
        if (game.batting_positions[fld][place] == position) {
            const int slot = game.batting_order[fld][place];
            return is_slot(slot) ? slot : GAME_NO_PLAYER;
        }
    return GAME_NO_PLAYER;
}

// Adds one out to a box counter of innings x 10 whose last digit counts thirds; a counter that
// cannot take another out stays where it is.
std::uint8_t add_out_to_innings(std::uint8_t innings) {
    // With 62 (six innings and two outs) the sum 63 ends in 3 and becomes 70, seven full innings.
    // At 252 the result would be 260, which does not fit a byte, so 252 stays.
    int v = innings + 1;
    if (v % 10 == 3) v += 7;
    return v > 255 ? innings : static_cast<std::uint8_t>(v);
}

// Pairs with add_out: one keeps the outs of the half-inning, the other the pitcher's innings. An
// event that makes an out has to call both or the two disagree.
void credit_pitcher_out(GameRecord& game) {
    if (!is_slot(play_pitcher)) return;
    BoxCounters& box = game.box[field_side(game)];
    box.innings_pitched[play_pitcher] = add_out_to_innings(box.innings_pitched[play_pitcher]);
}

void add_out(GameRecord& game) {
    game.outs = saturating_add(game.outs, 1);
}

// Keeps the game score and the half-inning's runs in step. Runs batted in are left to the caller,
// since a balk or a wild pitch gives the batter none.
void add_runs(GameRecord& game, int runs) {
    const int bat = bat_side(game);
    game.runs[bat] = saturating_add(game.runs[bat], runs);
    game.half_runs = saturating_add(game.half_runs, runs);
}

void count_caught_stealing(GameRecord& game, int runner_slot) {
    if (!is_slot(runner_slot)) return;
    BoxCounters& box = game.box[bat_side(game)];
    box.caught_stealing[runner_slot] = saturating_add(box.caught_stealing[runner_slot], 1);
}

// The log entry takes the outs from game.outs and defines them as the outs after the play, so an
// event calls add_out before this.
void log_this_play(int code, std::uint32_t advance) {
    log_play(code, advance, play_batter, play_pitcher);
}

// The hand selects the batter's split (averages and at_bats), whereas batter_side selects the
// pitcher's split in the faced counters.
int pitcher_hand() {
    return player_throws(*current_pitcher);
}

bool injuries_on() {
    return system_record != nullptr && system_record->injuries_on == 1;
}

// One bunt decision: the chance per 1000 that the batter bunts for this setting, given the
// speed of the runner whose advance the bunt is for.
int bunt_chance(int setting_share, int runner_speed_rating, int outs) {
    const PlayerRecord& batter = *current_batter;
    // Each rating is a factor around 7, where it changes nothing. A draw of 70 with all three
    // ratings at 7 stays 70; a batter of speed 4 makes it 70 * 10 / 7 = 100. Slow batters and slow
    // runners thus raise the chance, and a good bunt rating does too.
    int y = random_bell(0, setting_share, 1000);
    y = y * (14 - player_speed(batter)) / 7 * (14 - runner_speed_rating) / 7 * player_bunt(batter) /
        7;
    // The order matters because the division truncates: with one out a 9 becomes 0, and the
    // pitcher's factor of ten cannot bring it back.
    if (outs == 1) y /= 10;
    if (player_is_pitcher(batter)) y *= 10;
    return y;
}

} // namespace

// ---- runner moves ----

int batter_side() {
    // Falls back to 1 without both players, so the result can still index a split.
    if (current_batter == nullptr || current_pitcher == nullptr) return 1;
    return batting_side_against(*current_batter, player_throws(*current_pitcher));
}

// Moves each runner up one base and adds the run to the score itself, unlike force_runners, whose
// callers add it. Needs no runner on base: empty entries simply move along.
void advance_all_runners() {
    if (game_record == nullptr) return;
    GameRecord& game = *game_record;
    runs_on_this_play = 0;
    if (occupied(game, THIRD)) {
        runs_on_this_play = 1;
        score_runner();
        game.runners[THIRD] = empty_base();
    }
    // The moves go from the lead base backwards; starting at first would overwrite a runner before
    // he had moved. Whole entries are copied, so the pitcher stored with a runner stays with him
    // after a pitching change.
    game.runners[THIRD] = game.runners[SECOND];
    game.runners[SECOND] = game.runners[FIRST];
    game.runners[FIRST] = empty_base();
    add_runs(game, runs_on_this_play);
}

// Puts the batter on first and moves only the runners he forces, which is what the nested tests
// decide. With first and third occupied, the man on first goes to second, third holds and the
// result is 0; with the bases loaded a run scores and the result is 1. The caller must add the
// returned runs to the score.
int force_runners() {
    if (game_record == nullptr) return 0;
    GameRecord& game = *game_record;
    runs_on_this_play = 0;
    if (occupied(game, FIRST)) {
        if (occupied(game, SECOND)) {
            if (occupied(game, THIRD)) {
                runs_on_this_play = 1;
                score_runner();
                game.runners[THIRD] = empty_base();
            }
            game.runners[THIRD] = game.runners[SECOND];
        }
        game.runners[SECOND] = game.runners[FIRST];
    }
    RunnerEntry batter{};
    batter.slot = play_batter;
    batter.pitcher = game.current_pitcher[field_side(game)];
    game.runners[FIRST] = batter;
    return runs_on_this_play;
}

// ---- runner events ----

void try_balk() {
    // A balk needs a runner. The pitcher's share c is scaled by the lead runner's speed, with 7 as
    // the neutral value.
    if (!engine_ready() || !runner_on(*game_record)) return;
    GameRecord& game = *game_record;
    const PlayerRecord& pitcher = *current_pitcher;

    int c = 0;
    if (current_universe != nullptr && current_universe->stats_option != 0) {
        int balks = pitcher.balks;
        // A pitcher without a balk on his line still gets 0 or 1 by a draw, so he is not ruled out
        // for good.
        if (balks == 0) balks = random_below(2);
        // With 1000 batters faced the divisor is 450, so 2 balks give 1300 / 450 = 2, about 2 in
        // 1000 against a runner of speed 7. Two batters faced or fewer truncate the divisor to 0,
        // hence the test before dividing.
        const int divisor = pit_batters_faced(pitcher, SPLIT_TOTAL) * 450 / 1000;
        c = balks * 650;
        if (divisor != 0) c /= divisor;
    } else {
        const int bell = random_bell(0, 1, 51);
        c = bell * (14 - player_control(pitcher)) / 7;
    }
    // runner_on above guarantees that lead_base is not 0, as runner_record needs an occupied base.
    // The speed is read before the runners move.
    const int s = runner_speed(game, lead_base(game));
    if (random_below(1000) >= c * s / 7) return;

    advance_all_runners();
    if (is_slot(play_pitcher)) {
        BoxCounters& box = game.box[field_side(game)];
        box.balks[play_pitcher] = saturating_add(box.balks[play_pitcher], 1);
    }
    log_this_play(PLAY_BALK, ADVANCE_ALL_RUNNERS_ONE);
}

// Works in three stages: whether the pitcher throws over, whether the throw is an error, and
// whether the runner is out. A throw that brings neither an error nor an out is not logged.
void try_pickoff() {
    if (!engine_ready() || !runner_on(*game_record)) return;
    GameRecord& game = *game_record;

    // The throw goes to the lead runner's base.
    const int lead = lead_base(game);
    // A runner of speed 7 draws a throw 70 times in 1000 on first and 35 on second. On third 70 /
    // 100 truncates to 0, so a speed below 10 brings none.
    int a = runner_speed(game, lead) * 10;
    int receiver = POS_FIRST_BASE;
    if (lead == THIRD) {
        a /= 100;
        receiver = POS_THIRD_BASE;
    } else if (lead == SECOND) {
        a /= 2;
        receiver = random_below(1000) < 500 ? POS_SECOND_BASE : POS_SHORTSTOP;
    }
    if (random_below(1000) >= a) return;

    // The calls below take no arguments, so the positions involved are put in the shared play
    // state before them.
    play_fielder = POS_PITCHER;
    play_receiver = static_cast<std::uint8_t>(receiver);
    if (fielding_error() != 0) {
        start_earned_run_replay(0);
        advance_all_runners();
        // The plate appearance goes on after this event, and reset_play_state runs only at its
        // start. Clearing the flag here keeps this error from being taken for one on the batted
        // ball.
        play_error = 0;
        log_this_play(PLAY_PICKOFF_THROWN_AWAY, ADVANCE_ALL_RUNNERS_ONE);
        return;
    }

    const PlayerRecord& pitcher = *current_pitcher;
    const int b = draw_from_ratings(pitcher) ? player_velocity(pitcher) : player_pickoff(pitcher);
    if (random_below(1000) >= b) return;

    add_out(game);
    credit_pitcher_out(game);
    // Reads the runner's slot from the base, so it has to come before the base is emptied.
    count_caught_stealing(game, game.runners[lead].slot);
    game.runners[lead] = empty_base();
    credit_putout_assist();
    // Only the lead runner's field is set. Its value 3 takes him past third in the log's count, so
    // he is not carried into the next entry, while the other runners keep their bases.
    const std::uint32_t advance = lead == THIRD    ? ADVANCE_RUNNER_ON_THIRD_OUT
                                  : lead == SECOND ? ADVANCE_RUNNER_ON_SECOND_OUT
                                                   : ADVANCE_RUNNER_ON_FIRST_OUT;
    log_this_play(PLAY_PICKED_OFF, advance);
}

// Decides in turn whether the runner goes and whether he makes it. Only second is tried, with
// first occupied and second open; a runner on third does not prevent the attempt and stays there.
void try_steal_second() {
    if (!engine_ready()) return;
    GameRecord& game = *game_record;
    if (!occupied(game, FIRST) || occupied(game, SECOND)) return;
    const int catcher_slot = fielder_slot(game, POS_CATCHER);
    if (!is_slot(catcher_slot)) return; // nobody behind the plate to throw
    const PlayerRecord& catcher = fielding_team->players[PLAYER_BLOCK_PLAYING][catcher_slot];
    const PlayerRecord& runner = runner_record(game, FIRST);
    const PlayerRecord& pitcher = *current_pitcher;
    // An arm of 7 gives 7, which the later division by 7 makes neutral; an arm of 10 gives 4 and
    // cuts both the tries and the successes to 4/7.
    const int arm_factor = 14 - player_arm(catcher);

    // How much the runner likes to run.
    int b = 25;
    if (draw_from_ratings(runner)) {
        b = random_bell(0, player_speed(runner) * 111 / 7, 800);
    } else {
        const int on_first = bat_singles(runner, SPLIT_TOTAL) + bat_walks(runner, SPLIT_TOTAL);
        if (on_first != 0) {
            // The same weight in every universe: a general-manager universe's aged lines hold
            // the players' own steals per time on first, and a heavier weight there made the
            // same runners try half again as often as in the universe they came from.
            const int p = (runner.stolen_bases + runner.caught_stealing) * 666 / on_first;
            b = random_bell(25, p + 10, 1000);
        }
    }

    // A manager setting of 50 is neutral, as 50 / 2 - 25 is 0; 100 adds 25 and 0 takes 25 away.
    // The pitcher's release and pick-off ratings count only when he is not drawn from ratings.
    int f = (b + batting_team->manager_profile[PROFILE_STEAL_SECOND] / 2 - 25) * arm_factor / 7;
    if (!draw_from_ratings(pitcher))
        f = f * (14 - player_release(pitcher)) / 7 * (14 - player_pickoff(pitcher)) / 7;
    if (random_below(1000) >= f) return;

    const int fld = field_side(game);
    // The attempt is charged to the catcher once the runner goes, before the result is known, so
    // steals and outs both count.
    game.box[fld].steal_attempts_against[catcher_slot] =
        saturating_add(game.box[fld].steal_attempts_against[catcher_slot], 1);

    int g = 0;
    if (draw_from_ratings(runner)) {
        g = random_bell(0, 600, 1000) * player_speed(runner) / 7 * arm_factor / 7;
    } else {
        const int attempts = runner.stolen_bases + runner.caught_stealing;
        // Success share per 1000: 12 steals in 20 attempts give 600. With no attempts the 550 plus
        // 50 below makes 600, the same figure the ratings branch uses.
        const int q = attempts != 0 ? runner.stolen_bases * 1000 / attempts : 550;
        g = random_bell(0, q + 50, 700) * arm_factor / 7;
    }

    play_fielder = POS_CATCHER;
    // Kept apart because the entry on first is emptied before the slot is used for the stolen
    // base.
    const int runner_slot = game.runners[FIRST].slot;
    const int bat = bat_side(game);
    // The error is drawn only when the throw would have caught the runner. An error then counts as
    // a steal, and the flag is cleared so it does not last into the pitch.
    if (random_below(1000) < g || fielding_error() != 0) {
        game.runners[SECOND] = game.runners[FIRST];
        game.runners[FIRST] = empty_base();
        game.box[bat].stolen_bases[runner_slot] =
            saturating_add(game.box[bat].stolen_bases[runner_slot], 1);
        play_error = 0;
        log_this_play(PLAY_STEAL_SECOND, ADVANCE_STEAL_OF_SECOND);
        return;
    }

    add_out(game);
    credit_pitcher_out(game);
    count_caught_stealing(game, runner_slot);
    game.box[fld].runners_caught[catcher_slot] =
        saturating_add(game.box[fld].runners_caught[catcher_slot], 1);
    play_receiver = batter_side() == 1 ? POS_SECOND_BASE : POS_SHORTSTOP;
    credit_putout_assist();
    log_this_play(PLAY_CAUGHT_STEALING, ADVANCE_RUNNER_ON_FIRST_OUT);
    game.runners[FIRST] = empty_base();
}

void try_passed_ball() {
    if (!engine_ready() || !runner_on(*game_record)) return;
    GameRecord& game = *game_record;
    const int catcher_slot = fielder_slot(game, POS_CATCHER);
    if (!is_slot(catcher_slot)) return;
    const PlayerRecord& catcher = fielding_team->players[PLAYER_BLOCK_PLAYING][catcher_slot];

    // The 25 per 1000 stands for a catcher whose position_fit is 2; otherwise his own record
    // counts. Ten passed balls in 100 games give 10000 / 1500 = 6. The floor of 1 keeps the event
    // possible for a man with none.
    int chance = 25;
    if (position_fit(catcher, POS_CATCHER) != 2) {
        const int games = catcher.games;
        const int passed = catcher.passed_balls;
        chance = games != 0 ? passed * 1000 / (games * 15) : passed * 1000;
    }
    if (chance < 1) chance = 1;
    if (random_below(1000) >= chance) return;

    advance_all_runners();
    const int fld = field_side(game);
    game.box[fld].passed_balls[catcher_slot] =
        saturating_add(game.box[fld].passed_balls[catcher_slot], 1);
    log_this_play(PLAY_PASSED_BALL, ADVANCE_ALL_RUNNERS_ONE);
}

void try_wild_pitch() {
    if (!engine_ready() || !runner_on(*game_record)) return;
    GameRecord& game = *game_record;
    const PlayerRecord& pitcher = *current_pitcher;

    int chance = 0;
    if (draw_from_ratings(pitcher)) {
        // Control 7 gives (280 - 140) / 7 = 20 as the middle argument and control 14 gives 0, so
        // better control means fewer wild pitches.
        chance = random_bell(0, (280 - player_control(pitcher) * 20) / 7, 86);
    } else {
        const int e = rate(pitcher.wild_pitches, pit_batters_faced(pitcher, SPLIT_TOTAL));
        chance = random_bell(e / 2 + 10, 2 * e, 2 * e + 10);
    }
    if (random_below(1000) >= chance) return;

    advance_all_runners();
    if (is_slot(play_pitcher)) {
        BoxCounters& box = game.box[field_side(game)];
        box.wild_pitches[play_pitcher] = saturating_add(box.wild_pitches[play_pitcher], 1);
    }
    log_this_play(PLAY_WILD_PITCH, ADVANCE_ALL_RUNNERS_ONE);
}

// ---- events that settle the plate appearance ----

int decide_intentional_walk() {
    // Only decides, counts and sets the flag; no runner moves and nothing is logged here. Two
    // separate tests can each order the walk.
    if (!engine_ready()) return 0;
    GameRecord& game = *game_record;
    const int bat = bat_side(game);
    const int fld = field_side(game);
    const PlayerRecord& batter = *current_batter;
    const PlayerRecord& pitcher = *current_pitcher;
    const int h = pitcher_hand();
    const int batter_slugging = bat_slugging(batter, h);

    // The team in the field issues the walk, so its manager's setting decides.
    int a = fielding_team->manager_profile[PROFILE_INTENTIONAL_WALK] * 10;
    bool walk = false;

    // Put a runner on an open first base when the next man is much the weaker hitter.
    if (runner_on(game) && !occupied(game, FIRST)) {
        // After the last place the order starts again at 0. The next man matters because he is the
        // one the defence would rather face.
        const int place = game.batting_place[bat];
        const int next_place = place < GAME_BATTING_PLACES - 1 ? place + 1 : 0;
        const int next_slot = game.batting_order[bat][next_place];
        if (is_slot(next_slot)) {
            const PlayerRecord& next = batting_team->players[PLAYER_BLOCK_PLAYING][next_slot];
            // The division happens step by step. A setting of 50 makes a 500; with slugging 450
            // and an opponents' average of 260 this is 5 * 450 / 100 = 22, then 22 * 260 / 10 / 2
            // = 286.
            const int mode = a / 100 * batter_slugging / 100 *
                             pit_opp_average(pitcher, player_bats(batter)) / 10 / 2;
            // Replaces the manager's plain setting, so with second and third occupied the later
            // test compares its draw with this value too.
            a = random_bell(0, mode, 1000);
            walk = batter_slugging > bat_slugging(next, h) + 200 &&
                   (batter_slugging > 400 || player_is_pitcher(next)) && random_below(1000) < a;
        }
    }

    // Late in a game that is tied or led, set up the force with a run on third. This test is
    // made, with its draw, also when the first one has already walked the batter.
    const bool first = occupied(game, FIRST);
    const bool second = occupied(game, SECOND);
    // The inequality asks for exactly one of first and second to be occupied besides third. The
    // score test means the batting side is tied or ahead, from the eighth inning on.
    if (occupied(game, THIRD) && game.outs < 2 && game.inning > 7 &&
        game.runs[bat] >= game.runs[fld] && first != second) {
        const bool set_up_force =
            !player_is_pitcher(batter) && batter_slugging > 325 && random_below(1000) < a;
        walk = walk || set_up_force;
    }
    if (!walk) return 0;

    if (is_slot(play_batter))
        game.box[bat].intentional_walks[play_batter] =
            saturating_add(game.box[bat].intentional_walks[play_batter], 1);
    if (is_slot(play_pitcher))
        game.box[fld].intentional_walks_issued[play_pitcher] =
            saturating_add(game.box[fld].intentional_walks_issued[play_pitcher], 1);
    play_intentional_walk = 1;
    return 1;
}

int try_hit_by_pitch() {
    if (!engine_ready()) return 0;
    GameRecord& game = *game_record;
    const PlayerRecord& batter = *current_batter;
    const PlayerRecord& pitcher = *current_pitcher;
    const int s = batter_side();

    const int faced = pit_batters_faced(pitcher, SPLIT_TOTAL);
    const int appearances = bat_plate_appearances(batter, SPLIT_TOTAL);
    // Pitcher and batter each contribute a count, which is then set against their combined batters
    // faced and plate appearances: 8 and 6 over 800 and 600 give 14000 / 1400 = 10 per 1000. From
    // ratings the counts are derived from workload instead, such as 600 at-bats / 300 = 2.
    const int c = draw_from_ratings(pitcher) ? pitcher.innings_pitched / 150 : pitcher.hit_batters;
    int d = draw_from_ratings(batter) ? c + bat_at_bats(batter, SPLIT_TOTAL) / 300
                                      : c + batter.hit_by_pitch;
    if (faced + appearances != 0) d = d * 1000 / (faced + appearances);
    if (d < 1) d = 1;
    if (random_below(1000) >= d) return 0;

    const int bat = bat_side(game);
    const int fld = field_side(game);
    // The log's advance word reads the bases before the batter takes first.
    const std::uint32_t advance = walk_advance_word();
    // force_runners leaves the score alone, so the runs are added here and credited to the batter
    // as batted in. No at-bat is counted.
    const int runs = force_runners();
    runs_on_this_play = runs;
    add_runs(game, runs);
    if (is_slot(play_pitcher)) {
        BoxCounters& box = game.box[fld];
        box.faced[play_pitcher][s] = saturating_add(box.faced[play_pitcher][s], 1);
        box.hit_batters[play_pitcher] = saturating_add(box.hit_batters[play_pitcher], 1);
    }
    if (is_slot(play_batter)) {
        BoxCounters& box = game.box[bat];
        box.runs_batted_in[play_batter] = saturating_add(box.runs_batted_in[play_batter], runs);
        box.hit_by_pitch[play_batter] = saturating_add(box.hit_by_pitch[play_batter], 1);
    }
    log_this_play(PLAY_HIT_BY_PITCH, advance);

    if (!player_is_pitcher(batter) && injuries_on()) {
        // Repeating the test makes an injury likelier than a single check would. Pitchers at bat
        // are exempt.
        for (int i = 0; i < HIT_BY_PITCH_INJURY_TESTS; ++i)
            check_batter_injury(bat, *batting_team);
    }
    return 1;
}

// Returns 1 for a bunt and 0 for none. The sacrifice needs third empty and the squeeze needs it
// occupied, so the count cannot reach 2, and with the bases loaded neither applies.
int decide_bunt() {
    if (!engine_ready()) return 0;
    GameRecord& game = *game_record;
    if (!occupied(game, FIRST) || game.outs >= 2) return 0;
    const PlayerRecord& batter = *current_batter;
    const int h = pitcher_hand();
    const int obp = bat_on_base(batter, h);
    const int slg = bat_slugging(batter, h);
    const int fld = field_side(game);
    int decisions = 0;

    const int sacrifice = batting_team->manager_profile[PROFILE_SACRIFICE];
    // Weak hitters bunt more. A setting of 50 with on-base 300 and slugging 400 gives 50 * 700 /
    // 1000 = 35, then 35 * 600 / 50 = 420; the squeeze below takes a tenth of that, 42.
    const int x = sacrifice * (1000 - obp) / 1000 * (1000 - slg) / 50;
    // bunt_chance draws even when third is occupied and the sacrifice is out of the question, so
    // moving it behind the test would shift the random sequence.
    const int y = bunt_chance(x, runner_speed(game, FIRST), game.outs);
    if (!occupied(game, THIRD) && !lead_is_safe(fld) && random_below(1000) < y) ++decisions;

    if (occupied(game, THIRD) && !occupied(game, SECOND)) {
        const int squeeze = batting_team->manager_profile[PROFILE_SQUEEZE];
        const int xs = squeeze * (1000 - obp) / 1000 * (1000 - slg) / 50 / 10;
        const int ys = bunt_chance(xs, runner_speed(game, THIRD), game.outs);
        if (random_below(1000) < ys) ++decisions;
    }
    return decisions;
}

// Plays the bunt out in full and returns 1 either way. Success moves each runner up one base for
// an out; failure costs an out and moves nobody up.
int execute_bunt() {
    if (!engine_ready()) return 1;
    GameRecord& game = *game_record;
    const PlayerRecord& batter = *current_batter;
    const int s = batter_side();
    const int h = pitcher_hand();
    const int bat = bat_side(game);
    const int fld = field_side(game);
    runs_on_this_play = 0;

    const int sacrifices = batter.sacrifice_flies + batter.sacrifice_bunts;
    // Outs put in play plus sacrifices: 500 at-bats, 10 sacrifices, 80 strikeouts and 130 hits
    // leave 300. An odd line could go negative, hence the floor of 0.
    int chances = bat_at_bats(batter, SPLIT_TOTAL) + sacrifices + batter.other_sacrifices -
                  bat_strikeouts(batter, SPLIT_TOTAL) - bat_hits(batter, SPLIT_TOTAL);
    if (chances < 0) chances = 0;
    const int f = random_bell(0, rate(sacrifices, chances) * 7, 1000);
    // Saved now because the moves below overwrite third, and the play code still depends on
    // whether a runner stood there.
    const bool third_before = occupied(game, THIRD);

    if (random_below(1000) < f * player_bunt(batter) / 7) {
        int runs = 0;
        if (third_before) {
            runs_on_this_play = 1;
            score_runner();
            game.runners[THIRD] = empty_base();
            runs = 1;
        }
        // Same lead-first order as in advance_all_runners. The batter is not put on first, since
        // he is the out.
        game.runners[THIRD] = game.runners[SECOND];
        game.runners[SECOND] = game.runners[FIRST];
        game.runners[FIRST] = empty_base();
        add_runs(game, runs);
        if (is_slot(play_batter)) {
            BoxCounters& box = game.box[bat];
            box.runs_batted_in[play_batter] = saturating_add(box.runs_batted_in[play_batter], runs);
            box.sacrifice_bunts[play_batter] = saturating_add(box.sacrifice_bunts[play_batter], 1);
        }
        // decide_bunt refuses with two outs, so after its decision this is at most the second out
        // and the run above counts.
        add_out(game);
        credit_pitcher_out(game);

        const int r = random_below(1000);
        // Of 1000 bunts about 300 go to the pitcher, 300 to the catcher and 400 to the first
        // baseman, who throws to the pitcher four times in five and otherwise to the second
        // baseman.
        if (r < 300) {
            play_fielder = POS_PITCHER;
            play_receiver = POS_FIRST_BASE;
        } else if (r >= 600) {
            play_fielder = POS_FIRST_BASE;
            play_receiver = random_below(1000) >= 800 ? POS_SECOND_BASE : POS_PITCHER;
        } else {
            play_fielder = POS_CATCHER;
            play_receiver = POS_FIRST_BASE;
        }
        credit_putout_assist();
        log_this_play(third_before ? PLAY_SQUEEZE : PLAY_SACRIFICE_BUNT, ADVANCE_ALL_RUNNERS_ONE);
        return 1;
    }

    add_out(game);
    credit_pitcher_out(game);
    // Unlike a sacrifice, a failed bunt costs the batter an at-bat. The pitcher's counter is split
    // by the side the batter hits from, the batter's by the pitcher's hand.
    if (is_slot(play_pitcher))
        game.box[fld].faced[play_pitcher][s] =
            saturating_add(game.box[fld].faced[play_pitcher][s], 1);
    if (is_slot(play_batter))
        game.box[bat].at_bats[play_batter][h] =
            saturating_add(game.box[bat].at_bats[play_batter][h], 1);
    if (!third_before) {
        play_fielder = random_below(1000) < 500 ? POS_PITCHER : POS_CATCHER;
        play_receiver = random_below(1000) < 500 ? POS_SHORTSTOP : POS_SECOND_BASE;
        credit_putout_assist();
        log_this_play(PLAY_BUNT_OUT, ADVANCE_NOBODY);
    } else {
        // The runner from third is the out here. The batter is not placed on a base, and a runner
        // on first stays where he is.
        game.runners[THIRD] = empty_base();
        play_fielder = POS_CATCHER;
        play_receiver = POS_CATCHER;
        credit_putout_assist();
        log_this_play(PLAY_SQUEEZE_RUNNER_OUT, ADVANCE_RUNNER_ON_THIRD_OUT);
    }
    return 1;
}

} // namespace vellamore
