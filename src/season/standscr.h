// The standings screens: one league's three divisions (SCREEN_STANDINGS, the other league a
// click away) or, for leagues of one division, both leagues at once (SCREEN_STANDINGS_10).
// Each row shows a team's wins, losses, percentage, games behind (or the magic number of a
// team level with its leader), last ten games, streak and home and away records. F5 prints
// the page.
#pragma once

#include <cstdint>

namespace vellamore {

constexpr int STANDINGS_PICTURE = 1;
constexpr int STANDINGS_10_PICTURE = 106;

// The fields of SCREEN_STANDINGS: rows of division 0, then 2, then 1 (eight each).
constexpr int STANDINGS_ROWS_PER_DIVISION = 8;
constexpr int STANDINGS_DATE_FIELD = 24;
constexpr int STANDINGS_OTHER_LEAGUE = 25;
constexpr int STANDINGS_LEAGUE_NAME = 26;
constexpr int STANDINGS_FIELDS = 27;
// The fields of SCREEN_STANDINGS_10: ten rows of each league.
constexpr int STANDINGS_10_ROWS = 10;
constexpr int STANDINGS_10_DATE_FIELD = 20;
constexpr int STANDINGS_10_UNIVERSE_NAME = 21;
constexpr int STANDINGS_10_FIRST_LEAGUE_NAME = 22;
constexpr int STANDINGS_10_FIELDS = 24;

// The league SCREEN_STANDINGS shows (0 first, 1 second), kept between visits.
extern std::uint8_t standings_league_shown;

// Runs SCREEN_STANDINGS_10 when both leagues have one division, else SCREEN_STANDINGS with
// the given league; the league last shown is stored back. The screen's result.
int show_standings(std::uint8_t& league);

// The standings position a row field of the screen shows (-1 for other fields) and its league.
int standings_row_position(int screen_number, int field, int& league);

// Puts both screens under their numbers.
void register_standings_screens();

} // namespace vellamore
