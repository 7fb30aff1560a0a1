// Adding and removing teams: the current universe's teams beside the team files of a source
// universe (the hard disk's or the read-only tree's), a copy of a source team added under a
// new file name, a team removed with its file and its league-table entries, and the backup
// of the whole universe directory that RESTORE brings back.
#pragma once

#include <array>
#include <cstdint>
#include <string>

#include "model/universe.h"

namespace vellamore {

constexpr int ADD_TEAMS_LIST_SIZE = 64;
// The backup directory under "teams35\".
inline constexpr const char* ADD_TEAMS_BACKUP = "xxxxxxxx";
// add_team_from_source's answers.
constexpr int ADD_TEAM_DONE = 0;
constexpr int ADD_TEAM_POOL_FULL = 64;
constexpr int ADD_TEAM_UNREADABLE = 255;

// The universe's teams in pool order: names (the stem for a file that cannot be read) and the
// pool stems.
extern std::array<std::array<char, 15>, ADD_TEAMS_LIST_SIZE> universe_team_names;
extern std::array<std::array<char, 9>, ADD_TEAMS_LIST_SIZE> universe_team_stems;
extern std::uint8_t universe_team_count;
// The source's team files: team names and the file stems they were listed from.
extern std::array<std::array<char, 15>, ADD_TEAMS_LIST_SIZE> source_team_names;
extern std::array<std::array<char, 9>, ADD_TEAMS_LIST_SIZE> source_team_stems;
extern std::uint8_t source_team_count;
extern std::array<char, 9> add_source_dir;
extern std::array<char, 15> add_source_name;
// 1 once a team file was deleted or a league-table entry cleared during the visit.
extern std::uint8_t teams_removed;

// The source universe's directory: "teams35\<dir>\" or, while source_on_cd is set, the same
// under "<data prefix>vell35\".
std::string source_directory_path(std::string_view directory);

// Lists the source's team files "<dir>\*.t35" that read whole (at most 64), and takes the
// display name of its majors file when it can be read. Returns the count.
int list_source_teams(std::string_view directory);
// Lists the teams of the current universe's pool (read from the hard disk whatever the
// source). Returns the count.
int list_universe_teams();

// Adds a copy of source row `row` to the current universe: the first empty pool entry takes a
// new numeric stem; the listed file is read again, takes that stem and code 255 (in no
// league) and is written into the universe, whose majors file is written too. ADD_TEAM_DONE,
// ADD_TEAM_POOL_FULL, or ADD_TEAM_UNREADABLE (the pool entry is given back, nothing written).
int add_team_from_source(int row);

// Removes a team of the current universe: its cache record, its file when it is there, every
// pool entry of the stem and its league-table entries, which close up within their divisions;
// the majors file is written.
void remove_team(std::string_view stem);

// Closes up the league's team names, abbreviations and stems within each division of ten.
void compact_league_tables(LeagueRecord& league);

// The backup: the changed teams and the universe are written, "teams35\xxxxxxxx" is emptied
// (or made) and every file of the universe directory copied into it. false when the copy is
// not whole (the backup is then removed).
bool make_add_teams_backup();
// Puts every file of the backup back into the universe directory (its other files deleted)
// and loads the universe and its teams again. false, with the backup kept, when a file could
// not be copied back.
bool restore_add_teams_backup();
// Removes the backup directory and its files.
void erase_add_teams_backup();

} // namespace vellamore
