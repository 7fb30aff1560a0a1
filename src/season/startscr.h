// The rules of the start-new-season screen: the schedule modes a universe's league structure
// allows, each mode's preset number of games and series lengths with their ranges, the steps
// of the "-" and "+" buttons, the check that a season can be built as arranged (for the
// post-season-only mode: that the picked teams form a bracket), and the screen's texts.
//
// The choices live in the globals below between visits of the screen; starting the season
// reads them. All rules work on the current universe.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>

namespace vellamore {

// Schedule modes.
constexpr std::uint8_t SCHEDULE_MODE_STORED = 0;      // stored 162-game schedules
constexpr std::uint8_t SCHEDULE_MODE_81_GAMES = 1;    // generated, total per team
constexpr std::uint8_t SCHEDULE_MODE_ROUND_ROBIN = 2; // generated, games per opponent
constexpr std::uint8_t SCHEDULE_MODE_GENERATED = 3;   // generated, total per team
constexpr std::uint8_t SCHEDULE_MODE_POSTSEASON = 4;  // post-season only, picked teams
constexpr std::uint8_t SCHEDULE_MODE_NONE = 255;      // no mode offered
constexpr int SCHEDULE_MODES = 5;

// Series rounds, the index into the length arrays (and the universe's series_length).
constexpr int SERIES_ROUND_1 = 0;
constexpr int SERIES_ROUND_2 = 1;
constexpr int SERIES_FINAL = 2;
constexpr int SERIES_ROUNDS = 3;

// The post-season picks of the post-season-only mode: nine participant slots of the second
// league, then nine of the first, in the order of a league's slots (0..5 seeds, 6 league
// champion, 7 final opponent, 8 overall champion); NO_TEAM = empty.
constexpr int POSTSEASON_PICKS = 18;
constexpr int PICKS_SECOND_LEAGUE = 0;
constexpr int PICKS_FIRST_LEAGUE = 9;

extern std::uint8_t new_season_mode; // SCHEDULE_MODE_*
// Games per team (per opponent in the round-robin mode) and the range the buttons allow.
extern std::uint8_t new_season_games;
extern std::uint8_t new_season_games_min;
extern std::uint8_t new_season_games_max;
// Series lengths (0 = no such round, else 1, 3, 5, 7 or 9 games) and their ranges.
extern std::array<std::uint8_t, SERIES_ROUNDS> new_season_length;
extern std::array<std::uint8_t, SERIES_ROUNDS> new_season_length_min;
extern std::array<std::uint8_t, SERIES_ROUNDS> new_season_length_max;
extern std::array<std::uint8_t, POSTSEASON_PICKS> postseason_picks;

// Runs the post-season teams screen, which fills postseason_picks; returns its result (256
// when the user is done, else a menu code).
using PlayoffTeamsScreenFunction = int (*)();

// Presets the games and series lengths of the mode (with F and S the divisions holding teams
// in the first and second league, TF and TS their team counts):
//   stored: 162 games; round 1 5 (1..9) only when F = S = 3; round 2 and final 7 (1..9).
//   81 games / round robin / generated: 81 (81..81); per opponent half the most that keeps
//   within 162 games (at most 5 of 1..10); 162 (1..162). Round 1 5 (1..9) and round 2 7 (1..9)
//   when a league has 3 divisions; round 2 alone when a league has 2; final 7 (1..9) when
//   both leagues have teams.
//   post-season only: everything cleared, then the post-season teams screen runs; unless it
//   is accepted its result is returned (the picks it left are kept). Then round 1 and round 2
//   for picks in slots 0..3, round 2 for picks in slot 4 or 5, and the final.
// Any other mode clears everything. Returns 0x4000 (stay), or the screen's result. The screen
// function is needed for the post-season-only mode only; without one that mode answers 257
// (cancel). The caller redraws the new-season screen afterwards.
int new_season_defaults(int mode, PlayoffTeamsScreenFunction run_playoff_teams = nullptr);

// 1 when the mode is offered for the current universe's league structure, else 0. None is
// offered when the leagues hold fewer than 2 teams together.
//   stored: divisions of 7, 7 and 6, 6; of 7, 7 and 7, 7; or of 5, 4, 5 in both leagues.
//   81 games, generated: no league of one team in each of three divisions, both team counts
//   even. Round robin: no league of one team in each division, no league of a single team.
//   Post-season only: outside the general-manager mode.
int mode_allowed(int mode);

// 1 when the season can be started in the mode as arranged, else 0: never without a mode or
// without teams; the stored and round-robin modes always; 81 games and generated when both
// team counts are even; post-season only outside the general-manager mode when the picks form
// a bracket: no team picked twice, in each league a pick among slots 0..6, a league champion
// (slot 6) without seeds, and every seed with its opponent (0 meets 3, 1 meets 2, their
// winners 4 and 5) and a way to the league championship.
int can_build_schedule(int mode);

// The screen's state at each visit: outside the general-manager mode or in its first season
// the games are cleared and the first mode of 0..3 that is allowed is chosen with its presets
// (none allowed: SCHEDULE_MODE_NONE); in later seasons only the mode is chosen again. All
// picks are emptied.
void reset_new_season_choices();

// The "-" and "+" buttons. Games: one less or more within the range. Rounds 1 and 2: two less
// (one less from 1 or 2) while above the minimum, 0 up to 1 or two more while below the
// maximum. Final: two less while above the minimum and above 0, two more while below the
// maximum.
void lower_new_season_games();
void raise_new_season_games();
void lower_series_length(int round);
void raise_series_length(int round);

// The name of a schedule mode ("162 GAME SEASON", ... , "SCHEDULE NOT SELECTED").
char* schedule_mode_text(char* out, int mode);
// "<n> DIVISION" or "<n> DIVISIONS" for each league, joined by ", ".
char* league_structure_text(char* out);
constexpr std::size_t NEW_SEASON_TEXT_SIZE = 32;

// The choices of a later general-manager season from the universe: its schedule mode, games
// and series lengths, with the mode's ranges. A stored mode that is not offered (above 3, or
// refused by mode_allowed), or games or lengths outside the mode's ranges (a damaged
// universe), give the first offered mode with its presets instead, stored in the universe;
// false then, so that the caller can say so.
bool load_stored_season_choices();

// 1 when in both leagues divisions 0 and 1 together hold an even number of teams.
int even_first_two_divisions();
// 1 when neither league holds exactly one team and at least one league has teams.
int usable_league_sizes();

} // namespace vellamore
