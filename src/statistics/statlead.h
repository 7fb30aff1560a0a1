// The ranking core of the statistical leaders: the batting, pitching and fielding categories a
// player can be ranked by, the sort key each category gives a player, the qualification rule
// (enough plate appearances or innings for the season shown), the position filter and the
// binary insertion sort of the gathered list.
//
// One value function per group writes the text a list cell shows and returns the key the sort
// compares, so the value shown and the order always come from the same computation. The key
// is the bare value, raised by 100000 to put qualifying players ahead (QUALIFY on) and by
// 200000 to put the players of the chosen position ahead (the by-position view), each in the
// direction of the sort.
#pragma once

#include <cstdint>
#include <vector>

#include "model/player.h"
#include "model/team.h"

namespace vellamore {

constexpr int BATTING_CATEGORIES = 33;
constexpr int PITCHING_CATEGORIES = 35;
constexpr int FIELDING_CATEGORIES = 7;

// leader_group.
constexpr std::uint8_t LEADER_GROUP_BATTING = 0;
constexpr std::uint8_t LEADER_GROUP_PITCHING = 1;
constexpr std::uint8_t LEADER_GROUP_FIELDING = 2;

// Statistics kinds (leader_kind and the kind argument of leader_qualifies).
constexpr std::uint8_t LEADER_KIND_HISTORICAL = 0;
constexpr std::uint8_t LEADER_KIND_SIMULATED = 1;
constexpr std::uint8_t LEADER_KIND_CAREER = 2;
constexpr std::uint8_t LEADER_KIND_PLAYOFFS = 3;
constexpr std::uint8_t LEADER_KIND_CHAMPIONSHIP = 4;

// leader_direction.
constexpr std::uint8_t LEADER_LEAST = 0;
constexpr std::uint8_t LEADER_MOST = 1;

// leader_view.
constexpr std::uint8_t LEADER_VIEW_ALL = 0;
constexpr std::uint8_t LEADER_VIEW_TEAM = 1;
constexpr std::uint8_t LEADER_VIEW_BY_TEAM = 2;
constexpr std::uint8_t LEADER_VIEW_BY_POSITION = 3;

// Position filters beyond the position codes and pitcher roles.
constexpr std::uint8_t LEADER_FILTER_INFIELDERS = 20;
constexpr std::uint8_t LEADER_FILTER_OUTFIELDERS = 21;
constexpr std::uint8_t LEADER_FILTER_ALL_PITCHERS = 254;
constexpr std::uint8_t LEADER_FILTER_ALL_BATTERS = 255;

// Key raises for ranking qualifying and matching players ahead.
constexpr std::uint32_t LEADER_QUALIFY_RAISE = 100000;
constexpr std::uint32_t LEADER_POSITION_RAISE = 200000;

// Settings of the leaders and situational screens, read by the value functions and the sort.
// leader_kind stays as last set after those screens close.
extern std::uint8_t leader_group;
extern std::uint8_t leader_kind;
extern std::uint8_t leader_qualify; // 1 = qualifying players rank first
extern std::uint8_t leader_direction;
extern std::uint8_t leader_view;
extern std::uint8_t leader_position_filter;

// The gathered list that sort_leaders orders: entries 0 .. leader_count - 1 (leader_count is
// never taken beyond the vector's size).
extern std::vector<PlayerRecord> leader_rows;
extern int leader_count;

// The text buffers passed to the value functions hold at least this many bytes.
constexpr std::size_t LEADER_TEXT_SIZE = 24;

// Sort key of a batting category 0..32 in the split (SPLIT_VS_LEFT, SPLIT_VS_RIGHT,
// SPLIT_TOTAL); the cell text goes to text. A category outside the table gives 0 and an
// empty text.
std::uint32_t batting_leader_value(const PlayerRecord& record, int category, int split,
                                   char* text);
// The same for a pitching category 0..34.
std::uint32_t pitching_leader_value(const PlayerRecord& record, int category, int split,
                                    char* text);
// The same for a fielding category 0..6 (the primary position; no split).
std::uint32_t fielding_leader_value(const PlayerRecord& record, int category, char* text);

// The team games a player must have taken part in to qualify for a season of the kind: the
// universe's games per team (in schedule mode 2 games per opponent x the other teams of his
// league), 162 when 0; during a simulated season the share already played; for a historical
// season the length of the source year's season. 162 without a universe.
int leader_qualifying_games(const PlayerRecord& record, std::uint8_t kind);

// 1 when the player has 3.1 plate appearances (a pitcher: one inning) per qualifying game of
// the kind, else 0. The leaders pass leader_kind, the season awards the simulated season.
int leader_qualifies(const PlayerRecord& record, std::uint8_t kind);

// Games per team of a historical major-league season.
int season_games_for_year(int year);

// 1 when the player fits the position filter (a position code, a pitcher role, infielders,
// outfielders, all pitchers or all batters), else 0.
int leader_position_matches(const PlayerRecord& record, std::uint8_t filter);

// ---- The gathered list ----------------------------------------------------------------------

// The rest of the leaders' settings (the screens reset them at every set-up).
constexpr std::uint8_t LEADER_LIST_BATTERS = 19; // leader_players: the list holds non-pitchers
constexpr std::uint8_t LEADER_LIST_PITCHERS = 0;
constexpr std::uint8_t LEADER_BOTH_LEAGUES = 3; // leader_league: 0 first, 1 second, 3 both
constexpr std::uint8_t LEADER_SPLIT_BOTH = 2;   // leader_split: 0 vs left, 1 vs right
extern std::uint8_t leader_players;
extern std::uint8_t leader_league;
extern std::uint8_t leader_split;
extern std::uint8_t leader_category;
extern int leader_column_count;

// The post-season copies a kind reads: "playoffs.<code>" (kind 3), "series.<code>" (kind 4).
const char* postseason_copy_name(std::uint8_t kind);
// Reads the post-season copy of the kind of a team code; false when the kind has no copies or
// the copy is missing or not whole (the team then took no part).
bool read_postseason_copy(std::uint8_t kind, std::uint8_t code, TeamRecord& buffer);

// The list becomes `count` zeroed records.
void replace_leader_rows(int count);
// Appends at the first entry not yet filled since the last replace; never past leader_count.
void append_leader_row(const PlayerRecord& record);

// Used non-pitchers and pitchers (block 0 decides) over the cached teams of league 0 or 1.
int count_league_batters(int league);
int count_league_pitchers(int league);
// Appends them, taken from block 0..2, in cache and slot order.
void gather_league_batters(int league, int block);
void gather_league_pitchers(int league, int block);
// The same on the working team (current_team).
int count_current_team_batters();
int count_current_team_pitchers();
void gather_current_team_batters(int block);
void gather_current_team_pitchers(int block);
// The same over the post-season copies of the kind of a league, taken from block 1.
int count_league_copy_batters(int league, std::uint8_t kind);
int count_league_copy_pitchers(int league, std::uint8_t kind);
void gather_league_copy_batters(int league, std::uint8_t kind);
void gather_league_copy_pitchers(int league, std::uint8_t kind);
// The same in one team's copy; the gathers replace the list by exactly its players.
int count_copy_batters(std::uint8_t code, std::uint8_t kind);
int count_copy_pitchers(std::uint8_t code, std::uint8_t kind);
void gather_copy_batters(std::uint8_t code, std::uint8_t kind);
void gather_copy_pitchers(std::uint8_t code, std::uint8_t kind);
// Team codes of a league (0, 1) that have a copy of the kind.
int count_postseason_copies(int league, std::uint8_t kind);
// The code of the working team's post-season copy of the kind, 255 when it has none.
std::uint8_t current_team_postseason_code(std::uint8_t kind);

// Every record zeroed with team code 255, the BY TEAM list's empty rows.
void clear_leader_rows();
// The BY TEAM list: one team total a team, for a league selection (0, 1, 3) and kind.
void gather_league_team_totals(int league, int block);
void gather_copy_team_totals(int league, std::uint8_t kind);
void gather_by_team(std::uint8_t leagues, std::uint8_t kind);

// Rebuilds the list for leader_view from the league selection, the players (19, 0) and the
// kind. A selection without records keeps the list as it was.
void gather_leaders(std::uint8_t leagues, std::uint8_t players, std::uint8_t kind);

// The value function of a list cell: writes its text and returns its sort key.
using LeaderCellFunction = std::uint32_t (*)(const PlayerRecord& record, int category, int split,
                                             char* text);
// The sort below with the keys of another value function.
void sort_leaders_by(int category, int split, std::uint8_t direction, LeaderCellFunction key);

// Sorts leader_rows[0 .. leader_count - 1] in place by the key of the category in the group
// leader_group: direction LEADER_MOST puts larger keys first, LEADER_LEAST smaller ones.
void sort_leaders(int category, int split, std::uint8_t direction);

} // namespace vellamore
