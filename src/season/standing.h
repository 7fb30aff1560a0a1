// Standings: each division's teams in order of winning percentage, their games behind the
// division leader, and the texts of a standings row (name, wins, losses, percentage, games
// behind or magic number, last ten, streak, home and away records) shared by the standings
// and watch screens.
#pragma once

#include <cstddef>
#include <cstdint>

#include "model/universe.h"

namespace vellamore {

// Columns of a standings row.
constexpr int STANDINGS_COLUMN_NAME = 0;
constexpr int STANDINGS_COLUMN_WINS = 1;
constexpr int STANDINGS_COLUMN_LOSSES = 2;
constexpr int STANDINGS_COLUMN_PERCENT = 3;
constexpr int STANDINGS_COLUMN_GAMES_BEHIND = 4;
constexpr int STANDINGS_COLUMN_LAST_TEN = 5;
constexpr int STANDINGS_COLUMN_STREAK = 6;
constexpr int STANDINGS_COLUMN_HOME = 7;
constexpr int STANDINGS_COLUMN_AWAY = 8;
constexpr int STANDINGS_COLUMNS = 9;

// Room every standings text fits in, with its NUL.
constexpr std::size_t STANDINGS_TEXT_SIZE = 24;

// Text colours: the usual one, and the one of a clinched division's first row and of a magic
// number.
constexpr std::uint8_t STANDINGS_COLOUR = 0;
constexpr std::uint8_t STANDINGS_COLOUR_CLINCHED = 99;

// The font's half sign, written after the whole games of a games-behind value.
constexpr char HALF_GAME_SIGN = '@';

// Magic numbers up to this one are shown in place of a leader's "-".
constexpr int MAGIC_NUMBER_SHOWN = 10;

// Refills the league's standings order: the used team indexes (file stem set) of each
// division in its ten positions, by winning percentage (wins x 1000 / games, 0 without games),
// an equal percentage by wins minus losses, then by index. The division leader gets 0 games
// behind, every other team of the division 5 x ((leader wins - wins) + (losses - leader
// losses)), tenths of a game; below 0 for a team with the lower percentage but the better
// margin.
void order_standings(LeagueRecord& league);
// Both leagues of the current universe, first then second (nothing without one).
void order_all_standings();

// Wins among the last ten results: the set bits among bits 0..9.
int count_recent_wins(std::uint16_t bits);

// "-" for 0; whole games, followed by the half sign for an odd value ("@" alone for half a
// game); a team ahead of its leader on games (below 0) shows "+" and the games it is ahead.
char* games_behind_text(std::int16_t tenths, char* out);
// "-" while fewer than ten games are played (bit 0x4000), else wins "-" losses of the last ten.
char* last_ten_text(std::uint16_t bits, char* out);
// "W" n for a winning streak, "L" n for a losing one, "-" for none.
char* streak_text(std::int16_t streak, char* out);

// The text of one column of the row of standings position 0..29 of league 0 or 1 (empty for
// an empty position or a position outside 0..29), in the case the standings show: every text
// but the games behind passes through capitalise_words_and_initials. Returns the column's
// colour: STANDINGS_COLOUR_CLINCHED for "MN " and the magic number 1..10 that a team level
// with its leader shows in place of "-", else STANDINGS_COLOUR.
std::uint8_t standings_column_text(const UniverseRecord& universe, int league, int position,
                                   int column, char* out);

// The colour of a whole standings row: STANDINGS_COLOUR_CLINCHED for the first position of a
// division (0, 10, 20) held by a team whose magic number is 0, else STANDINGS_COLOUR.
std::uint8_t standings_row_colour(const UniverseRecord& universe, int league, int position);

} // namespace vellamore
