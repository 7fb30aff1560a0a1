// The trophy screen shown once the overall champion is decided: the trophy picture with the
// champion's name beneath it and the trophy movie played over it up to ten times, two seconds
// apart. Only a menu choice leaves it; its code is the screen's result.
#pragma once

#include <cstdint>
#include <string>

namespace vellamore {

struct UniverseRecord;

constexpr int TROPHY_PICTURE = 24;
constexpr int TROPHY_MOVIE_SHOWINGS = 10;
inline constexpr const char* TROPHY_MOVIE = "trophy.smk";

// The showings started since the screen was set up.
extern int trophy_movie_plays;

// The overall champion's name in upper case: the first league's champion slot names a team
// of the second league by bit 0x20 and its index, else of the first; empty for a code that
// names no used team.
std::string trophy_champion_name(const UniverseRecord& universe);

// Runs SCREEN_TROPHY; the menu code that ended it.
int run_trophy_screen();

void register_trophy_screen();

} // namespace vellamore
