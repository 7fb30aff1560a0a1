// The player roster (screen 54) and pitching staff (screen 55): the user's current team split
// into the active roster and the reserves, a pair of clicked rows in different groups
// exchanging an active player with a reserve (rules in manager/broster.h).
#pragma once

namespace vellamore {

constexpr int PLAYER_ROSTER_PICTURE = 56; // "broster.cmp"
constexpr int PITCHING_STAFF_PICTURE = 57; // "proster.cmp"

// Field places shared with the stand-in pictures: rows 13 high, 14 apart, from x 20, y 94,
// 600 wide; the team name above them.
constexpr int ROSTER_ROW_LEFT = 20;
constexpr int ROSTER_ROW_TOP = 94;
constexpr int ROSTER_ROW_PITCH = 14;
constexpr int ROSTER_ROW_HEIGHT = 13;
constexpr int ROSTER_ROW_WIDTH = 600;

void register_roster_screens();

} // namespace vellamore
