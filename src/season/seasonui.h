// The season day loop's contact with the screens: the watch screens it refreshes (between days
// and, through the engine's watch hook, after every simulated plate appearance), the game
// launcher it hands a user-managed game to, the trophy screen, messages, yes/no questions,
// music and the cursor. Every such call goes through season_ui, so the loop runs the same with
// the screens or without them.
//
// The defaults are headless:
// - the watch refresh answers RESULT_STAY while the current day is below the play-until day
//   (and no champion is known), and HEADLESS_STOP once it is reached, as a user who waits for
//   the play-until day and then leaves;
// - the launcher leaves a user-managed game unplayed (a debug-log line, HEADLESS_STOP) unless
//   headless_finish_user_games is set: then it sets the game up and hands it off as the real
//   launcher does ("game.35", run state 3, RESULT_CANCEL), and plays it to the end at once as
//   the play program would, so that the next take-back (finish_returned_game) books it;
// - the trophy screen answers RESULT_ACCEPT; a message is remembered as the message box does;
//   a question is answered YES; music and cursor do nothing.
// Two observers let a driver follow the season: every game booked and every game rained out.
#pragma once

#include <cstdint>
#include <string>

#include "engine/watchhook.h"
#include "generic/screens2.h" // the screen results and numbers
#include "model/universe.h"

namespace vellamore {

struct GameRecord;

// The screens the day loop shows (SCREEN_TROPHY, SCREEN_WATCH_*) and the screen results are
// the screen toolkit's.

// Menu codes (menu x 16 + item) the season code returns.
constexpr int MENU_MAIN_MENU = 5;          // Main, "Main Menu"
constexpr int MENU_PLAY_LEAGUE_GAMES = 32; // Season, "Play League Games"
constexpr int MENU_ALL_STAR_MATCHUP = 39;  // Season, "All-Star Matchup"

// What the headless screens answer when the (absent) user leaves the loop.
constexpr int HEADLESS_STOP = MENU_MAIN_MENU;

// The hand-off file of a game played in the play program, in the current directory.
inline constexpr const char* HANDED_GAME_FILE = "game.35";

struct SeasonUi {
    // Shows and polls the watch screen named by *screen (league, selection and screen are the
    // loop's watch state; flags bit 0 update, bit 1 full redraw). RESULT_STAY or a menu code.
    WatchRefreshFunction refresh_watch;
    // The game launcher for a game marked user-managed (kind GAME_KIND_POSTSEASON after the
    // last regular-season day, else GAME_KIND_REGULAR): RESULT_CANCEL after a hand-off to the
    // play program, else the result that ended the set-up.
    int (*play_league_game)(const ScheduleEntry& entry, int kind);
    // The trophy screen shown when the champion is decided; its result.
    int (*run_trophy_screen)();
    void (*show_message)(const char* line1, const char* line2, const char* line3);
    // RESULT_ACCEPT for YES, RESULT_CANCEL for NO, or a menu code.
    int (*ask_yes_no)(const char* line1, const char* line2, const char* line3);
    void (*stop_music)();
    void (*start_next_music_track)();
    void (*set_busy_cursor)(bool busy);
    // Observers, null = nobody listens. game_booked sees every game booked by the day loop or
    // the take-back, with its schedule entry as booked; game_rained_out the entry of a game
    // moved away from the current day.
    void (*game_booked)(const GameRecord& game, const ScheduleEntry& entry);
    void (*game_rained_out)(const ScheduleEntry& entry);
};

extern SeasonUi season_ui;

// The headless defaults described above.
SeasonUi headless_season_ui();
// season_ui = headless_season_ui(), and headless_finish_user_games cleared.
void reset_season_ui();

// Whether the headless launcher plays a user-managed game (see above) or leaves it unplayed.
extern bool headless_finish_user_games;

// The headless entries themselves, for a caller that replaces only some of them.
int headless_refresh_watch(std::uint8_t* league, std::uint8_t* selection, std::uint8_t* screen,
                           int flags);
int headless_play_league_game(const ScheduleEntry& entry, int kind);

// Sets the entry's game up as the league-game launcher does when the user presses PLAY BALL
// (team pointers, kind, night flag, options, lineups, starters entered) and writes it whole to
// "game.35"; the run state becomes RUN_STATE_PLAY_GAME. False (a debug-log line) when a team
// of the entry is not in the team cache or the file cannot be written.
bool hand_off_league_game(const ScheduleEntry& entry, int kind);

// Plays the game in "game.35" to its end as the play program does and writes it back
// finished: the game is played between copies of its teams (the cached teams of a league
// game, "teams35\allstar1.t35" (home) and "teams35\allstar2.t35" for an All-Star game), so no
// team changes; then the pitchers of record are settled and every slot's injury counter holds
// the copy's injury byte. A finished game is left as it is. False with the reason in *problem
// when the file is missing or unsound, stops inside a half-inning, names teams that are not
// there, or cannot be written. home_team, visiting_team and the game's leagues are as before;
// no game record stays allocated.
bool finish_handed_game(std::string* problem = nullptr);

} // namespace vellamore
