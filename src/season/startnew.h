// Starting a new season: erasing the old one and setting up the next.
//
// The erasing part resets the day counters, deletes last season's post-season statistics
// copies, saved games and notable-game archive, empties both schedules and the standings,
// gives every cached team a clean season (won-lost record, streak, designated-hitter lineups,
// the player blocks, injuries healed) and recomputes the league norms. The set-up then makes a
// schedule in one of five schedule modes (season/startscr.h): 0 a stored schedule read from
// "extras35\<n>A.SCH" and "extras35\<n>N.SCH", 1 and 3 generated with a total of games per
// team, 2 generated with a number of games against each opponent, 4 no regular season, only
// a post-season between the picked teams. The post-season days follow from the last
// regular-season day and the series lengths.
//
// The choices come from the start-new-season screen's globals (new_season_mode,
// new_season_games, new_season_length, postseason_picks). The general manager's year end
// calls recompute_league_norms for both leagues and then start_season with the universe's own
// mode; reset_league_season moves a finished general-manager season into the historical and
// career blocks.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "model/team.h"
#include "model/universe.h"

namespace vellamore {

// The whole set-up in a schedule mode 0..4 (the caller has set the universe's schedule mode).
// Afterwards the current day is 0 (modes 0 and 2), 2 (modes 1 and 3) or 1 (mode 4).
void start_season(int mode);

// The erasing part, also used when a universe's league structure changes.
void reset_season();
// Clears the league's standings and gives each of its cached teams a clean season; stores the
// league's norms from the teams' playing records.
void reset_league_season(LeagueRecord& league);
// The team header's season fields: won-lost record, streak, recent results, games behind and
// the rotation pointer.
void clear_team_season(TeamRecord& team);
// The league norms again from the league's cached teams.
void recompute_league_norms(LeagueRecord& league);
// Mode 4: the picked teams into both leagues' participant slots and the post-season days.
void setup_postseason_only();
// The first days of the three post-season rounds behind the last scheduled day.
void set_postseason_days();

// "teams35\<universe>\" playoffs.<n>, series.<n> (n = 0..29 and 32..61), game.<n> (n = 0..29)
// and special.b35; files that do not exist are skipped, and a file is removed only after it
// could be opened (one that cannot is left and logged).
void delete_postseason_copies();
void delete_saved_games();
void delete_special_archive();

// Stored schedules. The pair of files for the universe's division structure: 0 for divisions
// of 7, 7 and 6, 6; 1 for 7, 7 and 7, 7; 2 for 5, 4, 5 in both leagues; -1 for any other.
int stored_schedule_number();
// "extras35\<number>A.SCH" for the first league (league 0), "extras35\<number>N.SCH" for the
// second.
std::string stored_schedule_path(int number, int league);
// Reads at most SCHEDULE_SIZE whole entries of a stored schedule into the league's (empty)
// schedule; an entry without a day ends it. Every team code must be a team of that league
// that is in use (the second league's with the league bit). Returns the entries read, 0 for a
// missing or empty file, -1 for a file refused (the schedule then stays empty).
int read_stored_schedule(std::string_view path, LeagueRecord& league);


// The day of the last game of every cached team.
void set_last_game_days(std::uint16_t day);
// The number of leagues (0..2) holding at least one team.
int leagues_with_teams();

} // namespace vellamore
