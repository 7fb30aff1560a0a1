// The All-Star screen: the user chooses the statistics the All-Star teams are picked on
// (historical, this season's or career) and starts the game with PLAY BALL.
#pragma once

namespace vellamore {

constexpr int ALL_STAR_PICTURE = 27;
constexpr int ALL_STAR_PLAY_BALL = 3;
constexpr int ALL_STAR_FIRST_CHECK_BOX = 4;
constexpr int ALL_STAR_FIELDS = 7;

// Runs the screen (the basis starts at 0): RESULT_ACCEPT for PLAY BALL with all_star_basis
// chosen, else the menu code or help result that ended it.
int run_all_star_screen();

// 1 when the universe has two leagues that both hold teams, so that an All-Star game can be
// built; else 0.
int all_star_matchup_possible();

// Puts the screen under both its numbers (4 and 28).
void register_all_star_screen();

} // namespace vellamore
