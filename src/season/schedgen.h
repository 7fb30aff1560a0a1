// Generated schedules. A league's season is laid out day by day from day 2 on: on each day,
// series of 1 to 4 games start between pairs of teams that are free that day and the next,
// until no team has games left. Pairs are found by a search from a random pair that prefers
// teams that did not just meet, whose last games were in the same division's parks and that
// have the most games left, giving these preferences up one after the other as the search
// grows longer. Finally every game gets its day or night flag.
//
// The generators work on the current universe (its All-Star flag, All-Star day and season
// year) and its leagues. While a schedule is generated its entries carry bare team indexes
// 0..29 in both leagues; the second league's codes get their league bit afterwards.
#pragma once

#include <cstdint>

#include "model/universe.h"

namespace vellamore {

// Games still to be scheduled between team indexes a and b of the league being generated
// ([a][b] and [b][a] always equal).
extern std::uint8_t pair_games[LEAGUE_TEAMS][LEAGUE_TEAMS];
// Hosting credit, 100 each at the start: when a hosts b for n games, [a][b] drops by n and
// [b][a] rises by n. The team with the larger credit against the other hosts its next series.
extern std::uint8_t home_balance[LEAGUE_TEAMS][LEAGUE_TEAMS];

// No All-Star break limits the series (the break day of schedule_by_opponent).
constexpr std::uint32_t NO_BREAK_DAY = 0xffffffffu;
// The first day of a generated season (April 3): days 0 and 1 stay free.
constexpr std::uint16_t GENERATED_FIRST_DAY = 2;

// Whether a team index of the league has a team (a file stem).
bool team_in_use(const LeagueRecord& league, int index);

// n games between every two teams of the league.
void schedule_by_opponent(LeagueRecord& league, int n);

// t games for every team, spread as evenly as possible over the opponents, with a four-day
// All-Star break when the season has an All-Star game: from day b - 2 on no series starts for
// four days, and the game itself is on day b (b = ((t / 2) x 7) / 6, 6 when that is below 4).
// The first league's run inserts the All-Star game into both leagues. Returns the day after
// the last day used. Needs an even number of teams in the league.
std::uint16_t schedule_by_total(LeagueRecord& league, int t);
// The same with the break around a given day b (when the season has an All-Star game).
std::uint16_t schedule_by_total_with_break(LeagueRecord& league, int t, std::uint16_t b);

// Fills pair_games with t games for every team of the league; returns the games placed. Stops
// short (fewer than t x teams / 2 placed) when the teams left short have nobody to play, as
// with an odd number of teams and an odd t.
int spread_games(LeagueRecord& league, int t);

// Finds the next series to start on the day: returns its length (0 when no further series
// starts on the day) and sets pair to visitor x 256 + home (0xFFFF when none). A season with
// an All-Star game ends every series started before day b by day b - 2. Takes the series'
// games from pair_games and books them in home_balance.
int pick_series(LeagueRecord& league, std::uint16_t day, std::uint16_t& pair, std::uint32_t b);

// Puts the All-Star game (a night game that the user plays) on the day, in both current
// leagues, and makes the day the universe's All-Star day. The first All-Star team is at home
// in odd years.
void add_all_star_game(std::uint16_t day);

// Gives every game of the league its day or night flag and orders each day's day games first:
// the second game of a doubleheader and the All-Star game are night games, a home team's only
// game of a weekday mostly a night game (a day game on a Tuesday with chance 200 in 1000, on a
// Wednesday 333 in 1000), the first game of a doubleheader and weekend games day games.
void set_night_flags(LeagueRecord& league);

// Games left of a team index (the row sum of pair_games).
int remaining_games(int index);
// The most games left of any team of the league.
int most_remaining_games(const LeagueRecord& league);
// The fewest games left between two distinct teams of the league.
int fewest_pair_games(const LeagueRecord& league);
// The smallest count among the league's teams.
int fewest_team_games(const LeagueRecord& league, const int (&counts)[LEAGUE_TEAMS]);
// The division (0..2) of the park of the team's last game before the day (the division of
// that game's home team), or 255 when it has none.
std::uint8_t last_park_division(const LeagueRecord& league, std::uint8_t team, std::uint16_t day);

} // namespace vellamore
