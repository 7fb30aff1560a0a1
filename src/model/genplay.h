// The player generator: a random but internally consistent new player of a wanted kind (body,
// age, hands, name, positions, pitch repertoire, ratings and a profile of outcome rates per 100
// plate appearances from which a season line is later simulated), and the building of the
// rating records of a whole universe when the general-manager mode starts.
//
// A generated player is a profile: at-bats 100 and singles (in the hits words), doubles,
// triples, home runs, walks and strikeouts per 100 plate appearances against left- and
// right-handed pitchers; a pitcher also his rates allowed per 100 batters faced; error rates per
// 1000 chances at both positions with 800 putouts and 150 assists there; batted-ball shares in
// percent; the stolen-base value of his speed.
#pragma once

#include <string>

#include "model/player.h"

namespace vellamore {

// Generator codes: 0..8 the fielding positions P .. RF; 9 a designated hitter (his body is that
// of a random fielder 1..8); 11 an infielder (made a second baseman); 13, 14, 15 catchers;
// 16 and above the pitcher roles (starter, reliever, closer), all made pitchers; any other code
// (10, 12) a centre fielder.
constexpr int GENERATOR_DESIGNATED_HITTER = 9;
constexpr int GENERATOR_PITCHER_CODES = 16;

// The position a generator code makes: 0..9.
int generator_position(int code);

// The errors per 1000 chances the generator centres a player's rate on at the position of a
// code (its fielding table: 1000 less the fielding per 1000).
int generator_error_rate(int code);

// Fills the record with a new player of the code's kind. The caller provides the record,
// normally cleared; the name lists must be open (open_name_files).
void generate_player(PlayerRecord& player, int code);

// The same with the position drawn from the body (a tall player tends to pitch, a heavy one
// to catch or play first base). Never makes a right fielder.
void generate_random_player(PlayerRecord& player);

// 1 when the player's primary position is the one the code makes.
int player_matches_code(const PlayerRecord& player, int code);

// A height in inches as feet and inches: 73 gives 6'1".
std::string height_text(int inches);

// For every cached team: the rating record (block 3) of every used slot is built from its
// historical line (block 0), and the team is stored.
void make_gm_ratings();

} // namespace vellamore
