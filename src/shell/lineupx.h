// The lineup exchange screen, the last of every game set-up: both teams' current pitchers and
// batting orders side by side. PLAY BALL starts the game (the launcher hands it over), SET
// BATTERS opens the defence screen, SET PITCHERS the starting-pitcher screen; a row opens the
// head-to-head figures of its player against the other side.
//
// Run by number (SCREEN_LINEUP_EXCHANGE) on game_record; returns RESULT_CANCEL for PLAY BALL
// or a menu code. Four spare screen numbers run the empty screen, which ends at the first
// event and returns it.
#pragma once

#include <cstdint>

#include "generic/fields.h"

namespace vellamore {

constexpr int LINEUP_EXCHANGE_PICTURE = 6;
constexpr int EXCHANGE_HOME_PITCHER = 0;
constexpr int EXCHANGE_HOME_BATTERS = 1;      // 1-9
constexpr int EXCHANGE_VISITORS_PITCHER = 10;
constexpr int EXCHANGE_VISITORS_BATTERS = 11; // 11-19
constexpr int EXCHANGE_PLAY_BALL = 20;
constexpr int EXCHANGE_SET_BATTERS = 21;
constexpr int EXCHANGE_SET_PITCHERS = 22;
constexpr int EXCHANGE_HOME_NAME = 23;
constexpr int EXCHANGE_VISITORS_NAME = 24;
constexpr int EXCHANGE_FIELD_COUNT = 25;

// Where the rows stand: the home side's at x 10, the visitors' at x 330, each 300 wide; the
// pitcher row at y 70, batting place i (0..8) at y 100 + 16 i; the columns start at these
// offsets from the row's left: position, name, hand, average, rating.
constexpr int EXCHANGE_SIDE_LEFT[2] = {330, 10}; // by side: visitors, home
constexpr int EXCHANGE_ROW_WIDTH = 300;
constexpr int EXCHANGE_PITCHER_TOP = 70;
constexpr int EXCHANGE_BATTER_TOP = 100;
constexpr int EXCHANGE_ROW_STEP = 16;
constexpr int EXCHANGE_COLUMNS[5] = {0, 30, 160, 185, 245};

// Exchanges the fielding positions and player slots of two batting places (0..8) of the
// current team's side: home when current_team is the very record home_team points to.
void swap_batting_places(int place_a, int place_b);

void register_lineup_exchange_screen();
void register_empty_screens();
// The descriptor, for the stand-in picture that paints its fields' places.
const ScreenDescriptor& lineup_exchange_descriptor();

} // namespace vellamore
