// The Play League Games screen: a month calendar from April on where the user chooses the day
// the season is played up to, either on the calendar or with six buttons (one more day, the
// end of the regular season, the end of the first round, the start of the final, the end of
// the season, the day after the next featured game), sees the next game he marked to play
// himself (or the All-Star game), and presses PLAY BALL, which runs the season day loop. The
// screen returns what the day loop returns.
#pragma once

#include <cstdint>

namespace vellamore {

// The fields of the screen.
constexpr int DATE_FIRST_DAY_CELL = 0; // 0..41: six rows of seven days
constexpr int DATE_DAY_CELLS = 42;
constexpr int DATE_FIRST_MONTH_BUTTON = 42; // 42..49: April .. November
constexpr int DATE_MONTH_BUTTONS = 8;
constexpr int DATE_MONTH_NAME_FIELD = 50;
constexpr int DATE_CURRENT_DAY_FIELD = 51;
constexpr int DATE_PLAY_UNTIL_FIELD = 52;
constexpr int DATE_ONE_MORE_DAY = 53;
constexpr int DATE_END_OF_REGULAR_SEASON = 54;
constexpr int DATE_END_OF_FIRST_ROUND = 55;
constexpr int DATE_START_OF_FINAL = 56;
constexpr int DATE_END_OF_SEASON = 57;
constexpr int DATE_NEXT_FEATURED_GAME = 58;
constexpr int DATE_FEATURED_GAME_FIELD = 59;
constexpr int DATE_PLAY_BALL = 60;
constexpr int DATE_MODE_FIELD = 61;
constexpr int DATE_UNIVERSE_NAME_FIELD = 62;
constexpr int DATE_FIELDS = 63;

constexpr int PLAY_LEAGUE_GAMES_PICTURE = 10;

constexpr std::uint16_t NO_MARKED_GAME = 0xFFFF;

// The index of the league's first entry on or after the day that the user marked to play
// himself, NO_MARKED_GAME when there is none before the first unused entry or the end of
// the schedule. league: 0 first, 1 second (of the current universe).
std::uint16_t first_marked_game(std::uint16_t day, int league);

// The day of the earlier of the two leagues' first marked games on or after the current day
// (the first league's on equal days); false when neither league has one.
bool next_featured_game(std::uint16_t& day, int& league, std::uint16_t& index);

// "NO FEATURED GAMES", or the date of the next featured game, a blank and "ALL-STAR MATCHUP"
// or the visitors' abbreviation, " AT " and the home team's. Returns out.
char* featured_game_text(char* out);
constexpr int FEATURED_GAME_TEXT_SIZE = 40;

// The season day of a calendar month (3 = April ..) and 0-based day of that month, in the
// universe's season year.
std::uint16_t season_day_of_date(unsigned month, unsigned day_of_month);

// What one of the six buttons (DATE_ONE_MORE_DAY .. DATE_NEXT_FEATURED_GAME) makes of the
// play-until day: the new day, or the day as it is when the button changes nothing.
std::uint16_t play_until_after_button(int button);

// The screen's state when it opens: a new season's current day moves to its first scheduled
// day, and the play-until day is never before the current day.
void prepare_play_league_games();

// how 1: the background screen copied back; 2: the picture loaded again; then every field.
void redraw_play_league_games(int how);

// Puts the screen under SCREEN_PLAY_LEAGUE_GAMES.
void register_play_league_games_screen();

} // namespace vellamore
