// The plate-appearance outcome model and the league norms it divides by.
//
// A plate appearance that no earlier event settled is decided by one draw of 0..999 against
// seven cumulative thresholds per 1000 (single, double, triple, home run, walk, strikeout,
// deep fly out; anything above the last is another out). Each threshold is the batter's own
// rate times the current pitcher's allowed rate relative to the league norm, so an average
// pitcher leaves the batter's rates as they are. The universe's rating option and the
// players' own-count flags decide what else shapes the rates: the players' situational
// ratings (month, home or away, day or night, park surface, late pressure, runners in
// scoring position), their own situational counts, or only the home-field factor. Head-to-head
// counts pull the batter toward his record against this pitcher, and a pitcher beyond his
// pitch allowance gives up more of everything but strikeouts.
//
// Rates are integers per 1000 plate appearances; the deep fly out is measured with the home-run
// counts and norm. Every multiplication by a per-mille factor F rounds: (x x F + 500) / 1000,
// and "the complement" of F is 2000 - F.
//
// The model works on the game being played: game_record, the current universe's options
// (bytes 617 and 618) and the norms of the fielding side's league.
#pragma once

#include <array>
#include <cstdint>

#include "engine/initgame.h"
#include "model/player.h"
#include "model/team.h"
#include "model/universe.h"

namespace vellamore {

constexpr int OUTCOME_SINGLE = 0;
constexpr int OUTCOME_DOUBLE = 1;
constexpr int OUTCOME_TRIPLE = 2;
constexpr int OUTCOME_HOME_RUN = 3;
constexpr int OUTCOME_WALK = 4;
constexpr int OUTCOME_STRIKEOUT = 5;
constexpr int OUTCOME_FLY_OUT = 6; // the deep fly out
constexpr int OUTCOME_OTHER_OUT = 7;
constexpr int OUTCOMES = 8;
constexpr int RATED_OUTCOMES = 7; // 0..6 have a rate; 7 takes what is left

// Pitcher rate block values: 1000 is the league norm.
constexpr int PITCHER_RATE_FLOOR = 50;
constexpr int PITCHER_RATE_UNKNOWN = 2000; // a pitcher who faced nobody of that side

// Cumulative thresholds per 1000: entry i is the sum of the rates of outcomes 0..i; entry 7 is
// not used.
using OutcomeThresholds = std::array<int, OUTCOMES>;

// ---- factor tables ----

// Per fielding side: the visiting pitcher (980), the home pitcher (1020).
extern const std::array<int, 2> home_field_factors;
// [month 0 April .. 6 October][streak rating 1..12 as 0..11].
extern const std::array<std::array<int, 12>, 7> month_streak_factors;
// The five situational tables, 12 entries each: a batter with rating n uses entry n - 1, a
// pitcher with rating n entry 12 - n.
constexpr int SITUATIONAL_LATE_CLOSE = 0;       // A
constexpr int SITUATIONAL_SCORING_POSITION = 1; // B
constexpr int SITUATIONAL_DAY_NIGHT = 2;        // C
constexpr int SITUATIONAL_SURFACE = 3;          // D
constexpr int SITUATIONAL_HOME_AWAY = 4;        // E
extern const std::array<std::array<int, 12>, 5> situational_rating_factors;
// The league-norm builder's factors: [table][pitcher hand][batter hand][outcome 0..5].
constexpr int NORM_FACTORS_PLAIN = 0;
constexpr int NORM_FACTORS_GM = 1;
constexpr int NORM_FACTORS_PLAIN_OPTION_2 = 2;
constexpr int NORM_FACTORS_GM_OPTION_2 = 3;
extern const std::array<std::array<std::array<std::array<int, 6>, 2>, 2>, 4> league_norm_factors;

// ---- game state ----

// The month of a season day: 0 April (days below 30), 1 May (to 60), 2 June (to 90), 3 July
// (to 121), 4 August (to 152), 5 September (to 182), 6 October and later.
int season_month_index(unsigned day);

// Inning 7 or later and the game is close (the batting side trails by 0 to 3 runs, or by 4
// with runners on first and second or two on including third), or the batting side trails by
// exactly 3 with anyone on, or by exactly 4 with a runner on first or second.
bool late_pressure(const GameRecord& game);
// Not under late pressure, with a runner on second or third.
bool scoring_position_pressure(const GameRecord& game);

// The norm per 10000 of the outcome (0..7) for a pitcher's throwing hand against a batter
// side, from a league's norm table.
int pitcher_league_norm(const LeagueRecord& league, int pitcher_throws, int outcome,
                        int batter_side);
// The same from the league of the side in the field (the visiting league while the home side
// bats, else the home league); 0 while there is no game or universe.
int pitcher_league_norm(int outcome, int batter_side, int pitcher_throws);

// ---- the model ----

// The outcome 0..7 of the plate appearance of the batter against the pitcher (their block-4
// records). The draw comes first; the rates are then made for the batter's side.
int plate_appearance_outcome(const PlayerRecord& batter, const PlayerRecord& pitcher);

// Fills the game's pitcher rate block [fielding side][batter side] with the pitcher's allowed
// rates over the league norm x 10000: at least 50 and at most 65535, 2000 in all seven when he
// has faced no batter of that side.
void pitcher_outcome_rates(const PlayerRecord& pitcher, int fielding_side, int batter_side);

// Adds the fatigue of the fielding side's current pitcher to his rate block for both batter
// sides: x = (pitches thrown - allowance) / 3; with x above 0 singles and walks + x, doubles,
// home runs and deep fly outs + x / 2, triples + x / 4, strikeouts - x (1 when x is not below
// them).
void apply_pitcher_fatigue();

// The seven cumulative thresholds of the batter against the pitcher (whose throwing hand picks
// the batter's split and side), over the rate block of the side in the field.
void batter_outcome_rates(const PlayerRecord& batter, const PlayerRecord& pitcher,
                          OutcomeThresholds& cumulative);

// ---- league norms ----

// Zeroes the league accumulators.
void clear_league_totals();
// Adds the block-4 players of a team (named, not "EMPTY"): every player's batting line by
// pitcher hand, and a pitcher's allowed line by batter side. A line whose hits are fewer than
// its extra-base hits is repaired in the record first: its doubles, triples and home runs
// become 0 (so its singles are its hits).
void add_team_to_league_totals(TeamRecord& team);
// Stores the league's norm table from the accumulators: singles .. strikeouts per 10000
// plate appearances times the factor of the universe's kind (general-manager or not, rating
// option 2 or not); entry 6 repeats the home runs, entry 7 is 10000.
void store_league_norms(LeagueRecord& league);

// The accumulators [pitcher hand][batter hand]: singles, doubles, triples, home runs, walks,
// strikeouts, plate appearances.
using LeagueTotals = std::array<std::array<std::array<std::int32_t, 7>, 2>, 2>;
const LeagueTotals& league_totals();

} // namespace vellamore
