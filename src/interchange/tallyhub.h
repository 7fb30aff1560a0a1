// The statistics supplier's season file: one season of the major leagues as fixed-column text
// with a batting, a pitching and a fielding section, read into a new universe "TALLYHUB" of
// two leagues of 14 teams (5, 4 and 5 per division) and its 28 team files.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

#include "model/player.h"
#include "model/team.h"
#include "model/universe.h"

namespace vellamore {

constexpr int TALLYHUB_TEAMS = 28;
constexpr int TALLYHUB_BATTERS_PER_TEAM = 24;
constexpr int TALLYHUB_PITCHERS_PER_TEAM = 16;
constexpr std::uint8_t TALLYHUB_UNKNOWN_TEAM = 255;
constexpr std::uint16_t TALLYHUB_YEAR = 1995;
inline constexpr const char* TALLYHUB_UNIVERSE_NAME = "TALLYHUB";

// Lines are read as a fixed-size buffer would take them: a longer line comes in pieces.
constexpr std::size_t TALLYHUB_DATA_LINE_ROOM = 118;
constexpr std::size_t TALLYHUB_HEADER_LINE_ROOM = 98;
constexpr std::size_t TALLYHUB_HEADER_WIDTH = 42;

inline constexpr const char* TALLYHUB_BATTING_HEADER = "PLAYER         IDTM   G  AB   R   H2B3BHR ";
inline constexpr const char* TALLYHUB_PITCHING_HEADER = "PLAYER         IDTM W L S GGSCGGFQSSOBSHD ";
inline constexpr const char* TALLYHUB_FIELDING_HEADER = "PLAYER         IDTM  P  C 1B 2B 3B SS LF C";

// A row of the supplier's team table, by team index.
struct TallyhubTeam {
    std::uint8_t number; // the supplier's team number, columns 18-19 of a player line
    const char* abbreviation;
    const char* name; // also the home town
    std::uint8_t closed_park;
};
extern const std::array<TallyhubTeam, TALLYHUB_TEAMS> tallyhub_teams;

// Supplier number 1..28 to team index 0..27; TALLYHUB_UNKNOWN_TEAM for any other.
std::uint8_t tallyhub_team_index(unsigned number);
// The TeamCode of a team index; 0 for an index above 27.
std::uint8_t tallyhub_team_code(unsigned index);

// The value of the decimal digits in columns first .. first + width - 1 (from 1), read left to
// right, every other character skipped; 0 without digits.
std::uint32_t read_column_number(std::string_view line, int first_column, int width);
// Last name before the first comma (at most 12 characters); first name the initial and "."
// when the comma stands within the first 11 characters and a capital follows it after a blank.
void read_tallyhub_name(std::string_view line, PlayerRecord& player);
// Whether the line is a player line: a capital first and a known team number.
bool tallyhub_player_line(std::string_view line);

// Draws a new batter's batting side (left up to 265 of 1000, switch above 930) and throwing
// hand (right above 202 of 1000).
void random_bats_throws(PlayerRecord& player);
// Batted balls and induced batted balls from the balls in play: half on the ground, of those
// half pulled and a quarter the other way, likewise for the balls in the air.
void default_batted_balls(PlayerRecord& player);
void default_induced_batted_balls(PlayerRecord& player);
// A pitcher whom left-handed batters reach base against more often bats and throws right.
void pitcher_hands_from_splits(PlayerRecord& player);
// Positions from the games at P, C, 1B .. RF, DH: the most games first, the next second; any
// game at P makes both 0. Without games the position stays.
void choose_tallyhub_positions(const std::uint32_t (&games)[10], PlayerRecord& player);
// Completes the slot's block-0 player: batted balls, ratings, identity defaults, fielding
// estimates, a catcher's steal counts, a pitcher's hands, and the other four blocks.
void finish_tallyhub_player(TeamRecord& team, int slot);

// The leagues and team headers of the new universe.
void init_tallyhub_league(LeagueRecord& league, int which);
void init_tallyhub_team(TeamRecord& team, unsigned index);

// Reads the file's three sections into the 28 teams. False when the file cannot be read.
bool read_tallyhub_sections(std::string_view path,
                            const std::array<TeamRecord*, TALLYHUB_TEAMS>& teams);

// Builds the universe "TALLYHUB" under the first free number of "teams35\" from the file and
// writes it with its 28 teams, whole or not at all. Returns whether it wrote; else `message`
// holds the lines to show (separated by '\n').
bool import_tallyhub_file(std::string_view path, std::string& message);

} // namespace vellamore
