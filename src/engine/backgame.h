// The whole simulated game and the booking of a finished game: rest codes for the finishing
// pitchers, the decisions (win, loss, save), the won-lost records, streaks and last-ten bits of
// the teams and of the league records, every player's box counters into his season
// statistics, and injuries. The season driver calls the booking operations one by one for a
// game the user played in the play program, and adds post-season games to the post-season
// statistics copies.
//
// Everything works on the game in game_record and its two teams home_team and visiting_team
// (side 0 the visitors, side 1 the home team), with the current universe and its leagues.
// Counters stop at their largest value instead of wrapping.
#pragma once

#include <array>
#include <cstdint>

#include "engine/initgame.h"
#include "model/player.h"
#include "model/team.h"

namespace vellamore {

// The names of the post-season statistics copies ("series.<code>", "playoffs.<code>").
inline constexpr const char* SERIES_COPY_NAME = "series";
inline constexpr const char* PLAYOFFS_COPY_NAME = "playoffs";

// Plays the game between home_team and visiting_team (kind, codes and night flag set by the
// caller) to its end and books it. The three arguments are the watch state passed to the
// watch screens after every plate appearance; returns their last result (RESULT_STAY while
// the user chose nothing).
int simulate_game(std::uint8_t* league, std::uint8_t* selection, std::uint8_t* screen);
// Plays game_record on from the half-inning it stands at to its end, as the whole game does:
// the first 17 half-innings without walk-offs, then the home half when the home side does not
// lead, and pairs of half-innings while the score is tied. `result` enters as the watch result
// the first half-inning sees (anything but RESULT_STAY keeps the watch screens unrefreshed).
// Nothing is booked. False when the half-inning counter runs out first.
bool play_game_on_to_end(int result);

// The side that won: the home side when its runs are at least the visitors'.
int winning_side(const GameRecord& game);

// A side without a pitcher of record gets its current pitcher; the winning side's finishing
// reliever who entered in a save situation and is not its pitcher of record gets the save.
void settle_pitcher_decisions();

// Won-lost records, streaks and recent-result bits of both team records (regular-season games
// only). A win is counted only up to the last regular-season day; a loss always.
void record_team_win_loss(TeamRecord& home, TeamRecord& visitors);
// The same results into the league records, with the teams' streaks and result bits copied.
void record_league_standings(const GameRecord& game);

// The streak after a game: a win extends a winning streak (or starts one at 1), a loss a
// losing one (or starts it at -1). Stored in the team and returned.
std::int16_t next_streak(TeamRecord& team, int won);
// The recent-results word after a game: shifted up one with bit 0 the result; bits 14 and 15
// cleared once the team had ten games before this one, bit 14 set as the marker of fewer than
// ten games before that. Stored in the team and returned.
std::uint16_t shift_result_bits(TeamRecord& team, int won);

// Every slot's box counters of the side into the team's simulated-season block.
void add_game_to_season_stats(TeamRecord& team, int side);
void add_game_to_season_stats(const GameRecord& game, TeamRecord& team, int side);
// One player's box counters into his season record p (block 1) of the side's slot.
void add_player_game_stats(PlayerRecord& p, int side, int slot);
void add_player_game_stats(const GameRecord& game, PlayerRecord& p, int side, int slot);

// Innings x 10 with the last digit counting thirds: a + b, a sum ending in 3..9 carried to the
// next whole inning (62 + 22 = 84 gives 91).
std::uint16_t add_innings(std::uint16_t season, int game);

// The block-4 injury byte and retire flag of every slot of both teams into blocks 0..3.
void propagate_injury_status();
// Every slot's injury byte in all five blocks = the game's injury days of that slot.
void set_injuries_from_game(TeamRecord& team, int side);
void set_injuries_from_game(const GameRecord& game, TeamRecord& team, int side);
// The general manager's wins or losses, post-season ones after the last regular-season day.
void count_gm_game_result(TeamRecord& team, int side);

// A post-season game into the teams' post-season statistics copies: "series" once both
// leagues have a champion, else "playoffs" while a post-season is under way. A side whose copy
// cannot be read is skipped (nothing is written for it).
void add_game_to_postseason_stats(const GameRecord& game);

// A pitcher who entered but has no pitching counters loses his appeared flag.
void drop_unused_pitchers(int side);
// Games behind x 10 of the team in its division, over the cached teams of its league.
int team_games_behind(const TeamRecord& team);
// Every team's games behind (+54) from the best wins minus losses of its league and division.
void compute_games_behind(const std::array<TeamRecord*, 60>& teams);
// 1 when the slot is one of the nine lineup entries or seven bench entries of the team for
// that designated-hitter setting and pitcher hand.
int in_lineup_or_bench(const TeamRecord& team, int slot, int dh, int hand);

// Re-manages a team in full: reserve list, both lineups and batting orders, pitching staff,
// both designated-hitter settings alike, holes filled. 0 when the reserve list could not be
// rebuilt, else 1.
int remanage_team(TeamRecord& team);
// Re-manages every cached team that load_all_teams marked as repaired (team_cache_repaired),
// so that a team whose lineup lost a fielder or whose rotation pitcher stood in the field
// still fields nine; each gets a debug-log line and its mark cleared. Returns how many.
int remanage_repaired_teams();

} // namespace vellamore
