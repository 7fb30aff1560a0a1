// Notable games: after every regular-season and post-season game the season driver asks
// whether the game meets one of the games-of-note criteria the user switched on (system record
// notable_game_criteria), and a notable game is appended whole to the universe's
// "special.b35" with its category. Every post-season game is archived.
#pragma once

#include <cstdint>

#include "engine/initgame.h"

namespace vellamore {

// The criteria, in the order they are tried; the category stored is the criterion + 1.
enum NotableCriterion : int {
    NOTABLE_CYCLE = 0,            // a batter hit for the cycle
    NOTABLE_FIVE_HITS = 1,        // a batter with 5 or more hits
    NOTABLE_THREE_HOMERS = 2,     // a batter with 3 or more home runs
    NOTABLE_FOUR_STEALS = 3,      // 4 or more stolen bases
    NOTABLE_FIVE_RUNS = 4,        // 5 or more runs scored
    NOTABLE_PINCH_GRAND_SLAM = 5, // a pinch-hit grand slam
    NOTABLE_NO_HITTER = 6,        // thrown by the starter alone
    NOTABLE_ONE_HITTER = 7,       // thrown by the starter alone
    NOTABLE_STRIKEOUTS = 8,       // a pitcher with 14 or more strikeouts
    NOTABLE_EXTRA_SHUTOUT = 9,    // an extra-inning shutout by a starter still pitching
    NOTABLE_LONG_GAME = 10,       // 15 or more innings
    NOTABLE_TWENTY_RUNS = 11,     // a side with 20 or more runs
    NOTABLE_FOLLOWED_TEAM = 12,   // a game of the team followed (system record box_score_team)
    NOTABLE_EVERY_GAME = 13,
};

constexpr std::int16_t NOTABLE_NONE = 0;
constexpr std::int16_t NOTABLE_POSTSEASON = 16;

// The category of the game: the first criterion switched on that the game meets, + 1; 16 for
// any post-season game whatever the switches; 0 when it is not notable. Without a system
// record no criterion is switched on.
std::int16_t notable_game_category(const GameRecord& game);
// The same for the game in game_record (0 without one).
std::int16_t notable_game_category();

// Appends the game in game_record to "teams35\<u>\special.b35" when it is notable, with its
// category stored in it first. 1 when appended; 0 when it is not notable, there is no game or
// loaded universe, the disk lacks the record plus the 5 MB margin, or the write failed. The
// archive never keeps a torn record: a failed append is cut back, and a torn record left at
// its end by an earlier crash is cut off before appending, so every record stays at its place.
int check_notable_game();

} // namespace vellamore
