// The kit's universe: the majors file with both leagues and 28 team files of generated
// players, written to the working tree and copied into the read-only tree.
#include <algorithm>
#include <array>
#include <cstring>
#include <memory>
#include <string>
#include <vector>

#include "datakit.h"
#include "engine/hhstats.h"
#include "engine/manager.h"
#include "engine/outcome.h"
#include "generic/random.h"
#include "kitcommon.h"
#include "kitschedules.h"
#include "kitteams.h"
#include "manager/scouting.h"
#include "model/aging.h"
#include "model/averages.h"
#include "model/fixed_text.h"
#include "model/genplay.h"
#include "model/names.h"
#include "model/roster.h"
#include "model/simstats.h"
#include "model/stload.h"
#include "model/universe.h"
#include "season/startnew.h"
#include "model/datapath.h"

namespace vellamore {

const std::array<KitTeam, KIT_TEAMS> kit_teams = {{
    {0, 0, "HERONS", "PORT ALDER", "PAL", "HERONS", {8, 20, 44}, {58, 58, 58}},
    {0, 1, "GALES", "GREYMOUTH", "GRY", "GALES", {30, 34, 40}, {12, 40, 52}},
    {0, 2, "FOXES", "BRAMBLETON", "BRM", "FOXES", {50, 24, 6}, {60, 60, 56}},
    {0, 3, "LANTERNS", "KESTREL BAY", "KES", "LANTERNS", {56, 44, 8}, {10, 10, 24}},
    {0, 4, "ANCHORS", "SALT HOLLOW", "SLT", "ANCHORS", {6, 12, 32}, {52, 14, 14}},
    {0, 10, "COMETS", "MARROWGATE", "MRW", "COMETS", {40, 8, 44}, {60, 54, 20}},
    {0, 11, "HARVESTERS", "IRONVALE", "IRV", "HARVEST", {44, 30, 10}, {18, 36, 14}},
    {0, 12, "DROVERS", "WILLOWMERE", "WIL", "DROVERS", {16, 36, 20}, {56, 52, 40}},
    {0, 13, "OSPREYS", "CALDER FALLS", "CAL", "OSPREYS", {10, 44, 46}, {20, 20, 20}},
    {0, 20, "QUARRYMEN", "GRANITE RIDGE", "GRR", "QUARRY", {28, 28, 30}, {46, 10, 10}},
    {0, 21, "BEACONS", "NORTH TALLIS", "NTL", "BEACONS", {58, 26, 6}, {8, 14, 30}},
    {0, 22, "LYNX", "ASHFORD PINES", "ASH", "LYNX", {14, 30, 14}, {50, 50, 48}},
    {0, 23, "BADGERS", "COPPERTON", "COP", "BADGERS", {46, 22, 10}, {14, 14, 14}},
    {0, 24, "OTTERS", "LINDENBROOK", "LND", "OTTERS", {30, 20, 12}, {54, 44, 30}},
    {1, 0, "HORNETS", "DUNMORROW", "DUN", "HORNETS", {58, 50, 4}, {6, 6, 6}},
    {1, 1, "STALLIONS", "RED MESA", "RDM", "STALLION", {44, 10, 10}, {60, 58, 50}},
    {1, 2, "SENTINELS", "FORT KELVIN", "FKV", "SENTINEL", {10, 16, 40}, {44, 44, 46}},
    {1, 3, "VOYAGERS", "LAKE ORWIN", "ORW", "VOYAGERS", {6, 30, 40}, {60, 48, 12}},
    {1, 4, "CYCLONES", "PLAINSVIEW", "PLV", "CYCLONES", {30, 30, 34}, {48, 8, 20}},
    {1, 10, "IRONMEN", "FORGETOWN", "FRG", "IRONMEN", {20, 20, 24}, {52, 30, 6}},
    {1, 11, "RIVERMEN", "TWO FORKS", "TWF", "RIVERMEN", {8, 26, 30}, {40, 50, 56}},
    {1, 12, "OWLS", "HOLLIS GAP", "HOL", "OWLS", {26, 16, 8}, {56, 50, 30}},
    {1, 13, "BISON", "BROADPLAINS", "BRD", "BISON", {34, 18, 10}, {12, 24, 12}},
    {1, 20, "WARDENS", "HIGHMARK", "HGM", "WARDENS", {12, 24, 12}, {56, 40, 6}},
    {1, 21, "MINERS", "SILVER CREEK", "SLV", "MINERS", {40, 40, 44}, {10, 10, 36}},
    {1, 22, "GOLDFINCHES", "MEADOWLARK", "MDW", "GOLDFNCH", {58, 54, 12}, {16, 24, 12}},
    {1, 23, "WOLVES", "TIMBERLINE", "TIM", "WOLVES", {24, 26, 28}, {50, 10, 16}},
    {1, 24, "THUNDER", "KELDERMOOR", "KEL", "THUNDER", {20, 8, 36}, {56, 56, 20}},
}};

namespace {

// League base rates per 10000 plate appearances [pitcher throws][batter side]: singles,
// doubles, triples, home runs, walks, strikeouts. The norms start from them so that the
// generator's pitching lines have a league to be measured against.
constexpr std::uint16_t BASE_RATES[2][2][6] = {
    {{1663, 410, 56, 199, 916, 1756}, {1646, 484, 50, 283, 939, 1622}},
    {{1710, 455, 69, 243, 1023, 1450}, {1608, 467, 43, 302, 824, 1763}}};

constexpr int NORM_ENTRY_DEEP_FLY = 6;
constexpr int NORM_ENTRY_SCALE = 7;
constexpr std::uint16_t NORM_SCALE = 10000;

// Generator codes of a roster, in slot order: 22 position players, then 18 pitchers
// (8 starters, 7 relievers, 3 closers).
constexpr std::array<int, TEAM_PLAYER_SLOTS> ROSTER_CODES = {
    1,  1, 1,  2,  2,  3,  3,  4,  4,  5,  5,  6,  6,  7,  7,  8,  8,  9,  11, 10,
    13, 6, 16, 16, 16, 16, 16, 16, 16, 16, 17, 17, 17, 17, 17, 17, 17, 18, 18, 18};
static_assert(KIT_POSITION_PLAYERS + KIT_PITCHERS == TEAM_PLAYER_SLOTS);

// Scouting emphasis before normalising: SP, RP, CL, LF, CF, RF, C, 1B, 2B, 3B, SS.
constexpr std::array<int, SCOUTING_POSITIONS> BASE_EMPHASIS = {18, 14, 5, 6, 7, 6, 10, 6, 8, 8, 12};

void clear_kit_schedule(LeagueRecord& league) {
    for (ScheduleEntry& entry : league.schedule) {
        entry = ScheduleEntry{};
        entry.day = SCHEDULE_UNUSED_DAY;
        entry.visitor = NO_TEAM;
        entry.home = NO_TEAM;
    }
}

void store_base_norms(LeagueRecord& league) {
    for (int ph = 0; ph < 2; ++ph)
        for (int bh = 0; bh < 2; ++bh) {
            for (int k = 0; k < 6; ++k)
                league.norms[ph][bh][k] = BASE_RATES[ph][bh][k];
            league.norms[ph][bh][NORM_ENTRY_DEEP_FLY] = BASE_RATES[ph][bh][3];
            league.norms[ph][bh][NORM_ENTRY_SCALE] = NORM_SCALE;
        }
}

void build_league(UniverseRecord& universe, int l) {
    LeagueRecord& league = universe.leagues[l];
    set_field_text(league.name, KIT_LEAGUE_NAMES[l]);
    set_field_text(league.abbreviation, KIT_LEAGUE_ABBREVIATIONS[l]);
    league.designated_hitter = l == 0 ? 1 : 0;
    for (int d = 0; d < DIVISIONS; ++d)
        league.division_teams[d] = KIT_DIVISION_SIZES[d];
    std::fill(std::begin(league.standings_order), std::end(league.standings_order), NO_TEAM);
    std::fill(std::begin(league.postseason_teams), std::end(league.postseason_teams), NO_TEAM);
    for (int i = 0; i < LEAGUE_TEAMS; ++i)
        league.recent_results[i] = RECENT_RESULTS_NEW_SEASON;
    int placed[DIVISIONS] = {0, 0, 0};
    for (int k = 0; k < KIT_TEAMS; ++k) {
        const KitTeam& team = kit_teams[k];
        if (team.league != l) continue;
        set_field_text(league.team_names[team.index], team.name);
        set_field_text(league.team_abbreviations[team.index], team.abbreviation);
        set_field_text(league.team_tags[team.index], KIT_UNIVERSE_ABBREVIATION);
        set_field_text(league.team_stems[team.index], team.stem);
        league.closed_park[team.index] = kit_park_has_closed_roof(k) ? 1 : 0;
        // With no game played the standings show each division in index order.
        int division = team.index / DIVISION_TEAMS;
        league.standings_order[division * DIVISION_TEAMS + placed[division]] =
            static_cast<std::uint8_t>(team.index);
        ++placed[division];
    }
    store_base_norms(league);
    clear_kit_schedule(league);
}

// ---- rosters ----

// One generated player in all five blocks of the slot: block 0 the simulated season line,
// block 1 his identity with zero statistics, blocks 2 and 4 copies of block 0, block 3 the
// rating record made from the line.
void generate_slot(TeamRecord& team, int slot, int code) {
    PlayerRecord profile{};
    generate_player(profile, code);
    PlayerRecord line = profile;
    make_simulated_stats(profile, line);

    team.players[PLAYER_BLOCK_HISTORICAL][slot] = line;
    PlayerRecord simulated{};
    copy_player_identity(team.players[PLAYER_BLOCK_HISTORICAL][slot], simulated);
    team.players[PLAYER_BLOCK_SIMULATED][slot] = simulated;
    team.players[PLAYER_BLOCK_CAREER][slot] = team.players[PLAYER_BLOCK_HISTORICAL][slot];
    team.players[PLAYER_BLOCK_PLAYING][slot] = team.players[PLAYER_BLOCK_HISTORICAL][slot];
    // The conversion marks its source; a copy keeps the season line as it is.
    PlayerRecord source = team.players[PLAYER_BLOCK_HISTORICAL][slot];
    PlayerRecord rating{};
    stats_to_ratings(source, rating);
    team.players[PLAYER_BLOCK_RATINGS][slot] = rating;
}

// The computer manager's re-management of a team: reserve list, lineups and batting orders
// against both hands, rotation and bullpen, the other DH setting, then any gaps filled.
void manage_kit_team(TeamRecord& team) {
    rebuild_reserve_list(team);
    build_lineup(team, 0);
    build_lineup(team, 1);
    order_batting_lineup(team, 0);
    order_batting_lineup(team, 1);
    build_pitching_staff(team);
    sync_dh_lineups(team);
    fill_lineup_gaps(team);
}

void build_scouting_emphasis(TeamRecord& team) {
    for (int i = 0; i < SCOUTING_POSITIONS; ++i) {
        int extra = random_below(6);
        team.gm.scouting_emphasis[i] = static_cast<std::uint8_t>(BASE_EMPHASIS[i] + extra);
    }
    normalise_scouting_emphasis(team);
}

void build_team_header(TeamRecord& team, const UniverseRecord& universe, const KitTeam& kit,
                       int stadium) {
    set_field_text(team.name, kit.name);
    set_field_text(team.home_town, kit.home_town);
    set_field_text(team.abbreviation, kit.abbreviation);
    set_field_text(team.file_stem, kit.stem);
    set_field_text(team.tag, field_text(universe.abbreviation));
    team.team_code = make_team_code(kit.league, kit.index);
    team.human_managed = 0;
    team.recent_results = RECENT_RESULTS_NEW_SEASON;
    team.league = static_cast<std::uint8_t>(kit.league);
    team.division = static_cast<std::uint8_t>(kit.index / DIVISION_TEAMS);
    set_field_text(team.stadium, stadium_keys[stadium]);
    // Six shades of the first colour from dark to light, four of the second.
    for (int shade = 0; shade < 6; ++shade)
        for (int c = 0; c < 3; ++c)
            team.primary_colors[shade * 3 + c] =
                static_cast<std::uint8_t>(kit.primary[c] * (shade + 5) / 10);
    for (int shade = 0; shade < 4; ++shade)
        for (int c = 0; c < 3; ++c)
            team.secondary_colors[shade * 3 + c] =
                static_cast<std::uint8_t>(kit.secondary[c] * (shade + 7) / 10);
    team.closer = TEAM_NO_PLAYER;
    std::fill(std::begin(team.reserve_list), std::end(team.reserve_list), TEAM_NO_PLAYER);
    team.gm.best_wins = 255;
    team.gm.best_losses = 255;
    team.gm.worst_wins = 255;
    team.gm.worst_losses = 255;
    std::fill(std::begin(team.manager_profile), std::end(team.manager_profile),
              MANAGER_PROFILE_DEFAULT);
}

const KitTeam* find_kit_team(int league, int index, int* order) {
    for (int k = 0; k < KIT_TEAMS; ++k)
        if (kit_teams[k].league == league && kit_teams[k].index == index) {
            if (order) *order = k;
            return &kit_teams[k];
        }
    return nullptr;
}

// Restores the data prefix and the current universe whatever way the build ends.
struct KitGlobalsGuard {
    std::string data_path_before = data_path();
    UniverseRecord* universe_before = current_universe;
    ~KitGlobalsGuard() {
        close_name_files();
        set_data_path(data_path_before);
        set_current_universe(universe_before);
    }
};

bool write_both_trees(const KitOptions& options, std::string_view relative, const void* data,
                      std::size_t size) {
    std::string work_relative = std::string("teams35\\") + std::string(KIT_UNIVERSE_DIRECTORY) +
                                "\\" + std::string(relative);
    return write_kit_file(options.work_dir, work_relative, data, size) &&
           write_kit_file(options.data_dir, "vell35\\" + work_relative, data, size);
}

// The same universe once more in the read-only tree under a name of its own, so that a copy or
// a load from the read-only tree is told apart from the working universe.
bool write_second_read_only_universe(const KitOptions& options, const UniverseRecord& universe,
                                     const std::vector<std::unique_ptr<TeamRecord>>& teams) {
    auto second = std::make_unique<UniverseRecord>(universe);
    set_field_text(second->directory, KIT_SECOND_UNIVERSE_DIRECTORY);
    set_field_text(second->display_name, KIT_SECOND_UNIVERSE_NAME);
    const std::string directory = "vell35\\teams35\\" + std::string(KIT_SECOND_UNIVERSE_DIRECTORY) + "\\";
    if (!write_kit_file(options.data_dir, directory + std::string(KIT_SECOND_UNIVERSE_DIRECTORY) + ".m35",
                        second.get(), sizeof(UniverseRecord)))
        return false;
    for (const auto& team : teams) {
        const std::string file = directory + std::string(field_text(team->file_stem)) + ".t35";
        if (!write_kit_file(options.data_dir, file, team.get(), sizeof(TeamRecord))) return false;
    }
    return true;
}

} // namespace

void build_universe_record(UniverseRecord& universe) {
    universe = UniverseRecord{};
    set_field_text(universe.directory, KIT_UNIVERSE_DIRECTORY);
    set_field_text(universe.display_name, KIT_UNIVERSE_NAME);
    set_field_text(universe.abbreviation, KIT_UNIVERSE_ABBREVIATION);
    for (int k = 0; k < KIT_TEAMS; ++k)
        set_field_text(universe.team_pool[k], kit_teams[k].stem);
    universe.source_year = KIT_SEASON_YEAR - 1;
    universe.season_year = KIT_SEASON_YEAR;
    universe.stats_option = 1; // players with own counts play from them
    universe.leagues_in_use = KIT_LEAGUES;
    for (int l = 0; l < KIT_LEAGUES; ++l)
        for (int d = 0; d < DIVISIONS; ++d)
            universe.division_teams[l][d] = KIT_DIVISION_SIZES[d];
    universe.schedule_mode = 1; // a generated schedule of a total number of games per team
    universe.games_per_team = KIT_GAMES_PER_TEAM;
    universe.series_length[0] = 5;
    universe.series_length[1] = 7;
    universe.series_length[2] = 7;
    for (int l = 0; l < KIT_LEAGUES; ++l)
        build_league(universe, l);
}

namespace {

// A team of the kit's table (its order in the table names its park) at the entry's index.
void build_kit_team(TeamRecord& team, const UniverseRecord& universe, const KitTeam& kit, int order) {
    team = TeamRecord{};
    build_team_header(team, universe, kit, order);
    for (int slot = 0; slot < TEAM_PLAYER_SLOTS; ++slot)
        generate_slot(team, slot, ROSTER_CODES[slot]);
    stamp_team_code(team);
    manage_kit_team(team);
    build_scouting_emphasis(team);
}

} // namespace

void build_team(TeamRecord& team, const UniverseRecord& universe, int league, int index) {
    team = TeamRecord{};
    int order = 0;
    const KitTeam* kit = find_kit_team(league, index, &order);
    if (kit == nullptr) return;
    build_kit_team(team, universe, *kit, order);
}

void store_kit_league_norms(UniverseRecord& universe,
                            const std::vector<TeamRecord*>& first_league_teams,
                            const std::vector<TeamRecord*>& second_league_teams) {
    const std::vector<TeamRecord*>* leagues[2] = {&first_league_teams, &second_league_teams};
    for (int l = 0; l < 2; ++l) {
        clear_league_totals();
        for (TeamRecord* team : *leagues[l])
            if (team != nullptr) add_team_to_league_totals(*team);
        store_league_norms(universe.leagues[l]);
    }
}

// Head-to-head ids in cache and slot order: the n-th pitcher gets 40 x (n / 16) + n mod 16
// and the m-th other player 40 x (m / 24) + 16 + m mod 24, so pitchers take the 16 ids of
// each group of 40 that the file has columns for. Every block of the slot carries the id.
void assign_head_to_head_ids(const std::vector<TeamRecord*>* by_league) {
    std::uint32_t pitchers = 0;
    std::uint32_t others = 0;
    for (int l = 0; l < KIT_LEAGUES; ++l)
        for (TeamRecord* team : by_league[l]) {
            if (team == nullptr) continue;
            for (int slot = 0; slot < TEAM_PLAYER_SLOTS; ++slot) {
                if (team->players[0][slot].last_name[0] == '\0') continue;
                std::uint32_t id = 0;
                if (team->players[0][slot].position == 0) {
                    id = 40 * (pitchers / 16) + pitchers % 16;
                    ++pitchers;
                } else {
                    id = 40 * (others / 24) + 16 + others % 24;
                    ++others;
                }
                if (id >= HHSTATS_BATTER_IDS) id = PLAYER_ID_NONE;
                for (auto& block : team->players) block[slot].player_id = id;
            }
        }
}

namespace {

// Kit teams with their order in the kit's table (which names their park).
using KitEntries = std::vector<std::pair<KitTeam, int>>;

// The universe's teams, generated from the stage's seed with the league norms and head-to-head
// ids they give; empty when the name lists are missing. The universe becomes current.
std::vector<std::unique_ptr<TeamRecord>> build_kit_teams(UniverseRecord& universe, const KitEntries& entries,
                                                         const KitOptions& options, KitStage stage) {
    set_current_universe(&universe);
    set_data_path(options.data_dir);
    set_random_seed(kit_stage_seed(options.seed, stage));
    open_name_files();
    if (name_list_count(NAME_LIST_MALE_FIRST) == 0 || name_list_count(NAME_LIST_LAST) == 0)
        return {};
    std::vector<std::unique_ptr<TeamRecord>> teams;
    std::vector<TeamRecord*> by_league[2] = {std::vector<TeamRecord*>(LEAGUE_TEAMS, nullptr),
                                             std::vector<TeamRecord*>(LEAGUE_TEAMS, nullptr)};
    for (const auto& [kit, order] : entries) {
        teams.push_back(std::make_unique<TeamRecord>());
        build_kit_team(*teams.back(), universe, kit, order);
        by_league[kit.league][kit.index] = teams.back().get();
    }
    store_kit_league_norms(universe, by_league[0], by_league[1]);
    assign_head_to_head_ids(by_league);
    return teams;
}

KitEntries all_kit_teams() {
    KitEntries entries;
    for (int k = 0; k < KIT_TEAMS; ++k) entries.emplace_back(kit_teams[k], k);
    return entries;
}

} // namespace

bool write_universe(const KitOptions& options) {
    KitGlobalsGuard guard;
    auto universe = std::make_unique<UniverseRecord>();
    build_universe_record(*universe);
    build_universe_schedule(*universe);
    const auto teams = build_kit_teams(*universe, all_kit_teams(), options, KitStage::universe);
    if (teams.empty()) return false;

    std::string majors = std::string(KIT_UNIVERSE_DIRECTORY) + ".m35";
    if (!write_both_trees(options, majors, universe.get(), sizeof(UniverseRecord))) return false;
    for (const auto& team : teams) {
        std::string file = std::string(field_text(team->file_stem)) + ".t35";
        if (!write_both_trees(options, file, team.get(), sizeof(TeamRecord))) return false;
    }
    return write_second_read_only_universe(options, *universe, teams);
}

} // namespace vellamore

namespace vellamore {

namespace {

// The one-division universe's teams: each league's first ten of the kit's table, at indexes
// 0..9 of division 0.
KitEntries one_division_teams() {
    KitEntries teams;
    int placed[KIT_LEAGUES] = {};
    for (int k = 0; k < KIT_TEAMS; ++k) {
        KitTeam kit = kit_teams[k];
        if (placed[kit.league] >= DIVISION_TEAMS) continue;
        kit.index = placed[kit.league]++;
        teams.emplace_back(kit, k);
    }
    return teams;
}

void build_one_division_record(UniverseRecord& universe, const KitEntries& teams) {
    build_universe_record(universe);
    set_field_text(universe.directory, KIT_ONE_DIVISION_DIRECTORY);
    set_field_text(universe.display_name, KIT_ONE_DIVISION_NAME);
    std::memset(universe.team_pool, 0, sizeof universe.team_pool);
    for (LeagueRecord& league : universe.leagues) {
        std::memset(league.team_names, 0, sizeof league.team_names);
        std::memset(league.team_abbreviations, 0, sizeof league.team_abbreviations);
        std::memset(league.team_tags, 0, sizeof league.team_tags);
        std::memset(league.team_stems, 0, sizeof league.team_stems);
        std::fill(std::begin(league.standings_order), std::end(league.standings_order), NO_TEAM);
        league.division_teams[0] = DIVISION_TEAMS;
        league.division_teams[1] = 0;
        league.division_teams[2] = 0;
    }
    for (int l = 0; l < KIT_LEAGUES; ++l) {
        universe.division_teams[l][0] = DIVISION_TEAMS;
        universe.division_teams[l][1] = 0;
        universe.division_teams[l][2] = 0;
    }
    for (std::size_t n = 0; n < teams.size(); ++n) {
        const KitTeam& kit = teams[n].first;
        LeagueRecord& league = universe.leagues[kit.league];
        set_field_text(universe.team_pool[n], kit.stem);
        set_field_text(league.team_names[kit.index], kit.name);
        set_field_text(league.team_abbreviations[kit.index], kit.abbreviation);
        set_field_text(league.team_tags[kit.index], KIT_UNIVERSE_ABBREVIATION);
        set_field_text(league.team_stems[kit.index], kit.stem);
        league.standings_order[kit.index] = static_cast<std::uint8_t>(kit.index);
    }
}

} // namespace

bool write_one_division_universe(const KitOptions& options) {
    KitGlobalsGuard guard;
    const KitEntries kit = one_division_teams();
    auto universe = std::make_unique<UniverseRecord>();
    build_one_division_record(*universe, kit);
    const auto teams = build_kit_teams(*universe, kit, options, KitStage::one_division);
    if (teams.empty()) return false;

    const std::string directory = "vell35\\teams35\\" + std::string(KIT_ONE_DIVISION_DIRECTORY) + "\\";
    if (!write_kit_file(options.data_dir, directory + std::string(KIT_ONE_DIVISION_DIRECTORY) + ".m35",
                        universe.get(), sizeof(UniverseRecord)))
        return false;
    for (const auto& team : teams) {
        const std::string file = std::string(field_text(team->file_stem)) + ".t35";
        if (!write_kit_file(options.data_dir, directory + file, team.get(), sizeof(TeamRecord))) return false;
    }
    return true;
}

} // namespace vellamore
