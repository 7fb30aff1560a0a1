// Tie-breaks at the end of the regular season. When two or more teams end level for a division
// title, or (in a league of three divisions) for the wild card, extra games between them are
// put on the days right after the last regular-season day; the regular season is extended by
// the days they need and the check runs again once they are played. The end of the regular
// season (season/playoffs.h) runs the checks after ordering the standings.
//
// A tie list is 10 bytes of team indexes (without the league bit), filled from the front,
// NO_TEAM = empty. Tie-break games are night games of the league's own schedule (visitor,
// home), so they are booked like regular-season games and change the standings.
//
// Ties of nine or ten teams get no games: the standings order decides them, so that the
// post-season can still be seeded.
#pragma once

#include <array>
#include <cstdint>

#include "model/universe.h"

namespace vellamore {

constexpr int TIE_LIST_SIZE = 10;
using TieList = std::array<std::uint8_t, TIE_LIST_SIZE>;

// The most days needed by the tie-break games scheduled since the end of the regular season
// last cleared it.
extern std::uint8_t tiebreak_days;

// 1 when tie-break games were scheduled for a division of the league (teams 0 games behind
// their leader; divisions 1, 2, 0 in that order), else 0.
int find_division_ties(LeagueRecord& league);

// 1 when tie-break games were scheduled for the league's wild card, else 0. Only for a league
// whose three divisions all hold teams: every team below its division's top whose wins equal
// the best runner-up's wins is in the tie (at most TIE_LIST_SIZE of them).
int find_wildcard_tie(LeagueRecord& league);

// Schedules the games for the listed teams by their number (2..8), raising tiebreak_days to
// the days they use. 1 when games were scheduled; 0 for any other number of teams.
int schedule_tiebreak_games(LeagueRecord& league, const TieList& list);

// One pattern per number of tied teams; each returns the days it uses. The list must hold
// that many teams at its front.
int schedule_tiebreak_two(LeagueRecord& league, const TieList& list);
int schedule_tiebreak_three(LeagueRecord& league, const TieList& list);
int schedule_tiebreak_four(LeagueRecord& league, const TieList& list);
int schedule_tiebreak_five(LeagueRecord& league, const TieList& list);
int schedule_tiebreak_six(LeagueRecord& league, const TieList& list);
int schedule_tiebreak_seven(LeagueRecord& league, const TieList& list);
int schedule_tiebreak_eight(LeagueRecord& league, const TieList& list);

// Moves the end of the regular season and the first days of the three post-season rounds n
// days later; the play-until day moves too when it lies beyond the last regular-season day.
void shift_postseason_days(int n);

} // namespace vellamore
