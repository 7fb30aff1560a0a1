// Developer maintenance operations of the shell, reached from no menu: two builders of a
// head-to-head statistics file, the computer's re-management of one team, two loops over the
// box-score screens and a probe of the current day's schedule flags.
#pragma once

#include <cstdint>
#include <string_view>

#include "model/team.h"

namespace vellamore {

// The file the builders write unless told otherwise, in the current directory. It has the
// layout the engine reads from "stats35\hhstats.dat" (engine/hhstats.h).
inline constexpr const char* BUILT_HEAD_TO_HEAD_FILE = "HHStats.dat";
// Batter rows the random builder fills (0..1759); the rows after them stay zero.
constexpr int RANDOM_HEAD_TO_HEAD_ROWS = 1760;

// A whole head-to-head file (1920 rows of 768 records) with random counts in the entries of
// rows 0..1759, drawn per entry in the order at-bats 15..54, hits 3..17, doubles 0..4, triples
// 0..2, home runs 0..2, walks 1..4, strikeouts 1..5; rows in order, entries of a row in order.
// Written whole through a temporary file; false when it cannot be written (nothing is left).
bool build_random_head_to_head_file(std::string_view path = BUILT_HEAD_TO_HEAD_FILE);
// The same file with every counter zero.
bool build_empty_head_to_head_file(std::string_view path = BUILT_HEAD_TO_HEAD_FILE);

// The computer's plan of the team again: reserve list, both lineups and batting orders, the
// pitching staff, the other designated-hitter setting made from its own, and the players in
// no table put into free places. 0 when the reserve list cannot be made, else 1.
int rebuild_team_plan(TeamRecord& team);

// The games-of-note screens and the box screens of the game chosen there, by result, starting
// with the games-of-note list; home_team and visiting_team are two fresh records while it
// runs, and null afterwards. Returns the result that ended the loop.
int browse_games_of_note_boxes();
// The box screens of the game in game_record: two fresh records get the cached teams of its
// home and visiting codes, the home record also goes into current_team. home_team and
// visiting_team are null afterwards. MENU_TITLE_SCREEN at once when no game is loaded.
int browse_game_boxes();

// With i the universe's current day taken as an index into the schedules: when entry i of the
// first league is user-managed, kind := 0 and flag := 0; else when entry i of the second league
// is a night game, kind := 1 and flag := 0; otherwise (also without a universe, or when i lies
// past the schedule) both stay as they are. Returns 0.
int probe_day_entry_flags(int& kind, int& flag);

} // namespace vellamore
