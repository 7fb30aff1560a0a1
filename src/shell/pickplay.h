// The pick-a-player screen: the teams of the team cache on the left, the players of the current
// team on the right; a click on a team makes it current, a click on a player chooses him.
#pragma once

#include <cstdint>

namespace vellamore {

constexpr int PICK_PLAYER_PICTURE = 67;
constexpr int PICK_PLAYER_ROWS = 16;
constexpr int PICK_FIRST_PLAYER_FIELD = 16;
constexpr int PICK_PLAYER_FIELDS = 32;

// Runs the screen with the given team current (255: the first listed team). 0x4000 when a
// player was chosen: the team slot and the player slot are set; otherwise the menu code that
// ended the screen.
int pick_player(std::uint8_t& team_slot, std::uint8_t& player_slot);

void register_pick_player_screen();

} // namespace vellamore
