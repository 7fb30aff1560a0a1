// Game initialisation: the game record of the game being set up or played.
#include "engine/initgame.h"

namespace vellamore {

GameRecord* game_record = nullptr;

} // namespace vellamore
