// vellamore-season --work DIR [--seed S] [--games G] [--data DIR]
//
// A headless season over the universe of the working tree DIR: every team plays G games
// (default 162) against the other teams of its league in a round robin, one round a day,
// each game simulated and booked by the engine as the season driver books a regular-season
// game. Every game's box score is checked against the game's invariants. At the end it prints
// both leagues' standings, the league totals (AVG, OBP, SLG, runs and home runs per game,
// strikeouts and walks per nine innings, ERA, errors per game) and, as its last line,
// "season: <games> games, <wins> wins, <losses> losses, <violations> invariant violations",
// with each violation printed above it together with its game. The universe and every team
// are then written back as the program writes them when it exits.
//
// The round robin stands in for the season schedule until the season's day loop plays the
// universe's own: it starts on the universe's current day and, when the universe's regular
// season ends earlier than the round robin, moves the last regular-season day out to the
// round robin's last day so that every game counts as a regular-season game. After each day
// the injuries count down as after a day of the season.
#pragma once

#include <cstdint>
#include <iosfwd>
#include <optional>
#include <span>
#include <string>
#include <string_view>

namespace vellamore {

constexpr int SEASON_OK = 0;
constexpr int SEASON_FAULTS = 1;        // invariant violations, or wins and losses differ
constexpr int SEASON_BAD_ARGUMENTS = 2; // also a working tree that cannot be read
constexpr int SEASON_DEFAULT_GAMES = 162;
constexpr int SEASON_MAX_GAMES = 255; // the won-lost bytes of a team count up to 255

struct SeasonOptions {
    std::string work; // the working tree (the program's current directory)
    std::string data; // the data root for the stadium configurations
    bool data_given = false;
    std::optional<std::uint32_t> seed; // none: VELLAMORE_SEED or the clock
    int games = SEASON_DEFAULT_GAMES;  // per team
};

// Sums over the games of a league, both sides.
struct SeasonTotals {
    long team_games = 0; // two per game
    long at_bats = 0, hits = 0, doubles = 0, triples = 0, home_runs = 0;
    long walks = 0, hit_by_pitch = 0, sacrifice_flies = 0, strikeouts = 0;
    long runs = 0, earned_runs = 0, outs = 0, errors = 0, stolen_bases = 0;
    long caught_stealing = 0; // by the catchers, pick-offs not counted
    long games = 0, home_wins = 0;
};

double batting_average(const SeasonTotals& t);
double on_base_average(const SeasonTotals& t);
double slugging_average(const SeasonTotals& t);
double runs_per_game(const SeasonTotals& t);      // per team and game
double home_runs_per_game(const SeasonTotals& t); // per team and game
double strikeouts_per_nine(const SeasonTotals& t);
double walks_per_nine(const SeasonTotals& t);
double earned_run_average(const SeasonTotals& t);
double errors_per_game(const SeasonTotals& t); // per team and game
double triples_per_game(const SeasonTotals& t); // per team and game
double stolen_bases_per_game(const SeasonTotals& t); // per team and game
double caught_stealing_per_game(const SeasonTotals& t); // per team and game
double home_winning_percentage(const SeasonTotals& t);

struct SeasonResult {
    long games = 0;
    long wins = 0; // added to the teams' records over the season
    long losses = 0;
    long violations = 0;
    SeasonTotals leagues[2];
    SeasonTotals all;
};

// Plays the season as described above. SEASON_OK when every game was consistent and the wins
// equal the losses, SEASON_FAULTS otherwise (the season is still played and written),
// SEASON_BAD_ARGUMENTS when the working tree cannot be entered or read. The working directory
// and the data root are restored afterwards; no game, team or universe stays loaded.
int play_round_robin_season(const SeasonOptions& options, std::ostream& out, std::ostream& err,
                            SeasonResult* result = nullptr);

// The command line (the arguments after the program name).
int run_season_tool(std::span<const std::string_view> args, std::ostream& out, std::ostream& err);

// Loads the working tree in the current directory as the program does at start: a save an
// earlier run left half made completed or undone, then "system.35", the universe it names and
// the team cache. False, with a message, when either is missing.
bool load_working_tree(std::ostream& err);
// Writes every team and the universe back (and "system.35" when asked) in one save, all or
// nothing, as the program does when it exits, and releases the universe.
void save_working_tree(bool with_system_record);
// Opens the head-to-head counters when the universe uses them, from the current directory or
// the data root. False, with a message, when they are needed but cannot be read.
bool load_head_to_head(std::ostream& err);

struct GameRecord;

// Adds a finished game's box counters, runs, errors and result to the season totals.
void add_game_totals(const GameRecord& game, SeasonTotals& t);

} // namespace vellamore
