/*
 * Plays one or more baseball seasons without a screen: it enters and loads the working tree, sets
 * a season up, runs the day loop, prints the results and writes the tree back. The command-line
 * entry turns its arguments into options and passes them to run_real_season, which fixes the order
 * of the steps. Much of the state is global (current_universe, the team cache, season_ui, the
 * new-season choices), so the steps depend on that order and a scope object cleans up on the way
 * out. During the day loop the hooks in season_ui report games to the file's follower pointer,
 * which leads to the result being filled.
 */
#include "realseason.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cstring>
#include <optional>
#include <cstdio>
#include <filesystem>
#include <iostream>
#include <memory>
#include <ostream>
#include <string>
#include <system_error>
#include <vector>

#include "engine/backgame.h"
#include "engine/hhstats.h"
#include "engine/initgame.h"
#include "engine/invariants.h"
#include "engine/manager.h"
#include "engine/watchhook.h"
#include "manager/callup.h"
#include "generic/random.h"
#include "model/boxarch.h"
#include "model/fixed_text.h"
#include "model/names.h"
#include "model/stload.h"
#include "model/team.h"
#include "model/universe.h"
#include "platform/files.h"
#include "season/allstar.h"
#include "season/awards.h"
#include "season/back.h"
#include "season/gmyear.h"
#include "season/playoffs.h"
#include "season/seasonui.h"
#include "season/standing.h"
#include "season/startnew.h"
#include "season/startscr.h"
#include "season/yearin.h"
#include "shell/menus.h"
#include "model/datapath.h"

namespace vellamore {

namespace {

// A season ends in far fewer passes of the day loop; more means it makes no progress.
constexpr int MAX_LOOP_PASSES = 1000;
constexpr int DAYS_AFTER_FINAL = 5; // the date screen's "end of the season"
constexpr int MAX_SEASONS = 100;
constexpr int CATCHER = 1; // the fielding position

// from_chars reports where it stopped, and only a stop at the very end counts: "12x" is refused,
// as are an empty text, a leading space and a leading plus. A number too large for T comes back as
// an error, so 4294967296 does not wrap to 0 in a 32-bit seed.
template <typename T> bool parse_number(std::string_view text, T& value) {
    auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    return error == std::errc() && end == text.data() + text.size() && !text.empty();
}

void write_usage(std::ostream& err) {
    err << "usage: vellamore-season --work DIR [--data DIR] [--seed S] [--mode 0-4] [--games G]"
           " [--until regular|champion] [--all-star] [--gm] [--seasons K]\n"
           "(--help explains them)\n";
}

// The usage lines are repeated from write_usage, and the ranges are written out as text while the
// parser takes them from constants such as MAX_SEASONS and SCHEDULE_MODES. A change to an option
// or a limit has to be made in each of these places.
void write_help(std::ostream& out) {
    out << "usage: vellamore-season --work DIR [--data DIR] [--seed S] [--mode 0-4] [--games G]"
           " [--until regular|champion] [--all-star] [--gm] [--seasons K]\n"
           "\n"
           "Plays seasons headless with the program's own season over the universe that\n"
           "DIR/system.35 names, and rewrites that working tree as the program does when it\n"
           "exits: the universe, every team, the archives (copy the tree first to keep it).\n"
           "\n"
           "  --work DIR     the working tree (system.35, teams35, extras35, stats35)\n"
           "  --data DIR     the read-only data (stadiums, name lists); default: DIR of --work\n"
           "  --seed S       the random seed, 0 to 4294967295; default: VELLAMORE_SEED or the clock\n"
           "  --mode M       how the new season is scheduled; default: the first mode offered:\n"
           "                   0  the stored 162-game schedules (--games can only be 162)\n"
           "                   1  a generated 81-game schedule (--games can only be 81)\n"
           "                   2  a generated round robin: --games is the number of games\n"
           "                      against each other team of the league, 1 to 10 (fewer when\n"
           "                      a league has more than 17 teams: 162 / (teams - 1))\n"
           "                   3  a generated schedule: --games is each team's total, 1 to 162\n"
           "                   4  post-season only, between each league's first teams\n"
           "                      (--games does not apply)\n"
           "  --games G      see --mode; default: the mode's preset\n"
           "  --until U      regular: stop after the regular season; champion (default): play\n"
           "                 the post-season to the champion\n"
           "  --all-star     the season has an All-Star game (modes 0, 1 and 3, two leagues)\n"
           "  --gm           first turn the universe into a general-manager universe\n"
           "  --seasons K    play K whole seasons one after the other, 1 to 100\n"
           "\n"
           "The last line counts the games: \"season: G games (R regular season), W wins, L\n"
           "losses, V invariant violations\". Exit code 0 when every game was sound and the\n"
           "season got where it was asked to, 1 when not, 2 for bad arguments.\n";
}

// Restores the working directory and the data root, the season's screens and releases the
// game, the stadiums, the head-to-head counters and the team cache when the run ends, so that
// it can run inside a test process too.
class RealSeasonScope {
  public:
    RealSeasonScope() = default;
    ~RealSeasonScope() {
        reset_season_ui();
        set_watch_refresh_hook(nullptr);
        release_game_and_teams();
        close_head_to_head_file();
        // A run that did not finish writes nothing: the universe is dropped unwritten.
        set_current_universe(nullptr);
    }
    // A copy would run the same releases a second time, so copying is ruled out.
    RealSeasonScope(const RealSeasonScope&) = delete;
    RealSeasonScope& operator=(const RealSeasonScope&) = delete;

  private:
    // A member is destroyed after the destructor's body has run, so the game, the teams and the
    // counters are released while the working tree is still the current directory; the place is
    // put back last.
    DataPathScope place_;
};

// ---- following the season ----

struct SeasonFollower {
    // Both pointers are borrowed: they lead to locals and parameters of run_real_season, which
    // must outlive any use through the follower.
    RealSeasonResult* result;
    std::ostream* out;
};
// The hooks receive no context of their own, so this pointer tells them where to count. It is set
// just before the day loop and cleared right after it; while it is null the hooks do nothing.
SeasonFollower* follower = nullptr;

void on_game_booked(const GameRecord& game, const ScheduleEntry& entry) {
    if (follower == nullptr) return;
    RealSeasonResult& result = *follower->result;
    // A violation is reported and counted, but the game still goes into the totals, so the number
    // of games stays complete. One game can add several violations.
    for (const std::string& fault : check_game_invariants(game)) {
        *follower->out << "violation: day " << entry.day << ", " << field_text(game.visiting_stem)
                       << " " << int(game.runs[0]) << " at " << field_text(game.home_stem) << " "
                       << int(game.runs[1]) << ": " << fault << "\n";
        ++result.violations;
    }
    // The league is chosen by the home team alone, so a game between the leagues counts for the
    // home side's league. A game whose home code is no league team's reaches only the overall
    // totals.
    if (is_league_team_code(game.home_code))
        add_game_totals(game, result.leagues[team_code_league(game.home_code)]);
    add_game_totals(game, result.all);
    ++result.games;
    // `games` counts each booked game and `regular_games` only this kind, so the difference is the
    // games of other kinds.
    if (game.kind == GAME_KIND_REGULAR) ++result.regular_games;
}

void on_game_rained_out(const ScheduleEntry&) {
    if (follower != nullptr) ++follower->result->rain_outs;
}

// ---- texts ----

std::string_view team_name(std::uint8_t code) {
    // An All-Star team goes by its league's name. The view returned here looks into the current
    // universe, so it has to be used before that record is changed or dropped.
    if (code == ALL_STAR_FIRST) return field_text(current_universe->leagues[0].name);
    if (code == ALL_STAR_SECOND) return field_text(current_universe->leagues[1].name);
    if (!is_league_team_code(code)) return "?";
    return field_text(league_of_code(*current_universe, code).team_names[team_code_index(code)]);
}

std::string fixed(double value, int places) {
    // snprintf cuts the text at 31 characters, so a very large value cannot run past the buffer.
    char text[32];
    std::snprintf(text, sizeof text, "%.*f", places, value);
    return text;
}

// .262, as batting averages are written.
std::string average(double value) {
    std::string s = fixed(value, 3);
    // The zero is dropped after rounding and only from a leading "0.": 0.262 gives ".262", while
    // 0.9996 has already become "1.000" and keeps its digit.
    if (s.rfind("0.", 0) == 0) s.erase(0, 1);
    return s;
}

std::string padded(std::string_view text, std::size_t width) {
    std::string s(text);
    // A text wider than the column is left whole, so a long name pushes the rest of its line to
    // the right and loses no letters. The same holds for right().
    if (s.size() < width) s.append(width - s.size(), ' ');
    return s;
}

std::string right(const std::string& text, std::size_t width) {
    return text.size() < width ? std::string(width - text.size(), ' ') + text : text;
}

void print_standings(std::ostream& out) {
    // The order has to be brought up to date first, because the loops below take the teams from
    // standings_order and do not sort.
    order_all_standings();
    for (int l = 0; l < 2; ++l) {
        const LeagueRecord& league = current_universe->leagues[l];
        if (league_team_count(league) == 0) continue;
        out << field_text(league.name) << " standings\n";
        for (int division = 0; division < DIVISIONS; ++division) {
            if (league.division_teams[division] == 0) continue;
            out << "  division " << division + 1 << "\n";
            // standings_order holds the divisions one after the other, DIVISION_TEAMS places each,
            // so division 1 starts at place DIVISION_TEAMS.
            for (int p = division * DIVISION_TEAMS; p < (division + 1) * DIVISION_TEAMS; ++p) {
                const int index = league.standings_order[p];
                // A place that holds no valid team index is passed over; it must not be used on
                // the team arrays below.
                if (index >= LEAGUE_TEAMS) continue;
                const int w = team_wins(league, index);
                const int lost = team_losses(league, index);
                // Games behind are stored in tenths: 35 prints as "3.5", and 0, a leader's value,
                // as "-".
                const int tenths = league.games_behind[index];
                const std::string behind = tenths == 0 ? "-" : fixed(tenths / 10.0, 1);
                // A team without a decided game shows "-", because its percentage would divide by
                // zero. A team at 90-72 shows 90 / 162, which is ".556".
                out << "    " << padded(field_text(league.team_names[index]), 15)
                    << right(std::to_string(w), 4) << right(std::to_string(lost), 4)
                    << right(w + lost > 0 ? average(double(w) / (w + lost)) : "-", 7)
                    << right(behind, 7) << "\n";
            }
        }
    }
}

void print_game(std::ostream& out, const ScheduleEntry& e) {
    out << "day " << e.day << ": " << team_name(e.visitor) << " " << int(e.runs[0]) << " at "
        << team_name(e.home) << " " << int(e.runs[1]) << "\n";
}

// Played entries of both schedules from day `from` through day `to`.
std::vector<ScheduleEntry> played_games(int from, int to) {
    // Both ends of the range count, and a range whose start lies after its end gives an empty
    // list. The games come out league by league, so they are in schedule order only within a
    // league.
    std::vector<ScheduleEntry> games;
    for (const LeagueRecord& league : current_universe->leagues)
        for (int i = 0; i < SCHEDULE_SIZE && league.schedule[i].day != SCHEDULE_UNUSED_DAY; ++i) {
            const ScheduleEntry& e = league.schedule[i];
            if ((e.flags & SCHEDULE_PLAYED) && e.day >= from && e.day <= to) games.push_back(e);
        }
    return games;
}

void print_tiebreaks(std::ostream& out, int scheduled_last_day) {
    const UniverseRecord& u = *current_universe;
    // `scheduled_last_day` was noted before the days were played, and tie-break games move
    // season_last_day on. If it went from 180 to 181, the games of day 181 are listed; if it
    // stayed at 180, the range 181 to 180 is empty and no heading is printed.
    const std::vector<ScheduleEntry> games =
        played_games(scheduled_last_day + 1, u.season_last_day);
    if (games.empty()) return;
    out << "tie-break games\n";
    for (const ScheduleEntry& e : games) {
        out << "  ";
        print_game(out, e);
    }
}

// One pairing in one round. `a` is the visitor of the first game found and `b` its home team; the
// two keep these places for the whole series, whoever is at home later.
struct Series {
    const char* round;
    std::string_view league;
    std::uint8_t a, b;
    int a_wins = 0, b_wins = 0;
};

// Meant for post-season entries only. Teams of two leagues can meet there only in the final, so
// that is tested first; the day tells the other two rounds apart.
const char* round_of(const ScheduleEntry& e) {
    const UniverseRecord& u = *current_universe;
    if (team_code_league(e.home) != team_code_league(e.visitor)) return "final";
    return e.day >= u.round_first_day[1] ? "second round" : "first round";
}

void print_postseason(std::ostream& out) {
    const UniverseRecord& u = *current_universe;
    std::vector<Series> series;
    for (int l = 0; l < 2; ++l) {
        const LeagueRecord& league = u.leagues[l];
        for (int i = 0; i < SCHEDULE_SIZE && league.schedule[i].day != SCHEDULE_UNUSED_DAY; ++i) {
            const ScheduleEntry& e = league.schedule[i];
            // What remains after this test is the post-season: played, later than the regular
            // season (tie-break games included in that), and not the All-Star game.
            if (!(e.flags & SCHEDULE_PLAYED) || e.day <= u.season_last_day || is_all_star_entry(e))
                continue;
            const char* round = round_of(e);
            Series* s = nullptr;
            // The home side changes during a series, so a pair is matched both ways round: A at B
            // and B at A belong to the same series.
            for (Series& known : series)
                if (known.round == round && ((known.a == e.home && known.b == e.visitor) ||
                                             (known.a == e.visitor && known.b == e.home)))
                    s = &known;
            if (s == nullptr) {
                series.push_back({round, field_text(league.name), e.visitor, e.home});
                // The pointer is taken after push_back, since growing the vector can move its
                // elements. It is looked up again for each game and never kept longer.
                s = &series.back();
            }
            // runs[0] belongs to the visitors and runs[1] to the home team.
            const std::uint8_t winner = e.runs[0] > e.runs[1] ? e.visitor : e.home;
            if (winner == s->a)
                ++s->a_wins;
            else
                ++s->b_wins;
        }
    }
    if (series.empty()) return;
    out << "post-season\n";
    // The leagues' series first, the final last.
    for (const bool final : {false, true})
        for (const Series& s : series) {
            // The outer loop goes over the list twice, and this test lets the league series
            // through the first time and the final the second time. The final needs this because
            // it can be found while the first league's schedule is read, ahead of the other
            // league's series.
            if ((std::string_view(s.round) == "final") != final) continue;
            out << "  ";
            if (!final) out << s.league << " ";
            out << s.round << ": " << team_name(s.a) << " " << s.a_wins << ", " << team_name(s.b)
                << " " << s.b_wins << "\n";
        }
}

void print_totals(std::ostream& out, std::string_view label, const SeasonTotals& t) {
    out << "  " << padded(label, 15) << " AVG " << average(batting_average(t)) << "  OBP "
        << average(on_base_average(t)) << "  SLG " << average(slugging_average(t)) << "  R/G "
        << fixed(runs_per_game(t), 2) << "  HR/G " << fixed(home_runs_per_game(t), 2) << "  SO/9 "
        << fixed(strikeouts_per_nine(t), 2) << "  BB/9 " << fixed(walks_per_nine(t), 2) << "  ERA "
        << fixed(earned_run_average(t), 2) << "  E/G " << fixed(errors_per_game(t), 2)
        << "  3B/G " << fixed(triples_per_game(t), 2) << "  SB/G "
        << fixed(stolen_bases_per_game(t), 2) << "  CS/G "
        << fixed(caught_stealing_per_game(t), 2) << "  home " << average(home_winning_percentage(t))
        << "\n";
}

// ---- the catchers of the lineups ----

bool natural_catcher_healthy(const TeamRecord& team) {
    // Only the main position counts, so a player with catcher as his second position does not make
    // the team able to fill the place. Placeholders and players whose injury keeps them out do not
    // count either.
    for (int slot = 0; slot < TEAM_PLAYER_SLOTS; ++slot) {
        const PlayerRecord& p = team.players[PLAYER_BLOCK_HISTORICAL][slot];
        if (player_present(p) && !player_is_placeholder(p) && p.position == CATCHER &&
            !injury_keeps_out(p.injury))
            return true;
    }
    return false;
}

// Prints every lineup of the teams (both designated-hitter settings, both opposing hands)
// that puts a player out of position at catcher while the team has a healthy natural catcher,
// and returns how many there are.
long count_catcher_faults(std::ostream& out) {
    long faults = 0;
    for (int cache = 0; cache < TEAM_CACHE_SLOTS; ++cache) {
        const TeamRecord* team = cached_team(cache);
        // A team without a healthy natural catcher has to put someone else there, so its line-ups
        // are not faults. Empty cache slots are skipped by the same test.
        if (team == nullptr || !natural_catcher_healthy(*team)) continue;
        for (int dh = 0; dh < 2; ++dh)
            for (int hand = 0; hand < 2; ++hand)
                for (int place = 0; place < BATTING_PLACES; ++place) {
                    const int slot = team->batting_orders[dh][hand][place];
                    // batting_positions says which batting place does the catching; the other
                    // places are passed over. The slot is checked against the range before it is
                    // used to reach a player.
                    if (team->batting_positions[dh][hand][place] != CATCHER ||
                        slot >= TEAM_PLAYER_SLOTS)
                        continue;
                    const PlayerRecord& p = team->players[PLAYER_BLOCK_HISTORICAL][slot];
                    // A fit of 0 or 1 is accepted as a catcher; 2 and above is reported.
                    if (position_fit(p, CATCHER) < 2) continue;
                    out << "catcher out of position: " << field_text(team->name) << ", lineup "
                        << dh << "/" << hand << ", " << field_text(p.last_name) << " ("
                        << int(p.position) << ")\n";
                    // The count is by line-up and not by player: the same man catching in all four
                    // line-ups of a team adds 4.
                    ++faults;
                }
    }
    return faults;
}

// ---- setting the season up ----

// The post-season teams of the post-season-only mode: each league's first teams by index,
// four as two first-round pairs, two or three as the second round, one as its champion.
int pick_postseason_teams() {
    // The picks are global and survive from one call to the next, so they are emptied first;
    // places not filled below stay NO_TEAM.
    postseason_picks.fill(NO_TEAM);
    for (int l = 0; l < 2; ++l) {
        const LeagueRecord& league = current_universe->leagues[l];
        std::vector<std::uint8_t> codes;
        // The search stops at four teams, so a fifth team of a league is never picked, whatever
        // its record.
        for (int index = 0; index < LEAGUE_TEAMS && codes.size() < 4; ++index)
            if (!field_empty(league.team_stems[index])) codes.push_back(make_team_code(l, index));
        // Each league has its own block of picks. Within it, places 0 to 3 are the first round, 4
        // and 5 the second round, and POSTSEASON_CHAMPION the league's winner. With three teams
        // only the first two are placed, straight into the second round.
        const int base = l == 0 ? PICKS_FIRST_LEAGUE : PICKS_SECOND_LEAGUE;
        if (codes.size() >= 4) {
            for (int slot = 0; slot < 4; ++slot)
                postseason_picks[base + slot] = codes[slot];
        } else if (codes.size() >= 2) {
            postseason_picks[base + 4] = codes[0];
            postseason_picks[base + 5] = codes[1];
        } else if (codes.size() == 1) {
            postseason_picks[base + POSTSEASON_CHAMPION] = codes[0];
        }
    }
    // new_season_defaults takes this function as its chooser, so it answers as an accepted choice
    // without asking anyone.
    return RESULT_ACCEPT;
}

// Chooses the mode, the games and the All-Star game as the start-new-season screen does and
// starts the season. false (with the reason on err) when it cannot be built as asked.
bool start_new_season(const RealSeasonOptions& options, std::ostream& err) {
    UniverseRecord& u = *current_universe;
    // The reset comes first because new_season_mode is read on the next line as the default when
    // no mode was given.
    reset_new_season_choices();
    const int mode = options.mode ? *options.mode : new_season_mode;
    // The range is tested before mode_allowed is asked, so that function sees only real mode
    // numbers. This also covers a default mode that the universe does not offer.
    if (mode < 0 || mode >= SCHEDULE_MODES || mode_allowed(mode) != 1) {
        err << "vellamore-season: schedule mode " << mode << " is not offered for this universe\n";
        return false;
    }
    new_season_mode = static_cast<std::uint8_t>(mode);
    // The defaults are laid out before --games is looked at: the limits checked below and the
    // preset used without --games belong to the chosen mode, and an earlier --games value could be
    // overwritten.
    new_season_defaults(mode, pick_postseason_teams);
    if (options.games) {
        if (mode == SCHEDULE_MODE_POSTSEASON) {
            err << "vellamore-season: --games does not apply to schedule mode 4 (post-season "
                   "only)\n";
            return false;
        }
        // The range test has to stand before the narrowing cast below; without it a number such as
        // 300 would silently become 44.
        if (*options.games < new_season_games_min || *options.games > new_season_games_max) {
            // The limits are printed through int because a byte-sized value would otherwise go to
            // the stream as a character.
            err << "vellamore-season: --games " << *options.games << ": schedule mode " << mode
                << " takes " << int(new_season_games_min) << " to " << int(new_season_games_max)
                << " games" << (mode == SCHEDULE_MODE_ROUND_ROBIN ? " per opponent" : "")
                << " in this universe\n";
            return false;
        }
        new_season_games = static_cast<std::uint8_t>(*options.games);
    }
    // The question is put only after the mode, the picks and the number of games are in place, as
    // it concerns the whole arrangement.
    if (can_build_schedule(mode) != 1) {
        err << "vellamore-season: the schedule cannot be built as arranged\n";
        return false;
    }
    // Besides the two leagues and the mode, a general-manager universe rules the All-Star game
    // out. A request for an impossible game is an error and is not quietly dropped.
    const bool all_star_possible = u.leagues_in_use >= 2 && mode != SCHEDULE_MODE_ROUND_ROBIN &&
                                   mode != SCHEDULE_MODE_POSTSEASON && u.gm_mode != 1;
    if (options.all_star && !all_star_possible) {
        err << "vellamore-season: schedule mode " << mode << " has no All-Star game here\n";
        return false;
    }
    // The refusals are all behind this point, so the universe's season settings are changed only
    // when the season is really going to start. They are stored before start_season so that it
    // finds them.
    teams_modified = 1;
    u.all_star_game = options.all_star ? 1 : 0;
    u.schedule_mode = static_cast<std::uint8_t>(mode);
    start_season(mode);
    return true;
}

// The date screen's set-up and the play-until day: the first scheduled day, then the end of
// the regular season or the end of the season.
void choose_play_until_day(bool until_champion) {
    UniverseRecord& u = *current_universe;
    // Each schedule's first entry gives that league's opening day. The unused day is 65535, the
    // largest 16-bit value, so a league without games loses the minimum: 12 and 65535 give 12.
    const std::uint16_t first_days[2] = {u.leagues[0].schedule[0].day,
                                         u.leagues[1].schedule[0].day};
    std::uint16_t first = std::min(first_days[0], first_days[1]);
    // The minimum is still the unused day only when neither league has a game. The end of the
    // regular season is used then, so the season's day does not jump to 65535.
    if (first == SCHEDULE_UNUSED_DAY) first = u.season_last_day;
    // The two days are only ever moved forward, which keeps play_until_day from falling behind
    // current_day.
    if (u.current_day < first) u.current_day = first;
    if (u.play_until_day < u.current_day) u.play_until_day = u.current_day;
    if (until_champion) {
        // Index 2 is the final. If it starts on day 200 and can take 7 games, the season is played
        // until day 200 + 7 + 5 = 212, which leaves a margin after the last game.
        u.play_until_day = static_cast<std::uint16_t>(u.round_first_day[2] + u.series_length[2] +
                                                      DAYS_AFTER_FINAL);
    } else {
        // The day after the last one is used, so with a last day of 180 play runs until 181. If
        // the season already stands later than that, the play-until day is left alone.
        const int d = u.season_last_day + 1;
        if (u.current_day <= d) u.play_until_day = static_cast<std::uint16_t>(d);
    }
}

// ---- the All-Star game ----

// Sets the All-Star game up as its launcher does, plays it as the play program does and takes
// it back as the next start does. false (with the reason on err) when it could not be played.
bool play_all_star_game(std::ostream& out, std::ostream& err) {
    UniverseRecord& u = *current_universe;
    // Both sides are made from a league of their own, so the game needs two leagues that have
    // teams.
    if (leagues_with_teams() < 2) {
        err << "vellamore-season: an All-Star team cannot be made\n";
        return false;
    }
    // As the All-Star screen does when PLAY BALL is pressed on its default choice (the
    // historical statistics); the builder writes both All-Star files.
    all_star_basis = 0;
    build_all_star_teams(all_star_basis);
    // The globals are read only after the builder has run. These two pointers serve to copy the
    // team codes and must not be used once free_all_star_teams has been called.
    TeamRecord* home = home_team;
    TeamRecord* visitors = visiting_team;

    load_stadium_configs();
    allocate_game_record();
    GameRecord& game = *game_record;
    // The teams and the kind of game are entered before the set-up calls below, and the starting
    // players last, so the record is complete when it is written to the file.
    game.home_code = home->team_code;
    game.visiting_code = visitors->team_code;
    game.night_game = 1;
    game.kind = GAME_KIND_ALL_STAR;
    set_game_leagues();
    init_game_options();
    init_game_record();
    enter_starting_players();
    // The outcome is kept and tested further down, so the game record, the stadiums and the
    // All-Star teams are released whether or not the file was written.
    const bool written = host::write_file_atomic(HANDED_GAME_FILE, &game, GAME_RECORD_SIZE);
    free_game_record();
    free_stadium_configs();
    free_all_star_teams();
    if (!written) {
        err << "vellamore-season: cannot write " << HANDED_GAME_FILE << "\n";
        return false;
    }

    // From here the game exists only in HANDED_GAME_FILE. finish_handed_game plays it from there,
    // and finish_returned_game then books it into the season.
    std::string problem;
    if (!finish_handed_game(&problem)) {
        err << "vellamore-season: the All-Star game was not played: " << problem << "\n";
        return false;
    }
    finish_returned_game();
    const LeagueRecord& first = u.leagues[0];
    // finish_returned_game gives no answer that is used here, so success is read from the
    // schedule: the All-Star entry must now carry the played flag. Without this check a game that
    // was not taken back would bring the day loop to the same break again.
    for (int i = 0; i < SCHEDULE_SIZE && first.schedule[i].day != SCHEDULE_UNUSED_DAY; ++i)
        if (is_all_star_entry(first.schedule[i]) && (first.schedule[i].flags & SCHEDULE_PLAYED)) {
            out << "All-Star game, ";
            print_game(out, first.schedule[i]);
            return true;
        }
    err << "vellamore-season: the All-Star game was not taken back\n";
    return false;
}

// ---- the season ----

long total_wins() {
    // Sums the teams that are in the cache at the moment of the call. run_real_season takes the
    // figure before and after the days and uses the difference, so records from earlier play drop
    // out.
    long wins = 0;
    for (int slot = 0; slot < TEAM_CACHE_SLOTS; ++slot)
        if (const TeamRecord* t = cached_team(slot)) wins += t->home_wins + t->away_wins;
    return wins;
}

long total_losses() {
    long losses = 0;
    for (int slot = 0; slot < TEAM_CACHE_SLOTS; ++slot)
        if (const TeamRecord* t = cached_team(slot)) losses += t->home_losses + t->away_losses;
    return losses;
}

// Runs the day loop until the season gets where it was asked to go; the All-Star game and
// handed-off games are played and taken back in between. false when the loop stopped early.
bool play_season(const RealSeasonOptions& options, std::ostream& out, std::ostream& err) {
    // play_season_days comes back whenever something outside the day loop has to happen. Each
    // `continue` means that this was dealt with and the days can go on; the pass limit catches a
    // loop that never gets further.
    for (int pass = 0; pass < MAX_LOOP_PASSES; ++pass) {
        const int result = play_season_days();
        if (result == MENU_ALL_STAR_MATCHUP) {
            // A stop for an All-Star game that was not asked for ends the season early, as does
            // one that could not be played; the caller then counts the season as not arrived.
            if (!options.all_star || !play_all_star_game(out, err)) return false;
            continue;
        }
        // A cancel means a handed-off game only while its file is there. Without the file the same
        // result falls through to the normal end below.
        if (result == RESULT_CANCEL && host::file_exists(HANDED_GAME_FILE)) {
            finish_returned_game();
            // If the file is still there after the game was taken back, the next pass would meet
            // the same game again, so the run stops here with a reason.
            if (host::file_exists(HANDED_GAME_FILE)) {
                err << "vellamore-season: a handed-off game could not be taken back\n";
                return false;
            }
            continue;
        }
        // This says only that the loop came to its own end. Whether a champion was found is
        // checked by the caller.
        return true;
    }
    err << "vellamore-season: the season makes no progress\n";
    return false;
}

void print_season(std::ostream& out, const RealSeasonResult& result, int scheduled_last_day) {
    const UniverseRecord& u = *current_universe;
    print_standings(out);
    print_tiebreaks(out, scheduled_last_day);
    print_postseason(out);
    // The overall champion is kept in the first league's record, even when the winner comes from
    // the second league.
    const std::uint8_t champion = u.leagues[0].postseason_teams[POSTSEASON_OVERALL_CHAMPION];
    if (champion != NO_TEAM) out << "champion: " << team_name(champion) << "\n";
    out << "league totals\n";
    // A league without a home game has no totals of its own and gets no line, which also avoids
    // rates over zero games.
    for (int l = 0; l < 2; ++l)
        if (result.leagues[l].games > 0)
            print_totals(out, field_text(u.leagues[l].name), result.leagues[l]);
    print_totals(out, "all games", result.all);
    out << "rain-outs: " << result.rain_outs << "\n";
    out << "notable games archived: " << result.notable << "\n";
    out.flush();
}

// The help text promises this wording as the last line of the output, so the two have to be
// changed together.
void print_season_line(std::ostream& out, const RealSeasonResult& result) {
    out << "season: " << result.games << " games (" << result.regular_games
        << " regular season), " << result.wins << " wins, " << result.losses
        << " losses, " << result.violations << " invariant violations\n";
    out.flush();
}


// ---- the general-manager year ----

constexpr const char* AWARD_LABELS[AWARD_CATEGORIES] = {
    "most valuable player", "pitcher of the year", "rookie of the year", "manager of the year",
    "batting title",        "home runs",           "stolen bases",      "wins"};

using RecordBook = std::array<RecordBookEntry, RECORD_BOOK_SIZE>;

RecordBook read_record_book() {
    // The book starts out zeroed, so bytes that read_record leaves alone are equal in two copies
    // and cannot look like a broken record in same_record.
    RecordBook book{};
    for (int n = 0; n < RECORD_BOOK_SIZE; ++n) read_record(book[n], n);
    return book;
}

std::uint64_t hall_of_fame_count() {
    const std::optional<std::string> path = hall_of_fame_path();
    if (!path) return 0;
    const std::optional<std::uint64_t> size = host::file_size(*path);
    // The count is the file's size divided by the size of an entry, so an incomplete entry at the
    // end is not counted. A missing path or file counts as 0.
    return size ? *size / sizeof(HallOfFameEntry) : 0;
}

// What the turn of the year that opened a season did, printed with that season.
struct YearEndReport {
    // The report is filled at two moments: the "before" values ahead of the season's start, the
    // rest by take_retirements once the year has turned. It is printed only after the season has
    // been played.
    RecordBook records_before{};
    std::uint64_t hall_before = 0;
    std::uint64_t hall_after = 0;
    int retired = 0;
    std::vector<std::string> retired_lines;
};

void take_retirements(YearEndReport& report) {
    report.retired = list_retired_players();
    report.retired_lines.clear();
    // The lines are copied out of the shared retired_player_lines array, so the report no longer
    // depends on it when it is printed after a whole season.
    for (int i = 0; i < report.retired; ++i)
        report.retired_lines.emplace_back(retired_player_lines[static_cast<std::size_t>(i)].data());
    // Counted after the year has turned, so that the difference from hall_before is the new
    // members.
    report.hall_after = hall_of_fame_count();
}

void print_awards(std::ostream& out) {
    // The awards are numbered league by league. With eight categories, index 11 is league 11 / 8 =
    // 1 and category 11 % 8 = 3, the second league's manager of the year. An award without a name
    // was not given and is skipped.
    for (int index = 0; index < 2 * AWARD_CATEGORIES; ++index) {
        AwardEntry entry{};
        read_award(entry, index);
        if (field_empty(entry.name)) continue;
        const LeagueRecord& league = current_universe->leagues[index / AWARD_CATEGORIES];
        out << "award, " << field_text(league.name) << ", "
            << AWARD_LABELS[index % AWARD_CATEGORIES] << ": " << field_text(entry.name) << " ("
            << field_text(entry.abbreviation) << ") " << entry.value << "\n";
    }
}

bool same_record(const RecordBookEntry& a, const RecordBookEntry& b) {
    // The entries are compared byte by byte, so any changed field makes a record count as broken,
    // not just its value.
    return std::memcmp(&a, &b, sizeof(RecordBookEntry)) == 0;
}

void print_records_broken(std::ostream& out, const RecordBook& before) {
    // The book is read again here, after the season, and set against the copy from before the year
    // turned, so changes made at the turn of the year are included.
    const RecordBook after = read_record_book();
    int broken = 0;
    for (int n = 0; n < RECORD_BOOK_SIZE; ++n) {
        if (same_record(before[n], after[n])) continue;
        ReviewLine line{};
        // The book holds the season records first and the career records after them. Both use the
        // same category numbers, hence the remainder.
        format_record_line(after[n], n % RECORD_BOOK_CATEGORIES, line);
        out << (n < RECORD_BOOK_CATEGORIES ? "season record: " : "career record: ")
            << line.data() << "\n";
        ++broken;
    }
    out << "records broken: " << broken << "\n";
}

void print_year_end(std::ostream& out, const YearEndReport& report) {
    for (const std::string& line : report.retired_lines) out << "retired: " << line << "\n";
    out << "retirements: " << report.retired << "\n";
    // New members stand at the end of the file: with 3 entries before and 5 after, numbers 3 and 4
    // are read. An entry that cannot be read has no line of its own but is still in the total
    // below.
    for (std::uint64_t i = report.hall_before; i < report.hall_after; ++i) {
        HallOfFameEntry entry{};
        if (read_hall_entry(entry, static_cast<int>(i)) != 1) continue;
        out << "hall of fame: " << field_text(entry.name) << ", " << field_text(entry.team_name)
            << ", " << int(entry.years) << " years, inducted " << entry.induction_year << "\n";
    }
    out << "hall of fame inductees: " << (report.hall_after - report.hall_before) << "\n";
}

} // namespace

int run_real_season(const RealSeasonOptions& options, std::ostream& out, std::ostream& err,
                    RealSeasonResult* result_out) {
    // Declared before anything is changed, so each return below, early or late, goes through its
    // clean-up.
    RealSeasonScope scope;
    std::error_code error;
    std::string data = options.data;
    // A data root given relative to where the tool was started stays that after the chdir.
    if (options.data_given) {
        const std::filesystem::path absolute = std::filesystem::absolute(data, error);
        if (!error) data = absolute.string();
    }
    // The error_code form reports a missing directory as a message and exit code; the other form
    // would throw. From here on relative file names refer to the working tree.
    std::filesystem::current_path(options.work, error);
    if (error) {
        err << "vellamore-season: cannot enter " << options.work << "\n";
        return SEASON_BAD_ARGUMENTS;
    }
    if (!load_working_tree(err)) return SEASON_BAD_ARGUMENTS;
    if (!load_head_to_head(err)) return SEASON_BAD_ARGUMENTS;
    set_data_path(options.data_given ? data : std::string());
    if (const std::string missing = missing_name_list(); !missing.empty()) {
        err << "vellamore-season: " << (options.data_given ? data : options.work)
            << " holds no name lists (" << missing
            << " is missing), so generated players would have no names; --data names the "
               "directory of the read-only data\n";
        return SEASON_BAD_ARGUMENTS;
    }
    // The generator is set before any season is arranged, so that random draws made during the
    // set-up follow the given seed too.
    if (options.seed)
        set_random_seed(*options.seed);
    else
        seed_random();

    RealSeasonResult result;
    // The follower keeps a pointer to `result`. It stays good for the whole run because each
    // season assigns to this same object and does not make another.
    SeasonFollower following{&result, &out};
    reset_season_ui();
    // The hooks go in after the reset, which would otherwise clear them again. They are in place
    // for the whole run, but count only while `follower` is set.
    season_ui.game_booked = on_game_booked;
    season_ui.game_rained_out = on_game_rained_out;
    headless_finish_user_games = true;

    if (options.gm) {
        if (start_gm_challenge() != MENU_GM_SET_UP) {
            err << "vellamore-season: the universe cannot be turned into a general-manager "
                   "universe\n";
            return SEASON_BAD_ARGUMENTS;
        }
        result.gm_directory = std::string(field_text(current_universe->directory));
        out << "general-manager universe: " << result.gm_directory << "\n";
    }

    bool all_arrived = true;
    long violations_all = 0;
    long catcher_faults_all = 0;
    int seasons_played = 0;
    for (int season = 0; season < options.seasons; ++season) {
        YearEndReport year_end;
        // Both readings have to come before the season is started, because the turn of the year
        // below can already change the hall of fame and the records.
        year_end.hall_before = hall_of_fame_count();
        year_end.records_before = read_record_book();
        if (season == 0 || !options.gm) {
            // A refusal leaves before save_working_tree is reached, also when earlier seasons of
            // the same run have been played.
            if (!start_new_season(options, err)) return SEASON_BAD_ARGUMENTS;
        }
        // The general manager's turn of the year follows the start of the first season (that
        // season keeps its set-up) and starts each later one.
        if (options.gm) {
            gm_new_season_step();
            take_retirements(year_end);
        }
        if (options.seasons > 1 || options.gm)
            out << "season " << (season + 1) << ", year " << current_universe->season_year
                << "\n";

        result = RealSeasonResult{};
        // The line-ups are examined before the first day, so the count shows what the set-up
        // produced and not the effect of later injuries.
        result.catcher_faults = count_catcher_faults(out);
        out << "lineups with a catcher out of position: " << result.catcher_faults << "\n";
        catcher_faults_all += result.catcher_faults;
        follower = &following;
        // Tie-break games can move season_last_day while the season is played; the day as
        // scheduled is needed later to tell them from the others.
        const int scheduled_last_day = current_universe->season_last_day;
        const long wins_before = total_wins();
        const long losses_before = total_losses();
        choose_play_until_day(options.until_champion);
        const bool completed = play_season(options, out, err);
        follower = nullptr;

        // A decided league game adds one win and one loss, so over a season the two differences
        // must agree; that is tested below.
        result.wins = total_wins() - wins_before;
        result.losses = total_losses() - losses_before;
        result.notable = archive_game_count(BOX_ARCHIVE_SPECIAL);
        result.champion_decided =
            current_universe->leagues[0].postseason_teams[POSTSEASON_OVERALL_CHAMPION] != NO_TEAM;
        print_season(out, result, scheduled_last_day);
        if (options.gm) {
            print_awards(out);
            print_records_broken(out, year_end.records_before);
            print_year_end(out, year_end);
        }
        print_season_line(out, result);

        // A season that was to end with the regular schedule has arrived when the loop came to its
        // end. One that runs to the champion must also have one.
        const bool arrived = completed && (!options.until_champion || result.champion_decided);
        if (arrived) ++seasons_played;
        // Unequal wins and losses make the whole run fail, but they do not stop it: the next
        // season is still played.
        all_arrived = all_arrived && arrived && result.wins == result.losses;
        violations_all += result.violations;
        // The next season would start from the end of this one, so an unfinished season ends the
        // run. What was played so far is still written back below.
        if (!arrived) break;
    }

    // Written back as the program writes them when it exits; the program's system record then
    // names the general-manager universe.
    save_working_tree(options.gm);

    // The result handed out holds the counts of the last season played; only these three fields
    // cover the whole run.
    result.seasons_played = seasons_played;
    result.violations_all_seasons = violations_all;
    result.catcher_faults_all_seasons = catcher_faults_all;
    if (result_out != nullptr) *result_out = result;
    // Catchers out of position are reported but do not affect the exit code.
    return all_arrived && violations_all == 0 ? SEASON_OK : SEASON_FAULTS;
}

int run_real_season(const RealSeasonOptions& options) {
    return run_real_season(options, std::cout, std::cerr);
}

namespace {

// A whole number in [low, high] for the option, or the reason it is refused.
template <typename T>
bool parse_in_range(std::string_view option, std::string_view text, T low, T high, T& value,
                    std::string& problem) {
    // `value` may already be overwritten when this returns false, so the callers parse into a
    // local and store it in the options only on success.
    if (parse_number(text, value) && value >= low && value <= high) return true;
    problem = std::string(option) + " takes a whole number from " + std::to_string(low) +
              " to " + std::to_string(high) + ", not '" + std::string(text) + "'";
    return false;
}

// Returns `given` itself, so callers can put it in front of the parsing with ||: a repeated option
// is reported as such, even when its second value is bad too.
bool given_twice(std::string_view option, bool given, std::string& problem) {
    if (given) problem = std::string(option) + " is given twice";
    return given;
}

} // namespace

bool parse_real_season_options(std::span<const std::string_view> args, RealSeasonOptions& options,
                               std::string& problem) {
    // These two options have ordinary defaults, which look the same as a given value, so they need
    // flags of their own. The numeric options are optionals and show by themselves whether they
    // were given.
    bool seasons_given = false, until_given = false;
    for (std::size_t i = 0; i < args.size(); ++i) {
        const std::string_view option = args[i];
        if (option == "--all-star" || option == "--gm") {
            // The flag is its own record of having been given, so the options must come in with
            // both flags still off.
            bool& flag = option == "--gm" ? options.gm : options.all_star;
            if (given_twice(option, flag, problem)) return false;
            flag = true;
            continue;
        }
        const bool known = option == "--work" || option == "--data" || option == "--seed" ||
                           option == "--mode" || option == "--games" || option == "--seasons" ||
                           option == "--until";
        // Unknown names are refused before a value is looked for, so a mistyped last argument is
        // called unknown and not short of a value.
        if (!known) {
            problem = "unknown argument '" + std::string(option) + "'";
            return false;
        }
        if (i + 1 >= args.size()) {
            problem = std::string(option) + " needs a value";
            return false;
        }
        // The next argument is taken as the value whatever it looks like, and the loop moves past
        // it: "--data --gm" names a directory "--gm" and does not set the general-manager option.
        const std::string_view value = args[++i];
        if (option == "--work" || option == "--data") {
            const bool work = option == "--work";
            // An empty directory is refused below, so an empty `work` can only mean that it has
            // not been given yet. --data has a flag, which run_real_season also reads.
            if (given_twice(option, work ? !options.work.empty() : options.data_given, problem))
                return false;
            if (value.empty()) {
                problem = std::string(option) + " needs a directory";
                return false;
            }
            (work ? options.work : options.data) = value;
            if (!work) options.data_given = true;
        } else if (option == "--seed") {
            std::uint32_t seed = 0;
            if (given_twice(option, options.seed.has_value(), problem) ||
                !parse_in_range(option, value, 0u, UINT32_MAX, seed, problem))
                return false;
            options.seed = seed;
        } else if (option == "--mode") {
            int mode = 0;
            if (given_twice(option, options.mode.has_value(), problem) ||
                !parse_in_range(option, value, 0, SCHEDULE_MODES - 1, mode, problem))
                return false;
            options.mode = mode;
        } else if (option == "--games") {
            int games = 0;
            // Only the widest range can be checked here. The limits of the chosen mode depend on
            // the universe, so start_new_season checks them once it is loaded.
            if (given_twice(option, options.games.has_value(), problem) ||
                !parse_in_range(option, value, 1, SEASON_MAX_GAMES, games, problem))
                return false;
            options.games = games;
        } else if (option == "--seasons") {
            int seasons = 0;
            if (given_twice(option, seasons_given, problem) ||
                !parse_in_range(option, value, 1, MAX_SEASONS, seasons, problem))
                return false;
            seasons_given = true;
            options.seasons = seasons;
        } else {
            if (given_twice(option, until_given, problem)) return false;
            if (value != "regular" && value != "champion") {
                problem = "--until takes regular or champion, not '" + std::string(value) + "'";
                return false;
            }
            until_given = true;
            options.until_champion = value == "champion";
        }
    }
    // Tested after the loop, since the options may come in any order.
    if (options.work.empty()) {
        problem = "--work DIR is missing: the working tree to play the season in";
        return false;
    }
    return true;
}

int run_real_season_tool(std::span<const std::string_view> args, std::ostream& out,
                         std::ostream& err) {
    // Help is looked for in all the arguments before any is parsed, so it is shown even when the
    // rest of the line is wrong or incomplete.
    for (std::string_view arg : args)
        if (arg == "--help" || arg == "-h") {
            write_help(out);
            return SEASON_OK;
        }
    RealSeasonOptions options;
    std::string problem;
    if (!parse_real_season_options(args, options, problem)) {
        err << "vellamore-season: " << problem << "\n";
        write_usage(err);
        return SEASON_BAD_ARGUMENTS;
    }
    return run_real_season(options, out, err);
}

} // namespace vellamore
