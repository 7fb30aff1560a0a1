// vellamore-season --work DIR [--data DIR] [--seed S] [--mode 0-4] [--games G]
//                  [--until regular|champion] [--all-star] [--gm] [--seasons K]
//
// A headless season over the universe of the working tree DIR, played by the program's own
// season code: a new season is started in the schedule mode (default: the first mode the
// new-season screen offers for the universe) with G games (per team, or per opponent in the
// round-robin mode 2; default: the mode's preset), and the season day loop plays it to the
// end of the regular season or to the champion (default), with rain-outs, tie-break games,
// the post-season series and the notable-game archive as in the program. In the
// post-season-only mode 4 the bracket is made of each league's first teams.
//
// With --all-star the season has an All-Star game (modes 0, 1 and 3, two leagues): when the
// loop stops at the All-Star day, an All-Star team is made for each league from its best team,
// the game is set up and handed off as the All-Star launcher does, played to the end as the
// play program plays it, and taken back as at the next start. Without it the season has none.
// A game marked user-managed is handed off, played and taken back the same way.
//
// With --seasons K it plays K whole seasons one after the other, each started as the first.
// With --gm the universe is first turned into a general-manager universe as the program's
// "DU Radarevud" item does (a copy "gm_<k>" with its own record book, the minor leagues and
// the general-manager ratings), and every season is opened by the general manager's turn of the
// year (aging, retirements, scouting, the minor leagues, call-ups) and closed by the awards,
// the season records, the teams' year and the Hall of Fame. Each season then also prints its
// awards, the records broken, the retirements of its year end and the Hall-of-Fame inductees
// chosen then.
//
// As each season starts it prints every lineup that puts a player out of position at catcher
// while his team has a healthy natural catcher, and their number. It prints the standings,
// the tie-break games, every post-season series with its score, the champion, the league
// totals (with triples and stolen bases per team game and the home teams' winning
// percentage), the number of rain-outs and of notable games archived and, as its last line,
// "season: <games> games (<regular> regular season), <wins> wins, <losses> losses,
// <violations> invariant violations"; every game is checked against the game's invariants and
// each violation is printed above. At the end the universe and every team are written as the
// program writes them when it exits: the tool plays in, and rewrites, the working tree it is
// given.
//
// The data root (--data, else the working tree) must hold the name lists: the season's
// generated players draw their names from them.
#pragma once

#include <cstdint>
#include <iosfwd>
#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "season.h"

namespace vellamore {

struct RealSeasonOptions {
    std::string work; // the working tree (the program's current directory)
    std::string data; // the data root (stadium configurations)
    bool data_given = false;
    std::optional<std::uint32_t> seed; // none: VELLAMORE_SEED or the clock
    std::optional<int> mode;           // 0..4; none: the first mode offered
    std::optional<int> games;          // none: the mode's preset
    bool until_champion = true;        // false: to the end of the regular season
    bool all_star = false;
    bool gm = false;  // turn the universe into a general-manager universe first
    int seasons = 1;  // whole seasons played one after the other
};

struct RealSeasonResult {
    long games = 0;         // every game booked, the All-Star game included
    long regular_games = 0; // of them the regular season's (tie-break games included)
    long wins = 0;  // added to the teams' records over the season
    long losses = 0;
    long violations = 0;
    long rain_outs = 0;
    long notable = 0; // games in the notable-game archive
    bool champion_decided = false;
    SeasonTotals leagues[2];
    SeasonTotals all;
    int seasons_played = 0;          // seasons that reached where they were asked to go
    long violations_all_seasons = 0; // over every season
    // Lineups that put a player out of position at catcher while the team has a healthy
    // natural catcher, counted as each season starts: that season's, and over every season.
    long catcher_faults = 0;
    long catcher_faults_all_seasons = 0;
    std::string gm_directory;        // the general-manager universe, with --gm
};

// Plays the season (or seasons; the result's per-season figures are the last season's) as
// described above, printing to out (and problems to err). SEASON_OK when
// every game was consistent, the wins equal the losses and the season reached where it was
// asked to go (with --until champion: the champion); SEASON_FAULTS otherwise (the season is
// still written); SEASON_BAD_ARGUMENTS when the working tree cannot be entered or read, or
// the season cannot be set up as asked. The working directory and the data root are restored
// afterwards; no game, team or universe stays loaded.
int run_real_season(const RealSeasonOptions& options, std::ostream& out, std::ostream& err,
                    RealSeasonResult* result = nullptr);
// The same on standard output and standard error.
int run_real_season(const RealSeasonOptions& options);

// The command line (the arguments after the program name); false for a bad one, with what is
// wrong with it (naming the argument and what it takes) in `problem`.
bool parse_real_season_options(std::span<const std::string_view> args, RealSeasonOptions& options,
                               std::string& problem);
// Parses and runs; --help explains the options and the modes on `out`; a bad argument prints
// what is wrong with it and the usage and gives SEASON_BAD_ARGUMENTS.
int run_real_season_tool(std::span<const std::string_view> args, std::ostream& out,
                         std::ostream& err);

} // namespace vellamore
