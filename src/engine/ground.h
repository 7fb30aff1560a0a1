// The park and its climate for a game: the wind of the day and the two weather values drawn
// from the park's stadium configuration and the month, and the park's figures copied into the
// game record. The engine reads only the surface flag; wind, weather and park values travel to
// the play program in "game.35".
#pragma once

#include "engine/initgame.h"

namespace vellamore {

// Park value of a game in a park without a stadium record.
constexpr std::uint16_t DEFAULT_PARK_VALUE = 100;

// Sets wind, weather and park values of the game for its park key, day and night flag:
// a built-in park with its configuration loaded (stadium_configs) gives its figures, no wind
// and the stored monthly values under a closed roof, else wind and weather drawn around its
// base wind and monthly values (night games cooler and damper); any other park gets park value
// 100, weather 60..80 and wind -10..10 each way, and keeps the game's surface flag.
void set_game_weather(GameRecord& game);

} // namespace vellamore
