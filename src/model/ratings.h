// Player ratings from statistics.
//
// Every player carries nine small ratings that the screens show and the engine uses where
// statistics are thin: speed, power, bunt, contact, arm, range, control and velocity (nibbles
// 1..12) and endurance (a byte 1..10). They are recomputed from the player's statistics line
// whenever that line changes outside a game (editor, imports, aging, simulated seasons, the
// year end). Also here: the repair of out-of-range rating values, the default batting ratings of
// a generated profile and a player-worth formula.
//
// Totals are the sum of the two split words of a pair. A position player's pitching ratings
// (control, velocity, endurance) are drawn at random on every recomputation.
#pragma once

#include "model/player.h"
#include "model/team.h"

namespace vellamore {

// The ratings recompute_rating knows, by number.
constexpr int RATING_SPEED = 0;
constexpr int RATING_POWER = 1;
constexpr int RATING_BUNT = 2;
constexpr int RATING_CONTACT = 3;
constexpr int RATING_ARM = 4;
constexpr int RATING_RANGE = 5;
constexpr int RATING_CONTROL = 6;
constexpr int RATING_ENDURANCE = 7;
constexpr int RATING_VELOCITY = 8;

// Statistics of this year and earlier are weighed with the fielding weights of the early game.
constexpr int EARLY_FIELDING_LAST_YEAR = 1892;

// Each rating from the record's statistics. The values are in range (1..12, endurance 1..10);
// the rater writes nothing. rate_control, rate_velocity and rate_endurance draw one number for
// a position player (control and velocity 1..3, endurance 1..2).
int rate_speed(const PlayerRecord& player);
int rate_power(const PlayerRecord& player);
int rate_bunt(const PlayerRecord& player);
int rate_contact(const PlayerRecord& player);
int rate_arm(const PlayerRecord& player);
int rate_range(const PlayerRecord& player);
int rate_control(const PlayerRecord& player);
int rate_velocity(const PlayerRecord& player);
int rate_endurance(const PlayerRecord& player);

// Recomputes all nine ratings, in the order arm, bunt, speed, power, range, contact, control,
// velocity, endurance (the order of the draws), each into its own nibble. Returns the record.
PlayerRecord& compute_player_ratings(PlayerRecord& player);

// The same without endurance.
PlayerRecord& compute_batting_ratings(PlayerRecord& player);

// Recomputes one rating (RATING_SPEED .. RATING_VELOCITY) and returns it; another kind writes
// nothing and returns 0.
int recompute_rating(int kind, PlayerRecord& player);

// Repairs out-of-range rating values with defaults: the nibble ratings outside 1..12 become 7,
// endurance outside 1..10 becomes 4, and so on for the situational, pick-off, release and pitch
// quality ratings. Values in range and all other fields are left alone.
void sanitise_player_ratings(PlayerRecord& player);

// For a generated profile, whose first split words hold rates per 100 plate appearances:
// power from the extra-base hits (0 for a profile with hardly any, until the next sanitise),
// contact from hits and walks less strikeouts, and bunt 7.
void default_batting_ratings(PlayerRecord& player);

// For a generated profile: writes the speed nibble from the first split words and the stolen
// bases, and returns the value computed.
int profile_speed_rating(PlayerRecord& player);

// A player's worth 109..9999 from his season line: batting, running and fielding for a
// position player, his role's line for a pitcher.
int player_value(const PlayerRecord& player);

// The same, weighed by the asking team's speed-or-power and defence-or-hitters settings.
int team_player_value(const TeamRecord& team, const PlayerRecord& player);

} // namespace vellamore
