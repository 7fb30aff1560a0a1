// The starting defence of the current team (screen 52).
#pragma once

namespace vellamore {

// "defensno.cmp" and "defensdh.cmp", shared with the game day's defence.
constexpr int DEFENSE_NO_DH_PICTURE = 54;
constexpr int DEFENSE_DH_PICTURE = 55;

void register_defense_screen();

} // namespace vellamore
