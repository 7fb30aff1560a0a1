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

// Sorts leader_rows[0 .. leader_count - 1] in place by the key of the category in the group
// leader_group: direction LEADER_MOST puts larger keys first, LEADER_LEAST smaller ones.
void sort_leaders(int category, int split, std::uint8_t direction);

} // namespace vellamore
