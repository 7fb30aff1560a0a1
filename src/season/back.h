// The season day loop: the season is played forward day by day from the universe's current
// day up to its play-until day. Each day both leagues' unplayed games of that day are taken in
// schedule order: a game in an open park may be rained out and moved to a later day; a game
// the user marked to manage himself goes to the game launcher, which ends the loop; the
// All-Star game ends the loop with the All-Star menu code (it is played in the play program);
// every other game is simulated and booked, with its length, attendance and result written
// back and notable games archived. Once every game of a day is played the day advances and
// injuries count down; after the last regular-season day the post-season steps run every day
// until the champion is known. Meanwhile a watch screen is refreshed (season/seasonui.h).
//
// Also here: the take-back of a game the play program played ("game.35"), booked exactly as
// the loop books a simulated game.
#pragma once

#include <array>
#include <cstdint>
#include <string>

#include "model/universe.h"

namespace vellamore {

// Chance per 1000 that a game in an open park is rained out, by calendar month from April to
// October; later months count as October.
inline constexpr std::array<std::uint16_t, 7> rain_out_chance = {80, 40, 20, 20, 50, 70, 80};

// Plays days until the play-until day is reached and the user chooses something on the watch
// screen, a user-managed game is handed off, the All-Star day is reached or the champion is
// decided. Returns the watch screen's menu code, MENU_ALL_STAR_MATCHUP, the launcher's result
// or the trophy screen's result; never RESULT_STAY.
int play_season_days();

// Plays the league's unplayed games of the current day in schedule order, until one of them
// ends the loop: MENU_ALL_STAR_MATCHUP at the All-Star game (wherever it stands in the day;
// it is never rained out or simulated), the launcher's result for a user-managed game, or the
// watch screen's result of a simulated game (that game is still finished and booked).
// RESULT_STAY when nothing stopped it.
int play_schedule_day(LeagueRecord& league, std::uint8_t* watch_league,
                      std::uint8_t* watch_selection, std::uint8_t* watch_screen);

// 1 when the game at the index was rained out and moved to a later day (the index then holds
// the next game), else 0. A closed park (and the All-Star game) is never rained out and draws
// nothing; every other game draws once, also when it cannot be rained out: post-season games
// and games of the last five days of the regular season.
int check_rain_out(LeagueRecord& league, int index);

// Moves the rained-out game at the index: onto the next later single-game day on which the
// same two teams meet (a doubleheader at that day's park, with the night flag opposite to
// that game's), else onto the first later day on which neither team plays, skipping the day
// before, of and after the All-Star game; only days before the last regular-season day. The
// moved game keeps its own user-managed mark. 1 when moved, 0 when no day was found.
int reschedule_rained_out_game(LeagueRecord& league, int index);

// The daily injury step of every cached team: days out run down to healthy, the rest codes of
// pitchers (130 and up) down to 129 and then to healthy. Blocks 0, 1, 2 and 4 get the new value.
void count_down_injuries();

// The length of the game in game_record as hours x 100 + minutes: 100 minutes, 3 a run and
// 14 to 20 (one draw) an inning beyond the seventh.
int game_length();

// Runs, hits and errors of both sides from game_record into the entry at the index.
void store_game_result(LeagueRecord& league, int index);

// Points home_team and visiting_team at the cached records of the game's home and visiting
// codes; a pointer stays as it is when the code has no cached team.
void load_game_team_pointers();

// The next refresh redraws the watch screen fully (after a screen drawn over it).
void forget_shown_watch_screen();
// Shows and polls the watch screen (season_ui.refresh_watch): the bracket screens take over
// once a series is set; a change of screen, league or selection since the last refresh asks
// for a full redraw (flags bit 1). The engine calls it after every simulated plate appearance
// while the loop runs.
int refresh_watch_screen(std::uint8_t* watch_league, std::uint8_t* watch_selection,
                         std::uint8_t* watch_screen, int flags);

// 1 when every entry of the current day carries the played flag (also for a day without
// games), in the league / in both leagues.
int league_day_played(const LeagueRecord& league);
int day_games_played();

// Whether the entry is the All-Star game.
bool is_all_star_entry(const ScheduleEntry& entry);

// What the take-back did with "game.35".
enum class ReturnedGame { None, Booked, Dropped, Kept };

// Start-up: takes back a game the play program left in "game.35". The head-to-head file is
// opened first (its absence ends the program before anything is booked). A finished league
// game is booked only when "game.35" is a whole, sound game record whose counters balance
// (the game's invariants), whose two teams are in the team cache and which matches an
// unplayed entry of the game's own day with the same visiting and home team (the one marked
// user-managed first): result, attendance, injuries and rest, pitchers of record, standings,
// statistics, series, the general manager's counters and the notable-game archive, exactly
// as the day loop books a game. Every team and the majors file are then saved together with
// the removal of "game.35" and of the play program's saved copy "game.0", all or nothing
// (UniverseSave): a failure leaves the game unbooked on disk with "game.35" in place, or
// booked with it gone, never booked twice. A finished All-Star game marks the All-Star
// entries of its day played with its result, saved the same way. An unfinished game or an
// exhibition game is removed without booking (Dropped). A file that is short or unsound, or a
// league game without its entry, books nothing and stays (Kept): each refusal writes a
// debug-log line, and kept_returned_game_reason() says why for the start-up's message.
ReturnedGame finish_returned_game();
// Why the last finish_returned_game kept "game.35" (a line for a message box), else empty.
const std::string& kept_returned_game_reason();

} // namespace vellamore
