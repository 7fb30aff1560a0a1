// The general-manager mode's turn of the year, as one step.
//
// When "Start New Season" is chosen in the general-manager mode with a season set up, the year
// closes: the players grow a year older, the season year advances, last year's retirees are
// forgotten and this year's retire and are replaced, the computer teams renew their scouting,
// the minor leagues are renewed, the computer teams call up their prospects and the league
// norms are taken again. From the second turn on the next season is then started with the
// universe's own schedule mode, games and series lengths (the first turn follows the set-up
// of the first season, which is already in place).
//
// Questions and messages go through season_ui and the message box, so the step runs the same
// with the screens or without them.
#pragma once

namespace vellamore {

// The year end and the start of the next season. Returns the menu code that follows
// (MENU_PLAY_LEAGUE_GAMES); without a universe in the general-manager mode nothing happens
// and the same code is returned.
int gm_new_season_step();

// The season's end in the general-manager mode, once the champion is known: the awards, the
// season records, each team's close of the year and the Hall of Fame rewrite, in this order.
void gm_close_season();

} // namespace vellamore
