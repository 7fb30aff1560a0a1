/*
 * Plays a round-robin season with the teams of a saved universe, books the games and reports
 * standings, league rates and invariant violations. run_season_tool parses the arguments for
 * play_round_robin_season, which loads the working tree, lays out the whole schedule and then
 * plays it day by day. The work goes through shared globals (current_universe, the team cache,
 * game_record, home_team, visiting_team), so two runs cannot overlap. Box scores are summed per
 * league, then over both leagues, and the rate functions work from those sums. Reports must come
 * before save_working_tree, which closes the universe.
 */
#include "season.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cstdio>
#include <filesystem>
#include <ostream>
#include <string>
#include <system_error>
#include <vector>

#include "engine/backgame.h"
#include "engine/hhstats.h"
#include "engine/initgame.h"
#include "engine/invariants.h"
#include "engine/watchhook.h"
#include "generic/random.h"
#include "model/fixed_text.h"
#include "model/stload.h"
#include "model/team.h"
#include "model/universe.h"
#include "platform/files.h"
#include "season/back.h"
#include "model/datapath.h"

namespace vellamore {

namespace {

// One game of the round robin: cache slots of the two teams and the night flag.
struct ScheduledGame {
    int home;
    int visitor;
    std::uint8_t night;
};
using ScheduledDay = std::vector<ScheduledGame>;

// Stands for the bye of an odd league. It is no valid index, so it has to be tested for before a
// slot is used to look anything up.
constexpr int NO_TEAM_SLOT = -1;

// from_chars stops at the first character it cannot use, so the end check is what rejects trailing
// text: 162x converts to 162 but ends before the x. Leading blanks, a plus sign and values too
// large for T fail in the conversion itself.
template <typename T> bool parse_number(std::string_view text, T& value) {
    auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    return error == std::errc() && end == text.data() + text.size() && !text.empty();
}

void write_usage(std::ostream& err) {
    err << "usage: vellamore-season --work DIR [--seed S] [--games G] [--data DIR]\n";
}

// Takes the arguments as pairs of option and value, in any order, and refuses an option given
// twice. After false the options may be partly filled, so the caller must not use them.
bool parse_options(std::span<const std::string_view> args, SeasonOptions& options) {
    bool games_given = false;
    for (std::size_t i = 0; i < args.size(); ++i) {
        const std::string_view option = args[i];
        // An option in last place has no value; without this test args[++i] would read past the
        // end.
        if (i + 1 >= args.size()) return false;
        const std::string_view value = args[++i];
        bool ok = true;
        if (option == "--work") {
            ok = !value.empty() && options.work.empty();
            options.work = value;
        } else if (option == "--data") {
            ok = !value.empty() && !options.data_given;
            options.data = value;
            options.data_given = true;
        } else if (option == "--seed") {
            std::uint32_t seed = 0;
            // A seed counts as given once the optional is set, so 0 is a usable seed and still
            // blocks a second one.
            ok = !options.seed && parse_number(value, seed);
            options.seed = seed;
        } else if (option == "--games") {
            // The number is parsed before its range is tested. options.games cannot itself show
            // whether it was given, hence the separate flag.
            ok = !games_given && parse_number(value, options.games) && options.games >= 1 &&
                 options.games <= SEASON_MAX_GAMES;
            games_given = true;
        } else {
            ok = false;
        }
        if (!ok) return false;
    }
    return !options.work.empty();
}

// Restores the working directory and the data root and releases the game, the stadiums, the
// head-to-head counters and the team cache when the run ends, so that it can run inside a
// test process too.
class SeasonScope {
  public:
    SeasonScope() = default;
    // The body runs before place_ is destroyed, so the game, the teams and the head-to-head file
    // are released while the run's own directory and data root are still in force.
    ~SeasonScope() {
        release_game_and_teams();
        close_head_to_head_file();
    }
    // A copy would release the shared state a second time, and too early.
    SeasonScope(const SeasonScope&) = delete;
    SeasonScope& operator=(const SeasonScope&) = delete;

  private:
    DataPathScope place_;
};

// The cache slots of a league's teams: those its team table names and the cache holds.
std::vector<int> league_slots(int league) {
    std::vector<int> slots;
    const LeagueRecord& record = current_universe->leagues[league];
    for (int index = 0; index < LEAGUE_TEAMS; ++index) {
        // The slot number holds both league and place: slot / LEAGUE_TEAMS gives back the league
        // and slot % LEAGUE_TEAMS the index in its team table. The games and the standings rely on
        // this.
        const int slot = league * LEAGUE_TEAMS + index;
        // Dropping slots without a cached team here is what lets the game and standings code use
        // cached_team(slot) without a null check.
        if (!field_empty(record.team_stems[index]) && cached_team(slot) != nullptr)
            slots.push_back(slot);
    }
    return slots;
}

// The round robin of one league by the circle method: team 0 stays, the others turn one place
// a round, so each cycle of rounds pairs every two teams once. An odd league gets a bye. Home
// and visitor alternate from round to round and from cycle to cycle. Rounds go on until every
// team has its games; a team that has them sits out while the others finish.
std::vector<ScheduledDay> league_round_robin(const std::vector<int>& teams, int games) {
    std::vector<ScheduledDay> rounds;
    std::vector<int> circle = teams;
    if (circle.size() % 2 == 1) circle.push_back(NO_TEAM_SLOT);
    const int m = static_cast<int>(circle.size());
    // Only a league without teams stops here. A lone team is paired with the bye, yields two empty
    // rounds and ends up with no days.
    if (m < 2) return rounds;
    // Indexed by cache slot, not by place in the circle, so it covers the whole cache.
    std::vector<int> played(TEAM_CACHE_SLOTS, 0);
    int idle_rounds = 0;
    // The m - 1 turns of a cycle try every pair, so m empty rounds in a row prove that no two
    // teams with games left remain. Each round that is not empty uses up games, so the loop must
    // end.
    for (int r = 0; idle_rounds < m; ++r) {
        const int cycle = r / (m - 1);
        const int turn = r % (m - 1);
        std::vector<int> order(m);
        order[0] = circle[0];
        // With four teams 0 1 2 3, turn 0 keeps that order and pairs 0-3 and 1-2; turn 1 gives 0 2
        // 3 1 and pairs 0-1 and 2-3; turn 2 gives 0 3 1 2 and pairs 0-2 and 3-1. Round 3 starts
        // cycle 1 with turn 0 again.
        for (int i = 1; i < m; ++i)
            order[i] = circle[1 + (i - 1 + turn) % (m - 1)];
        ScheduledDay day;
        for (int k = 0; k < m / 2; ++k) {
            const int a = order[k];
            const int b = order[m - 1 - k];
            // This must precede the next test, which would otherwise index played with -1.
            if (a == NO_TEAM_SLOT || b == NO_TEAM_SLOT) continue;
            if (played[a] >= games || played[b] >= games) continue;
            // A pair meets at the same k and turn in every cycle, so adding the cycle swaps its
            // home side each time: in the four-team case 0 is at home to 3 in round 0 and visits 3
            // in round 3.
            const bool a_home = (k + turn + cycle) % 2 == 0;
            // Two of every three games at night, spread over the pairs and days.
            const std::uint8_t night = (r + k) % 3 != 0 ? 1 : 0;
            day.push_back({a_home ? a : b, a_home ? b : a, night});
            ++played[a];
            ++played[b];
        }
        // Any game resets the count. Empty rounds between played ones therefore stay in the
        // schedule as days off.
        idle_rounds = day.empty() ? idle_rounds + 1 : 0;
        rounds.push_back(std::move(day));
    }
    // Removes the idle rounds that ended the loop. Four teams with 4 games each play in rounds 0
    // to 3; rounds 4 to 7 are empty and go, leaving four days.
    while (!rounds.empty() && rounds.back().empty())
        rounds.pop_back();
    return rounds;
}

// Both leagues' rounds side by side, one round of each a day.
std::vector<ScheduledDay> season_schedule(int games) {
    std::vector<ScheduledDay> days;
    for (int league = 0; league < 2; ++league) {
        const std::vector<ScheduledDay> rounds = league_round_robin(league_slots(league), games);
        // The list grows to the longer league's length and never shrinks, so the shorter league is
        // simply idle on the last days.
        if (days.size() < rounds.size()) days.resize(rounds.size());
        for (std::size_t d = 0; d < rounds.size(); ++d)
            days[d].insert(days[d].end(), rounds[d].begin(), rounds[d].end());
    }
    return days;
}

// Fills the totals of both leagues together. A counter added to SeasonTotals must be added here as
// well, or that line of the report will miss it.
void add_totals(const SeasonTotals& from, SeasonTotals& to) {
    to.team_games += from.team_games;
    to.at_bats += from.at_bats;
    to.hits += from.hits;
    to.doubles += from.doubles;
    to.triples += from.triples;
    to.home_runs += from.home_runs;
    to.walks += from.walks;
    to.hit_by_pitch += from.hit_by_pitch;
    to.sacrifice_flies += from.sacrifice_flies;
    to.strikeouts += from.strikeouts;
    to.runs += from.runs;
    to.earned_runs += from.earned_runs;
    to.outs += from.outs;
    to.errors += from.errors;
    to.stolen_bases += from.stolen_bases;
    to.caught_stealing += from.caught_stealing;
    to.games += from.games;
    to.home_wins += from.home_wins;
}

// A zero denominator gives 0, so a league or pitcher total without at-bats, outs or games prints
// as zero instead of dividing by it.
double ratio(long a, long b) {
    return b > 0 ? static_cast<double>(a) / static_cast<double>(b) : 0.0;
}

long team_wins(const TeamRecord& t) {
    return t.home_wins + t.away_wins;
}
long team_losses(const TeamRecord& t) {
    return t.home_losses + t.away_losses;
}

// Plays and books one game of the day, checks it and adds it to the totals.
void play_scheduled_game(const ScheduledGame& scheduled, SeasonResult& result, std::ostream& out) {
    // Both pointers are non-null because the schedule was built from league_slots.
    TeamRecord* home = cached_team(scheduled.home);
    TeamRecord* visitors = cached_team(scheduled.visitor);
    allocate_game_record();
    GameRecord& game = *game_record;
    game.home_code = make_team_code(scheduled.home / LEAGUE_TEAMS, scheduled.home % LEAGUE_TEAMS);
    game.visiting_code =
        make_team_code(scheduled.visitor / LEAGUE_TEAMS, scheduled.visitor % LEAGUE_TEAMS);
    game.kind = GAME_KIND_REGULAR;
    game.night_game = scheduled.night;
    home_team = home;
    visiting_team = visitors;
    set_game_leagues();

    std::uint8_t watch_league = 0, watch_selection = 0, watch_screen = 0;
    // The simulation works on the globals set above: the game record, its team codes and the two
    // team pointers must all be in place by now.
    simulate_game(&watch_league, &watch_selection, &watch_screen);
    home->last_game_day = current_universe->current_day;
    visitors->last_game_day = current_universe->current_day;
    teams_modified = 1;

    // Index 0 of a game's two-sided arrays is the visiting team and index 1 the home team. A
    // violation is printed and counted, but the season goes on.
    for (const std::string& fault : check_game_invariants(game)) {
        out << "violation: day " << current_universe->current_day << ", "
            << field_text(visitors->file_stem) << " " << int(game.runs[0]) << " at "
            << field_text(home->file_stem) << " " << int(game.runs[1]) << ": " << fault << "\n";
        ++result.violations;
    }
    // The whole game, both sides, goes to the home team's league; the schedule only pairs teams of
    // one league, so nothing is credited wrongly. It must happen before the record is freed.
    add_game_totals(game, result.leagues[scheduled.home / LEAGUE_TEAMS]);
    ++result.games;
    free_game_record();
    home_team = nullptr;
    visiting_team = nullptr;
}

std::string three_places(double value) {
    char text[16];
    std::snprintf(text, sizeof text, "%.3f", value);
    std::string s = text;
    // Only a leading zero is dropped: 0.262 becomes .262, while 1.000 stays whole.
    if (s.rfind("0.", 0) == 0) s.erase(0, 1); // .262, as batting averages are written
    return s;
}

std::string two_places(double value) {
    char text[16];
    std::snprintf(text, sizeof text, "%.2f", value);
    return text;
}

// Longer text is not cut; it pushes the columns after it to the right.
std::string padded(std::string_view text, std::size_t width) {
    std::string s(text);
    if (s.size() < width) s.append(width - s.size(), ' ');
    return s;
}

std::string right(const std::string& text, std::size_t width) {
    return text.size() < width ? std::string(width - text.size(), ' ') + text : text;
}

void print_standings(std::ostream& out, int league) {
    const LeagueRecord& record = current_universe->leagues[league];
    const std::vector<int> slots = league_slots(league);
    if (slots.empty()) return;
    out << field_text(record.name) << " standings\n";
    for (int division = 0; division < DIVISIONS; ++division) {
        std::vector<const TeamRecord*> teams;
        for (int slot : slots)
            if (team_code_division(static_cast<std::uint8_t>(slot % LEAGUE_TEAMS)) == division)
                teams.push_back(cached_team(slot));
        if (teams.empty()) continue;
        // Teams are ranked by wins minus losses, not by percentage: 10-5 (+5) stands above 4-0
        // (+4). Ties keep the order of the cache slots because the sort is stable.
        std::stable_sort(teams.begin(), teams.end(), [](const TeamRecord* a, const TeamRecord* b) {
            return team_wins(*a) - team_losses(*a) > team_wins(*b) - team_losses(*b);
        });
        const long best = team_wins(*teams[0]) - team_losses(*teams[0]);
        out << "  division " << division + 1 << "\n";
        for (const TeamRecord* t : teams) {
            const long w = team_wins(*t), l = team_losses(*t);
            // One game behind is a difference of two here. With a leader at 90-72 (+18), a team at
            // 85-77 (+8) is 10 half games back and prints 5.0.
            const long behind = best - (w - l); // in half games
            char gb[16] = "-";
            if (behind != 0) std::snprintf(gb, sizeof gb, "%.1f", behind / 2.0);
            out << "    " << padded(field_text(t->name), 15) << right(std::to_string(w), 4)
                << right(std::to_string(l), 4) << right(three_places(ratio(w, w + l)), 7)
                << right(gb, 7) << "\n";
        }
    }
}

void print_totals(std::ostream& out, std::string_view label, const SeasonTotals& t) {
    out << padded(label, 15) << " AVG " << three_places(batting_average(t)) << "  OBP "
        << three_places(on_base_average(t)) << "  SLG " << three_places(slugging_average(t))
        << "  R/G " << two_places(runs_per_game(t)) << "  HR/G "
        << two_places(home_runs_per_game(t)) << "  SO/9 " << two_places(strikeouts_per_nine(t))
        << "  BB/9 " << two_places(walks_per_nine(t)) << "  ERA "
        << two_places(earned_run_average(t)) << "  E/G " << two_places(errors_per_game(t))
        << "  home won " << t.home_wins << " of " << t.games << " ("
        << three_places(home_winning_percentage(t)) << ")\n";
}

} // namespace

// ---- rates ----

double batting_average(const SeasonTotals& t) {
    return ratio(t.hits, t.at_bats);
}
double on_base_average(const SeasonTotals& t) {
    return ratio(t.hits + t.walks + t.hit_by_pitch,
                 t.at_bats + t.walks + t.hit_by_pitch + t.sacrifice_flies);
}
// hits already counts every hit once, so extra-base hits add only their further bases. Ten hits
// with 2 doubles, 1 triple and 1 home run make 10 + 2 + 2 + 3 = 17 bases; over 40 at-bats that is
// .425.
double slugging_average(const SeasonTotals& t) {
    return ratio(t.hits + t.doubles + 2 * t.triples + 3 * t.home_runs, t.at_bats);
}
// The divisor counts each side separately: a 5-3 game is 8 runs in 2 team games, or 4.00.
double runs_per_game(const SeasonTotals& t) {
    return ratio(t.runs, t.team_games);
}
double home_runs_per_game(const SeasonTotals& t) {
    return ratio(t.home_runs, t.team_games);
}
// Nine innings are 27 outs, so 54 strikeouts in 270 outs give 27 * 54 / 270 = 5.40. Multiplying
// first keeps the sum in whole numbers until the one division.
double strikeouts_per_nine(const SeasonTotals& t) {
    return ratio(27 * t.strikeouts, t.outs);
}
double walks_per_nine(const SeasonTotals& t) {
    return ratio(27 * t.walks, t.outs);
}
double earned_run_average(const SeasonTotals& t) {
    return ratio(27 * t.earned_runs, t.outs);
}
double errors_per_game(const SeasonTotals& t) {
    return ratio(t.errors, t.team_games);
}
double triples_per_game(const SeasonTotals& t) {
    return ratio(t.triples, t.team_games);
}
double stolen_bases_per_game(const SeasonTotals& t) {
    return ratio(t.stolen_bases, t.team_games);
}
double caught_stealing_per_game(const SeasonTotals& t) {
    return ratio(t.caught_stealing, t.team_games);
}
// Divides by games, not team games, since each game has a single home side.
double home_winning_percentage(const SeasonTotals& t) {
    return ratio(t.home_wins, t.games);
}

// ---- the season ----

int play_round_robin_season(const SeasonOptions& options, std::ostream& out, std::ostream& err,
                            SeasonResult* result_out) {
    // Declared first so that it is destroyed last and cleans up on every return below.
    SeasonScope scope;
    std::error_code error;
    std::string data = options.data;
    // A data root given relative to where the tool was started stays that after the chdir.
    if (options.data_given) {
        const std::filesystem::path absolute = std::filesystem::absolute(data, error);
        if (!error) data = absolute.string();
    }
    std::filesystem::current_path(options.work, error);
    if (error) {
        err << "vellamore-season: cannot enter " << options.work << "\n";
        return SEASON_BAD_ARGUMENTS;
    }
    // The head-to-head check reads current_universe, so the tree has to be loaded before it.
    if (!load_working_tree(err)) return SEASON_BAD_ARGUMENTS;
    if (!load_head_to_head(err)) return SEASON_BAD_ARGUMENTS;
    set_data_path(options.data_given ? data : std::string());
    load_stadium_configs();
    set_watch_refresh_hook(nullptr);
    if (options.seed)
        set_random_seed(*options.seed);
    else
        seed_random();

    const std::vector<ScheduledDay> days = season_schedule(options.games);
    UniverseRecord& universe = *current_universe;
    // The last day is inclusive: starting on day 1, a schedule of 162 days ends on day 162. With
    // no days the value means nothing, so its uses are guarded by days.empty().
    const long last_day =
        static_cast<long>(universe.current_day) + static_cast<long>(days.size()) - 1;
    // The season's end is only ever moved later; a calendar that already reaches far enough is
    // left alone.
    if (!days.empty() && universe.season_last_day < last_day) {
        // current_day is stepped once more after the last game, so 65534 is the highest last day
        // that leaves room for 65535 in 16 bits. Returning here skips the save.
        if (last_day > 0xfffe) {
            err << "vellamore-season: the season would run past the last day of the calendar\n";
            return SEASON_BAD_ARGUMENTS;
        }
        universe.season_last_day = static_cast<std::uint16_t>(last_day);
    }

    if (!days.empty())
        out << "round robin: " << options.games << " games a team, days " << universe.current_day
            << " to " << last_day << "\n";

    // Teams may come with a record from earlier play. The snapshot lets the run count only its own
    // results: a team going from 10-5 to 15-10 adds 5 wins and 5 losses.
    std::array<long, TEAM_CACHE_SLOTS> wins_before{}, losses_before{};
    for (int slot = 0; slot < TEAM_CACHE_SLOTS; ++slot)
        if (const TeamRecord* t = cached_team(slot)) {
            wins_before[slot] = team_wins(*t);
            losses_before[slot] = team_losses(*t);
        }

    SeasonResult result;
    for (const ScheduledDay& day : days) {
        for (const ScheduledGame& game : day)
            play_scheduled_game(game, result, out);
        // The day advances only after all its games, which stamp last_game_day with it, and days
        // off advance it too. Injuries are counted down once per day, not per game.
        universe.current_day = static_cast<std::uint16_t>(universe.current_day + 1);
        count_down_injuries();
    }

    for (int slot = 0; slot < TEAM_CACHE_SLOTS; ++slot)
        if (const TeamRecord* t = cached_team(slot)) {
            result.wins += team_wins(*t) - wins_before[slot];
            result.losses += team_losses(*t) - losses_before[slot];
        }
    add_totals(result.leagues[0], result.all);
    add_totals(result.leagues[1], result.all);

    for (int league = 0; league < 2; ++league)
        print_standings(out, league);
    out << "league totals\n";
    // A league that played no games gets no totals line.
    for (int league = 0; league < 2; ++league)
        if (result.leagues[league].games > 0)
            print_totals(out, field_text(universe.leagues[league].name), result.leagues[league]);
    print_totals(out, "both leagues", result.all);
    out << "season: " << result.games << " games, " << result.wins << " wins, " << result.losses
        << " losses, " << result.violations << " invariant violations\n";
    out.flush();

    // Written back as the program writes them when it exits.
    save_working_tree(false);

    // Filled for faulty seasons too, but left untouched by the early returns above.
    if (result_out != nullptr) *result_out = result;
    // Every decided game should add one win and one loss, so unequal sums point to a booking
    // error. The tree has been saved by then in either case. An empty schedule gives 0 and 0 and
    // counts as OK.
    return result.violations == 0 && result.wins == result.losses ? SEASON_OK : SEASON_FAULTS;
}

int run_season_tool(std::span<const std::string_view> args, std::ostream& out, std::ostream& err) {
    SeasonOptions options;
    if (!parse_options(args, options)) {
        write_usage(err);
        return SEASON_BAD_ARGUMENTS;
    }
    return play_round_robin_season(options, out, err);
}

// The teams are marked modified even if no game was played. After this call the universe is
// closed, so references into it must no longer be used.
void save_working_tree(bool with_system_record) {
    teams_modified = 1;
    UniverseSave save;
    save.add_teams();
    save.add_universe();
    if (with_system_record) save.add_system_record();
    save.commit_or_die();
    close_universe();
    if (with_system_record) free_system_record();
}

bool load_working_tree(std::ostream& err) {
    // Comes before the first look at the tree, so that the checks and loads below see its files
    // after recovery.
    recover_unfinished_saves();
    if (!host::file_exists("system.35")) {
        err << "vellamore-season: no system.35 in the working tree\n";
        return false;
    }
    load_system_record();
    const std::string directory(field_text(system_record->universe_directory));
    // The name read from the system record is checked as a file stem before it becomes part of a
    // path. It serves as both directory and file name: abc leads to teams35\abc\abc.m35.
    if (!host::is_valid_file_stem(directory) ||
        !host::file_exists("teams35\\" + directory + "\\" + directory + ".m35")) {
        err << "vellamore-season: system.35 names no readable universe\n";
        return false;
    }
    load_universe();
    load_all_teams();
    remanage_repaired_teams();
    return true;
}

bool load_head_to_head(std::ostream& err) {
    // A universe that does not use these statistics needs no file, which counts as success.
    if (current_universe->head_to_head != 1) return true;
    // The working directory's own file takes precedence over the one under the data path.
    if (load_head_to_head_file(HHSTATS_FILE_NAME)) return true;
    if (load_head_to_head_file(data_path() + HHSTATS_FILE_NAME)) return true;
    err << "vellamore-season: the universe uses head-to-head statistics but " << HHSTATS_FILE_NAME
        << " cannot be read\n";
    return false;
}

namespace {

// Adds one side's box score. The player slots and the two-way split in the second index are summed
// away, so the totals keep neither.
void add_side_totals(const GameRecord& game, int side, SeasonTotals& t) {
    const BoxCounters& b = game.box[side];
    ++t.team_games;
    t.runs += game.runs[side];
    t.errors += game.errors[side];
    for (int s = 0; s < GAME_SLOTS; ++s) {
        t.hit_by_pitch += b.hit_by_pitch[s];
        t.sacrifice_flies += b.sacrifice_flies[s];
        t.earned_runs += b.earned_runs[s];
        // Innings are converted slot by slot and kept as outs, because thirds of an inning add up
        // exactly only as whole outs.
        t.outs += innings_to_outs(b.innings_pitched[s]);
        t.stolen_bases += b.stolen_bases[s];
        t.caught_stealing += b.runners_caught[s];
        for (int k = 0; k < 2; ++k) {
            t.at_bats += b.at_bats[s][k];
            t.hits += b.hits[s][k];
            t.doubles += b.doubles[s][k];
            t.triples += b.triples[s][k];
            t.home_runs += b.home_runs[s][k];
            t.walks += b.walks[s][k];
            t.strikeouts += b.strikeouts[s][k];
        }
    }
}

} // namespace

// Adds two team games but one game, which is why per-team rates and the home percentage need
// different divisors.
void add_game_totals(const GameRecord& game, SeasonTotals& t) {
    add_side_totals(game, 0, t);
    add_side_totals(game, 1, t);
    ++t.games;
    if (winning_side(game) == 1) ++t.home_wins;
}

} // namespace vellamore
