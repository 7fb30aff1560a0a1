// vellamore-bench: how fast the engine plays and books games, single-threaded.
//
// At start the data kit writes its stand-in installation into a temporary directory, which is loaded as the program loads it (system
// record, universe, team cache, stadiums). Each benchmark then plays a season's round robin of
// games with simulate_game, booking every game into the cached teams as the season does, one
// round (every team once) a day with the day's injury count-down; at the end of a season the
// cache is put back as it was loaded (outside the timing), so the teams never run out of
// healthy players.
//
// Reported per benchmark: games per second and plate appearances per second, with the
// universe's head-to-head statistics off and on. The kit's generated players have no
// head-to-head rows, so for "on" every player gets an id of his own (team order x 40 + slot)
// and the lines are looked up in the kit's (all-zero) file, which costs what real rows cost.
#include <benchmark/benchmark.h>

#include <stdlib.h>
#include <unistd.h>

#include <array>
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <iostream>
#include <memory>
#include <string>
#include <vector>

#include "datakit.h"
#include "engine/backgame.h"
#include "engine/hhstats.h"
#include "engine/initgame.h"
#include "generic/random.h"
#include "model/fixed_text.h"
#include "model/stload.h"
#include "model/team.h"
#include "model/universe.h"
#include "model/datapath.h"

namespace vellamore {
namespace {

namespace fs = std::filesystem;

// The kit's seed and the games of its schedule.
constexpr std::uint32_t KIT_SEED = 35;
constexpr int SEASON_GAMES = 162;

struct Pairing {
    int home;
    int visitor;
};
using Round = std::vector<Pairing>;

// The installation and what was loaded from it.
struct BenchWorld {
    fs::path root;
    std::vector<Round> season; // rounds of both leagues, one a day
    std::array<std::unique_ptr<TeamRecord>, TEAM_CACHE_SLOTS> pristine;
    std::unique_ptr<UniverseRecord> pristine_universe;
};

BenchWorld world;

// One league's rounds by the circle method (team 0 stays, the others turn), home and visitor
// alternating by round; `games` rounds give every team of an even league that many games.
std::vector<Round> league_rounds(const std::vector<int>& teams, int games) {
    std::vector<int> circle = teams;
    if (circle.size() % 2 == 1) circle.push_back(-1);
    const int m = static_cast<int>(circle.size());
    std::vector<Round> rounds;
    if (m < 2) return rounds;
    for (int r = 0; r < games; ++r) {
        const int turn = r % (m - 1);
        std::vector<int> order(m);
        order[0] = circle[0];
        for (int i = 1; i < m; ++i)
            order[i] = circle[1 + (i - 1 + turn) % (m - 1)];
        Round round;
        for (int k = 0; k < m / 2; ++k) {
            const int a = order[k], b = order[m - 1 - k];
            if (a < 0 || b < 0) continue;
            const bool a_home = (k + r) % 2 == 0;
            round.push_back({a_home ? a : b, a_home ? b : a});
        }
        rounds.push_back(std::move(round));
    }
    return rounds;
}

std::vector<Round> build_season() {
    std::vector<Round> days;
    for (int league = 0; league < 2; ++league) {
        std::vector<int> teams;
        for (int index = 0; index < LEAGUE_TEAMS; ++index)
            if (cached_team(league * LEAGUE_TEAMS + index) != nullptr)
                teams.push_back(league * LEAGUE_TEAMS + index);
        const std::vector<Round> rounds = league_rounds(teams, SEASON_GAMES);
        if (days.size() < rounds.size()) days.resize(rounds.size());
        for (std::size_t d = 0; d < rounds.size(); ++d)
            days[d].insert(days[d].end(), rounds[d].begin(), rounds[d].end());
    }
    return days;
}

// Writes the data kit's stand-in installation; true when it wrote both trees.
bool run_data_kit(const fs::path& work, const fs::path& data) {
    KitOptions options;
    options.work_dir = work.string();
    options.data_dir = data.string();
    options.seed = KIT_SEED;
    return make_installation(options, std::cerr);
}

bool set_up_world() {
    std::string pattern = (fs::temp_directory_path() / "vellamore-bench-XXXXXX").string();
    if (mkdtemp(pattern.data()) == nullptr) return false;
    world.root = pattern;
    if (!run_data_kit(world.root / "work", world.root / "data")) {
        std::cerr << "vellamore-bench: the data kit failed\n";
        return false;
    }
    fs::current_path(world.root / "work");
    set_data_path((world.root / "data").string());
    load_system_record();
    load_universe();
    load_all_teams();
    load_stadium_configs();
    // Every round-robin day a regular-season day, so every win counts.
    current_universe->season_first_day = 0;
    current_universe->current_day = 0;
    world.season = build_season();
    current_universe->season_last_day = static_cast<std::uint16_t>(world.season.size());
    for (int slot = 0; slot < TEAM_CACHE_SLOTS; ++slot)
        if (const TeamRecord* team = cached_team(slot))
            world.pristine[slot] = std::make_unique<TeamRecord>(*team);
    world.pristine_universe = std::make_unique<UniverseRecord>(*current_universe);
    return !world.season.empty();
}

void tear_down_world() {
    free_game_record();
    free_stadium_configs();
    free_all_teams();
    close_head_to_head_file();
    std::error_code error;
    fs::current_path(fs::temp_directory_path(), error);
    if (!world.root.empty()) fs::remove_all(world.root, error);
}

// The cache and the universe as loaded; with head-to-head on, the players' ids as well.
void restore_world(bool head_to_head) {
    for (int slot = 0; slot < TEAM_CACHE_SLOTS; ++slot)
        if (world.pristine[slot]) *team_cache[slot] = *world.pristine[slot];
    const std::uint8_t hh = head_to_head ? 1 : 0;
    *current_universe = *world.pristine_universe;
    current_universe->head_to_head = hh;
    if (!head_to_head) return;
    int order = 0;
    for (int slot = 0; slot < TEAM_CACHE_SLOTS; ++slot) {
        TeamRecord* team = cached_team(slot);
        if (team == nullptr) continue;
        for (int p = 0; p < TEAM_PLAYER_SLOTS; ++p) {
            const std::uint32_t id = static_cast<std::uint32_t>(order * TEAM_PLAYER_SLOTS + p);
            for (auto& block : team->players)
                block[p].player_id = id;
        }
        ++order;
    }
}

// The daily step of the season: days out and rest codes run down.
void count_down_injuries_of_cache() {
    for (int slot = 0; slot < TEAM_CACHE_SLOTS; ++slot) {
        TeamRecord* team = cached_team(slot);
        if (team == nullptr) continue;
        for (int p = 0; p < TEAM_PLAYER_SLOTS; ++p) {
            const std::uint8_t injury = team->players[PLAYER_BLOCK_PLAYING][p].injury;
            if (injury == 0) continue;
            const std::uint8_t next = injury == 129 ? 0 : static_cast<std::uint8_t>(injury - 1);
            for (int block : {PLAYER_BLOCK_HISTORICAL, PLAYER_BLOCK_SIMULATED, PLAYER_BLOCK_CAREER,
                              PLAYER_BLOCK_PLAYING})
                team->players[block][p].injury = next;
        }
    }
}

// Plays and books one game; returns its plate appearances (batters faced on both sides).
long play_one_game(const Pairing& pairing) {
    allocate_game_record();
    GameRecord& game = *game_record;
    home_team = cached_team(pairing.home);
    visiting_team = cached_team(pairing.visitor);
    game.home_code = make_team_code(pairing.home / LEAGUE_TEAMS, pairing.home % LEAGUE_TEAMS);
    game.visiting_code =
        make_team_code(pairing.visitor / LEAGUE_TEAMS, pairing.visitor % LEAGUE_TEAMS);
    game.kind = GAME_KIND_REGULAR;
    game.night_game = 1;
    set_game_leagues();
    std::uint8_t league = 0, selection = 0, screen = 0;
    simulate_game(&league, &selection, &screen);
    long faced = 0;
    for (int side = 0; side < GAME_SIDES; ++side)
        for (int slot = 0; slot < GAME_SLOTS; ++slot)
            faced += game.box[side].faced[slot][0] + game.box[side].faced[slot][1];
    free_game_record();
    return faced;
}

void simulate_and_book(benchmark::State& state) {
    const bool head_to_head = state.range(0) != 0;
    if (head_to_head && !head_to_head_loaded() && !load_head_to_head_file(HHSTATS_FILE_NAME)) {
        state.SkipWithError("the head-to-head file cannot be read");
        return;
    }
    restore_world(head_to_head);
    set_random_seed(5);
    std::size_t day = 0, game = 0;
    long games = 0, plate_appearances = 0;
    for (auto _ : state) {
        const Round& round = world.season[day];
        plate_appearances += play_one_game(round[game]);
        ++games;
        if (++game < round.size()) continue;
        game = 0;
        ++current_universe->current_day;
        count_down_injuries_of_cache();
        if (++day < world.season.size()) continue;
        day = 0;
        state.PauseTiming();
        restore_world(head_to_head);
        state.ResumeTiming();
    }
    state.counters["games/s"] =
        benchmark::Counter(static_cast<double>(games), benchmark::Counter::kIsRate);
    state.counters["PA/s"] =
        benchmark::Counter(static_cast<double>(plate_appearances), benchmark::Counter::kIsRate);
    state.counters["PA/game"] =
        benchmark::Counter(games > 0 ? static_cast<double>(plate_appearances) / games : 0.0);
}

BENCHMARK(simulate_and_book)
    ->ArgName("head_to_head")
    ->Arg(0)
    ->Arg(1)
    ->Unit(benchmark::kMicrosecond);

} // namespace
} // namespace vellamore

int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    if (!vellamore::set_up_world()) {
        vellamore::tear_down_world();
        return 1;
    }
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    vellamore::tear_down_world();
    return 0;
}
