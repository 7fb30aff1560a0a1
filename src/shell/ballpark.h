// The ballpark and weather screen of the game set-up: the user moves the game to another park
// (its weather is then drawn anew), looks at the park's figures and a piece of trivia, adjusts
// wind, weather and the park value by hand and opens the stadium view.
//
// The screen is run by number (SCREEN_GAME_BALLPARK) on the game in game_record and returns
// RESULT_ACCEPT for DONE, or a menu code.
#pragma once

namespace vellamore {

constexpr int BALLPARK_PICTURE = 21;

constexpr int BALLPARK_FENCES = 0;        // 0-4, left field line to right field line
constexpr int BALLPARK_CAPACITY = 5;
constexpr int BALLPARK_WIND_SPEED = 6;
constexpr int BALLPARK_WIND_DIRECTION = 7;
constexpr int BALLPARK_SECOND_WEATHER = 8;
constexpr int BALLPARK_FIRST_WEATHER = 9;
constexpr int BALLPARK_PARK_VALUE = 10;
constexpr int BALLPARK_ATTENDANCE = 11;
constexpr int BALLPARK_LIST_ROWS = 12;    // 12-19
constexpr int BALLPARK_VISIBLE_ROWS = 8;
constexpr int BALLPARK_NAME = 20;
constexpr int BALLPARK_VIEW_STADIUM = 21;
constexpr int BALLPARK_FIRST_BUTTON = 22; // row r: minus 22 + 2r, plus 23 + 2r
constexpr int BALLPARK_TRIVIA = 32;       // 32, 33
constexpr int BALLPARK_DONE = 34;
constexpr int BALLPARK_FIELD_COUNT = 35;

struct BallparkFieldPlace {
    int left, top, width, height;
};
BallparkFieldPlace ballpark_field_place(int field);
// The list's scroll bar: x, and the top and bottom of its track.
constexpr int BALLPARK_SCROLL_X = 225;
constexpr int BALLPARK_SCROLL_TOP = 138;
constexpr int BALLPARK_SCROLL_BOTTOM = 222;

void register_ballpark_screen();

} // namespace vellamore
