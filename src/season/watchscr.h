// The watch screens the season day loop shows while it plays: the standings (both leagues of
// one division each, or one league's three divisions), the league's scores, and the
// post-season brackets (two or four teams a league). They are never run by the screen loop:
// the day loop's refresh (refresh_watch_screen) calls a screen's refresh entry, which redraws
// the screen when asked, reads the input once, acts on its buttons (switching the watch state:
// another screen or league) and answers RESULT_STAY, or the menu code the user chose.
#pragma once

#include <cstdint>

#include "season/schedscr.h"

namespace vellamore {

struct ScheduleEntry;

constexpr int WATCH_SCORES_PICTURE = 34;
constexpr int WATCH_POSTSEASON_2_PICTURE = 37;
constexpr int WATCH_POSTSEASON_4_PICTURE = 38;

// Fields of the one-division standings (80): rows 0..19, then these.
constexpr int WATCH_10_DATE = 20;
constexpr int WATCH_10_WATCH_LEAGUE = 21;
constexpr int WATCH_10_WATCH_TEAM = 22;
constexpr int WATCH_10_UNIVERSE_NAME = 23;
constexpr int WATCH_10_FIRST_LEAGUE_NAME = 24;
constexpr int WATCH_10_FIELDS = 26;
// Fields of the divisional standings (30): rows 0..23 (division 0, 2, 1), then these.
constexpr int WATCH_STANDINGS_DATE = 24;
constexpr int WATCH_STANDINGS_WATCH_LEAGUE = 25;
constexpr int WATCH_STANDINGS_OTHER_LEAGUE = 26;
constexpr int WATCH_STANDINGS_WATCH_TEAM = 27;
constexpr int WATCH_STANDINGS_LEAGUE_NAME = 28;
constexpr int WATCH_STANDINGS_FIELDS = 29;
// Fields of the scores (31).
constexpr int WATCH_SCORES_DATE = 0;
constexpr int WATCH_SCORES_FIRST_ROW = 1;
constexpr int WATCH_SCORES_ROWS = 11;
constexpr int WATCH_SCORES_TODAY_ROWS = 10;
constexpr int WATCH_SCORES_LEAGUE_NAME = 12;
constexpr int WATCH_SCORES_WATCH_TEAM = 13;
constexpr int WATCH_SCORES_OTHER_LEAGUE = 14;
constexpr int WATCH_SCORES_WATCH_STANDINGS = 15;
constexpr int WATCH_SCORES_LINES = 35;
constexpr int WATCH_SCORES_FIELDS = 36;
// Fields of the team calendar (32): day cells 0..41, month tabs 42..49, then these.
constexpr int WATCH_TEAM_PICTURE = 35;
constexpr int WATCH_TEAM_FIRST_TAB = 42;
constexpr int WATCH_TEAM_NAME = 50;
constexpr int WATCH_TEAM_WATCH_LEAGUE = 51;
constexpr int WATCH_TEAM_OTHER_TEAM = 52;
constexpr int WATCH_TEAM_WATCH_STANDINGS = 53;
constexpr int WATCH_TEAM_MONTH_NAME = 54;
constexpr int WATCH_TEAM_FIELDS = 55;
// Fields of the current series (33).
constexpr int WATCH_PLAYOFFS_PICTURE = 36;
constexpr int WATCH_PLAYOFFS_DATE = 0;
constexpr int WATCH_PLAYOFFS_TITLE = 1;
constexpr int WATCH_PLAYOFFS_OTHER_SERIES = 2;
constexpr int WATCH_PLAYOFFS_OTHER_LEAGUE = 3;
constexpr int WATCH_PLAYOFFS_FIELDS = 4;
constexpr int WATCH_PLAYOFFS_ROWS = 9;
constexpr int WATCH_POSTSEASON_2_FIELDS = 15;
constexpr int WATCH_POSTSEASON_4_FIELDS = 31;

// The refresh entries (the watch state's bytes passed by address; flags bit 0 update, bit 1
// full redraw).
int refresh_watch_standings_10(std::uint8_t* screen, int flags);
int refresh_watch_standings(std::uint8_t* league, std::uint8_t* screen, int flags);
int refresh_watch_scores(std::uint8_t* league, std::uint8_t* screen, int flags);
int refresh_watch_team(std::uint8_t* screen, int flags);
int refresh_watch_playoffs(std::uint8_t* league, std::uint8_t* selection, std::uint8_t* screen,
                           int flags);
int refresh_watch_postseason_2(std::uint8_t* league, std::uint8_t* screen, int flags);
int refresh_watch_postseason_4(std::uint8_t* league, std::uint8_t* screen, int flags);

// The day loop's screen refresh: the entry of the screen in the watch state (an unknown
// screen shows the standings).
int refresh_watch(std::uint8_t* league, std::uint8_t* selection, std::uint8_t* screen,
                  int flags);

// The standings screen "WATCH STANDINGS" leads to: 80 for leagues of one division, else 30.
std::uint8_t watch_standings_number();

// The text of a watch screen's field (column of a row), as drawn: for tests and the painter.
void watch_field_text(int screen, int field, int column, char* text);

// The record text a bracket shows beside a slot's team: "WON w, LOST l", empty while the slot
// is empty or the series has no game.
void bracket_record_text(int league, int slot, char* text);

// The number of the league schedule's played entries up to the current day, and of those in
// which the team plays from the current round's first day on.
int count_played_to_day(int league);
int played_series_games(std::uint8_t code);

// Hands each polled event to the current screen's run callback, presenting when something was
// drawn, until a result without the stay bit or until five seconds have passed; returns the
// last result (RESULT_CANCEL without a screen).
int run_screen_for_five_seconds();

// The schedule entries the current series screen lists for the league and first-round series
// (0: seeds 0 and 3, 1: seeds 1 and 2), up to WATCH_PLAYOFFS_ROWS, in schedule order: from the
// first entry after the regular season in the first round, from the second round's or the
// final's first day later on. Returns the count.
int current_series_entries(int league, int series, int (&indexes)[WATCH_PLAYOFFS_ROWS]);

// The team screen 32 shows: picked_team_code[0] while it names a team of the team cache, else
// NO_TEAM (a team of another universe is asked for again).
std::uint8_t watched_team();

// Shows the box score of an archived game while a game may be half played: the running game
// (its record, its teams and leagues) is put back as it was afterwards. The box score comes
// from watch_box_score (the box-score screens; tests put a stand-in there).
int show_box_score_keeping_game(int archive, int index);
extern BoxScoreFunction watch_box_score;

// Puts the watch screens under their numbers.
void register_watch_screens();

} // namespace vellamore
