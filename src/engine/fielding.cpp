// Batted balls, fielders and errors.
#include "engine/fielding.h"

#include <algorithm>

#include "engine/initgame.h"
#include "engine/manager.h"
#include "engine/outcome.h"
#include "engine/playstate.h"
#include "engine/prepitch.h"
#include "generic/random.h"
#include "model/averages.h"
#include "model/draws.h"
#include "model/team.h"

namespace vellamore {

namespace {

constexpr int PITCHER = 0;
constexpr int CATCHER = 1;
constexpr int FIRST_BASE = 2;
constexpr int SECOND_BASE = 3;
constexpr int THIRD_BASE = 4;
constexpr int SHORTSTOP = 5;
// The three outfield codes must stay consecutive from left to right: air_fielder and
// hit_through_infield add a direction of 0 to 2 to LEFT_FIELD to find the outfielder.
constexpr int LEFT_FIELD = 6;
constexpr int CENTRE_FIELD = 7;
constexpr int RIGHT_FIELD = 8;
constexpr int DESIGNATED_HITTER = 9;

// Position codes that cover several positions.
constexpr int CODE_OUTFIELD = 10;
constexpr int CODE_INFIELD = 11;
constexpr int CODE_OUTFIELD_INFIELD = 12;
constexpr int CODE_CATCHER_OUTFIELD = 13;
constexpr int CODE_CATCHER_INFIELD = 14;
constexpr int CODE_CATCHER_FIRST_BASE = 15;

// This position_fit result has no percentage of its own, so it must be handled before a fit is
// used as a column; 0 and 1 index the fielding percentages directly in fielding_error.
constexpr int FIT_OUT_OF_POSITION = 2;

// Errors are judged against at least this fielding percentage; a fielder with fewer chances
// than CHANCES_FOR_OWN_PCT is held to the band below.
constexpr int ERROR_FLOOR = 880;
constexpr int THIN_RECORD_CEILING = 950;
constexpr int CHANCES_FOR_OWN_PCT = 50;

// Shares per 1000 of a batted ball when batter or pitcher plays from ratings.
constexpr int RATED_GROUND_SHARE = 560;
// The pulled and opposite shares take 600 of 1000 in both pairs, which leaves 400 for the middle.
constexpr int RATED_PULLED_FLY_SHARE = 400;
constexpr int RATED_OPPOSITE_FLY_SHARE = 200;
constexpr int RATED_PULLED_GROUND_SHARE = 400;
constexpr int RATED_OPPOSITE_GROUND_SHARE = 200;

void bump(std::uint8_t& counter) {
    if (counter < 255) ++counter;
}

// Slots index the box counters and player blocks, so the "none" value has to be stopped here
// before it reaches an array.
bool valid_slot(int slot) {
    return slot >= 0 && slot < GAME_SLOTS;
}

// Reads game_record without a null test, so callers check it first or run only while a game is in
// play. The mask keeps the result at 0 or 1.
int fielding_side() {
    return 1 - (game_record->side_at_bat & 1);
}

int batting_side() {
    return game_record->side_at_bat & 1;
}

bool is_outfielder(int position) {
    return position >= LEFT_FIELD && position <= RIGHT_FIELD;
}

// The fielding side's record of the player at a position in a block, or null.
const PlayerRecord* fielder_record(int position, int block) {
    const int slot = fielder_at_position(position);
    // fielder_at_position has already folded every out-of-range slot into GAME_NO_PLAYER, so this
    // one comparison is enough before the lookup.
    if (slot == GAME_NO_PLAYER || fielding_team == nullptr) return nullptr;
    return &team_player(*fielding_team, block, slot);
}

// Fielding column of a credit: 0 at his primary position, 1 anywhere else.
int credit_column(const PlayerRecord& player, int position) {
    // His second position and a position he does not know share column 1; only the primary
    // position is kept apart.
    return position_fit(player, position) == 0 ? 0 : 1;
}

// Shares per 1000. The ground share is taken of all batted balls; the pulled and opposite shares
// apply only within the fly balls or within the ground balls, and whatever they leave goes to the
// middle.
struct BattedBallShares {
    int ground;
    int pulled_fly;
    int opposite_fly;
    int pulled_ground;
    int opposite_ground;
};

BattedBallShares batted_ball_shares() {
    // One rated or missing player is enough to use the fixed shares for both, since averaging
    // needs real percentages on each side.
    if (current_batter == nullptr || current_pitcher == nullptr ||
        draw_from_ratings(*current_batter) || draw_from_ratings(*current_pitcher)) {
        return {RATED_GROUND_SHARE, RATED_PULLED_FLY_SHARE, RATED_OPPOSITE_FLY_SHARE,
                RATED_PULLED_GROUND_SHARE, RATED_OPPOSITE_GROUND_SHARE};
    }
    const PlayerRecord& b = *current_batter;
    const PlayerRecord& p = *current_pitcher;
    // Each share is the plain average of batter and pitcher with halves dropped, and only the
    // ground share is raised by 65. A batter at 440 and a pitcher at 451 give 445 + 65 = 510.
    return {
        (bat_ground_ball_pct(b) + pit_ground_ball_pct(p)) / 2 + 65,
        (bat_fly_ball_pull_pct(b) + pit_fly_ball_pull_pct(p)) / 2,
        (bat_fly_ball_opposite_pct(b) + pit_fly_ball_opposite_pct(p)) / 2,
        (bat_ground_ball_pull_pct(b) + pit_ground_ball_pull_pct(p)) / 2,
        (bat_ground_ball_opposite_pct(b) + pit_ground_ball_opposite_pct(p)) / 2,
    };
}

// Direction from one draw against the pulled and opposite shares: pull, opposite, else middle.
int direction_from_draw(int d, int pulled_share, int opposite_share, int pull) {
    // pull is 0 or 2, so 2 - pull is the opposite side. With shares 400 and 200 and pull 0, draws
    // 0..399 give direction 0, 400..599 give 2 and 600..999 give the middle.
    if (d < pulled_share) return pull;
    if (d < pulled_share + opposite_share) return 2 - pull;
    return 1;
}

// Picks the handler of a ball in the air. In each case the last return takes the band between the
// two tests: at depth 1 in the middle, f of 100..149 goes to the second baseman and 150 or more to
// centre field.
int air_fielder(int depth, int direction, int f) {
    if (depth == 2) return LEFT_FIELD + direction;
    if (depth == 1) {
        switch (direction) {
        case 0:
            if (f < 300) return THIRD_BASE;
            if (f >= 750) return LEFT_FIELD;
            return SHORTSTOP;
        case 1:
            if (f < 50) return PITCHER;
            if (f < 100) return SHORTSTOP;
            if (f >= 150) return CENTRE_FIELD;
            return SECOND_BASE;
        default:
            if (f < 200) return FIRST_BASE;
            if (f >= 600) return RIGHT_FIELD;
            return SECOND_BASE;
        }
    }
    // Depth 0 stays in the infield. The catcher takes the top 200 draws in every direction, and
    // the other two fielders get 400 each.
    switch (direction) {
    case 0:
        if (f < 400) return THIRD_BASE;
        if (f >= 800) return CATCHER;
        return SHORTSTOP;
    case 1:
        if (f < 400) return SECOND_BASE;
        if (f >= 800) return CATCHER;
        return SHORTSTOP;
    default:
        if (f < 400) return FIRST_BASE;
        if (f >= 800) return CATCHER;
        return SECOND_BASE;
    }
}

// On the left side the bands are 40 for the pitcher, 10 for the catcher, 480 for third base and
// 470 for shortstop; the right side mirrors this with first and second base. In the middle they
// are 100, 25, 425 for second base and 450 for shortstop.
int ground_fielder(int direction, int e) {
    switch (direction) {
    case 0:
        if (e < 40) return PITCHER;
        if (e < 50) return CATCHER;
        if (e >= 530) return SHORTSTOP;
        return THIRD_BASE;
    case 1:
        if (e < 100) return PITCHER;
        if (e <= 124) return CATCHER;
        if (e >= 550) return SHORTSTOP;
        return SECOND_BASE;
    default:
        if (e < 40) return PITCHER;
        if (e < 50) return CATCHER;
        if (e >= 530) return SECOND_BASE;
        return FIRST_BASE;
    }
}

// Range multiplier per unit of range away from 7, by the handling position.
int range_weight(int position) {
    if (position == SHORTSTOP) return 5;
    if (is_outfielder(position)) return 6;
    return 4;
}

// The arm's share in turning a hit into an out, by the handling position.
int arm_term(int position, int a) {
    // An arm of 7 is neutral at every position. Multiplying before dividing keeps the fractions
    // until the end: at third base an arm of 9 gives 2 * 42 / 5 = 16, while at first base it gives
    // 8 / 10 = 0.
    switch (position) {
    case FIRST_BASE: return (4 * a - 28) / 10;
    case SECOND_BASE: return 3 * (a - 7);
    case THIRD_BASE: return (a - 7) * 42 / 5;
    case SHORTSTOP: return 5 * (a - 7);
    default: return 0;
    }
}

// The hit an out becomes, from one draw m, by the handling position.
int hit_from_out(int position, int m) {
    // Outfielders give up singles, doubles and triples in the ratio 750:200:50. At the infield
    // corners 200 of 1000 become doubles; elsewhere the result is a single.
    if (is_outfielder(position)) {
        if (m < 750) return OUTCOME_SINGLE;
        if (m < 950) return OUTCOME_DOUBLE;
        return OUTCOME_TRIPLE;
    }
    if (position == THIRD_BASE || position == FIRST_BASE)
        return m < 200 ? OUTCOME_DOUBLE : OUTCOME_SINGLE;
    return OUTCOME_SINGLE;
}

} // namespace

// ---- position penalties ----

int penalty_row(int code) {
    if (code >= CATCHER && code <= DESIGNATED_HITTER) return code;
    if (code == CODE_OUTFIELD) return LEFT_FIELD;
    if (code == CODE_INFIELD) return SHORTSTOP;
    if (code == CODE_OUTFIELD_INFIELD) return SECOND_BASE;
    return 0;
}

int penalty_table_value(int code, int position) {
    // This guard also protects the table index below, where both row and column are reduced by
    // one.
    if (position < CATCHER || position > RIGHT_FIELD) return 0;
    const auto value = [position](int row) { return position_penalty_table[row - 1][position - 1]; };
    const int row = penalty_row(code);
    if (row != 0) return value(row);
    switch (code) {
    // A lower value is the better fit, hence the minimum. A catcher/outfielder in centre reads 6
    // from the catcher's row and 2 from the left fielder's, so he gets 2.
    case CODE_CATCHER_OUTFIELD: return std::min(value(CATCHER), value(LEFT_FIELD));
    case CODE_CATCHER_INFIELD: return std::min(value(CATCHER), value(SHORTSTOP));
    case CODE_CATCHER_FIRST_BASE: return std::min(value(CATCHER), value(FIRST_BASE));
    default: return value(DESIGNATED_HITTER);
    }
}

int position_penalty(const PlayerRecord& player, int position) {
    // The fit has to be tested first because a combined code borrows a single row: the outfield
    // code reads 2 in centre from the left fielder's row, even for a man position_fit accepts
    // there.
    if (position_fit(player, position) != FIT_OUT_OF_POSITION) return 0;
    return std::min(penalty_table_value(player.position, position),
                    penalty_table_value(player.second_position, position));
}

int out_of_position_fielding_pct(const PlayerRecord& player, int position) {
    // Each percentage is reduced by its own row before the two are compared, so the position with
    // the smaller penalty need not win. A third baseman at 950 who also plays first at 980 gets
    // 950 - 300 = 650 and 980 - 200 = 780 as a catcher, and 780 counts.
    const int primary =
        fld_fielding_pct(player, FIELDING_PRIMARY) - 50 * penalty_table_value(player.position, position);
    const int second = fld_fielding_pct(player, FIELDING_SECOND) -
                       50 * penalty_table_value(player.second_position, position);
    return std::max({primary, second, 0});
}

int out_of_position_fielding_pct(int position) {
    const PlayerRecord* fielder = fielder_record(position, PLAYER_BLOCK_PLAYING);
    return fielder == nullptr ? 0 : out_of_position_fielding_pct(*fielder, position);
}

// ---- the fielders ----

int fielder_at_position(int position) {
    if (game_record == nullptr) return GAME_NO_PLAYER;
    const int side = fielding_side();
    int slot = GAME_NO_PLAYER;
    // The pitcher comes from current_pitcher and not from the batting places, so he is found even
    // when he does not bat.
    if (position == PITCHER) {
        slot = game_record->current_pitcher[side];
    } else {
        // The search stops at the first match, so if two places hold the same position the earlier
        // one in the order counts.
        for (int place = 0; place < GAME_BATTING_PLACES; ++place) {
            if (game_record->batting_positions[side][place] == position) {
                slot = game_record->batting_order[side][place];
                break;
            }
        }
    }
    return valid_slot(slot) ? slot : GAME_NO_PLAYER;
}

int fielder_arm(int position) {
    const PlayerRecord* fielder = fielder_record(position, PLAYER_BLOCK_HISTORICAL);
    if (fielder == nullptr) return 0;
    // A penalty larger than the arm makes this negative, and 0 can be a real result as well as the
    // answer for an empty position.
    return player_arm(*fielder) - position_penalty(*fielder, position);
}

// ---- the batted ball ----

int place_batted_ball(int outcome) {
    const int s = batter_side() & 1;
    const BattedBallShares shares = batted_ball_shares();

    // These are reset before the early return, so a walk or strikeout cannot inherit the handler
    // or the infield-hit flag of an earlier play. The ground, depth and direction values are left
    // untouched in that case.
    play_infield_hit = 0;
    play_fielder = PITCHER;
    int direction = 1;
    if (outcome == OUTCOME_WALK || outcome == OUTCOME_STRIKEOUT) return direction;

    // Batter side 0 pulls to direction 0 and side 1 to direction 2.
    const int pull = 2 * s;
    const int bat = batting_side();
    const int field = 1 - bat;
    BoxCounters& batter_box = game_record->box[bat];
    BoxCounters& pitcher_box = game_record->box[field];
    // An unknown batter or pitcher only loses his tallies; the ball is placed all the same.
    const bool batter_known = valid_slot(play_batter);
    const bool pitcher_known = valid_slot(play_pitcher);

    const int air_draw = random_below(1000);
    // Fly outs and home runs come here whatever the draw. Other outcomes do so when it reaches the
    // ground share: with 560, that is 440 times in 1000.
    if (air_draw >= shares.ground || outcome == OUTCOME_FLY_OUT || outcome == OUTCOME_HOME_RUN) {
        batted_ball_on_ground = 0;
        const int d = random_below(1000);
        direction = direction_from_draw(d, shares.pulled_fly, shares.opposite_fly, pull);
        const int e = random_below(1000);
        int depth = e < 200 ? 0 : (e >= 500 ? 2 : 1);
        // The depth is overridden after its draw, and f is drawn even though depth 2 ignores it,
        // so a ball in the air always takes four draws here. Skipping one would shift every later
        // draw of the game.
        if (outcome == OUTCOME_FLY_OUT || outcome == OUTCOME_HOME_RUN) depth = 2;
        batted_ball_depth = static_cast<std::uint8_t>(depth);
        const int f = random_below(1000);
        play_fielder = static_cast<std::uint8_t>(air_fielder(depth, direction, f));
        // A ball to the middle matches neither branch and adds to no fly-ball tally.
        if (direction == pull) {
            if (batter_known) bump(batter_box.fly_balls_pulled[play_batter]);
            if (pitcher_known) bump(pitcher_box.fly_balls_induced_pulled[play_pitcher]);
        } else if (direction == 2 - pull) {
            if (batter_known) bump(batter_box.fly_balls_opposite[play_batter]);
            if (pitcher_known) bump(pitcher_box.fly_balls_induced_opposite[play_pitcher]);
        }
    } else {
        // batted_ball_depth is not written on this path, so it describes the current ball only
        // when batted_ball_on_ground is 0.
        batted_ball_on_ground = 1;
        const int d = random_below(1000);
        direction = direction_from_draw(d, shares.pulled_ground, shares.opposite_ground, pull);
        const int e = random_below(1000);
        play_fielder = static_cast<std::uint8_t>(ground_fielder(direction, e));
        if (batter_known) bump(batter_box.ground_balls[play_batter]);
        if (pitcher_known) bump(pitcher_box.ground_balls_induced[play_pitcher]);
        if (direction == pull) {
            if (batter_known) bump(batter_box.ground_balls_pulled[play_batter]);
            if (pitcher_known) bump(pitcher_box.ground_balls_induced_pulled[play_pitcher]);
        } else if (direction == 2 - pull) {
            if (batter_known) bump(batter_box.ground_balls_opposite[play_batter]);
            if (pitcher_known) bump(pitcher_box.ground_balls_induced_opposite[play_pitcher]);
        }
        if (outcome == OUTCOME_SINGLE) {
            // Only a ground-ball single takes this extra draw; 100 in 1000 are marked as infield
            // hits.
            const int infield = random_below(1000);
            if (infield < 100) play_infield_hit = 1;
        }
    }
    batted_ball_direction = static_cast<std::uint8_t>(direction);
    return direction;
}

int defensive_adjustment(int outcome) {
    const int position = play_fielder;
    const PlayerRecord* handler = fielder_record(position, PLAYER_BLOCK_HISTORICAL);
    if (handler == nullptr) return outcome;
    // The same penalty comes off both range and arm, so a man out of position loses on both
    // counts.
    const int penalty = position_penalty(*handler, position);
    const int r = player_range(*handler) - penalty;
    const int a = player_arm(*handler) - penalty;

    if (outcome >= OUTCOME_SINGLE && outcome <= OUTCOME_TRIPLE) {
        // A range and arm of 7 give 0, the neutral point. A shortstop with range 9 and arm 8 gets
        // 5 * 2 + 5 * 1 = 15 as the second argument of random_bell.
        const int f = range_weight(position) * (r - 7) + arm_term(position, a);
        const int draw = random_below(1000);
        const int bell = random_bell(0, f, 1000);
        if (draw < bell) return OUTCOME_OTHER_OUT;
        return outcome;
    }
    if (outcome == OUTCOME_FLY_OUT || outcome == OUTCOME_OTHER_OUT) {
        // The sign is turned round against the hit case, so here a poor range raises the value: an
        // outfielder with range 5 gets 6 * 2 = 12. The arm plays no part in losing an out.
        const int h = range_weight(position) * (7 - r);
        const int draw = random_below(1000);
        const int bell = random_bell(0, h, 1000);
        if (draw < bell) {
            const int m = random_below(1000);
            return hit_from_out(position, m);
        }
    }
    return outcome;
}

// Has to run after defensive_adjustment, which judges the fielder first placed and may itself make
// the hit that is passed on here.
int hit_through_infield(int outcome) {
    if (outcome >= OUTCOME_SINGLE && outcome <= OUTCOME_HOME_RUN && play_fielder >= FIRST_BASE &&
        play_fielder <= SHORTSTOP) {
        // The cap at 2 keeps the result within the outfield whatever the stored direction holds.
        play_fielder = static_cast<std::uint8_t>(std::min<int>(batted_ball_direction, 2) + LEFT_FIELD);
    }
    return outcome;
}

// ---- errors and credits ----

int fielding_error() {
    if (play_fielder == PLAY_NONE) return 0;
    const int position = play_fielder;
    const int slot = fielder_at_position(position);
    if (slot == GAME_NO_PLAYER || fielding_team == nullptr) return 0;
    const PlayerRecord& fielder = team_player(*fielding_team, PLAYER_BLOCK_PLAYING, slot);
    const int c = position_fit(fielder, position);

    int d = c == FIT_OUT_OF_POSITION ? out_of_position_fielding_pct(fielder, position)
                                     : fld_fielding_pct(fielder, c);
    // The chances come from the same column as the credits: primary position or anything else.
    const int at = c == 0 ? 0 : 1;
    const int chances = fielder.putouts[at] + fielder.assists[at];
    // Few chances would make the percentage erratic: a perfect 1000 over ten chances is cut to
    // 950, and a low or empty record is lifted to 880.
    if (chances < CHANCES_FOR_OWN_PCT) d = std::clamp(d, ERROR_FLOOR, THIN_RECORD_CEILING);
    // Outfielders have half their distance to 1000 removed, so 950 becomes 975. This follows the
    // clamp, so the ceiling for thin records does not hold them back.
    if (is_outfielder(position)) d = std::min(d + (1000 - d) / 2, 1000);

    const int draw = random_below(1000);
    // Only draws above the percentage are errors: 975 leaves 976..999, or 24 in 1000. The floor
    // caps the chance at 119 in 1000, and 999 or more never errs.
    if (draw <= std::max(d, ERROR_FLOOR)) return 0;

    // The flag is only raised here and never cleared, so it must be reset before the next play is
    // tested.
    play_error = 1;
    // Errors away from his primary position go to column 1, except for a man whose second position
    // is designated hitter; his stay in column 0.
    const int k = (c != 0 && fielder.second_position != DESIGNATED_HITTER) ? 1 : 0;
    const int side = fielding_side();
    bump(game_record->box[side].errors[slot][k]);
    bump(game_record->errors[side]);
    bump(game_record->half_errors);
    return 1;
}

void credit_putout_assist() {
    if (game_record == nullptr || fielding_team == nullptr) return;
    BoxCounters& box = game_record->box[fielding_side()];
    const int receiver = fielder_at_position(play_receiver);
    const int handler = fielder_at_position(play_fielder);
    if (receiver != GAME_NO_PLAYER) {
        const PlayerRecord& p = team_player(*fielding_team, PLAYER_BLOCK_PLAYING, receiver);
        bump(box.putouts[receiver][credit_column(p, play_receiver)]);
    }
    // Slots are compared, not positions, so a man who makes the out unassisted gets the putout
    // alone.
    if (handler != GAME_NO_PLAYER && handler != receiver) {
        const PlayerRecord& p = team_player(*fielding_team, PLAYER_BLOCK_PLAYING, handler);
        bump(box.assists[handler][credit_column(p, play_fielder)]);
    }
}

void credit_double_play(int handler, int receiver, int third) {
    if (game_record == nullptr || fielding_team == nullptr) return;
    const int side = fielding_side();
    BoxCounters& box = game_record->box[side];
    for (int position : {handler, receiver, third}) {
        const int slot = fielder_at_position(position);
        // A position without a player is skipped, and the others keep their credits.
        if (slot == GAME_NO_PLAYER) continue;
        const PlayerRecord& p = team_player(*fielding_team, PLAYER_BLOCK_PLAYING, slot);
        bump(box.double_plays[slot][credit_column(p, position)]);
    }
    // Counted once per call, however many of the three men were found.
    bump(game_record->double_plays[side]);
}

} // namespace vellamore
