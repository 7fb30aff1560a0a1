// The end of the regular season and the post-season: tie-break checks or seeding on the first
// day after the last regular-season day, every game of a series scheduled at once, the series
// counted as their games are booked, the games a decided series no longer needs removed,
// winners moved on, the final between the two league champions, the overall champion, the
// general manager's series counters and the fresh post-season statistics copies.
//
// The bracket lives in each LeagueRecord's nine participant slots (POSTSEASON_* in
// model/universe.h; slots 0..3 the seeds of the first round, 0 against 3 and 1 against 2;
// 4 and 5 the second round; 6 the league champion; the first league's 7 the other league's
// champion in the final and 8 the overall champion) with their series wins and losses.
//
// Format by divisions holding teams: three divisions play a first round of four teams (three
// division winners and a wild card) and a second round; two divisions play the second round
// between their winners; one division's leader is the league champion. Two leagues' champions
// meet in the final; one league's champion is the overall champion.
//
// Series of n games are won with n / 2 + 1 wins. The second round and the final are laid out
// in blocks of consecutive days at one park, one free day between blocks: 1 -> [1],
// 3 -> [1, 2], 5 -> [2, 3], 7 -> [2, 3, 2], 9 -> [2, 2, 2, 3]. Other lengths (a universe file
// may hold any) are laid out as the next odd length, and lengths above 9 in blocks of two with
// a last block of three, so every series can be decided.
#pragma once

#include <cstdint>
#include <vector>

#include "model/team.h"
#include "model/universe.h"

namespace vellamore {

// ---- the end of the regular season --------------------------------------------------------

// Runs on the day after the last regular-season day (and at the start of a post-season-only
// season): orders the standings, checks ties (division ties of both leagues, then the wild
// cards) and extends the regular season when tie-break games were scheduled, else seeds the
// post-season. 1 when the end was settled without seeding (post-season-only mode, or the one
// league in use has a single division and its leader is crowned), else 0.
int end_regular_season();

// Seeds one league from the standings, or, when participants are already set (the
// post-season-only mode), schedules the series they form. Writes the participants'
// "playoffs" statistics copies.
void seed_postseason(LeagueRecord& league);
// Slots 0..3 of a three-division league: the division leaders by wins and the runner-up with
// the most wins; the wild card never meets its own division's winner in the first round.
void seed_four_teams(LeagueRecord& league);

// Insert every game of a round (night games; visitor and home).
void schedule_first_round(LeagueRecord& league);
void schedule_second_round(LeagueRecord& league);
// The final in the first league's schedule. With only one league in use (or a league without
// a champion) no final is played: the one champion there is becomes the overall champion.
void schedule_final();

// Block lengths of a series of the second round or the final (see the top of this file).
std::vector<int> series_segments(int length);
// Inserts a series of `length` games from the day: blocks of night games on consecutive days,
// `home` hosting the first block, the parks exchanged from block to block, one free day
// between blocks.
void insert_series(LeagueRecord& league, int day, std::uint8_t home, std::uint8_t visitor,
                   int length);

// Move decided first-round winners into slots 4 and 5 and remove their remaining games. 1 when
// the league's first round is over (or it has none), else 0.
int settle_first_round(LeagueRecord& league);
// Settles both leagues' first rounds and, once both are over, schedules the second rounds.
void advance_postseason_round();
// Crowns a league champion (slot 6) whose second-round series is won and removes its
// remaining games; in the general-manager mode counts the series for both teams. 1 when the
// league has its champion (or needs no second round), else 0.
int settle_second_round(LeagueRecord& league);
// 1 when the overall champion is known; schedules the final once both league champions are
// set, decides it, removes the games left and counts the final in the general-manager mode.
int postseason_finished();

// ---- the post-season steps of the day loop ------------------------------------------------

// Counts the finished post-season game in game_record in the league's series counters: the
// winner (the home team unless the visitors scored more) and the loser, each in the highest
// slot that holds it.
void record_series_game(LeagueRecord& league);
// Settles both second rounds and schedules the final when both are over and none is
// scheduled.
void settle_league_series();
// Schedules the league's second round while slots 4 and 5 are set and slot 6 is empty.
void schedule_league_series_when_ready(LeagueRecord& league);
// 1 when a game between codes a and b (either orientation) stands in either league's schedule
// after the day following the last regular-season day.
int final_scheduled(std::uint8_t a, std::uint8_t b);
// The number of the league's divisions with a team count above 0 (0..3).
int count_divisions(const LeagueRecord& league);
// 1 when either league has a series pair set (slots 0 and 3, 1 and 2, or 4 and 5) or both
// leagues have a champion.
int postseason_under_way();
// 1 when an entry of either league's schedule lacks the played flag.
int any_game_unplayed();

// ---- statistics copies --------------------------------------------------------------------

// "teams35\<universe>\playoffs.<code>" / "series.<code>": the cached team with a cleared
// simulated block. Nothing is written when no cached team matches the code.
void write_playoffs_copy(std::uint8_t code);
void write_series_copy(std::uint8_t code);
// The cache slot (0..59) whose team's file stem equals the stem the code's league keeps for
// its index (without regard to case), or 255.
std::uint8_t cached_slot_of_code(std::uint8_t code);
// Every slot's block-1 record zeroed and given the identity of its block-0 record.
void clear_simulated_block(TeamRecord& team);

// ---- spare operations ---------------------------------------------------------------------

// Orders both leagues' divisions by wins minus losses (equal margins keep the lower index
// first) and sets the games behind.
void order_standings_by_margin();
// -1 when (a > b ? b > d : a < c), else 1.
int compare_two_pairs(int a, int b, int c, int d);

} // namespace vellamore
