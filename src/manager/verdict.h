// The scout's report on a prospect: three lines of plain words. Line 0 speaks of a batter's
// speed or power, of a pitcher's control or velocity; line 1 of a batter's walks, strikeouts,
// range or arm, of a pitcher's pick-off move or his fourth pitch; line 2 is the verdict, from
// the prospect's worth to the team. Which phrase a line uses is drawn anew each time.
#pragma once

#include <string>
#include <string_view>

#include "model/player.h"
#include "model/team.h"

namespace vellamore {

// The phrase of a 4-bit rating through five bounds: the first row whose bound is above the
// rating, the sixth from the highest bound up. Batters' tables use the bounds 3, 5, 7, 9, 11,
// pitchers' 4, 6, 8, 10, 12.
int rating_phrase_row(int rating, bool pitcher);

// The verdict on a prospect worth `value` to his team (team_stats_value), compared signed.
std::string_view prospect_verdict(int value);

// Report line 0, 1 or 2 of the player (his statistics line; a pitcher when his primary
// position is 0); lines 0 and 1 draw with random_below. Empty for any other line.
std::string scouting_verdict(const TeamRecord& team, const PlayerRecord& player, int line);

} // namespace vellamore
