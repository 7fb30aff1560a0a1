// The situational statistics screen (99): batters or pitchers ranked by ten counts and rates
// of one game situation: a month, late and close, runners in scoring position, home or away,
// either park surface, day or night. Situations 0..10 are the player record's stored ones;
// 11, 12 and 13 are the season totals minus situations 8, 9 and 10.
#pragma once

#include <cstdint>

#include "model/player.h"

namespace vellamore {

constexpr int SITUATIONS = 14;
constexpr int SITUATIONAL_CATEGORIES = 10;

// The situation shown; kept from one visit to the next.
extern std::int32_t situation_index;
// 1 = qualifying players first; on at every set-up.
extern std::uint8_t situational_qualify;

// The value shown for a count: 0 below 0, the cap above it.
std::uint32_t clamp_count(std::uint32_t value, std::uint32_t cap);

// Sort keys of category 0..9 of the shown situation; the cell text goes to text (the split is
// not used). Qualifying players (more at-bats or batters faced than the situation's threshold)
// are raised with QUALIFY on, matching players in the by-position view.
std::uint32_t batting_situation_value(const PlayerRecord& record, int category, int split,
                                      char* text);
std::uint32_t pitching_situation_value(const PlayerRecord& record, int category, int split,
                                       char* text);

// The leaders' sort over the same list with the situational value of leader_group.
void sort_situational(int category, int split, std::uint8_t direction);

} // namespace vellamore
